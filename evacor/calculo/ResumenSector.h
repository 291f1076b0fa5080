#pragma once
// What the report prints of one sector: its grid row and the values of its
// block, as the main window last gathered them.
#include <QString>
#include <map>

struct ResumenSector {
  QString Denominacion;
  QString Superficie_total;        // m², "0.00"
  QString Superficie_transitable;  // m², "0.00"
  QString Factor_de_ocupacion;     // the block's code, as stored
  QString Segundo_subsuelo;        // "1" or "0", as stored
  bool Edificio_nuevo = false;
  QString Personas_a_evacuar;
  QString Unidades_de_escape;
  QString Medios_de_escape_requeridos;
  QString Ancho_minimo_requerido;
  QString Medios_de_escape_actuales;
  QString Ancho_minimo_actual;
  // No block was read for the sector: its parameters were never accepted.
  // The values of the block are then those of a new sector, which the
  // report does not print.
  bool Sin_parametros = false;

  bool operator==(const ResumenSector&) const = default;
};

// Grid row minus one -> the summary of the sector in that row.
using Mapa_de_resumenes = std::map<int, ResumenSector>;
