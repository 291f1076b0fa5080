/*
 * Checks Carga_materias_de_sector, which reads the "name|weight" lines of a sector block between
 * "<materia>" and "<materia />". Each line becomes a row of name, calorific value and weight, with
 * the value looked up in what Lee_valores_calorificos reads from the saved materials list. When no
 * list is saved, reading values creates it from the built-in lines, which is where values such as
 * "4000" for Madera come from.
 */
#include "Materias_de_sector.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "Cargalistadematerias.h"
#include "Entorno_de_prueba.h"

namespace {

// "#" followed by 30 dashes opens each sector block.
const QString separador = "#" + QString(30, QChar('-'));

// A block of sector 1 as the sector dialog writes it, with the given
// material lines.
QStringList Bloque_con(const QStringList& materias) {
  return QStringList{separador, "<sector>1", "<clase de fuego>A", "<grado de riesgo>3", "<materia>"} + materias +
         QStringList{"<materia />", "<carga de fuego>12,35", "<potencial extintor a>1 A"};
}

// The values are read again on each call, so a list written by Escribe_lista earlier in the same
// test takes effect.
std::vector<Materia_de_sector> Materias_de(const QStringList& bloque) {
  std::vector<Materia_de_sector> filas;
  Carga_materias_de_sector(bloque, Lee_valores_calorificos(), filas);
  return filas;
}

// Writes at the same path the program reads, creating its folder first.
void Escribe_lista(const QByteArray& contenido) {
  const QString ruta = Ruta_lista_de_materias();
  ASSERT_TRUE(QDir().mkpath(ruta.section('/', 0, -2)));
  QFile archivo(ruta);
  ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
  archivo.write(contenido);
}

TEST(Materias_de_sector, JoinsEachMaterialOfTheBlockWithItsCalorificValueInBlockOrder) {
  Carpeta_de_prueba carpeta;
  struct Caso {
    const char* que;
    QStringList lineas;
    std::vector<Materia_de_sector> filas;
  };
  // The lookup ignores case but the row keeps the block's spelling. An unknown name still gives a
  // row, with an empty value. The weight is cut to its first 10 characters, and the name is split
  // at the last '|'. Blanks stay in the name, so "Papel " is not found. Characters outside the PDF
  // font become '?', and Latin-1 letters stay as single bytes.
  const Caso casos[] = {
      {"two listed materials", {"Madera|1200", "Papel|300"}, {{"Madera", "4000", "1200"}, {"Papel", "4000", "300"}}},
      {"no material", {}, {}},
      {"name in another case keeps its spelling", {"madera|50"}, {{"madera", "4000", "50"}}},
      {"a name not in the list still gives a row", {"Unobtanio|7"}, {{"Unobtanio", "", "7"}}},
      {"the weight is cut to 10 characters", {"Papel|1234567890123"}, {{"Papel", "4000", "1234567890"}}},
      {"split at the last bar", {"Caja|Papel|20"}, {{"Caja|Papel", "", "20"}}},
      {"blanks count in the name", {"Papel |5"}, {{"Papel ", "", "5"}}},
      {"the PDF font's own characters stay, others become ?", {QString::fromUtf8("Madera€Ω|5")},
       {{"Madera\x80?", "", "5"}}},
      {"Latin-1 stays single-byte", {QString::fromUtf8("Aguarrás|2")}, {{"Aguarr\xE1s", "10000", "2"}}},
  };
  for (const Caso& caso : casos) EXPECT_EQ(Materias_de(Bloque_con(caso.lineas)), caso.filas) << caso.que;
}

// Without "<materia />", the first line without '|' ends the materials, so "Papel|4" after "<carga
// de fuego>3" is never read.
TEST(Materias_de_sector, MaterialsEndAtTheFirstLineWithoutABarWhenTheClosingTagIsMissing) {
  Carpeta_de_prueba carpeta;
  const QStringList bloque = {separador, "<sector>1", "<materia>", "Madera|10", "<carga de fuego>3", "Papel|4"};
  EXPECT_EQ(Materias_de(bloque), (std::vector<Materia_de_sector>{{"Madera", "4000", "10"}}));
}

TEST(Materias_de_sector, ValuesComeFromTheSavedListWithTheLastOfSameNamedLinesWinning) {
  Carpeta_de_prueba carpeta;
  // Lines with an empty name (";0", ";5") and lines without ';' are skipped. "MADERA;200" replaces
  // "Madera;100" under one key that "madera" also finds. The long value is cut to its first 20
  // characters.
  Escribe_lista(
      "\xEF\xBB\xBF;0\r\n;5\r\nMadera;100\r\nMADERA;200\r\nSin punto y coma\r\nLargo;123456789012345678901234\r\n");
  const Valores_calorificos valores = Lee_valores_calorificos();
  EXPECT_EQ(valores.value("madera"), "200");
  EXPECT_EQ(valores.value("largo"), "12345678901234567890");
  // The empty material and lines that are no "name;value" are not materials.
  EXPECT_FALSE(valores.contains(""));
  EXPECT_EQ(valores.size(), 2);
  // "|4" gives an empty name, and "" is not a key, so its value is empty.
  EXPECT_EQ(Materias_de(Bloque_con({"|4"})), (std::vector<Materia_de_sector>{{"", "", "4"}}));
}

TEST(Materias_de_sector, AMissingListIsCreatedFromTheBuiltInLines) {
  Carpeta_de_prueba carpeta;
  // The folder starts without a list; a single read creates it.
  ASSERT_FALSE(QFile::exists(Ruta_lista_de_materias()));
  EXPECT_EQ(Lee_valores_calorificos().value("papel"), "4000");
  EXPECT_TRUE(QFile::exists(Ruta_lista_de_materias()));
}

}  // namespace
