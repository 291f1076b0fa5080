#pragma once
// The rows of the ruled tables of Pirandel's report. A text wider than its
// cell goes on over further lines inside it, broken between words, and the
// row is as tall as its tallest cell.
#include <string>
#include <vector>

#include "informe/Columnas_de_tabla.h"
#include "informe/Hoja_de_informe.h"

using Textos_de_fila = std::vector<std::string>;

// A blank that holds the words on both sides of it on one line (the
// no-break space, 0xA0 in WinAnsiEncoding); it prints as a blank.
inline constexpr char16_t Blanco_que_no_parte = u'\u00A0';

// The table's columns, each with room for the widest word of its texts in
// the page's current font: numbers, codes and potentials are never broken.
// The room comes from the column of names `nombres`, which keeps what the
// first row, the heading, needs in it.
Bordes Columnas_a_medida(const Hoja_de_informe& hoja, const Bordes& bordes, std::size_t nombres,
                         const std::vector<Textos_de_fila>& filas);

// The height of the row of these texts in these columns, in the page's
// current font: as tall as its tallest cell.
HPDF_REAL Alto_de_textos(const Hoja_de_informe& hoja, const Bordes& bordes, const Textos_de_fila& textos);

// A row whose top is the frame's bottom (the last row's lower edge), its
// texts in the page's current font. It begins a new page when its lower
// edge would fall below `pie`; a row taller than a whole page goes on over
// the next ones. Leaves the frame's bottom at the row's lower edge and its
// top one row of one line above it, where the top of a row of one line
// would stand.
void Escribe_fila(Hoja_de_informe& hoja, const Bordes& bordes, const Textos_de_fila& textos, HPDF_REAL pie);
