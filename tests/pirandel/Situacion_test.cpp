/*
 * Checks the situation condition texts, then drives the TFSituacion dialog. Panel[1] to Panel[24]
 * are uses, some of them headings that do nothing. Choosing a use fills ListBox1 with its risks,
 * and sets Edit1 to its condition codes and Memo1 to their text. Only the deposit's chosen risk
 * then changes the condition. Text typed into Edit1 is returned unless a use is chosen afterwards.
 */
#include <QTest>

#include "Prueba_de_formulario.h"
#include "Usituacion.h"

namespace {

const QString texto_s1 =
    "Condición S 1: El edificio se situará aislado de los predios colindantes y de las vías de tránsito y, en "
    "general, de todo local de vivienda o de trabajo. La separación tendrá la medida que fije la Reglamentación "
    "vigente y será proporcional en cada caso a la peligrosidad.";
// The expected text has two spaces after "S 2:", so any change to that spacing fails the
// comparison.
const QString texto_s2 =
    "Condición S 2:  Cualquiera sea la ubicación del edificio, estando éste en zona urbana o densamente poblada, el "
    "predio deberá cercarse preferentemente (salvo las aberturas exteriores de comunicación), con un muro de 3,00 m. "
    "de altura mínima y 0,30 m. de espesor de albañilería de ladrillos macizos ó 0,08 m. de hormigón.";
// The memo shows the empty line between the two as a line break of its own.
const QString memo_s1_s2 = texto_s1 + "\n\n" + texto_s2;

// Background of the chosen use's panel; every other panel must be clWhite.
constexpr unsigned resaltado = 15000777;

QStringList Elementos(const TListBox* lista) {
  QStringList textos;
  for (int i = 0; i < lista->Count(); ++i) textos << lista->Item(i);
  return textos;
}

// Clicks the row's centre so the risk's click handler runs.
void Elige_riesgo(TFSituacion& d, int indice) {
  QTest::mouseClick(d.ListBox1->viewport(), Qt::LeftButton, {},
                    d.ListBox1->visualItemRect(d.ListBox1->item(indice)).center());
}

// Returns the highlighted panels and fails for any panel that is neither highlighted nor white.
QList<int> Resaltados(const TFSituacion& d) {
  QList<int> paneles;
  for (int n = 1; n <= 24; ++n)
    if (d.Panel[n]->palette().color(QPalette::Window) == Color_de(resaltado))
      paneles << n;
    else
      EXPECT_EQ(d.Panel[n]->palette().color(QPalette::Window), Color_de(clWhite)) << n;
  return paneles;
}

using Selector_de_situacion = Prueba_de_formulario;

TEST(Condiciones_de_situacion, AreTheRegulationsTexts) {
  EXPECT_EQ(Condicion_S2(), texto_s2);
  // The joined text separates the two conditions with "\r\n\r\n", which the memo shows as "\n\n".
  EXPECT_EQ(Condicion_S1_S2(), texto_s1 + "\r\n\r\n" + texto_s2);
  EXPECT_EQ(Condicion_S1_S2().size(), 594);
}

TEST_F(Selector_de_situacion, OpensOnTheFirstUseAndReturnsNothingUntouched) {
  TFSituacion d(nullptr);
  // The dialog opens on the first use, with its one risk, no condition, and an empty memo.
  EXPECT_EQ(d.Caption(), "Protección contra incendios - Condiciones de situación");
  EXPECT_EQ(Resaltados(d), QList<int>({1}));
  EXPECT_EQ(Elementos(d.ListBox1), QStringList({" 3"}));
  EXPECT_EQ(d.Memo1->toPlainText(), "");
  Respondedor::Al_mostrar([&](TForm&) { QTest::mouseClick(d.Button1, Qt::LeftButton); });
  ASSERT_EQ(d.ShowModal(), mrOk);
  EXPECT_EQ(d.Edit1->Text(), "");
}

TEST_F(Selector_de_situacion, EachUseGivesItsRisksAndItsCondition) {
  const QStringList uno = {" 3"}, tres = {" 2", " 3", " 4"};
  const struct {
    int panel;
    const char* caption;
    QStringList riesgos;
    const char* condicion;
  } casos[] = {
      {1, "Vivienda - Residencia colectiva", uno, ""},
      {3, "Banco - Hotel", uno, "S2"},
      {4, "Actividades administrativas", uno, "S2"},
      {5, "Locales comerciales", tres, "S2"},
      {6, "Galería comercial", uno, "S2"},
      {7, "Sanidad y salubridad", {" 4"}, "S2"},
      {8, "Industria", tres, "S2"},
      {9, "Depósito de garrafas", {" 1"}, "S1 S2"},
      {10, "Depósito", tres, ""},
      {11, "Educación", {" 4"}, ""},
      {13, "Cine - Teatro", uno, ""},
      {14, "Televisión", uno, "S2"},
      {15, "Estadio", {" 4"}, "S2"},
      {16, "Otros rubros", {" 4"}, "S2"},
      {17, "Templos", {" 4"}, ""},
      {18, "Actividades culturales", {" 4"}, ""},
      {20, "Estaciones de servicio - garajes", uno, "S2"},
      {21, "Industria - Taller mecánico - pintura", uno, "S2"},
      {22, "Comercio - Depósito", {" 4"}, "S2"},
      {23, "Guarda mecanizada", uno, "S2"},
      {24, "Aire libre - Depósitos e industria (incl. playas de estac)", tres, "S2"},
  };
  // One dialog serves every case, so each click must replace all of the previous use's state.
  TFSituacion d(nullptr);
  d.show();
  for (const auto& caso : casos) {
    const QString condicion = caso.condicion;
    // Memo1 shows texto_s2 for "S2" and both texts for "S1 S2", and stays empty when there is no
    // condition.
    const QString memo = condicion == "S2" ? texto_s2 : condicion == "S1 S2" ? memo_s1_s2 : QString();
    EXPECT_EQ(d.Panel[caso.panel]->text(), caso.caption);
    QTest::mouseClick(d.Panel[caso.panel], Qt::LeftButton);
    EXPECT_EQ(Resaltados(d), QList<int>({caso.panel}));
    EXPECT_EQ(Elementos(d.ListBox1), caso.riesgos) << caso.caption;
    // Choosing a use leaves no risk selected.
    EXPECT_EQ(d.ListBox1->ItemIndex(), -1) << caso.caption;
    EXPECT_EQ(d.Edit1->Text(), condicion) << caso.caption;
    EXPECT_EQ(d.Memo1->toPlainText(), memo) << caso.caption;
    // Only a deposit's risk changes the condition.
    if (caso.panel == 10) continue;
    // For any use but the deposit, every risk keeps the use's condition and memo.
    for (int riesgo = 0; riesgo < d.ListBox1->Count(); ++riesgo) {
      Elige_riesgo(d, riesgo);
      EXPECT_EQ(d.Edit1->Text(), condicion) << caso.caption << riesgo;
      EXPECT_EQ(d.Memo1->toPlainText(), memo) << caso.caption << riesgo;
    }
  }
}

TEST_F(Selector_de_situacion, ADepositsConditionFollowsItsRisk) {
  TFSituacion d(nullptr);
  d.show();
  QTest::mouseClick(d.Panel[10], Qt::LeftButton);
  const struct {
    int riesgo;
    const char* condicion;
    QString memo;
  } casos[] = {{0, "S1 S2", memo_s1_s2}, {1, "S2", texto_s2}, {0, "S1 S2", memo_s1_s2}, {2, "S2", texto_s2}};
  for (const auto& caso : casos) {
    Elige_riesgo(d, caso.riesgo);
    EXPECT_EQ(d.Edit1->Text(), caso.condicion) << caso.riesgo;
    EXPECT_EQ(d.Memo1->toPlainText(), caso.memo) << caso.riesgo;
  }
}

TEST_F(Selector_de_situacion, ARiskChosenWithTheKeysCountsAsClicked) {
  TFSituacion d(nullptr);
  d.show();
  QTest::mouseClick(d.Panel[10], Qt::LeftButton);  // Depósito
  d.ListBox1->setFocus();
  const struct {
    Qt::Key tecla;
    int riesgo;
    const char* condicion;
  } casos[] = {{Qt::Key_Down, 0, "S1 S2"}, {Qt::Key_Down, 1, "S2"}, {Qt::Key_Up, 0, "S1 S2"}, {Qt::Key_End, 2, "S2"}};
  for (const auto& caso : casos) {
    QTest::keyClick(d.ListBox1, caso.tecla);
    ASSERT_EQ(d.ListBox1->ItemIndex(), caso.riesgo);
    EXPECT_EQ(d.Edit1->Text(), caso.condicion) << caso.riesgo;
  }
}

TEST_F(Selector_de_situacion, TheHeadingsDoNothing) {
  TFSituacion d(nullptr);
  d.show();
  // Panel[8] (Industria) is chosen first, so its state is what the heading clicks must leave
  // unchanged.
  QTest::mouseClick(d.Panel[8], Qt::LeftButton);
  // Panel[12] has no text, and the heading text over it is in Label1, which is why Label1 is
  // clicked too.
  EXPECT_EQ(d.Panel[12]->text(), "");
  EXPECT_EQ(d.Label1->text(), "Espectáculos y diversiones");
  EXPECT_EQ(d.Panel[2]->text(), "Comercio");
  EXPECT_EQ(d.Panel[19]->text(), "Automotores");
  QTest::mouseClick(d.Panel[2], Qt::LeftButton);
  QTest::mouseClick(d.Label1, Qt::LeftButton);
  QTest::mouseClick(d.Panel[19], Qt::LeftButton);
  EXPECT_EQ(Resaltados(d), QList<int>({8}));
  EXPECT_EQ(d.Edit1->Text(), "S2");
  EXPECT_EQ(Elementos(d.ListBox1), QStringList({" 2", " 3", " 4"}));
}

TEST_F(Selector_de_situacion, TypedTextIsReturnedUnlessAUseReplacesIt) {
  {
    TFSituacion d(nullptr);
    Respondedor::Al_mostrar([&](TForm&) {
      QTest::keyClicks(d.Edit1, "S1 (ver nota)");
      QTest::mouseClick(d.Button1, Qt::LeftButton);
    });
    ASSERT_EQ(d.ShowModal(), mrOk);
    EXPECT_EQ(d.Edit1->Text(), "S1 (ver nota)");
  }
  TFSituacion d(nullptr);
  Respondedor::Al_mostrar([&](TForm&) {
    QTest::keyClicks(d.Edit1, "S1");
    // Choosing a use overwrites typed text with the use's condition, even when that condition is
    // empty.
    QTest::mouseClick(d.Panel[11], Qt::LeftButton);  // Educación: no condition
    QTest::mouseClick(d.Button1, Qt::LeftButton);
  });
  ASSERT_EQ(d.ShowModal(), mrOk);
  EXPECT_EQ(d.Edit1->Text(), "");
}

}  // namespace
