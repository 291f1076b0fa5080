#pragma once
// The summary table at the foot of a sector's page in Evacor's report: the
// occupancy, the useful surface, the persons and the exit units, then the
// required and the actual means of egress and minimum width with their
// verdicts.
#include <QString>

#include "informe/Hoja_de_informe.h"

// The table's texts as it prints them, units included.
struct Valores_del_resumen {
  QString Factor_de_ocupacion;
  QString Superficie_util;
  QString Ocupacion_maxima;
  QString Unidades_de_escape;
  QString Medios_requeridos, Medios_actuales, Dictamen_de_medios;
  QString Ancho_requerido, Ancho_actual, Dictamen_de_ancho;
};

// Writes "Resumen:" on the baseline `y` and the table 10 below it. A value
// wider than its cell goes on over further lines inside it, broken between
// words, and moves the rows below down; the values' column takes the room
// its widest word needs from the items'. A table that long values make
// end below 30 goes, with its title, to the top of a new page. Returns the
// table's lower edge.
HPDF_REAL Escribe_resumen(Hoja_de_informe& hoja, HPDF_REAL y, const Valores_del_resumen& valores);
