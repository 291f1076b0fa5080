#pragma once
// A fire-load study as Pirandel keeps it: the client header, the sector
// rows of the main window's grid, the comment, the situation condition and
// every sector's block. The main window shows it; the project file and the
// report read and write it without any widget.
#include <QString>
#include <QStringList>
#include <array>
#include <map>
#include <vector>

#include "base/TStringList.h"
#include "estudio/Datos_del_cliente.h"

// The nine columns of a row of the sector grid: 0 number, 1 name, 2 area,
// 3 fire class, 4 risk grade, 5 fire load, 6 extinguisher potentials
// ("1 A - 4 B", "2 A", "6 B" or empty), 7 fire resistance, 8 specific
// conditions (construction codes, "~", extinction codes).
using Fila_de_sector = std::array<QString, 9>;

// The titles of the nine columns: the grid's heading row and the report's.
inline const std::array<const char*, 9> Titulos_de_columna = {
    "N°", "Sector", "Superficie [m²]", "Clase de fuego", "Grado de riesgo", "Carga de fuego [kg/m²]",
    "Potencial extintor", "Resistencia al F.", "Condiciones específicas"};

struct Proyecto {
  Datos_del_cliente Cliente;
  bool Incluye_materias = true;
  QString Ruta_imagen;  // full path of the study picture; empty when none
  // Grid rows 1, 2, ... in order; a row whose number (column 0) is empty is
  // no sector.
  std::vector<Fila_de_sector> Sectores;
  QString Comentario;  // line breaks as CR LF
  QString Condicion_situacion;
  // Sector number -> that sector's block of tagged lines. A sector whose
  // dialog was never accepted may have an empty block or none.
  std::map<int, QStringList> Bloques_de_sector;
  // The encoding of the file it was read from, used again when it is saved.
  TEncoding Codificacion = TEncoding::Ansi;

  bool operator==(const Proyecto&) const = default;
};
