/*
 * Checks the occupancy-use helpers against tables of cases. Factor_tecleado turns typed text into
 * a factor. Codigo_de_factor packs a chosen use or a typed factor into one integer, and
 * Factor_de_codigo unpacks it into a Factor_de_ocupacion. Nombre_de_uso gives the use's name for
 * the report. Each case runs under SCOPED_TRACE, so a failure names its row.
 */
#include <gtest/gtest.h>

#include <climits>

#include "Entorno_de_prueba.h"
#include "Usos_de_ocupacion.h"

namespace {

// Surrounding blanks, a plus sign and leading zeros are accepted. The largest factor accepted is
// 999999999, with nine digits. Ten digits, zero, a minus sign, a decimal point or comma, an
// exponent or an empty text all give 0.
TEST(Usos_de_ocupacion, OnlyAPositiveWholeNumberIsATypedFactor) {
  const struct {
    const char* texto;
    int factor;
  } casos[] = {
      {"10", 10}, {" 12 ", 12}, {"+5", 5}, {"007", 7}, {"999999999", 999999999},
      {"0", 0}, {"-5", 0}, {"2.5", 0}, {"2,5", 0}, {"1E2", 0}, {"abc", 0}, {"", 0}, {"1000000000", 0},
      {"99999999999", 0},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.texto);
    EXPECT_EQ(Factor_tecleado(caso.texto), caso.factor);
  }
}

TEST(Usos_de_ocupacion, TheBlocksCodeGivesBackTheUseOrTheTypedFactorAndNothingElse) {
  const struct {
    const char* que;
    int uso;
    int tecleado;
    int codigo;
    // The decoded pair is the use index (-1 for a typed factor) and the square metres per person;
    // {} is what a code with no factor reads as.
    Factor_de_ocupacion leido;
  } casos[] = {
      {"the first use", 0, 0, 0, {0, 1}},
      {"industrial buildings", 6, 0, 6, {6, 16}},
      {"the last use", 12, 0, 12, {12, 30}},
      {"a chosen use wins over a text", 4, 10, 4, {4, 8}},
      {"a typed factor", -1, 10, -10, {-1, 10}},
      {"the largest typed factor", -1, 999999999, -999999999, {-1, 999999999}},
      {"nothing", -1, 0, Codigo_sin_factor, {}},
      {"a factor beyond the largest", -1, 1000000000, Codigo_sin_factor, {}},
      {"a negative factor", -1, -5, Codigo_sin_factor, {}},
      {"an index with no use", 13, 0, Codigo_sin_factor, {}},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.que);
    // A use encodes as its own index, 0 to 12. A typed factor with no use encodes as its negative,
    // so 10 becomes -10. A chosen use wins over a typed factor, so use 4 with 10 typed still gives
    // 4.
    const int codigo = Codigo_de_factor(caso.uso, caso.tecleado);
    EXPECT_EQ(codigo, caso.codigo);
    EXPECT_EQ(Factor_de_codigo(codigo), caso.leido);
    // Every code, Codigo_sin_factor included, must print in ten characters; -999999999 takes
    // exactly ten with its sign.
    EXPECT_LE(QString::number(codigo).size(), 10) << "the reader takes ten characters";
  }
}

// These are codes Codigo_de_factor never makes: 13 and above, and negatives past the typed range
// down to INT_MIN. Each must decode to no factor.
TEST(Usos_de_ocupacion, CodesFromOtherHandsReadAsNoneWhenTheyAreNoUse) {
  for (int codigo : {13, 99, INT_MAX, -1000000000, INT_MIN}) {
    SCOPED_TRACE(codigo);
    EXPECT_EQ(Factor_de_codigo(codigo), Factor_de_ocupacion{});
  }
}

// Each use as the list shows it, the square metres per person it gives
// the calculation and the block's reader, and its name in the report.
TEST(Usos_de_ocupacion, EachUseGivesItsSquareMetresPerPersonAndTheReportNamesItWithoutThem) {
  const struct {
    const char* texto;
    int metros_por_persona;
    const char* nombre;
  } usos[] = {
      {"Sitios de asambleas, auditorios, salas de conciertos, salas de baile - 1 m2", 1,
       "Sitios de asambleas, auditorios, salas de conciertos, salas de baile"},
      {"Edificios educacionales, templos - 2 m2", 2, "Edificios educacionales, templos"},
      {"Lugares de trabajo, locales, patios y terrazas destinados a comercio, mercados, ferias, exposiciones, "
       "restaurantes - 3 m2",
       3,
       "Lugares de trabajo, locales, patios y terrazas destinados a comercio, mercados, ferias, exposiciones, "
       "restaurantes"},
      {"Salones de billares, canchas de bolos y bochas, gimnasios, pistas, de patinaje, refugios nocturnos de "
       "caridad - 5 m2",
       5,
       "Salones de billares, canchas de bolos y bochas, gimnasios, pistas, de patinaje, refugios nocturnos de "
       "caridad"},
      {"Edifícios de escritórios y oficinas, bancos, bibliotecas, clínicas, asilos, internados, casas de baile - 8 m2",
       8, "Edifícios de escritórios y oficinas, bancos, bibliotecas, clínicas, asilos, internados, casas de baile"},
      {"Viviendas privadas y colectivas - 12 m2", 12, "Viviendas privadas y colectivas"},
      // Its text ends in its square metres without " - ": the report keeps them.
      {"Edificios industriales: el número de ocupantes será declarado por el propietario, en su defecto será 16 m2", 16,
       "Edificios industriales: el número de ocupantes será declarado por el propietario, en su defecto será 16 m2"},
      {"Salas de juego - 2 m2", 2, "Salas de juego"},
      {"Grandes tiendas, supermercados, planta baja y 1er. subsuelo - 3 m2", 3,
       "Grandes tiendas, supermercados, planta baja y 1er. subsuelo"},
      {"Grandes tiendas, supermercados, pisos superiores - 8 m2", 8,
       "Grandes tiendas, supermercados, pisos superiores"},
      {"Hoteles, planta baja y restaurantes - 3 m2", 3, "Hoteles, planta baja y restaurantes"},
      {"Hoteles, pisos superiores - 20 m2", 20, "Hoteles, pisos superiores"},
      {"Depósitos - 30 m2", 30, "Depósitos"},
  };
  // The table must match Usos_de_ocupacion entry for entry, so a use added there fails here until
  // it is listed.
  ASSERT_EQ(std::size(usos), Usos_de_ocupacion.size());
  for (int uso = 0; uso < static_cast<int>(std::size(usos)); ++uso) {
    SCOPED_TRACE(uso);
    EXPECT_STREQ(Usos_de_ocupacion[uso].Texto, usos[uso].texto);
    EXPECT_EQ(Usos_de_ocupacion[uso].Metros_por_persona, usos[uso].metros_por_persona);
    // The code of a use is its index, and decoding it gives that index with its square metres; 6,
    // for example, reads as {6, 16}.
    EXPECT_EQ(Factor_de_codigo(uso), (Factor_de_ocupacion{uso, usos[uso].metros_por_persona}));
    // The name drops the trailing " - N m2"; a text without that separator comes through
    // unchanged.
    EXPECT_EQ(Nombre_de_uso(uso), QString::fromUtf8(usos[uso].nombre));
  }
}

}  // namespace
