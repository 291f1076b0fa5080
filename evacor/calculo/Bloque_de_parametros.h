#pragma once
// The block of a sector of an egress study: its parameters as the dialog
// writes them, kept by the main window and written at the end of the
// project file. One value per line, right after its tag:
//
//   #------------------------------
//   <sector>2
//   <superficie total>12550            m² times 100: 125.5 m²
//   <superficie transitable>1234,5     12.345 m², written under ","
//   <factor de ocupacion>4             see Usos_de_ocupacion.h
//   <segundo subsuelo>0                "1" for a second basement or lower
//   <edificio>nuevo                    or "existente"
//   <personas a evacuar>83             N and n as the dialog shows them
//   <unidades de escape>1
//   <medios de escape actuales>2       the actual values as typed
//   <ancho minimo actual>1,20
//
// Readers take at most ten characters after each tag.
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "Usos_de_ocupacion.h"

inline constexpr int Lineas_de_bloque = 11;
inline constexpr int Ancho_de_valor = 10;

struct Datos_de_parametros {
  QString Id_de_sector;
  QString Superficie_total;  // m², as the dialog shows them
  QString Superficie_transitable;
  int Codigo_de_factor = Codigo_sin_factor;
  bool Segundo_subsuelo = false;
  bool Edificio_nuevo = true;
  QString Personas_a_evacuar;
  QString Unidades_de_escape;
  QString Medios_de_escape_actuales;
  QString Ancho_minimo_actual;
};

// The block's eleven lines. A surface that is no number counts as 0; one
// whose text would not fit ten characters is written with fewer digits (at
// worst in the exponent form) so that it reads back at its size. A line
// break inside a value becomes a blank.
QStringList Lineas_de_bloque_de_parametros(const Datos_de_parametros& datos);

// The values of one block, each the text after its tag, cut to ten
// characters; none for a line that does not begin with its tag.
struct Valores_de_bloque {
  std::optional<QString> Sector;
  std::optional<QString> Superficie_total;
  std::optional<QString> Superficie_transitable;
  std::optional<QString> Factor_de_ocupacion;
  std::optional<QString> Segundo_subsuelo;
  std::optional<QString> Edificio;
  std::optional<QString> Personas_a_evacuar;
  std::optional<QString> Unidades_de_escape;
  std::optional<QString> Medios_de_escape_actuales;
  std::optional<QString> Ancho_minimo_actual;
  bool operator==(const Valores_de_bloque&) const = default;
};

// The block whose separator line is at `inicio`, its lines taken by
// position. None when the list ends before the block's last line: a block
// cut short (a first dialog cancelled, a file cut) counts as no block.
std::optional<Valores_de_bloque> Lee_valores_de_bloque(const QStringList& lineas, qsizetype inicio = 0);

// What the dialog of the sector reads, in order: every block that starts
// with a line equal to the separator followed by the "<sector>" line of this
// number, up to the first whose last line holds its tag (a complete block,
// after which the dialog computes). A block that the list cuts short ends
// the reading and is left out.
std::vector<Valores_de_bloque> Lee_bloque_de_parametros(const QStringList& lineas, const QString& id_de_sector);

// A surface as a block keeps it (m² times 100) back in m²; 0 when the text
// holds no number.
double Superficie_de_bloque(const QString& valor);
