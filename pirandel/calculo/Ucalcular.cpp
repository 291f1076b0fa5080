#include "Ucalcular.h"

#include <cmath>
#include <optional>

#include "base/Conversiones.h"
#include "textos/Uvalidanumero.h"

namespace {

constexpr double superficie_minima = 1e-05;  // m²; no load is worked out for an area up to it
constexpr double calor_de_la_madera = 4400;  // kcal/kg

// Upper limits of the bands 1 to 4 in kg/m²; a limit belongs to the lower
// band. Above the last one is band 5.
constexpr double limites_de_banda[] = {15, 30, 60, 100};
constexpr int bandas = 5;

// Columns of the tables: the risk grades "2" to "5". The regulation's tables
// have none for explosives ("1"), the incombustible grades ("6", "7") or a
// use that is not permitted ("NP").
const QString grados_de_riesgo[] = {"2", "3", "4", "5"};
constexpr int riesgos = 4;

struct Potenciales {
  const char* clase_a;
  const char* clase_b;
};

// Bands 1 to 4; above 100 kg/m² the potentials are to be determined case by
// case.
constexpr Potenciales potenciales[bandas - 1][riesgos] = {
    {{"", "6 B"}, {"1 A", "4 B"}, {"1 A", ""}, {"1 A", ""}},
    {{"", "8 B"}, {"2 A", "6 B"}, {"1 A", ""}, {"1 A", ""}},
    {{"", "10 B"}, {"3 A", "8 B"}, {"2 A", ""}, {"1 A", ""}},
    {{"", "20 B"}, {"6 A", "10 B"}, {"4 A", ""}, {"3 A", ""}},
};
const QString a_determinar = "A determinar";

struct Resistencias {
  const char* natural;
  const char* forzada;
};

constexpr Resistencias resistencias[bandas][riesgos] = {
    {{"F 60", "NP"}, {"F 30", "F 60"}, {"F 30", "F 60"}, {"", "F 30"}},
    {{"F 90", "NP"}, {"F 60", "F 90"}, {"F 30", "F 60"}, {"F 30", "F 60"}},
    {{"F 120", "NP"}, {"F 90", "F 120"}, {"F 60", "F 90"}, {"F 30", "F 60"}},
    {{"F 180", "NP"}, {"F 120", "F 180"}, {"F 90", "F 120"}, {"F 60", "F 90"}},
    {{"F 180", "NP"}, {"F 180", "NP"}, {"F 120", "F 180"}, {"F 90", "F 120"}},
};

// From 0; none for a load that is not a number.
std::optional<int> Banda_de(double carga) {
  if (std::isnan(carga)) return std::nullopt;
  int banda = 0;
  while (banda < bandas - 1 && carga > limites_de_banda[banda]) ++banda;
  return banda;
}

// The whole text must match: "03" or " 3" is no grade of the tables.
std::optional<int> Columna_de(const QString& grado_de_riesgo) {
  for (int columna = 0; columna < riesgos; ++columna)
    if (grado_de_riesgo == grados_de_riesgo[columna]) return columna;
  return std::nullopt;
}

// The calorific value of a named row's material; none for a material the
// map does not know. The empty material may stand in the map, but an
// unnamed row is no material.
const QString* Poder_calorifico_de(const Fila_de_materia& fila, const Mapa_de_poder_calorifico& poder_calorifico) {
  if (fila.Nombre.isEmpty()) return nullptr;
  const auto materia = poder_calorifico.find(Clave_de_materia(fila.Nombre));
  if (materia == poder_calorifico.end() || materia->second.isEmpty()) return nullptr;
  return &materia->second;
}

double Calor_de(const std::vector<Fila_de_materia>& materias, const Mapa_de_poder_calorifico& poder_calorifico) {
  double calor = 0;
  for (const Fila_de_materia& fila : materias) {
    const QString* valor = Poder_calorifico_de(fila, poder_calorifico);
    if (!valor) continue;
    const double peso = fila.Peso.isEmpty() ? 0 : A_numero(fila.Peso);
    calor += A_numero(*valor) * peso;
  }
  return calor;
}

}  // namespace

Resultado_de_carga Calcula_carga_de_fuego(const Datos_de_carga& datos,
                                          const Mapa_de_poder_calorifico& poder_calorifico) {
  Resultado_de_carga resultado;
  if (datos.Superficie <= superficie_minima) return resultado;

  resultado.Carga = Calor_de(datos.Materias, poder_calorifico) / calor_de_la_madera / datos.Superficie;
  resultado.Carga_de_fuego = FormatFloat("0.00", resultado.Carga);

  // The bands take the unrounded load: 15.004 shows "15.00" and is band 2.
  const std::optional<int> banda = Banda_de(resultado.Carga);
  if (!banda) return resultado;
  if (*banda == bandas - 1) {
    resultado.Potencial_extintor_a = a_determinar;
    resultado.Potencial_extintor_b = a_determinar;
  }
  const std::optional<int> columna = Columna_de(datos.Grado_de_riesgo);
  if (!columna) return resultado;

  if (*banda < bandas - 1) {
    resultado.Potencial_extintor_a = potenciales[*banda][*columna].clase_a;
    resultado.Potencial_extintor_b = potenciales[*banda][*columna].clase_b;
  }
  const Resistencias& resistencia = resistencias[*banda][*columna];
  resultado.Resistencia_al_fuego = datos.Ventilacion == 0 ? resistencia.natural : resistencia.forzada;
  return resultado;
}

QStringList Materias_desconocidas(const std::vector<Fila_de_materia>& materias,
                                  const Mapa_de_poder_calorifico& poder_calorifico) {
  QStringList desconocidas;
  QStringList claves;
  for (const Fila_de_materia& fila : materias) {
    if (fila.Nombre.trimmed().isEmpty() || Poder_calorifico_de(fila, poder_calorifico)) continue;
    const QString clave = Clave_de_materia(fila.Nombre);
    if (claves.contains(clave)) continue;
    claves << clave;
    desconocidas << fila.Nombre;
  }
  return desconocidas;
}
