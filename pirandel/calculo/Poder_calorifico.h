#pragma once
// What the sector dialog takes from the materials list: the picker's items
// and the calorific value of every material.
#include <QString>
#include <QStringList>
#include <map>

// Material name as Clave_de_materia gives it -> calorific value in kcal/kg,
// as text in the locale's notation ("0" for a value that is no number).
using Mapa_de_poder_calorifico = std::map<QString, QString>;

// A material name upper-cased, accented letters too: names typed in any
// case find the list's value.
QString Clave_de_materia(const QString& nombre);

struct Materias_del_dialogo {
  // One per line, in the list's order (the picker sorts them): the name,
  // " " for the empty material (a line starting with ";"), "" for a line
  // without ";".
  QStringList Elementos_del_selector;
  // A later line with the same key replaces an earlier one.
  Mapa_de_poder_calorifico Poder_calorifico;
};

// Each line splits at its last ";"; at most 20 characters after it are the
// value (the line's first 20 when it holds no ";").
Materias_del_dialogo Lee_materias_del_dialogo(const QStringList& lineas);
