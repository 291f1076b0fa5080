#pragma once
// Egress studies built in code for the report's tests and its benchmark.
#include "Proyecto_me.h"
#include "ResumenSector.h"

// A sector as the parameters dialog leaves it: offices (use 4, 8 m² a
// person) of 250 m², 200 m² useful, 25 persons, 0,25 exit units, one
// means of egress of 1,10 m required, two of 1,20 m in place, new
// building, not in a second basement.
ResumenSector Resumen_de_oficinas(const QString& nombre);

// A study with client data and a comment, and `sectores` sectors of
// offices in rows 1, 2, ... named "Sector de trabajo N".
struct Estudio_de_escape {
  Proyecto_me estudio;
  Mapa_de_resumenes resumenes;
};
Estudio_de_escape Estudio_con_sectores(int sectores);
