/*
 * Checks how Reparte_columnas widens columns that need more than their share, taking the room from
 * the column at index 1 while the table's outer edges stay at 90 and 450.
 */
#include "informe/Columnas_de_tabla.h"

#include <gtest/gtest.h>

namespace {

TEST(Reparte_columnas, AColumnGetsTheRoomItNeedsFromTheElasticOneAndTheTableKeepsItsEdges) {
  const Bordes tabla = {{90, 110}, {110, 270}, {270, 350}, {350, 450}};
  struct Caso {
    const char* que;
    std::vector<HPDF_REAL> necesarios;  // the second column is the elastic one
    Bordes bordes;
  };
  // Widths start at 20, 160, 80 and 100. In the last case the first column gains 10 and the third
  // would gain 20, leaving the elastic one 130 of the 140 it needs, so it keeps 140 and the third
  // gets 90.
  const Caso casos[] = {
      {"every column wide enough", {20, 40, 80, 12}, tabla},
      {"the first column wider", {20.5f, 40, 0, 0}, {{90, 110.5f}, {110.5f, 270}, {270, 350}, {350, 450}}},
      {"the last column wider: the one between moves left",
       {0, 40, 0, 130},
       {{90, 110}, {110, 240}, {240, 320}, {320, 450}}},
      {"not room enough: served from the left, the elastic column kept at what it needs",
       {30, 140, 100, 0},
       {{90, 120}, {120, 260}, {260, 350}, {350, 450}}},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.que);
    const Bordes bordes = Reparte_columnas(tabla, 1, caso.necesarios);
    ASSERT_EQ(bordes.size(), caso.bordes.size());
    for (std::size_t i = 0; i < bordes.size(); ++i) {
      EXPECT_EQ(bordes[i].izquierda, caso.bordes[i].izquierda) << i;
      EXPECT_EQ(bordes[i].derecha, caso.bordes[i].derecha) << i;
    }
  }
}

}  // namespace
