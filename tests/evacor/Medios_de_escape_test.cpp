/*
 * Calcula_medios_de_escape is checked against a table of cases, then its numeric result is checked
 * for one case. Each row gives a surface, a factor in m² per person and the second-basement flag.
 * It also gives the expected texts for persons, units, means and width in a new and in an existing
 * building. Every row runs four times, for new and existing and under '.' and ',' as the decimal
 * mark. Each run compares Textos_de of the result with the row, the width taking that run's mark,
 * and checks that a result exists only when a persons text is expected.
 */
#include <gtest/gtest.h>

#include <limits>

#include "Entorno_de_prueba.h"
#include "Medios_de_escape.h"

namespace {

// A width written here with "." as the locale shows it.
QString Con_marca(const char* texto, QChar marca) { return QString(texto).replace('.', marca); }

// Row of the table; `que` names it in the failure trace, and four empty result texts mean no
// result is expected.
struct Caso {
  const char* que;
  // m²; 0.000001 still gives a result with 0 persons, while 0.0000009, 0, negatives, NaN and 1e308
  // give none.
  double superficie;
  // X; persons are S / X rounded half up, so 250 m² at 3 gives 83.33, shown as "83", and 2.5 m² at
  // 5 gives 0.5, shown as "1".
  int metros_por_persona;
  // Doubles the persons after rounding: 74.5 m² becomes 75 and then 150, and 2.4 m² becomes 2 and
  // then 4, not 4.8 rounded to 5.
  bool segundo_subsuelo;
  const char* personas;  // N; empty when there is no result
  // Persons over 100, halves rounding up: 150 persons give 2 units, 349 give 3 and 350 give 4.
  const char* unidades;
  // Means text as the table expects it, for example 1 for up to 3 units and 2 for 4 or 5.
  const char* medios;
  // Written with '.', as is the existing width; Con_marca turns it into each run's mark.
  const char* ancho_nuevo;
  const char* ancho_existente;
};

// Each case is computed for a new and an existing building, under both
// decimal marks.
const Caso casos[] = {
    // The regulation's table: S = 100 n m² with X = 1.
    {"n = 0", 40, 1, false, "40", "0", "1", "1.10", "0.96"},
    {"n = 1", 100, 1, false, "100", "1", "1", "1.10", "0.96"},
    {"n = 2", 200, 1, false, "200", "2", "1", "1.10", "0.96"},
    {"n = 3", 300, 1, false, "300", "3", "1", "1.55", "1.45"},
    {"n = 4", 400, 1, false, "400", "4", "2", "2.00", "1.85"},
    {"n = 5", 500, 1, false, "500", "5", "2", "2.45", "2.30"},
    {"n = 6", 600, 1, false, "600", "6", "3", "2.90", "2.80"},
    {"n = 7", 700, 1, false, "700", "7", "3", "3.35", "3.21"},
    {"n = 8", 800, 1, false, "800", "8", "3", "3.80", "3.66"},
    {"n = 9", 900, 1, false, "900", "9", "3", "4.25", "4.11"},
    {"n = 10", 1000, 1, false, "1000", "10", "4", "4.70", "4.56"},
    {"n = 11", 1100, 1, false, "1100", "11", "4", "5.15", "5.01"},
    {"n = 12", 1200, 1, false, "1200", "12", "4", "5.60", "5.46"},
    // Halves round up, for the persons and for the units.
    {"S = 149", 149, 1, false, "149", "1", "1", "1.10", "0.96"},
    {"S = 150", 150, 1, false, "150", "2", "1", "1.10", "0.96"},
    {"N = 349", 349, 1, false, "349", "3", "1", "1.55", "1.45"},
    {"N = 350", 350, 1, false, "350", "4", "2", "2.00", "1.85"},
    {"2.5 m2 at 5 m2 a person", 2.5, 5, false, "1", "0", "1", "1.10", "0.96"},
    {"250 m2 at 3 m2 a person", 250, 3, false, "83", "1", "1", "1.10", "0.96"},
    {"a typed factor of 10", 1000, 10, false, "100", "1", "1", "1.10", "0.96"},
    // The basement doubles the persons after their rounding.
    {"basement, 450 m2", 450, 1, true, "900", "9", "3", "4.25", "4.11"},
    {"basement, 2.4 m2", 2.4, 1, true, "4", "0", "1", "1.10", "0.96"},
    {"basement, 74.5 m2", 74.5, 1, true, "150", "2", "1", "1.10", "0.96"},
    // The smallest surface that counts, and the largest count of persons.
    {"S = 0.000001", 0.000001, 1, false, "0", "0", "1", "1.10", "0.96"},
    {"S = 9999999999", 9999999999.0, 1, false, "9999999999", "100000000", "25000001", "45000000.20", "45000000.06"},
    {"basement, S = 4999999999", 4999999999.0, 1, true, "9999999998", "100000000", "25000001", "45000000.20",
     "45000000.06"},
    // No result: no surface, no factor, a negative surface or too many persons.
    {"S = 0", 0, 1, false, "", "", "", "", ""},
    {"S below 0.000001", 0.0000009, 1, false, "", "", "", "", ""},
    {"no factor", 1000, 0, false, "", "", "", "", ""},
    {"a negative factor", 1000, -10, false, "", "", "", "", ""},
    {"a negative surface", -500, 1, false, "", "", "", "", ""},
    {"a tiny negative surface", -0.0000001, 1, false, "", "", "", "", ""},
    {"N = 10000000000", 9999999999.5, 1, false, "", "", "", "", ""},
    {"basement, N = 10000000000", 5000000000.0, 1, true, "", "", "", "", ""},
    {"n beyond a 32-bit count", 2.2e11, 1, false, "", "", "", "", ""},
    {"S = 1E308", 1e308, 1, false, "", "", "", "", ""},
    {"S = NaN", std::numeric_limits<double>::quiet_NaN(), 1, false, "", "", "", "", ""},
};

// Each row runs for both building kinds and both marks, and the expected width is converted with
// the same mark that is handed to Separador_de_prueba.
TEST(Medios_de_escape, FollowTheRegulationForNewAndExistingBuildingsUnderBothDecimalMarks) {
  for (const Caso& caso : casos) {
    for (bool nuevo : {true, false}) {
      for (QChar marca : {QChar('.'), QChar(',')}) {
        // The trace names the row, the building kind and the mark, so a failure shows which of the
        // four runs broke.
        SCOPED_TRACE(std::string(caso.que) + (nuevo ? ", nuevo" : ", existente") + ", marca " + marca.toLatin1());
        Separador_de_prueba separador(marca);
        const auto medios = Calcula_medios_de_escape(caso.superficie, caso.metros_por_persona, caso.segundo_subsuelo, nuevo);
        const Textos_de_escape esperado{caso.personas, caso.unidades, caso.medios,
                                        Con_marca(nuevo ? caso.ancho_nuevo : caso.ancho_existente, marca)};
        EXPECT_EQ(Textos_de(medios), esperado);
        // A present optional must match a non-empty persons text, so a no-result row cannot pass
        // by returning a value whose texts happen to be empty.
        EXPECT_EQ(medios.has_value(), *caso.personas != '\0');
      }
    }
  }
}

// 1234.5 m² at 1 m² a person rounds half up to 1235 persons; 12.35 units fall to 12, giving 4
// means and a width of 5.60, the same as the n = 12 row.
TEST(Medios_de_escape, TheResultHoldsTheNumbersTheTextsShow) {
  const auto medios = Calcula_medios_de_escape(1234.5, 1, false, true);
  ASSERT_TRUE(medios);
  EXPECT_EQ(medios->Personas_a_evacuar, 1235);
  EXPECT_EQ(medios->Unidades_de_escape, 12);
  EXPECT_EQ(medios->Medios_requeridos, 4);
  EXPECT_DOUBLE_EQ(medios->Ancho_minimo, 5.60);
}

}  // namespace
