/*
 * Tests the round trip between Lineas_de_bloque_de_sector, which turns a sector's data into tagged
 * text lines, and Lee_bloque_de_sector, which finds each block for one sector id in a list of
 * lines and returns one reading per block. A reading holds its values as optionals, so the tests
 * can tell a value read as empty from one never found. The example sector's lines are cut, edited
 * or joined with other blocks before being read back, fixing the line order, the widths values are
 * cut to, the number rules and how the conditions split at the tilde.
 */
#include <gtest/gtest.h>

#include "Bloque_de_sector.h"
#include "Entorno_de_prueba.h"

namespace {

const QString separador = "#------------------------------";

Datos_de_sector Sector_de_ejemplo() {
  return {"2", "A", "3", {{"Madera", "1200"}, {"Papel", "300"}}, "12,35", "1 A", "4 B", "F 30", 0, "C1", "E8"};
}

// The reading Sector_de_ejemplo's lines should give: the same values without the sector id, which
// only selects the block.
Lectura_de_sector Lectura_de_ejemplo() {
  return {"A", "3", {{"Madera", "1200"}, {"Papel", "300"}}, "12,35", "1 A", "4 B", "F 30", 0, "C1", "E8"};
}

// The only reading of sector 2 in the lines.
Lectura_de_sector Lee_sector_2(const QStringList& lineas) {
  const std::vector<Lectura_de_sector> lecturas = Lee_bloque_de_sector(lineas, "2");
  EXPECT_EQ(lecturas.size(), 1u);
  return lecturas.empty() ? Lectura_de_sector{} : lecturas.front();
}

TEST(Bloque_de_sector, WritesEveryValueAfterItsTagInTheFixedOrder) {
  const QStringList esperadas{separador,
                              "<sector>2",
                              "<clase de fuego>A",
                              "<grado de riesgo>3",
                              "<materia>",
                              "Madera|1200",
                              "Papel|300",
                              "<materia />",
                              "<carga de fuego>12,35",
                              "<potencial extintor a>1 A",
                              "<potencial extintor b>4 B",
                              "<resistencia al fuego>F 30",
                              "<tipo de ventilacion>0",
                              "<condiciones_especificas>C1~E8"};
  // Later tests index lines by this layout: with two material rows the rows sit at 5 and 6, the
  // load at 8, the ventilation at 12 and the conditions at 13.
  EXPECT_EQ(Lineas_de_bloque_de_sector(Sector_de_ejemplo()), esperadas);
  EXPECT_EQ(Lee_sector_2(esperadas), Lectura_de_ejemplo());
}

TEST(Bloque_de_sector, MaterialRowsComeBackInOrderWithoutTheUnnamedOnes) {
  Datos_de_sector sector = Sector_de_ejemplo();
  // Rows with an empty name are dropped whatever their weight, while a blank name or an empty
  // weight is kept; a '|' inside a name is written as it is.
  sector.Materias = {{"Madera", "1200"}, {"", ""},        {"Acero|pintado", "5"}, {" ", "7"},
                     {"Papel", ""},      {"", "99"},      {"Cartón", "123456789012"}};
  const QStringList lineas = Lineas_de_bloque_de_sector(sector);
  const QStringList materias = lineas.mid(5, 5);
  EXPECT_EQ(materias, QStringList({"Madera|1200", "Acero|pintado|5", " |7", "Papel|", "Cartón|123456789012"}));
  EXPECT_EQ(lineas[10], "<materia />");

  // Reading gives 'Acero|pintado|5' back as name 'Acero|pintado' and weight '5', and cuts the
  // 12-digit weight the writer kept whole to 10 characters.
  const std::vector<Fila_de_materia> leidas{
      {"Madera", "1200"}, {"Acero|pintado", "5"}, {" ", "7"}, {"Papel", ""}, {"Cartón", "1234567890"}};
  EXPECT_EQ(Lee_sector_2(lineas).Materias, leidas);

  sector.Materias = {{"", "3"}};
  EXPECT_EQ(Lineas_de_bloque_de_sector(sector)[5], "<materia />");
  EXPECT_TRUE(Lee_sector_2(Lineas_de_bloque_de_sector(sector)).Materias.empty());
}

TEST(Bloque_de_sector, ValuesAreReadCutToTheirFieldWidths) {
  Datos_de_sector sector = Sector_de_ejemplo();
  // Each value is longer than its field: 10 characters for class, risk and load, 20 for both
  // potentials and the resistance; the writer keeps them whole and the reader cuts them.
  sector.Clase_de_fuego = "ABCDEFGHIJK";
  sector.Grado_de_riesgo = "12345678901";
  sector.Carga_de_fuego = "1234567,8901";
  sector.Potencial_extintor_a = "A determinar y luego ver";
  sector.Potencial_extintor_b = "B determinar y luego ver";
  sector.Resistencia_al_fuego = "F 30 segun la tabla de la norma";
  const Lectura_de_sector lectura = Lee_sector_2(Lineas_de_bloque_de_sector(sector));
  EXPECT_EQ(lectura.Clase_de_fuego, "ABCDEFGHIJ");
  EXPECT_EQ(lectura.Grado_de_riesgo, "1234567890");
  EXPECT_EQ(lectura.Carga_de_fuego, "1234567,89");
  EXPECT_EQ(lectura.Potencial_extintor_a, "A determinar y luego");
  EXPECT_EQ(lectura.Potencial_extintor_b, "B determinar y luego");
  EXPECT_EQ(lectura.Resistencia_al_fuego, "F 30 segun la tabla ");
}

TEST(Bloque_de_sector, VentilationIsReadAsAWholeNumberOrZero) {
  struct Caso {
    QString linea;
    int leida;
  };
  // Only a plain integer counts: a word, an empty value or '1.0' reads as 0, while a negative such
  // as -1 is kept.
  const Caso casos[] = {
      {"<tipo de ventilacion>0", 0},  {"<tipo de ventilacion>1", 1},     {"<tipo de ventilacion>-1", -1},
      {"<tipo de ventilacion>7", 7},  {"<tipo de ventilacion>Forzada", 0}, {"<tipo de ventilacion>", 0},
      {"<tipo de ventilacion>1.0", 0},
  };
  for (const Caso& caso : casos) {
    QStringList lineas = Lineas_de_bloque_de_sector(Sector_de_ejemplo());
    lineas[12] = caso.linea;
    EXPECT_EQ(Lee_sector_2(lineas).Ventilacion, caso.leida) << caso.linea.toStdString();
  }
  // A ventilation of -1 is also written as -1, so a sector with no ventilation chosen survives the
  // round trip.
  Datos_de_sector sin_eleccion = Sector_de_ejemplo();
  sin_eleccion.Ventilacion = -1;
  EXPECT_EQ(Lineas_de_bloque_de_sector(sin_eleccion)[12], "<tipo de ventilacion>-1");
}

TEST(Bloque_de_sector, ConditionsSplitAtTheTildeOnlyWhenItGivesTwoPieces) {
  const QString cuarenta = "C1 C2 C3 C4 C5 C6 C7 C8 C9 C10 C11 C1 C2";  // 40 characters
  struct Caso {
    const char* que;
    QString construccion;
    QString extincion;
    std::optional<QString> construccion_leida;
    std::optional<QString> extincion_leida;
  };
  // Both code lists go on one line as construction, tilde, extinction, and that line is read cut
  // to 40 characters before splitting; with no tilde the whole value is construction and
  // extinction is unset, and with more than one tilde construction keeps the first piece and
  // extinction is unset.
  const Caso casos[] = {
      {"both", "C1 C3", "E8", "C1 C3", "E8"},
      {"no construction", "", "E8", "", "E8"},
      {"no extinction", "C1", "", "C1", ""},
      {"neither", "", "", "", ""},
      {"a tilde typed in", "C1~C2", "E8", "C1", std::nullopt},
      {"extinction cut at 40", "C1 C2 C3 C4 C5 C6 C7 C8 C9 C10", "E1 E3 E8 E11 E13", "C1 C2 C3 C4 C5 C6 C7 C8 C9 C10",
       "E1 E3 E8 "},
      {"tilde last of 40", cuarenta.left(39), "E8", cuarenta.left(39), ""},
      {"tilde cut off", cuarenta, "E8", cuarenta, std::nullopt},
      {"Windows-1252 letters kept", "CÑ€", "EÁ–", "CÑ€", "EÁ–"},
      {"other letters become ?", "Cŝ1", "EĀ", "C?1", "E?"},
  };
  // For example the 30-character construction, its tilde and the 9 characters 'E1 E3 E8 ' fill the
  // 40, losing the rest of the extinction codes; a 40-character construction pushes its tilde to
  // 41, where it is cut off.
  for (const Caso& caso : casos) {
    Datos_de_sector sector = Sector_de_ejemplo();
    sector.Condiciones_de_construccion = caso.construccion;
    sector.Condiciones_de_extincion = caso.extincion;
    // The round trip keeps letters that Windows-1252 has, such as Ñ, € and –, and turns any other
    // into '?'.
    const Lectura_de_sector lectura = Lee_sector_2(Lineas_de_bloque_de_sector(sector));
    EXPECT_EQ(lectura.Condiciones_de_construccion, caso.construccion_leida) << caso.que;
    EXPECT_EQ(lectura.Condiciones_de_extincion, caso.extincion_leida) << caso.que;
  }

  QStringList sin_valor = Lineas_de_bloque_de_sector(Sector_de_ejemplo());
  // A conditions tag with nothing after it reads as an empty construction and an unset extinction,
  // as with no tilde.
  sin_valor[13] = "<condiciones_especificas>";
  const Lectura_de_sector lectura = Lee_sector_2(sin_valor);
  EXPECT_EQ(lectura.Condiciones_de_construccion, "");
  EXPECT_EQ(lectura.Condiciones_de_extincion, std::nullopt);
}

TEST(Bloque_de_sector, OnlyBlocksOfTheSameSectorAreReadAndALaterOneComesLast) {
  Datos_de_sector sector_1 = Sector_de_ejemplo();
  sector_1.Id_de_sector = "1";
  sector_1.Clase_de_fuego = "B";
  Datos_de_sector sector_12 = Sector_de_ejemplo();
  sector_12.Id_de_sector = "12";
  Datos_de_sector repetido = Sector_de_ejemplo();
  repetido.Materias = {{"Papel", "10"}};
  repetido.Carga_de_fuego = "0,01";

  const QStringList proyecto = Lineas_de_bloque_de_sector(sector_1) + Lineas_de_bloque_de_sector(Sector_de_ejemplo()) +
                               Lineas_de_bloque_de_sector(sector_12) + Lineas_de_bloque_de_sector(repetido);
  const std::vector<Lectura_de_sector> lecturas = Lee_bloque_de_sector(proyecto, "2");
  // Only the two sector 2 blocks match, in the order they appear; sector 12 is not taken for 2.
  ASSERT_EQ(lecturas.size(), 2u);
  EXPECT_EQ(lecturas[0], Lectura_de_ejemplo());
  EXPECT_EQ(lecturas[1].Materias, std::vector<Fila_de_materia>({{"Papel", "10"}}));
  EXPECT_EQ(lecturas[1].Carga_de_fuego, "0,01");

  EXPECT_EQ(Lee_bloque_de_sector(proyecto, "1").front().Clase_de_fuego, "B");
  // The id must match exactly: '02', '2 ' and an empty id find nothing.
  for (const QString otro : {"3", "02", "2 ", ""})
    EXPECT_TRUE(Lee_bloque_de_sector(proyecto, otro).empty()) << otro.toStdString();
  EXPECT_TRUE(Lee_bloque_de_sector({}, "2").empty());
}

TEST(Bloque_de_sector, ALineWithoutItsTagLeavesOnlyThatValueUnset) {
  QStringList lineas = Lineas_de_bloque_de_sector(Sector_de_ejemplo());
  lineas[2] = "A";
  lineas[3] = "antes<grado de riesgo>4";
  lineas[9] = "<potencial extintor b>1 A";
  Lectura_de_sector esperada = Lectura_de_ejemplo();
  esperada.Clase_de_fuego.reset();
  esperada.Grado_de_riesgo = "4";
  esperada.Potencial_extintor_a.reset();
  EXPECT_EQ(Lee_sector_2(lineas), esperada);
}

// A block cut short keeps every value up to the cut and sets none after it.
TEST(Bloque_de_sector, ABlockThatEndsEarlyIsReadAsFarAsItGoes) {
  using Campo = std::optional<QString> Lectura_de_sector::*;
  const Campo campos_de_texto[] = {&Lectura_de_sector::Clase_de_fuego,       &Lectura_de_sector::Grado_de_riesgo,
                                   &Lectura_de_sector::Carga_de_fuego,       &Lectura_de_sector::Potencial_extintor_a,
                                   &Lectura_de_sector::Potencial_extintor_b, &Lectura_de_sector::Resistencia_al_fuego};
  struct Caso {
    int lineas;
    int materias;
    int campos;  // the first of: class, risk, load, potential A, potential B, resistance, ventilation, conditions
  };
  // For instance 9 lines end at the load line, so both materials, class, risk and load are read
  // and everything from potential A on stays unset; just the separator and sector lines still make
  // a reading with nothing set.
  const Caso casos[] = {{2, 0, 0},  {3, 0, 1},  {4, 0, 2},  {5, 0, 2},  {6, 1, 2},  {7, 2, 2},
                        {8, 2, 2},  {9, 2, 3},  {10, 2, 4}, {11, 2, 5}, {12, 2, 6}, {13, 2, 7}};
  const QStringList completas = Lineas_de_bloque_de_sector(Sector_de_ejemplo());
  for (const Caso& caso : casos) {
    Lectura_de_sector esperada = Lectura_de_ejemplo();
    esperada.Materias.resize(caso.materias);
    for (int campo = std::min(caso.campos, 6); campo < 6; ++campo) (esperada.*campos_de_texto[campo]).reset();
    if (caso.campos < 7) esperada.Ventilacion.reset();
    // The conditions line is the 14th, past every cut, so it stays unset in all cases.
    esperada.Condiciones_de_construccion.reset();
    esperada.Condiciones_de_extincion.reset();
    EXPECT_EQ(Lee_sector_2(completas.mid(0, caso.lineas)), esperada) << caso.lineas << " lines";
  }
  EXPECT_TRUE(Lee_bloque_de_sector({separador}, "2").empty());

  Datos_de_sector sin_materias = Sector_de_ejemplo();
  sin_materias.Materias.clear();
  Lectura_de_sector esperada;
  esperada.Clase_de_fuego = "A";
  esperada.Grado_de_riesgo = "3";
  // With no material rows the fifth line is the opening materials tag with no closing tag after
  // it; the reading keeps class and risk and has no materials.
  EXPECT_EQ(Lee_sector_2(Lineas_de_bloque_de_sector(sin_materias).mid(0, 5)), esperada);
}

}  // namespace
