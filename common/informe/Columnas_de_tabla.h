#pragma once
// The columns of a report's ruled table, side by side from left to right.
// A table that must give a column more room takes it from the one that
// holds names, so that it keeps its place on the page.
#include <hpdf.h>

#include <cstddef>
#include <vector>

// A table row of one line, and how far below each further line of a cell
// stands: a text that goes on over more lines makes its row taller.
inline constexpr HPDF_REAL Alto_de_fila = 20;
inline constexpr HPDF_REAL Entre_renglones = 12;
// The height of a row whose tallest cell holds that many lines (at least
// one).
HPDF_REAL Alto_de_fila_de(std::size_t renglones);

// The width of a column that holds a word `palabra` points wide (as the
// line breaker measures it) with `margen` on each side, rounded up to a
// whole point: the edges of columns so widened stay whole numbers, and the
// room between them never falls a hair short of the word.
HPDF_REAL Ancho_para(HPDF_REAL palabra, HPDF_REAL margen);

struct Borde {
  HPDF_REAL izquierda, derecha;
};
using Bordes = std::vector<Borde>;

// Every column but `elastica` made at least as wide as `necesarios` asks,
// and the table as wide as before, each point taken from `elastica`, which
// gives only what it has beyond its own `necesarios`. When that is not
// enough the columns are served from the left.
Bordes Reparte_columnas(const Bordes& bordes, std::size_t elastica, const std::vector<HPDF_REAL>& necesarios);
