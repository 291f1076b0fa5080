#pragma once
// The columns of a report's ruled table, side by side from left to right.
// A table that must give a column more room takes it from the one that
// holds names, so that it keeps its place on the page.
#include <hpdf.h>

#include <vector>

struct Borde {
  HPDF_REAL izquierda, derecha;
};
using Bordes = std::vector<Borde>;

// Every column but `elastica` made at least as wide as `necesarios` asks,
// and the table as wide as before, each point taken from `elastica`, which
// gives only what it has beyond its own `necesarios`. When that is not
// enough the columns are served from the left.
Bordes Reparte_columnas(const Bordes& bordes, std::size_t elastica, const std::vector<HPDF_REAL>& necesarios);
