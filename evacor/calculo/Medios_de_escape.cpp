/*
 * Computes the egress requirements of a sector and the texts the dialog shows for them.
 * Calcula_medios_de_escape chains the steps: persons from surface and factor, exit units from
 * persons, means from units, then width from units and building type. Textos_de formats a result,
 * or gives empty texts when there is none.
 */
#include "Medios_de_escape.h"

#include <cmath>

#include "base/Conversiones.h"

namespace {

constexpr double superficie_minima = 0.000001;  // m²
constexpr double personas_por_unidad = 100;

// Halves go up: 2.5 gives 3, 2.4 gives 2.
double Redondeo_hacia_arriba_de_mitades(double valor) { return std::floor(valor + 0.5); }

double Ancho_minimo(int unidades, bool edificio_nuevo) {
  constexpr double por_unidad = 0.45;
  // A new building with n = 4 needs 1.10 + 2 × 0.45 = 2.00 m.
  if (edificio_nuevo) return unidades < 3 ? 1.10 : 1.10 + (unidades - 2) * por_unidad;
  switch (unidades) {
    case 3: return 1.45;
    case 4: return 1.85;
    case 5: return 2.30;
    case 6: return 2.80;
    // An existing building with n = 7 needs 0.96 + 5 × 0.45 = 3.21 m.
    default: return unidades < 3 ? 0.96 : 0.96 + (unidades - 2) * por_unidad;
  }
}

}  // namespace

std::optional<Medios_de_escape> Calcula_medios_de_escape(double superficie, int metros_por_persona,
                                                         bool segundo_subsuelo, bool edificio_nuevo) {
  // The test is written as a negated >=, so a NaN surface also gives none.
  if (!(superficie >= superficie_minima) || metros_por_persona <= 0) return std::nullopt;
  double personas = Redondeo_hacia_arriba_de_mitades(superficie / metros_por_persona);
  // The doubling comes after the rounding.
  if (segundo_subsuelo) personas *= 2;
  if (personas > Personas_maximas) return std::nullopt;

  // For S = 250 and X = 3, N = 83.33 rounds to 83, and n = 0.83 rounds to 1, so M.E. is 1.
  const int unidades = static_cast<int>(Redondeo_hacia_arriba_de_mitades(personas / personas_por_unidad));
  // For n = 6, 6 × 0.25 + 1 = 2.5, which rounds up to 3 means.
  const int medios = unidades < 4 ? 1 : static_cast<int>(Redondeo_hacia_arriba_de_mitades(unidades * 0.25 + 1));
  return Medios_de_escape{personas, unidades, medios, Ancho_minimo(unidades, edificio_nuevo)};
}

Textos_de_escape Textos_de(const std::optional<Medios_de_escape>& medios) {
  if (!medios) return {};
  return {FloatToStr(medios->Personas_a_evacuar), QString::number(medios->Unidades_de_escape),
          QString::number(medios->Medios_requeridos), FormatFloat("0.00", medios->Ancho_minimo)};
}
