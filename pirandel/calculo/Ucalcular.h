#pragma once
// Fire load of a sector in kg of wood per m² (4400 kcal/kg) and what the
// regulation derives from it by band of load, risk grade and ventilation:
// the extinguisher potentials for class A and class B fires and the
// required fire resistance.
#include <QString>
#include <QStringList>
#include <vector>

#include "Fila_de_materia.h"
#include "Poder_calorifico.h"

struct Datos_de_carga {
  double Superficie = 0;                  // m²
  std::vector<Fila_de_materia> Materias;  // the grid's rows below its header
  QString Grado_de_riesgo;                // as typed; only "2" to "5" have table entries
  int Ventilacion = 0;                    // list index: 0 natural; any other, -1 too, forced
};

// The texts go to the dialog's read-only result edits; any may be empty.
struct Resultado_de_carga {
  double Carga = 0;       // kg/m², unrounded; 0 when the area is too small
  QString Carga_de_fuego;  // "0.00" with the locale's decimal mark
  QString Potencial_extintor_a;
  QString Potencial_extintor_b;
  QString Resistencia_al_fuego;
};

// An area of 1e-05 m² or less gives four empty texts. Rows whose name is
// empty or not in the map add nothing; an empty weight or a weight that is
// no number counts 0.
Resultado_de_carga Calcula_carga_de_fuego(const Datos_de_carga& datos,
                                          const Mapa_de_poder_calorifico& poder_calorifico);

// The named rows' materials that are not in the map, which therefore add
// nothing to the load: each once, as its first row names it, in row order.
// A name of blanks names nothing.
QStringList Materias_desconocidas(const std::vector<Fila_de_materia>& materias,
                                  const Mapa_de_poder_calorifico& poder_calorifico);
