/*
 * Drives the TFCondiciones dialog through clicks and keys. Each Panel[n] is a use, and choosing
 * one fills ListBox1 with its risks and the two check lists with construction and extinction
 * codes. Some uses take their codes only once a risk is chosen. Clicking or moving onto a code
 * shows its text in Memo1. Ticks rebuild Edit1, which "Aceptar" (Button1) returns.
 * Respondedor::Al_mostrar runs the clicks once the modal dialog shows, so ShowModal can return.
 */
#include <QTest>

#include "Condiciones.h"
#include "Prueba_de_formulario.h"
#include "Selector_de_condiciones.h"
#include "Teclado_de_prueba.h"

namespace {

using Selector_de_condiciones = Prueba_de_formulario;

// The chosen use's panel is painted in 15000777 and the others in clWhite, so the background tells
// which use is chosen.
QColor Fondo(const TPanel* panel) { return panel->palette().color(QPalette::Window); }

QStringList Elementos(const TCheckListBox* lista) {
  QStringList textos;
  for (int i = 0; i < lista->Count(); ++i) textos << lista->Item(i);
  return textos;
}

// "Aceptar" at once returns what Edit1 holds: nothing ticked, nothing chosen.
TEST_F(Selector_de_condiciones, OpensWithTheFirstUseAndReturnsNothingUntouched) {
  // On opening, the first use is chosen, with its one code C1 and its single risk " 3".
  TFCondiciones d(nullptr);
  EXPECT_EQ(Fondo(d.Panel[1]), Color_de(15000777));
  EXPECT_EQ(Elementos(d.CheckListBox1), QStringList({"C1"}));
  EXPECT_EQ(d.ListBox1->Item(0), " 3");
  Respondedor::Al_mostrar([&](TForm&) { QTest::mouseClick(d.Button1, Qt::LeftButton); });
  ASSERT_EQ(d.ShowModal(), mrOk);
  EXPECT_EQ(d.Edit1->Text(), "");
}

// Edit1 lists the ticked construction codes, then "- " and the ticked extinction codes, each
// followed by a space. Once an extinction code has been ticked, "- " stays even after all ticks
// are removed.
TEST_F(Selector_de_condiciones, UsesOfferTheirCodesAndTicksBuildTheResultLine) {
  TFCondiciones d(nullptr);
  QTest::mouseClick(d.Panel[4], Qt::LeftButton);  // Actividades administrativas
  EXPECT_EQ(Elementos(d.CheckListBox1), QStringList({"C1"}));
  EXPECT_EQ(Elementos(d.CheckListBox2), QStringList({"E8", "E11", "E13"}));
  Tilda(d.CheckListBox1, 0);
  EXPECT_EQ(d.Edit1->Text(), "C1 ");
  Tilda(d.CheckListBox2, 0);
  Tilda(d.CheckListBox2, 1);
  EXPECT_EQ(d.Edit1->Text(), "C1 - E8 E11 ");
  Tilda(d.CheckListBox1, 0);
  EXPECT_EQ(d.Edit1->Text(), "- E8 E11 ");
  Tilda(d.CheckListBox2, 0);
  Tilda(d.CheckListBox2, 1);
  EXPECT_EQ(d.Edit1->Text(), "- ");

  // Another use empties the lists but keeps the line until a tick changes.
  QTest::mouseClick(d.Panel[9], Qt::LeftButton);  // Depósito de garrafas
  // The garrafas use has one risk and no construction codes. Edit1 keeps the old "- " until the
  // next tick rebuilds it from the new lists.
  EXPECT_EQ(d.ListBox1->Item(0), " 1");
  EXPECT_EQ(Elementos(d.CheckListBox1), QStringList());
  EXPECT_EQ(d.Edit1->Text(), "- ");
  Tilda(d.CheckListBox2, 0);
  EXPECT_EQ(d.Edit1->Text(), "- E1 ");
}

TEST_F(Selector_de_condiciones, UsesWithThreeRisksTakeTheirCodesFromTheRisk) {
  TFCondiciones d(nullptr);
  // The current row is set first, then the row's centre is clicked, so the click handler runs as
  // it would for a user.
  const auto elige_riesgo = [&](int fila) {
    d.ListBox1->setCurrentRow(fila);
    QTest::mouseClick(d.ListBox1->viewport(), Qt::LeftButton, {}, d.ListBox1->visualItemRect(d.ListBox1->item(fila)).center());
  };
  QTest::mouseClick(d.Panel[10], Qt::LeftButton);  // Depósito
  // A use with three risks offers no codes until a risk is chosen; each risk gives its own codes.
  EXPECT_EQ(Elementos(d.CheckListBox1), QStringList());
  elige_riesgo(0);
  EXPECT_EQ(Elementos(d.CheckListBox1), QStringList({"C8"}));
  EXPECT_EQ(Elementos(d.CheckListBox2), QStringList({"Infl."}));
  Tilda(d.CheckListBox2, 0);
  // "Infl." cannot be ticked, but clicking it still shows the first extinction text.
  EXPECT_FALSE(d.CheckListBox2->Checked(0)) << "Infl. cannot be ticked";
  QTest::mouseClick(d.CheckListBox2->viewport(), Qt::LeftButton, {},
                    d.CheckListBox2->visualItemRect(d.CheckListBox2->item(0)).center());
  EXPECT_EQ(d.Memo1->toPlainText(), Condiciones_de_extincion().value(0));
  Tilda(d.CheckListBox1, 0);
  EXPECT_EQ(d.Edit1->Text(), "C8 ");
  elige_riesgo(1);
  EXPECT_EQ(Elementos(d.CheckListBox1), QStringList({"C1", "C3", "C7"}));
  EXPECT_EQ(Elementos(d.CheckListBox2), QStringList({"E3", "E11", "E12", "E13"}));

  // Panel[24] gives the same codes, E1 and E9 and no construction code, for all three of its
  // risks.
  QTest::mouseClick(d.Panel[24], Qt::LeftButton);
  for (int riesgo = 0; riesgo < 3; ++riesgo) {
    elige_riesgo(riesgo);
    EXPECT_EQ(Elementos(d.CheckListBox1), QStringList());
    EXPECT_EQ(Elementos(d.CheckListBox2), QStringList({"E1", "E9"}));
  }
}

TEST_F(Selector_de_condiciones, RisksAndCodesChosenWithTheKeysCountAsClicked) {
  TFCondiciones d(nullptr);
  d.show();
  QTest::mouseClick(d.Panel[10], Qt::LeftButton);  // Depósito
  d.ListBox1->setFocus();
  // With no risk chosen, Down selects row 0, and the codes change just as a click would change
  // them.
  QTest::keyClick(d.ListBox1, Qt::Key_Down);
  ASSERT_EQ(d.ListBox1->ItemIndex(), 0);
  EXPECT_EQ(Elementos(d.CheckListBox1), QStringList({"C8"}));
  QTest::keyClick(d.ListBox1, Qt::Key_Down);
  EXPECT_EQ(Elementos(d.CheckListBox1), QStringList({"C1", "C3", "C7"}));

  d.CheckListBox1->setFocus();
  for (int fila : {0, 1}) {
    QTest::keyClick(d.CheckListBox1, Qt::Key_Down);
    ASSERT_EQ(d.CheckListBox1->ItemIndex(), fila);
    // The memo text is looked up by the code's key, Clave(fila), not by its row.
    EXPECT_EQ(d.Memo1->toPlainText(), Condiciones_de_construccion().value(d.CheckListBox1->Clave(fila)));
  }
  // Space ticks the current row, which is row 1, C3.
  QTest::keyClick(d.CheckListBox1, Qt::Key_Space);
  EXPECT_EQ(d.Edit1->Text(), "C3 ");
}

// The uses as a group of options: Tab and Shift+Tab reach the chosen one,
// the arrows choose past the headings, as clicks would.
TEST_F(Selector_de_condiciones, UsesAreChosenWithTheKeysPastTheHeadings) {
  TFCondiciones d(nullptr);
  d.show();
  d.ListBox1->setFocus();
  // Shift+Tab lands on the chosen use, which is Panel[1] at first.
  QTest::keyClick(d.ListBox1, Qt::Key_Backtab, Qt::ShiftModifier);
  ASSERT_EQ(d.focusWidget(), d.Panel[1]) << "the first use, shown as chosen";
  const struct {
    Qt::Key tecla;
    int uso;
  } pasos[] = {{Qt::Key_Down, 3}, {Qt::Key_Up, 1}, {Qt::Key_Up, 1}, {Qt::Key_Down, 3}, {Qt::Key_Down, 4}};
  for (const auto& paso : pasos) {
    QTest::keyClick(d.focusWidget(), paso.tecla);
    EXPECT_EQ(d.focusWidget(), d.Panel[paso.uso]);
    EXPECT_EQ(Fondo(d.Panel[paso.uso]), Color_de(15000777)) << paso.uso;
  }
  EXPECT_EQ(Elementos(d.CheckListBox2), QStringList({"E8", "E11", "E13"})) << "Actividades administrativas";
  d.Panel[13]->setFocus();
  // Space chooses Panel[13]; Up then skips the heading Panel[12] to reach 11.
  QTest::keyClick(d.Panel[13], Qt::Key_Space);
  QTest::keyClick(d.Panel[13], Qt::Key_Up);
  EXPECT_EQ(Fondo(d.Panel[11]), Color_de(15000777)) << "past the heading of the shows";
  // Shift+Tab from the risks comes back to the chosen use, not the first.
  d.ListBox1->setFocus();
  QTest::keyClick(d.ListBox1, Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(d.focusWidget(), d.Panel[11]);
}

TEST_F(Selector_de_condiciones, HeadingsDoNothingAndACodeShowsItsText) {
  TFCondiciones d(nullptr);
  QTest::mouseClick(d.Panel[13], Qt::LeftButton);  // Cine - Teatro
  // Clicking the heading neither chooses it nor clears the use chosen before.
  QTest::mouseClick(d.Panel[12], Qt::LeftButton);  // the heading beside it
  EXPECT_EQ(Fondo(d.Panel[13]), Color_de(15000777));
  EXPECT_EQ(Fondo(d.Panel[12]), Color_de(clWhite));
  EXPECT_EQ(Elementos(d.CheckListBox1), QStringList({"C1", "C5", "C10", "C11"}));
  QTest::mouseClick(d.CheckListBox1->viewport(), Qt::LeftButton, {},
                    d.CheckListBox1->visualItemRect(d.CheckListBox1->item(2)).center());
  // Row 2 holds C10, and its text is the entry keyed 10.
  EXPECT_EQ(d.Memo1->toPlainText(), Condiciones_de_construccion().value(10));
  EXPECT_TRUE(d.Memo1->toPlainText().startsWith(QString::fromUtf8("Condición C 10:")));
}

}  // namespace
