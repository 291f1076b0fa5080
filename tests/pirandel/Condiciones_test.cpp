/*
 * Checks the two tables of regulation conditions from Condiciones_de_construccion and
 * Condiciones_de_extincion. It covers which keys exist, that each text opens with its own numbered
 * heading, how line breaks, double blanks and typographic quotes are kept, and what a key outside
 * the range yields. The first test checks the shape of every entry. The second pins exact
 * passages, so any change to the stored wording shows up here.
 */
#include <gtest/gtest.h>

#include "Condiciones.h"
#include "Entorno_de_prueba.h"

namespace {

TEST(Condiciones, EveryCodeHasItsNumberedTextAndNoOtherKeyHasOne) {
  const QMap<int, QString>& construccion = Condiciones_de_construccion();
  const QMap<int, QString>& extincion = Condiciones_de_extincion();
  // Construction codes run from 1 to 11 with no 0. Extinction codes also have key 0, whose text
  // has no "Condición E" heading, which is why the heading loop below starts at 1.
  EXPECT_EQ(construccion.keys(), QList<int>({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
  EXPECT_EQ(extincion.keys(), QList<int>({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
  // One loop covers both tables. Keys 12 and 13 exist only for extinction, so the construction
  // heading check is limited to 11 and below.
  for (int clave = 1; clave <= 13; ++clave) {
    if (clave <= 11) {
      EXPECT_TRUE(construccion.value(clave).startsWith(QString("Condición C %1:").arg(clave))) << clave;
    }
    EXPECT_TRUE(extincion.value(clave).startsWith(QString("Condición E %1:").arg(clave))) << clave;
  }
  QStringList con_doble_blanco;
  for (const QMap<int, QString>* mapa : {&construccion, &extincion})
    for (const QString& texto : *mapa) {
      EXPECT_FALSE(texto.contains('\r')) << texto.toStdString();
      EXPECT_FALSE(texto.startsWith('\n') || texto.endsWith('\n')) << texto.toStdString();
      // Only the first 15 characters are kept, enough to name the entry: "Condición E 7: " is
      // exactly 15 characters, counting its trailing blank.
      if (texto.contains("  ")) con_doble_blanco << texto.left(15);
    }
  // Exactly two texts, extinction 7 and 9, keep a double blank (the "m2  si" and "m2  de" passages
  // pinned below). A double blank anywhere else fails here.
  EXPECT_EQ(con_doble_blanco, QStringList({"Condición E 7: ", "Condición E 9: "}));
  // Keys just outside each range are absent, so value() returns a default QString; comparing with
  // "" checks that no extra key slipped in on either side.
  EXPECT_EQ(construccion.value(0), "");
  EXPECT_EQ(construccion.value(12), "");
  EXPECT_EQ(extincion.value(14), "");
  EXPECT_EQ(extincion.value(-1), "");
}

TEST(Condiciones, KeepTheRegulationsLineBreaksBlanksAndQuotes) {
  const QMap<int, QString>& construccion = Condiciones_de_construccion();
  const QMap<int, QString>& extincion = Condiciones_de_extincion();

  EXPECT_EQ(extincion.value(0), "Cumplirá lo indicado en depósito de inflamables.");

  // Splitting on "\n" gives the heading plus six lines running from 6.1 to 6.4, so a lost or added
  // break changes the count of 7.
  const QStringList c6 = construccion.value(6).split('\n');
  ASSERT_EQ(c6.size(), 7);
  EXPECT_EQ(c6[0], "Condición C 6:");
  EXPECT_TRUE(c6[1].startsWith("6.1. Los locales donde se utilicen películas inflamables"));
  EXPECT_EQ(c6[2], "Sin embargo, cuando se utilicen equipos blindados podrá construirse un piso alto.");
  EXPECT_TRUE(c6[6].startsWith("6.4. ") && c6[6].endsWith("estarán blindados."));
  // Codes 3, 4 and 10 each hold exactly one inner line break.
  for (int clave : {3, 4, 10}) EXPECT_EQ(construccion.value(clave).count('\n'), 1) << clave;
  EXPECT_TRUE(construccion.value(3).contains(
      "área antedicha.\nEn lugar de la interposición de muros corta fuego, podrá protegerse toda el área"));

  const QString c10 = construccion.value(10);
  // Built from UTF-16 escapes, so the curly quotes and accented letters don't depend on how this
  // source file is encoded.
  EXPECT_TRUE(c10.contains(QString::fromUtf16(u"el \u201Cfoyer\u201D y el escenario")));
  EXPECT_TRUE(c10.contains(QString::fromUtf16(u"soga de \u201Cc\u00E1\u00F1amo\u201D o \u201Calgod\u00F3n\u201D sujeta")));
  EXPECT_TRUE(c10.endsWith("para más de 1.000 localidades y hasta 10 artistas."));

  EXPECT_TRUE(extincion.value(7).endsWith("o más de 150 m2  si está en pisos altos o sótanos."));
  EXPECT_TRUE(extincion.value(9).contains("600; 1.000 y 1.500 m2  de superficie de predios"));
  EXPECT_TRUE(extincion.value(13).endsWith("no inferior a 0,25 m"));
  EXPECT_TRUE(extincion.value(6).contains("inclinada a 45º hacia arriba"));
  EXPECT_EQ(extincion.value(3),
            "Condición E 3: Cada sector de incendio con superficie de piso mayor que 600 m2 deberá cumplir la "
            "Condición E 1; la superficie citada, se reducirá a 300 m2 en subsuelos.");
}

}  // namespace
