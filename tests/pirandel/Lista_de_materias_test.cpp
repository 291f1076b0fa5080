/*
 * Checks the built-in materials list, how Carga_lista_de_materias saves it to or reads it from
 * Ruta_lista_de_materias, and how Lee_materias_del_dialogo turns its lines into picker items and
 * an upper-cased name-to-value map. Materias_por_omision appends the built-in lines. The first
 * load writes those lines as UTF-8 with a byte order mark and CR LF breaks. Later loads read the
 * file as it stands and never rewrite it. Every test works inside a Carpeta_de_prueba, so the
 * expected path is built from carpeta.Ruta.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSet>

#include "Cargalistadematerias.h"
#include "Entorno_de_prueba.h"
#include "Materiasporomision.h"
#include "Poder_calorifico.h"
#include "base/Excepciones.h"

namespace {

// EXPECT rather than ASSERT, because gtest's ASSERT macros only compile in functions returning
// void. A file that cannot be opened is still recorded as a failure, and the caller's comparison
// then fails on the bytes returned.
QByteArray Lee_bytes(const QString& ruta) {
  QFile archivo(ruta);
  EXPECT_TRUE(archivo.open(QIODevice::ReadOnly)) << ruta.toStdString();
  return archivo.readAll();
}

// section('/', 0, -2) drops the last path component, so "x/Pirandel/materias.txt" makes
// "x/Pirandel" first. A failing ASSERT here leaves only this helper, not the test.
void Escribe_bytes(const QString& ruta, const QByteArray& bytes) {
  ASSERT_TRUE(QDir().mkpath(ruta.section('/', 0, -2)));
  QFile archivo(ruta);
  ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
  archivo.write(bytes);
}

// The built-in lines on an empty list, used as the expected result by the tests below.
QStringList Por_omision() {
  TStringList lista;
  Materias_por_omision(lista);
  return lista.Strings;
}

// 130 is the one line added first plus the 129 built-in lines. The function appends after existing
// content rather than clearing the list, and the empty material ";0" comes first.
TEST(Materias_por_omision, AppendsTheBuiltInLinesWithCoalAndOctaneCorrected) {
  TStringList lista;
  lista.Add("Previa;1");
  Materias_por_omision(lista);
  ASSERT_EQ(lista.Count(), 130);
  EXPECT_EQ(lista.Strings[0], "Previa;1");
  EXPECT_EQ(lista.Strings[1], ";0");
  EXPECT_EQ(lista.Strings[2], "Aceite de algodón;9000");
  EXPECT_EQ(lista.Strings[5], "Aceite mineral;10000");
  EXPECT_EQ(lista.Strings[58], "Policloruro de Vinilo (P.V.C.);5000");
  EXPECT_EQ(lista.Strings[91], "Madera;4000");
  EXPECT_EQ(lista.Strings[129], "Viscosa;4000");
  EXPECT_TRUE(lista.Strings.contains("Carbón;7500"));
  EXPECT_TRUE(lista.Strings.contains("Octano;11000"));
}

// Hydrogen has the highest calorific value of any material; a value above
// it, or one that is no whole number, is a typing error in the list.
TEST(Materias_por_omision, NamesAreDistinctAndValuesAreWholeKilocaloriesUpToHydrogen) {
  // mid(1) skips ";0", whose empty name and zero value would fail the name and value checks.
  const QStringList lineas = Por_omision();
  ASSERT_EQ(lineas.size(), 129);
  QSet<QString> nombres;
  for (const QString& linea : lineas.mid(1)) {
    const QStringList partes = linea.split(';');
    ASSERT_EQ(partes.size(), 2) << linea.toStdString();
    EXPECT_FALSE(partes[0].isEmpty()) << linea.toStdString();
    // Names are compared upper-cased, so two lines differing only in case count as duplicates.
    EXPECT_FALSE(nombres.contains(partes[0].toUpper())) << linea.toStdString();
    nombres.insert(partes[0].toUpper());
    bool entero = false;
    const int valor = partes[1].toInt(&entero);
    // toInt fails on a decimal such as "4500.5", so "entero" also rejects fractional values; 34000
    // is the hydrogen bound.
    EXPECT_TRUE(entero && valor > 0 && valor <= 34000) << linea.toStdString();
  }
}

TEST(Lista_de_materias, FirstLoadWritesTheBuiltInListAsUtf8WithMarkAndCrLf) {
  Carpeta_de_prueba carpeta;
  const QString ruta = carpeta.Ruta("PROGRAMDATA/Velmora/Pirandel/materias.txt");
  EXPECT_EQ(Ruta_lista_de_materias(), ruta);

  TStringList lista;
  EXPECT_TRUE(Carga_lista_de_materias(lista));
  EXPECT_EQ(lista.Strings, Por_omision());

  const QByteArray bytes = Lee_bytes(ruta);
  // The mark bytes come first and the built-in ";0" line follows at once, each line ended by CR
  // LF.
  EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF;0\r\nAceite de algod\xC3\xB3n;9000\r\n"));
  EXPECT_TRUE(bytes.contains("\r\nCarb\xC3\xB3n;7500\r\n"));
  EXPECT_TRUE(bytes.contains("\r\nOctano;11000\r\n"));
  EXPECT_TRUE(bytes.endsWith("\r\nViscosa;4000\r\n"));
  // Counting '\n' and '\r' apart from "\r\n" proves there is no bare CR or LF: 129 lines, 129 of
  // each.
  EXPECT_EQ(bytes.count("\r\n"), 129);
  EXPECT_EQ(bytes.count('\n'), 129);
  EXPECT_EQ(bytes.count('\r'), 129);

  // A second load reads the saved file and leaves its bytes untouched.
  TStringList otra;
  EXPECT_TRUE(Carga_lista_de_materias(otra));
  EXPECT_EQ(otra.Strings, Por_omision());
  EXPECT_EQ(Lee_bytes(ruta), bytes);
}

TEST(Lista_de_materias, AnExistingFileIsReadAsUtf8AndNeverReplaced) {
  struct Caso {
    const char* que;
    QByteArray bytes;
    QStringList lineas;
  };
  // An empty or mark-only file gives an empty list, not the built-in one. A lone CR also breaks
  // lines, and a last line without a break is kept. Values are not checked here: "Carbón;75000"
  // passes through unchanged.
  const Caso casos[] = {
      {"empty", "", {}},
      {"mark only", "\xEF\xBB\xBF", {}},
      {"mark and CR LF", "\xEF\xBB\xBFMadera;4000\r\nAlgod\xC3\xB3n;4000\r\n", {"Madera;4000", "Algodón;4000"}},
      {"no mark, LF", "Madera;4000\nAlgod\xC3\xB3n;4000\n", {"Madera;4000", "Algodón;4000"}},
      {"CR, no final break", "Roble;4800\rCarb\xC3\xB3n;75000", {"Roble;4800", "Carbón;75000"}},
  };
  for (const Caso& caso : casos) {
    Carpeta_de_prueba carpeta;
    const QString ruta = carpeta.Ruta("PROGRAMDATA/Velmora/Pirandel/materias.txt");
    Escribe_bytes(ruta, caso.bytes);
    TStringList lista;
    EXPECT_TRUE(Carga_lista_de_materias(lista)) << caso.que;
    EXPECT_EQ(lista.Strings, caso.lineas) << caso.que;
    EXPECT_EQ(Lee_bytes(ruta), caso.bytes) << caso.que;
  }
}

// A plain file stands where the folder should be, so the folder cannot be created. Loading then
// returns false, yet the list still holds the built-in lines and nothing is written.
TEST(Lista_de_materias, AFolderThatCannotBeMadeLeavesTheBuiltInListUnsaved) {
  Carpeta_de_prueba carpeta;
  Escribe_bytes(carpeta.Ruta("PROGRAMDATA/Velmora"), "a file where the folder should be");
  EXPECT_FALSE(Crea_carpeta_de_materias());
  TStringList lista;
  EXPECT_FALSE(Carga_lista_de_materias(lista));
  EXPECT_EQ(lista.Strings, Por_omision());
  EXPECT_FALSE(QFile::exists(Ruta_lista_de_materias()));
}

TEST(Lista_de_materias, WithoutACommonDataFolderLoadingFailsAfterFillingTheList) {
  Carpeta_de_prueba carpeta;
  // With these three variables unset, no data folder can be found and the path is empty. Loading
  // throws Exception, but only after the built-in lines are in the list.
  for (const char* variable : {"PROGRAMDATA", "XDG_DATA_HOME", "HOME"}) qunsetenv(variable);
  EXPECT_EQ(Ruta_lista_de_materias(), "");
  TStringList lista;
  EXPECT_THROW(Carga_lista_de_materias(lista), Exception);
  EXPECT_EQ(lista.Strings, Por_omision());
}

TEST(Materias_del_dialogo, EachLineGivesAPickerItemAndACalorificValue) {
  struct Caso {
    const char* linea;
    const char* elemento;
    const char* clave;
    const char* valor;
  };
  // The name is everything before the last ';', so "Madera; pino;4500" keeps its inner ';'. ";0"
  // shows as " " under key "". A line without ';' gives an empty item, and the whole line becomes
  // the value, so "Lana" gives 0 and "4400" gives 4400. Text that is not a number becomes 0. A
  // huge value turns into a 15-digit exponent form, and leading zeros are dropped. Both ',' and
  // '.' are read as the decimal point.
  const Caso casos[] = {
      {";0", " ", "", "0"},
      {"Madera;4000", "Madera", "MADERA", "4000"},
      {"Aceite de algodón;9000", "Aceite de algodón", "ACEITE DE ALGODÓN", "9000"},
      {"Madera; pino;4500", "Madera; pino", "MADERA; PINO", "4500"},
      {"Resina;epoxi;6000", "Resina;epoxi", "RESINA;EPOXI", "6000"},
      {"Lana", "", "", "0"},
      {"4400", "", "", "4400"},
      {"Vacío;", "Vacío", "VACÍO", "0"},
      {"Cuero;5000 kcal/kg", "Cuero", "CUERO", "0"},
      {"Grande;123456789012345678901234", "Grande", "GRANDE", "1.23456789012346E19"},
      {"Ceros;00000000000000000001234", "Ceros", "CEROS", "1"},
      {"Sebo;4500,5", "Sebo", "SEBO", "4500.5"},
      {"Cera;4500.25", "Cera", "CERA", "4500.25"},
  };
  // Each case runs once per decimal mark. The expected value swaps '.' for the mark, so "4500.5"
  // is expected as "4500,5" while ',' is in force.
  for (QChar marca : {QChar('.'), QChar(',')}) {
    Separador_de_prueba separador(marca);
    for (const Caso& caso : casos) {
      const Materias_del_dialogo materias = Lee_materias_del_dialogo({caso.linea});
      const Mapa_de_poder_calorifico esperado{{caso.clave, QString(caso.valor).replace('.', marca)}};
      EXPECT_EQ(materias.Elementos_del_selector, QStringList{caso.elemento}) << caso.linea;
      EXPECT_EQ(materias.Poder_calorifico, esperado) << caso.linea;
    }
  }
}

// Every line gives a picker item, even duplicates and lines without ';'. In the map, a later line
// under the same upper-cased key wins: "Roble;4800" replaces "roble;4500", and "4400" replaces the
// "" entry set by ";0" and "Lana".
TEST(Materias_del_dialogo, ALaterLineReplacesTheValueButEveryLineIsOffered) {
  const Materias_del_dialogo materias =
      Lee_materias_del_dialogo({"roble;4500", ";0", "Roble;4800", "Lana", "Pino;3000", "4400"});
  EXPECT_EQ(materias.Elementos_del_selector, QStringList({"roble", " ", "Roble", "", "Pino", ""}));
  const Mapa_de_poder_calorifico esperado{{"ROBLE", "4800"}, {"", "4400"}, {"PINO", "3000"}};
  EXPECT_EQ(materias.Poder_calorifico, esperado);

  const Materias_del_dialogo omision = Lee_materias_del_dialogo(Por_omision());
  // 129 items and 129 keys show that the built-in names stay distinct once upper-cased.
  EXPECT_EQ(omision.Elementos_del_selector.size(), 129);
  EXPECT_EQ(omision.Poder_calorifico.size(), 129u);
  EXPECT_EQ(omision.Poder_calorifico.at("CARBÓN"), "7500");
}

}  // namespace
