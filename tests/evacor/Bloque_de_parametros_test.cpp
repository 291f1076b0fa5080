/*
 * Checks one sector's parameters block. Lineas_de_bloque_de_parametros writes a
 * Datos_de_parametros as a separator line followed by tagged lines, Lineas_de_bloque lines in all.
 * Lee_valores_de_bloque reads such lines back as raw texts in a Valores_de_bloque, and
 * Lee_bloque_de_parametros picks one sector's blocks out of a list of lines. Superficie_de_bloque
 * turns a written surface back into square metres, and Numera_bloque_de_sector gives a block its
 * "<sector>" line. Cases that depend on the decimal mark create a Separador_de_prueba with the
 * mark they run under.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Bloque_de_parametros.h"
#include "Entorno_de_prueba.h"
#include "estudio/Bloques_de_sector.h"

namespace {

const QString separador = "#------------------------------";

// A block of sector 2 as the dialog writes it: "." here shows the locale's mark.
QStringList Bloque_del_sector_2(QChar marca = '.') {
  // Only the transitable surface and the width carry the mark; the total surface is written as a
  // plain integer, 125.5 × 100 = 12550.
  return {separador,
          "<sector>2",
          "<superficie total>12550",
          QString("<superficie transitable>1234.5").replace('.', marca),
          "<factor de ocupacion>-10",
          "<segundo subsuelo>1",
          "<edificio>existente",
          "<personas a evacuar>3",
          "<unidades de escape>0",
          "<medios de escape actuales>2",
          QString("<ancho minimo actual>1.20").replace('.', marca)};
}

Valores_de_bloque Valores_del_sector_2() {
  // The texts as read from the block with '.', in line order, beginning with the sector id;
  // surfaces stay in their written form.
  return {"2", "12550", "1234.5", "-10", "1", "existente", "3", "0", "2", "1.20"};
}

TEST(Bloque_de_parametros, TheDialogsValuesAreWrittenLineByLineUnderEitherMark) {
  for (QChar marca : {QChar('.'), QChar(',')}) {
    SCOPED_TRACE(marca.toLatin1());
    Separador_de_prueba separador_decimal(marca);
    Datos_de_parametros datos;
    datos.Id_de_sector = "2";
    // Written as 12550 under either mark, because the value carries '.' even when the mark is ','.
    datos.Superficie_total = "125.5";  // either mark is read
    // 12.345 becomes 1234.5, a hundred times the surface, with the mark of the running case.
    datos.Superficie_transitable = QString("12.345").replace('.', marca);
    datos.Codigo_de_factor = -10;
    datos.Segundo_subsuelo = true;
    datos.Edificio_nuevo = false;
    datos.Personas_a_evacuar = "3";
    datos.Unidades_de_escape = "0";
    datos.Medios_de_escape_actuales = "2";
    datos.Ancho_minimo_actual = QString("1.20").replace('.', marca);
    EXPECT_EQ(Lineas_de_bloque_de_parametros(datos), Bloque_del_sector_2(marca));
  }
}

TEST(Bloque_de_parametros, ADialogAcceptedWithoutInputKeepsNoFactor) {
  Datos_de_parametros datos;
  datos.Id_de_sector = "7";
  // With nothing set, both surfaces are written as 0, the building as "nuevo" and the four counts
  // empty.
  const QStringList esperado = {separador,
                                "<sector>7",
                                "<superficie total>0",
                                "<superficie transitable>0",
                                "<factor de ocupacion>13",
                                "<segundo subsuelo>0",
                                "<edificio>nuevo",
                                "<personas a evacuar>",
                                "<unidades de escape>",
                                "<medios de escape actuales>",
                                "<ancho minimo actual>"};
  EXPECT_EQ(Lineas_de_bloque_de_parametros(datos), esperado);
}

TEST(Bloque_de_parametros, SurfacesAreWrittenSoThatTheReaderTakesThemBackAtTheirSize) {
  Separador_de_prueba punto('.');
  const struct {
    const char* superficie;
    const char* escrita;
  } casos[] = {
      {"125.5", "12550"},         {"12,345", "1234.5"},       {"", "0"},
      {"abc", "0"},               {"99999999", "9999999900"}, {"1234567.891", "123456789"},
      {"1E9", "1E11"},            {"-12345678", "-1.23457E9"}, {"0.000000123456789", "1.23457E-5"},
      {"-0.5", "-50"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.superficie);
    Datos_de_parametros datos;
    datos.Superficie_total = caso.superficie;
    const QString linea = Lineas_de_bloque_de_parametros(datos)[2];
    EXPECT_EQ(linea, QString("<superficie total>") + caso.escrita);
    const auto leidos = Lee_valores_de_bloque(Lineas_de_bloque_de_parametros(datos));
    ASSERT_TRUE(leidos && leidos->Superficie_total);
    const double metros = QString(caso.superficie).isEmpty() || QString(caso.superficie) == "abc"
                              ? 0
                              : QString(caso.superficie).replace(',', '.').toDouble();
    // The tolerance is relative, 1e-5, since six significant digits keep no more than that.
    EXPECT_NEAR(Superficie_de_bloque(*leidos->Superficie_total), metros, std::fabs(metros) * 1e-5);
  }
}

TEST(Bloque_de_parametros, ALineBreakInAValueIsWrittenAsABlank) {
  Datos_de_parametros datos;
  // "1\r\n2" is written as "1 2", the CR LF pair becoming one blank, and "3\n" as "3 ".
  datos.Ancho_minimo_actual = "1\r\n2";
  datos.Medios_de_escape_actuales = "3\n";
  const QStringList lineas = Lineas_de_bloque_de_parametros(datos);
  ASSERT_EQ(lineas.size(), Lineas_de_bloque);
  EXPECT_EQ(lineas[9], "<medios de escape actuales>3 ");
  EXPECT_EQ(lineas[10], "<ancho minimo actual>1 2");
}

TEST(Bloque_de_parametros, ValuesAreTakenAfterTagsAtTheStartOfTheirLinesCutToTenCharacters) {
  QStringList lineas = QStringList{"otra cosa"} + Bloque_del_sector_2();
  // The second argument is the index where the block starts, here just after "otra cosa".
  EXPECT_EQ(Lee_valores_de_bloque(lineas, 1), Valores_del_sector_2());

  // A tag not at the start of its line is not read, so the factor stays unset.
  lineas[1 + 4] = "x<factor de ocupacion>4";
  lineas[1 + 9] = "<medios de escape actuales>123456789012";
  Valores_de_bloque esperado = Valores_del_sector_2();
  esperado.Factor_de_ocupacion.reset();
  // A 12-digit value is cut to its first 10 characters.
  esperado.Medios_de_escape_actuales = "1234567890";
  EXPECT_EQ(Lee_valores_de_bloque(lineas, 1), esperado);
}

TEST(Bloque_de_parametros, ABlockCutShortIsNoBlock) {
  const QStringList completo = Bloque_del_sector_2();
  EXPECT_FALSE(Lee_valores_de_bloque({}));
  // Ten lines are one short of a block; starting at 1 leaves only ten lines, and -1 falls outside
  // the list.
  EXPECT_FALSE(Lee_valores_de_bloque(completo.mid(0, 10)));
  EXPECT_FALSE(Lee_valores_de_bloque(completo, 1));
  EXPECT_FALSE(Lee_valores_de_bloque(completo, -1));
  EXPECT_TRUE(Lee_valores_de_bloque(completo, 0));
}

TEST(Bloque_de_parametros, TheDialogReadsItsSectorsBlocksUpToTheFirstCompleteOne) {
  const QStringList propio = Bloque_del_sector_2();
  QStringList incompleto = propio;
  incompleto[10] = "<ancho>1.50";
  incompleto[2] = "<superficie total>500";
  QStringList de_otro = propio;
  de_otro[1] = "<sector>3";
  QStringList con_cero = propio;
  con_cero[1] = "<sector>02";
  // The incomplete block changes the width tag, so its width is unset, and its total surface is
  // 500.
  Valores_de_bloque leido_incompleto = Valores_del_sector_2();
  leido_incompleto.Superficie_total = "500";
  leido_incompleto.Ancho_minimo_actual.reset();

  struct Caso {
    const char* que;
    QStringList lineas;
    std::vector<Valores_de_bloque> lecturas;
  };
  const Caso casos[] = {
      {"an empty list", {}, {}},
      {"its own block", propio, {Valores_del_sector_2()}},
      {"another sector's block first", de_otro + propio, {Valores_del_sector_2()}},
      {"only another sector's block", de_otro, {}},
      {"a number that differs as text", con_cero, {}},
      {"a separator without a sector line after it",
       QStringList{separador, "<superficie total>1"} + propio,
       {Valores_del_sector_2()}},
      {"an incomplete block, then a complete one", incompleto + propio, {leido_incompleto, Valores_del_sector_2()}},
      {"an incomplete block alone", incompleto, {leido_incompleto}},
      {"nothing after the first complete block", propio + incompleto, {Valores_del_sector_2()}},
      {"a block cut short", propio.mid(0, 6), {}},
      {"an incomplete block, then one cut short", incompleto + propio.mid(0, 3), {leido_incompleto}},
      {"a separator as the last line", QStringList{"x", separador}, {}},
      {"a separator that is not alone on its line", QStringList{" " + separador} + propio.mid(1), {}},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.que);
    EXPECT_EQ(Lee_bloque_de_parametros(caso.lineas, "2"), caso.lecturas);
  }
}

TEST(Bloque_de_parametros, ASurfaceReadsBackInSquareMetresWithEitherMark) {
  const struct {
    char separador;
    const char* valor;
    double metros;
  } casos[] = {{'.', "12550", 125.5}, {'.', "1234,5", 12.345}, {',', "1234.5", 12.345},
               {',', "1234,5", 12.345}, {'.', "abc", 0}, {'.', "", 0}, {'.', "1E11", 1e9}};
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.valor);
    Separador_de_prueba separador_decimal{QChar(caso.separador)};
    EXPECT_DOUBLE_EQ(Superficie_de_bloque(caso.valor), caso.metros);
  }
}

// A block that lacks its "<sector>" line gets one, so that the dialog and
// the summaries find its values at their places; an empty one stays empty.
TEST(Bloque_de_parametros, AMovedBlockTakesItsNewNumberAndAnythingElseIsLeftAlone) {
  QStringList bloque = Bloque_del_sector_2();
  // An existing "<sector>" line at index 1 is replaced; the lines after it are kept.
  Numera_bloque_de_sector(bloque, 1);
  EXPECT_EQ(bloque[1], "<sector>1");
  EXPECT_EQ(bloque.mid(2), Bloque_del_sector_2().mid(2));
  const struct {
    QStringList antes;
    QStringList despues;
  } casos[] = {
      {{}, {}},
      {{separador}, {separador, "<sector>1"}},
      {{separador, "<edificio>nuevo"}, {separador, "<sector>1", "<edificio>nuevo"}},
  };
  for (const auto& caso : casos) {
    QStringList lista = caso.antes;
    Numera_bloque_de_sector(lista, 1);
    EXPECT_EQ(lista, caso.despues);
  }
}

}  // namespace
