#pragma once
// The block of a sector: the stored record of one fire sector, kept by the
// main window and written at the end of the project file. One value per
// line, right after its tag, in this order:
//
//   #------------------------------
//   <sector>2
//   <clase de fuego>A
//   <grado de riesgo>3
//   <materia>
//   Madera|1200                        one line per material: name|weight
//   <materia />
//   <carga de fuego>12,35
//   <potencial extintor a>1 A
//   <potencial extintor b>4 B
//   <resistencia al fuego>F 30
//   <tipo de ventilacion>0             -1 when no kind is selected
//   <condiciones_especificas>C1~E8     construction codes~extinction codes
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "Fila_de_materia.h"

// The sector dialog's values as it shows them.
struct Datos_de_sector {
  QString Id_de_sector;
  QString Clase_de_fuego;
  QString Grado_de_riesgo;
  std::vector<Fila_de_materia> Materias;  // the grid's rows below its header
  QString Carga_de_fuego;
  QString Potencial_extintor_a;
  QString Potencial_extintor_b;
  QString Resistencia_al_fuego;
  int Ventilacion = 0;  // index in the list Natural, Forzada
  QString Condiciones_de_construccion;
  QString Condiciones_de_extincion;
};

// The block's lines. Rows without a name are left out; nothing is cut.
QStringList Lineas_de_bloque_de_sector(const Datos_de_sector& datos);

// What one block of the sector gives its dialog. The dialog applies the
// fields in the order they are declared: setting the risk grade
// recalculates from the controls as they stand, and the materials and the
// stored results must come after that, so that the results shown are the
// stored ones. An unset field leaves its control as it is.
struct Lectura_de_sector {
  std::optional<QString> Clase_de_fuego;
  std::optional<QString> Grado_de_riesgo;
  std::vector<Fila_de_materia> Materias;  // for grid rows 1, 2, ...; the rows after them keep theirs
  std::optional<QString> Carga_de_fuego;
  std::optional<QString> Potencial_extintor_a;
  std::optional<QString> Potencial_extintor_b;
  std::optional<QString> Resistencia_al_fuego;
  std::optional<int> Ventilacion;  // no kind selected unless 0 or 1
  std::optional<QString> Condiciones_de_construccion;
  std::optional<QString> Condiciones_de_extincion;

  bool operator==(const Lectura_de_sector&) const = default;
};

// One reading per block of the sector, in the list's order; the dialog
// applies them one after the other, so a later block is read over an
// earlier one. Values are cut to their field widths: sector, fire class,
// risk, weight and fire load 10 characters, potentials, resistance and
// ventilation 20, both condition codes with their "~" 40. A line without its
// tag leaves its value unset, and a block that ends early is read as far as
// it goes.
std::vector<Lectura_de_sector> Lee_bloque_de_sector(const QStringList& lineas, const QString& id_de_sector);
