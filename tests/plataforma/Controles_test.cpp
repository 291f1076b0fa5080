#include <QLineEdit>
#include <QTest>

#include "Prueba_de_formulario.h"
#include "formularios/Formulario.h"
#include "formularios/Grupo.h"
#include "formularios/Listas.h"
#include "formularios/Rejilla.h"

namespace {

using Controles = Prueba_de_formulario;

QPoint Centro(const TStringGrid& rejilla, int columna, int fila) { return rejilla.CellRect(columna, fila).center(); }

struct Ventana_con_rejilla : TForm {
  Ventana_con_rejilla() : TForm(nullptr) {
    resize(400, 300);
    rejilla->setGeometry(0, 0, 300, 200);
    rejilla->SetColWidth(0, 150);
    rejilla->SetColWidth(1, 100);
    show();
  }
  TStringGrid* rejilla = new TStringGrid(this, 2, 4);
};

TEST_F(Controles, GridRowCountKeepsOneRowAndGivesUpTheFixedRow) {
  Ventana_con_rejilla v;
  EXPECT_EQ(v.rejilla->Row(), 1);
  EXPECT_EQ(v.rejilla->Col(), 0);
  v.rejilla->SetCells(1, 3, "7");
  v.rejilla->SetRowCount(0);
  EXPECT_EQ(v.rejilla->RowCount(), 1);
  EXPECT_EQ(v.rejilla->FixedRows(), 0);
}

TEST_F(Controles, GridSelectionGoesThroughOnSelectCellBeforeOnMouseDown) {
  Ventana_con_rejilla v;
  QStringList sucesos;
  v.rejilla->OnSelectCell = [&](TObject*, int c, int r, bool&) { sucesos << QString("select %1,%2").arg(c).arg(r); };
  v.rejilla->OnMouseDown = [&](TObject*, Qt::MouseButton b, Qt::KeyboardModifiers, int, int) {
    sucesos << QString("down %1 at %2,%3").arg(b == Qt::LeftButton ? "left" : "right").arg(v.rejilla->Col()).arg(v.rejilla->Row());
  };
  QTest::mouseClick(v.rejilla->viewport(), Qt::LeftButton, {}, Centro(*v.rejilla, 1, 2));
  QTest::mouseClick(v.rejilla->viewport(), Qt::RightButton, {}, Centro(*v.rejilla, 0, 3));
  QTest::mouseClick(v.rejilla->viewport(), Qt::LeftButton, {}, Centro(*v.rejilla, 0, 0));
  v.rejilla->SetRow(2);
  v.rejilla->SetRow(3);
  EXPECT_EQ(sucesos, QStringList({"select 1,2", "down left at 1,2", "down right at 1,2", "down left at 1,2",
                                  "select 1,3"}));
}

TEST_F(Controles, TypingOpensTheCellEditorThroughTheKeyFilter) {
  Ventana_con_rejilla v;
  QStringList cambios;
  v.rejilla->OnSetEditText = [&](TObject*, int c, int r, const QString& texto) {
    cambios << QString("%1,%2=%3").arg(c).arg(r).arg(texto);
  };
  v.rejilla->OnKeyPress = [](TObject*, QChar& tecla) {
    if (tecla == '.') tecla = ',';
    if (tecla.isLetter()) tecla = QChar(0);
  };
  v.rejilla->SetCells(1, 1, "viejo");
  v.rejilla->SetCol(1);
  QTest::keyClicks(v.rejilla, "x");
  EXPECT_FALSE(v.rejilla->EditorMode()) << "a dropped key opens nothing";
  v.rejilla->SetEditing(true);
  QTest::keyClicks(v.rejilla, "1");
  ASSERT_TRUE(v.rejilla->EditorMode());
  QLineEdit* editor = v.rejilla->viewport()->findChild<QLineEdit*>();
  QTest::keyClicks(editor, "x.5");
  EXPECT_EQ(v.rejilla->Cells(1, 1), "1,5");
  EXPECT_EQ(cambios, QStringList({"1,1=1", "1,1=1,", "1,1=1,5"}));
  EXPECT_EQ(v.rejilla->Texto_con_tecla('0'), "1,50");
  QTest::keyClick(editor, Qt::Key_Home);
  EXPECT_EQ(v.rejilla->Texto_con_tecla('-'), "-1,5");
}

TEST_F(Controles, EditKeyFilterReplacesOrDropsAtTheCaret) {
  TForm ventana(nullptr);
  TEdit edit(&ventana);
  edit.OnKeyPress = [](TObject*, QChar& tecla) {
    if (tecla == '.') tecla = ',';
    if (tecla == 'x') tecla = QChar(0);
  };
  edit.SetText("15");
  edit.setCursorPosition(1);
  QTest::keyClicks(&edit, "x.");
  EXPECT_EQ(edit.Text(), "1,5");
  edit.SetMaxLength(4);
  QTest::keyClicks(&edit, "999");
  EXPECT_EQ(edit.Text(), "1,95");
  edit.SetCharCase(TEditCharCase::ecUpperCase);
  int cambios = 0;
  edit.OnChange = [&](TObject*) { ++cambios; };
  edit.SetText("c1");
  edit.SetText("c1");
  EXPECT_EQ(edit.Text(), "C1");
  EXPECT_EQ(cambios, 1) << "the same text again is no change";
}

TEST_F(Controles, ANumbersOnlyEditRefusesWhatItsKeyFilterLetsPassUnlessADigit) {
  TForm ventana(nullptr);
  TEdit edit(&ventana);
  QString vistas;
  edit.OnKeyPress = [&](TObject*, QChar& tecla) {
    vistas += tecla;
    if (tecla == 'a') tecla = '7';
  };
  edit.SetNumbersOnly(true);
  QTest::keyClicks(&edit, "1a.-2");
  EXPECT_EQ(edit.Text(), "172");
  QTest::keyClick(&edit, Qt::Key_Backspace);
  EXPECT_EQ(edit.Text(), "17");
  // A form without a Cancel button leaves Esc to the filter.
  QTest::keyClick(&edit, Qt::Key_Escape);
  EXPECT_EQ(vistas, QString("1a.-2") + QChar(8) + QChar(27));
}

TEST_F(Controles, RadioGroupReportsEveryChangeOfChoiceByUserOrProgram) {
  TForm ventana(nullptr);
  TRadioGroup grupo(&ventana, "Tipo", {"Nueva", "Existente"}, 2);
  QList<int> vistos;
  grupo.OnClick = [&](TObject*) { vistos << grupo.ItemIndex(); };
  EXPECT_EQ(grupo.ItemIndex(), -1);
  grupo.SetItemIndex(0);
  grupo.SetItemIndex(0);
  grupo.SetItemIndex(5);
  QTest::mouseClick(grupo.Boton(1), Qt::LeftButton);
  QTest::mouseClick(grupo.Boton(1), Qt::LeftButton);
  EXPECT_EQ(vistos, QList<int>({0, 1}));
  EXPECT_EQ(grupo.Boton(1)->text(), "Existente");
}

TEST_F(Controles, ATypedTextInADropDownIsNoItemAndIsNeverAddedOrCompleted) {
  TForm ventana(nullptr);
  TComboBox lista(&ventana);
  lista.SetStyle(TComboBoxStyle::csDropDown);
  lista.Add("Papel - 3 m2");
  lista.Add("Madera - 5 m2");
  lista.SetItemIndex(-1);
  QStringList cambios;
  lista.OnChange = [&](TObject*) { cambios << QString("%1:%2").arg(lista.ItemIndex()).arg(lista.Text()); };
  EXPECT_EQ(lista.Text(), "");

  QTest::keyClicks(&lista, "Pa");
  EXPECT_EQ(lista.Text(), "Pa");
  QTest::keyClick(&lista, Qt::Key_Return);
  EXPECT_EQ(lista.Count(), 2) << "Enter adds no item";
  lista.setCurrentIndex(1);
  emit lista.activated(1);
  EXPECT_EQ(lista.Text(), "Madera - 5 m2");
  EXPECT_EQ(lista.lineEdit()->cursorPosition(), 0) << "a long item shows its beginning";
  lista.SetText("-10");
  EXPECT_EQ(lista.ItemIndex(), -1);
  lista.SetItemIndex(0);
  EXPECT_EQ(lista.Text(), "Papel - 3 m2");
  lista.SetItemIndex(-1);
  EXPECT_EQ(lista.Text(), "");
  EXPECT_EQ(cambios, QStringList({"-1:P", "-1:Pa", "1:Madera - 5 m2"}));
}

TEST_F(Controles, SortedComboKeepsAlphabeticalOrderAndProgramChoicesStaySilent) {
  TForm ventana(nullptr);
  TComboBox lista(&ventana, true);
  int cambios = 0;
  lista.OnChange = [&](TObject*) { ++cambios; };
  for (const char* nombre : {"Papel", "aceite", "Ácido", " ", "Madera", "madera"}) lista.Add(QString::fromUtf8(nombre));
  QStringList orden;
  for (int i = 0; i < lista.Count(); ++i) orden << lista.Item(i);
  // Names that differ only in letter case keep the order they came in.
  EXPECT_EQ(orden, QStringList({" ", "aceite", "Ácido", "Madera", "madera", "Papel"}));
  EXPECT_EQ(lista.ItemIndex(), -1);
  lista.SetItemIndex(lista.IndexOf("PAPEL"));
  EXPECT_EQ(lista.Text(), "Papel");
  EXPECT_EQ(lista.IndexOf("Roble"), -1);
  EXPECT_EQ(cambios, 0);
}

TEST_F(Controles, CheckListTicksReportAndDisabledItemsCannotBeTicked) {
  TForm ventana(nullptr);
  TCheckListBox lista(&ventana);
  int avisos = 0;
  lista.OnClickCheck = [&](TObject*) { ++avisos; };
  lista.Add("C8", 8);
  lista.Add("Infl.");
  lista.SetItemEnabled(1, false);
  lista.SetChecked(0, true);
  lista.SetChecked(1, true);
  EXPECT_TRUE(lista.Checked(0));
  EXPECT_FALSE(lista.Checked(1));
  EXPECT_EQ(lista.Clave(0), 8);
  EXPECT_EQ(avisos, 1);
}

}  // namespace
