/*
 * Checks the fire load calculation against calorific values read as the dialog reads them. Each
 * row's weight is multiplied by its material's value, divided by 4400 and by the area. The load
 * then picks a band, and together with the risk and the ventilation it selects the extinguisher
 * potentials and the fire resistance. The first test sweeps one load inside each band for every
 * risk and ventilation. The second covers band edges, rejected risks, unknown or malformed rows
 * and tiny or invalid areas under both decimal marks. The third checks which row names the list
 * lacks.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Entorno_de_prueba.h"
#include "Ucalcular.h"

namespace {

// Every case is run once per mark, because the load's text follows the active mark while weights
// written with either mark must still parse.
const QChar marcas_decimales[] = {'.', ','};

// "Patrón" holds the wood equivalent itself, so its weight per m² is the
// load. "4400" has no ";": it leaves a value under the empty name.
Mapa_de_poder_calorifico Poder_calorifico() {
  // The empty name's value must not reach rows whose name is empty or blank: the "empty name" and
  // "blank name" cases expect a load of 0.
  return Lee_materias_del_dialogo({";0", "Madera;4000", "Aceite mineral;10000", "Patrón;4400", "4400"})
      .Poder_calorifico;
}

// The load's text as written here with "." shows the locale's mark.
QString Con_marca(const char* carga, QChar marca) { return QString(carga).replace('.', marca); }

// The loads 10, 20, 45, 80 and 150 fall inside the bands whose upper edges are 15, 30, 60 and 100,
// the last band being anything above 100. Risk 2 never has an A potential and risks 4 and 5 never
// have a B one. Above 100, both potentials are "A determinar".
TEST(Carga_de_fuego, FollowsTheRegulationTablesForEveryBandRiskAndVentilation) {
  struct Caso {
    const char* peso_por_m2;  // of "Patrón": the load
    const char* riesgo;
    const char* potencial_a;
    const char* potencial_b;
    const char* natural;
    const char* forzada;
  };
  const Caso casos[] = {
      {"10", "2", "", "6 B", "F 60", "NP"},
      {"10", "3", "1 A", "4 B", "F 30", "F 60"},
      {"10", "4", "1 A", "", "F 30", "F 60"},
      {"10", "5", "1 A", "", "", "F 30"},
      {"20", "2", "", "8 B", "F 90", "NP"},
      {"20", "3", "2 A", "6 B", "F 60", "F 90"},
      {"20", "4", "1 A", "", "F 30", "F 60"},
      {"20", "5", "1 A", "", "F 30", "F 60"},
      {"45", "2", "", "10 B", "F 120", "NP"},
      {"45", "3", "3 A", "8 B", "F 90", "F 120"},
      {"45", "4", "2 A", "", "F 60", "F 90"},
      {"45", "5", "1 A", "", "F 30", "F 60"},
      {"80", "2", "", "20 B", "F 180", "NP"},
      {"80", "3", "6 A", "10 B", "F 120", "F 180"},
      {"80", "4", "4 A", "", "F 90", "F 120"},
      {"80", "5", "3 A", "", "F 60", "F 90"},
      {"150", "2", "A determinar", "A determinar", "F 180", "NP"},
      {"150", "3", "A determinar", "A determinar", "F 180", "NP"},
      {"150", "4", "A determinar", "A determinar", "F 120", "F 180"},
      {"150", "5", "A determinar", "A determinar", "F 90", "F 120"},
  };
  const Mapa_de_poder_calorifico poder_calorifico = Poder_calorifico();
  for (const Caso& caso : casos) {
    // Ventilation 0 selects the natural column and 1 the forced one.
    for (int ventilacion : {0, 1}) {
      SCOPED_TRACE(std::string(caso.peso_por_m2) + " kg/m2, riesgo " + caso.riesgo + ", ventilacion " +
                   std::to_string(ventilacion));
      const Resultado_de_carga resultado =
          Calcula_carga_de_fuego({1, {{"Patrón", caso.peso_por_m2}}, caso.riesgo, ventilacion}, poder_calorifico);
      EXPECT_EQ(resultado.Potencial_extintor_a, caso.potencial_a);
      EXPECT_EQ(resultado.Potencial_extintor_b, caso.potencial_b);
      EXPECT_EQ(resultado.Resistencia_al_fuego, ventilacion == 0 ? caso.natural : caso.forzada);
    }
  }
}

TEST(Carga_de_fuego, HandlesLimitsRisksMaterialsAndAreasUnderBothDecimalMarks) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Caso {
    const char* que;
    double superficie;
    std::vector<Fila_de_materia> filas;
    const char* riesgo;
    int ventilacion;
    double carga;
    const char* texto;  // with "."
    const char* potencial_a;
    const char* potencial_b;
    const char* resistencia;
  };
  // Worked example: the "rows add up" case gives 1100·4000/4400/100 = 10 for the wood and
  // 440·10000/4400/100 = 10 for the oil, so 20. The "0.125" case gives 11·4000/4400/80 = 0.125,
  // which is shown as "0.13". Bands are chosen on the unrounded load, so 15.004 is shown as
  // "15.00" but lands in band 2. The risk must be exactly one of "2" to "5"; "03", "3 " and ""
  // give empty results. An area of 1e-05 or less gives load 0 and empty text, while 2e-05 still
  // divides.
  const Caso casos[] = {
      {"no rows", 50, {}, "3", 0, 0, "0.00", "1 A", "4 B", "F 30"},
      {"wood", 100, {{"Madera", "1100"}}, "3", 0, 10, "10.00", "1 A", "4 B", "F 30"},
      {"mineral oil, forced", 100, {{"Aceite mineral", "2200"}}, "3", 1, 50, "50.00", "3 A", "8 B", "F 120"},
      {"rows add up", 100, {{"Madera", "1100"}, {"Aceite mineral", "440"}}, "3", 0, 20, "20.00", "2 A", "6 B", "F 60"},
      {"0.125 rounds up", 80, {{"Madera", "11"}}, "3", 0, 0.125, "0.13", "1 A", "4 B", "F 30"},
      {"15 is band 1", 1, {{"Patrón", "15"}}, "2", 0, 15, "15.00", "", "6 B", "F 60"},
      {"15.004 is band 2", 1, {{"Patrón", "15.004"}}, "2", 0, 15.004, "15.00", "", "8 B", "F 90"},
      {"30 is band 2", 1, {{"Patrón", "30"}}, "4", 1, 30, "30.00", "1 A", "", "F 60"},
      {"30.004 is band 3", 1, {{"Patrón", "30.004"}}, "4", 1, 30.004, "30.00", "2 A", "", "F 90"},
      {"60 is band 3", 1, {{"Patrón", "60"}}, "5", 0, 60, "60.00", "1 A", "", "F 30"},
      {"60.004 is band 4", 1, {{"Patrón", "60.004"}}, "5", 0, 60.004, "60.00", "3 A", "", "F 60"},
      {"100 is band 4", 1, {{"Patrón", "100"}}, "3", 1, 100, "100.00", "6 A", "10 B", "F 180"},
      {"100.004 is band 5", 1, {{"Patrón", "100.004"}}, "3", 1, 100.004, "100.00", "A determinar", "A determinar", "NP"},
      {"risk 1", 1, {{"Patrón", "10"}}, "1", 0, 10, "10.00", "", "", ""},
      {"risk 6", 1, {{"Patrón", "10"}}, "6", 0, 10, "10.00", "", "", ""},
      {"risk 7", 1, {{"Patrón", "10"}}, "7", 0, 10, "10.00", "", "", ""},
      {"risk NP", 1, {{"Patrón", "10"}}, "NP", 0, 10, "10.00", "", "", ""},
      {"risk 03", 1, {{"Patrón", "10"}}, "03", 0, 10, "10.00", "", "", ""},
      {"risk with a blank", 1, {{"Patrón", "10"}}, "3 ", 0, 10, "10.00", "", "", ""},
      {"no risk", 1, {{"Patrón", "10"}}, "", 0, 10, "10.00", "", "", ""},
      {"risk 1 above 100", 1, {{"Patrón", "150"}}, "1", 0, 150, "150.00", "A determinar", "A determinar", ""},
      {"risk 6 above 100", 1, {{"Patrón", "150"}}, "6", 1, 150, "150.00", "A determinar", "A determinar", ""},
      {"risk 7 above 100", 1, {{"Patrón", "150"}}, "7", 0, 150, "150.00", "A determinar", "A determinar", ""},
      {"risk NP above 100", 1, {{"Patrón", "150"}}, "NP", 0, 150, "150.00", "A determinar", "A determinar", ""},
      {"no ventilation chosen is forced", 1, {{"Patrón", "10"}}, "2", -1, 10, "10.00", "", "6 B", "NP"},
      {"unknown material", 1, {{"Plomo", "1000"}}, "3", 0, 0, "0.00", "1 A", "4 B", "F 30"},
      {"name in lower case", 100, {{"madera", "1100"}}, "3", 0, 10, "10.00", "1 A", "4 B", "F 30"},
      {"accented name in other case", 1, {{"PATRÓN", "20"}}, "3", 0, 20, "20.00", "2 A", "6 B", "F 60"},
      {"empty name", 1, {{"", "20"}}, "3", 0, 0, "0.00", "1 A", "4 B", "F 30"},
      {"blank name", 1, {{" ", "20"}}, "3", 0, 0, "0.00", "1 A", "4 B", "F 30"},
      {"empty weight", 1, {{"Patrón", ""}}, "3", 0, 0, "0.00", "1 A", "4 B", "F 30"},
      {"weight no number", 1, {{"Patrón", "20 kg"}, {"Madera", "abc"}}, "3", 0, 0, "0.00", "1 A", "4 B", "F 30"},
      {"weight with a comma", 1, {{"Patrón", "12,5"}}, "3", 0, 12.5, "12.50", "1 A", "4 B", "F 30"},
      {"weight with a point", 1, {{"Patrón", "12.5"}}, "3", 0, 12.5, "12.50", "1 A", "4 B", "F 30"},
      {"area 0", 0, {{"Patrón", "10"}}, "3", 0, 0, "", "", "", ""},
      {"area 1e-05", 1e-05, {{"Patrón", "10"}}, "3", 0, 0, "", "", "", ""},
      {"negative area", -10, {{"Patrón", "10"}}, "3", 0, 0, "", "", "", ""},
      {"area 2e-05", 0.00002, {{"Patrón", "0.0001"}}, "3", 0, 5, "5.00", "1 A", "4 B", "F 30"},
      {"area no number", nan, {{"Patrón", "10"}}, "3", 0, nan, "NAN", "", "", ""},
  };
  for (QChar marca : marcas_decimales) {
    Separador_de_prueba separador(marca);
    // The map is built after the separator is in place, inside the scope that sets the mark.
    const Mapa_de_poder_calorifico poder_calorifico = Poder_calorifico();
    for (const Caso& caso : casos) {
      SCOPED_TRACE(std::string(caso.que) + ", decimal mark " + QString(marca).toStdString());
      const Resultado_de_carga resultado = Calcula_carga_de_fuego(
          {caso.superficie, caso.filas, caso.riesgo, caso.ventilacion}, poder_calorifico);
      // NaN never compares equal, so EXPECT_NEAR cannot check it; an area that is no number must
      // give a NaN load.
      if (std::isnan(caso.carga))
        EXPECT_TRUE(std::isnan(resultado.Carga));
      else
        EXPECT_NEAR(resultado.Carga, caso.carga, 1e-9);
      // The "NAN" text has no "." in it, so Con_marca leaves it as it is under both marks.
      EXPECT_EQ(resultado.Carga_de_fuego, Con_marca(caso.texto, marca));
      EXPECT_EQ(resultado.Potencial_extintor_a, caso.potencial_a);
      EXPECT_EQ(resultado.Potencial_extintor_b, caso.potencial_b);
      EXPECT_EQ(resultado.Resistencia_al_fuego, caso.resistencia);
    }
  }
}

// A study from another machine, or a material renamed in the list: the load
// is lower than its author's, and the dialog must say which rows are why.
TEST(Carga_de_fuego, TellsTheMaterialsTheListDoesNotKnow) {
  struct Caso {
    const char* que;
    std::vector<Fila_de_materia> filas;
    QStringList desconocidas;
  };
  // Lookup ignores case, so "aceite MINERAL" is known. An unknown name is listed once, in the
  // spelling of its first row and in row order, whether or not the row has a weight.
  const Caso casos[] = {
      {"all known", {{"Madera", "10"}, {"aceite MINERAL", "5"}}, {}},
      {"one unknown", {{"Madera", "10"}, {"Aserrín", "5"}}, {"Aserrín"}},
      {"each once, first spelling, in order",
       {{"Plomo", "1"}, {"Madera", "10"}, {"aserrín", "5"}, {"PLOMO", "2"}, {"Aserrín", ""}},
       {"Plomo", "aserrín"}},
      {"unknown without a weight too", {{"Cartón prensado", ""}}, {"Cartón prensado"}},
      {"empty and blank names are no material", {{"", "20"}, {" ", "20"}}, {}},
  };
  const Mapa_de_poder_calorifico poder_calorifico = Poder_calorifico();
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.que);
    EXPECT_EQ(Materias_desconocidas(caso.filas, poder_calorifico), caso.desconocidas);
  }
}

}  // namespace
