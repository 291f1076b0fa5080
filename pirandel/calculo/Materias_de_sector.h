#pragma once
// The materials table of a sector in the report: each material of the
// sector's block with its calorific value from the materials list.
#include <QHash>
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

// One row of the table, single-byte texts ready for the PDF
// (Convierte_a_string).
struct Materia_de_sector {
  std::string Materia;           // the name as the block holds it
  std::string Valor_calorifico;  // kcal/kg as the list holds it; empty when the name is not listed
  std::string Peso;              // kg, at most 10 characters

  bool operator==(const Materia_de_sector&) const = default;
};

// Lower-cased material name -> calorific value text (at most 20 characters).
using Valores_calorificos = QHash<QString, QString>;

// Read from "materias.txt" (created from the built-in list when missing).
// A later line whose name differs only in case replaces an earlier one; the
// empty material and lines without ";" are not materials. Failures to read
// the list are thrown as Exception.
Valores_calorificos Lee_valores_calorificos();

// Appends one row per material line of the block, in block order: the lines
// between "<materia>" and "<materia />", each "name|weight" split at its
// last "|". The materials end early at a line without "|". Names are looked
// up without regard to case.
void Carga_materias_de_sector(const QStringList& bloque, const Valores_calorificos& valores,
                              std::vector<Materia_de_sector>& filas);
