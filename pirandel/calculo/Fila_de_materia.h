#pragma once
// One row of a sector's materials grid, as typed.
#include <QString>

struct Fila_de_materia {
  QString Nombre;
  QString Peso;  // kg

  bool operator==(const Fila_de_materia&) const = default;
};
