#pragma once
// An egress study as Evacor keeps it: the client data, the sector rows of
// the main window's grid, the comment, the picture and every sector's block.
// The main window shows it; the project file "*.me" and the report read and
// write it without any widget.
#include <QString>
#include <QStringList>
#include <array>
#include <map>
#include <vector>

#include "base/TStringList.h"
#include "estudio/Datos_del_cliente.h"

// The six columns of a row of the sector grid: 0 number, 1 name, 2 and 3
// the required means of egress and minimum width, 4 and 5 the actual ones.
using Fila_de_sector_me = std::array<QString, 6>;

struct Proyecto_me {
  Datos_del_cliente Cliente;
  QString Ruta_imagen;  // full path of the study picture; empty when none
  // Grid rows 1, 2, ... in order; a row whose number (column 0) is empty is
  // no sector.
  std::vector<Fila_de_sector_me> Sectores;
  QString Comentario;  // line breaks as CR LF
  // Sector number -> that sector's block of tagged lines (Bloque_de_parametros.h).
  std::map<int, QStringList> Bloques_de_sector;
  // The encoding of the file it was read from, used again when it is saved.
  TEncoding Codificacion = TEncoding::Ansi;

  bool operator==(const Proyecto_me&) const = default;
};
