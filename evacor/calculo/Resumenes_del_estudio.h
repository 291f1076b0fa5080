#pragma once
// The sector summaries of an egress study, as the report prints them: each
// sector's row of the grid with the values of its block.
#include "Proyecto_me.h"
#include "ResumenSector.h"

// One summary per sector that has both a number and a name, under its grid
// row minus one. The required and actual values come from the row; the
// surfaces (in m², with two decimals in the locale's mark), the occupancy
// factor's code, the basement flag, the building type, the persons and the
// exit units from the sector's block. A sector without a block, or whose
// block the list cuts short, is marked Sin_parametros and takes the values
// of a new sector: surfaces 0.00, "0" for the rest, a new building; so does
// a value whose line lacks its tag.
Mapa_de_resumenes Resumenes_del_estudio(const Proyecto_me& estudio);
