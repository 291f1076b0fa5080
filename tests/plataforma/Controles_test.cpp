#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>
#include <QTextCursor>
#include <optional>
#include <vector>

#include "Entrada_de_prueba.h"
#include "Prueba_de_formulario.h"
#include "Teclado_de_prueba.h"
#include "formularios/Dialogos.h"
#include "formularios/Formulario.h"
#include "formularios/Grupo.h"
#include "formularios/Listas.h"
#include "formularios/Rejilla.h"

namespace {

using namespace Qt::StringLiterals;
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
    sucesos << QString("down %1 at %2,%3")
                   .arg(b == Qt::LeftButton ? "left" : "right")
                   .arg(v.rejilla->Col())
                   .arg(v.rejilla->Row());
  };
  QTest::mouseClick(v.rejilla->viewport(), Qt::LeftButton, {}, Centro(*v.rejilla, 1, 2));
  QTest::mouseClick(v.rejilla->viewport(), Qt::RightButton, {}, Centro(*v.rejilla, 0, 3));
  QTest::mouseClick(v.rejilla->viewport(), Qt::LeftButton, {}, Centro(*v.rejilla, 0, 0));
  v.rejilla->SetRow(2);
  v.rejilla->SetRow(3);
  EXPECT_EQ(sucesos,
            QStringList({"select 1,2", "down left at 1,2", "down right at 1,2", "down left at 1,2", "select 1,3"}));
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
  Ve_a_la_columna(v.rejilla, 1);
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
  // Esc is the window's, never the filter's.
  QTest::keyClick(&edit, Qt::Key_Escape);
  EXPECT_EQ(vistas, QString("1a.-2") + QChar(8));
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
  QRadioButton* existente = grupo.findChildren<QRadioButton*>().at(1);
  QTest::mouseClick(existente, Qt::LeftButton);
  QTest::mouseClick(existente, Qt::LeftButton);
  EXPECT_EQ(vistos, QList<int>({0, 1}));
  EXPECT_EQ(existente->text(), "Existente");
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

  EXPECT_EQ(lista.completer(), nullptr) << "nothing offers to complete a typed text";
  QTest::keyClicks(&lista, "Pa");
  EXPECT_EQ(lista.Text(), "Pa");
  QTest::keyClick(&lista, Qt::Key_Return);
  EXPECT_EQ(lista.count(), 2) << "Enter adds no item";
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

// Pasted, dropped or composed text passes the key filter character by
// character, as typed, and is cut at the maximum length: a cut text is
// told in a box, one character that does not fit beeps.
TEST_F(Controles, AnEditsRulesHoldHoweverTextEntersIt) {
  const struct {
    const char* que;
    const char* texto;
    const char* antes;
    const char* despues;
    int pitidos;
    int cajas;
  } casos[] = {
      {"taken as its keys would be", "1.5", "", "1,5", 0, 0},
      {"a refused character refuses it whole", "1x5", "", "", 1, 0},
      {"judged against the text as it grows", "1.5.2", "", "", 1, 0},
      {"cut at the maximum length, and told", "12345678", "", "123456", 0, 1},
      {"one line: breaks and tabs become blanks", "a\r\nb\tc", "", "a b c", 0, 0},
      {"a spreadsheet cell's line break is no blank", "301\n", "", "301", 0, 0},
      {"nor its Windows line break", "301\r\n", "", "301", 0, 0},
      {"nor a tab after the text", "a\tb\t", "", "a b", 0, 0},
      {"one character that does not fit beeps", "9", "123456", "123456", 1, 0},
      {"nothing of a longer text fits, and it is told", "98", "123456", "123456", 0, 1},
  };
  for (Via_de_entrada via : Vias_de_entrada)
    for (const auto& caso : casos) {
      TForm ventana(nullptr);
      TEdit edit(&ventana);
      edit.resize(200, 24);
      ventana.show();
      edit.OnKeyPress = [&](TObject*, QChar& tecla) {
        if (tecla == '.') tecla = ',';
        if (tecla == 'x' || (tecla == ',' && edit.Texto_con_tecla(tecla).count(',') > 1)) tecla = QChar(0);
      };
      edit.SetMaxLength(6);
      edit.SetText(caso.antes);
      edit.setCursorPosition(edit.Text().size());
      const int pitidos = Respondedor::Pitidos();
      const qsizetype cajas = Respondedor::Cajas().size();
      Entra_texto(&edit, caso.texto, via);
      EXPECT_EQ(edit.Text(), caso.despues) << Nombre_de(via) << ": " << caso.que;
      EXPECT_EQ(Respondedor::Pitidos() - pitidos, caso.pitidos) << Nombre_de(via) << ": " << caso.que;
      EXPECT_EQ(Respondedor::Cajas().size() - cajas, caso.cajas) << Nombre_de(via) << ": " << caso.que;
    }
}

// A key types in a field what a paste of it puts there: an on-screen
// keyboard or a key map may send any text with a key. A line or paragraph
// separator or a next-line control is a blank in a one-line field, but
// none at the end of what enters, and a line break in the notes; what does
// not show (a zero-width space, a joiner, a byte-order mark) goes; an
// emoji is the "?" the code page stores; an accent joins the letter before
// the caret.
TEST_F(Controles, AKeyTypesInAFieldWhatAPasteOfItPutsThere) {
  const struct {
    const char* que;
    QString tecla;
    QString en_una_linea;
    QString en_las_notas;
  } casos[] = {
      {"a line separator", u"a\u2028b"_s, u"na b"_s, u"na\r\nb"_s},
      {"a paragraph separator alone", u"\u2029"_s, u"n"_s, u"n\r\n"_s},
      {"a next-line control", u"a\u0085b"_s, u"na b"_s, u"na\r\nb"_s},
      {"a zero-width space", u"\u200b"_s, u"n"_s, u"n"_s},
      {"a joiner and a byte-order mark", u"a\u200d\ufeffb"_s, u"nab"_s, u"nab"_s},
      {"an emoji", u"😀"_s, u"n?"_s, u"n?"_s},
      {"an accent", u"\u0303"_s, u"ñ"_s, u"ñ"_s},
      {"an accent and a letter", u"\u0303a"_s, u"ña"_s, u"ña"_s},
  };
  for (const auto& caso : casos) {
    TForm ventana(nullptr);
    TEdit tecleado(&ventana), pegado(&ventana);
    TMemo notas_tecleadas(&ventana), notas_pegadas(&ventana);
    ventana.show();
    for (TEdit* edit : {&tecleado, &pegado}) {
      edit->SetText("n");
      edit->end(false);
    }
    for (TMemo* memo : {&notas_tecleadas, &notas_pegadas}) {
      memo->SetText("n");
      memo->moveCursor(QTextCursor::End);
    }
    for (QWidget* campo : {static_cast<QWidget*>(&tecleado), static_cast<QWidget*>(&notas_tecleadas)})
      QTest::sendKeyEvent(QTest::Click, campo, Qt::Key_unknown, caso.tecla, Qt::NoModifier);
    for (QWidget* campo : {static_cast<QWidget*>(&pegado), static_cast<QWidget*>(&notas_pegadas)})
      Entra_texto(campo, caso.tecla, Via_de_entrada::Ctrl_V);
    EXPECT_EQ(tecleado.Text(), caso.en_una_linea) << caso.que;
    EXPECT_EQ(pegado.Text(), caso.en_una_linea) << caso.que;
    EXPECT_EQ(notas_tecleadas.Text(), caso.en_las_notas) << caso.que;
    EXPECT_EQ(notas_pegadas.Text(), caso.en_las_notas) << caso.que;
  }
}

// The limit counts what the directory stores: a key typed at it beeps,
// a text pasted over it is cut and the box says how much went in, of
// how much, and the most the field keeps, naming the field.
TEST_F(Controles, AnEditAtItsLimitRefusesAKeyAndTellsACut) {
  TForm ventana(nullptr);
  TEdit edit(&ventana);
  edit.setAccessibleName("Nombre");
  edit.SetMaxLength(1000000);
  ventana.show();
  // Before a long text: each character pasted is judged, never the whole
  // text made anew for it.
  edit.SetText(QString(400000, 'a'));
  Entra_texto(&edit, QString(600010, 'n'), Via_de_entrada::Ctrl_V);
  EXPECT_EQ(edit.Text(), QString(600000, 'n') + QString(400000, 'a'));
  ASSERT_EQ(Respondedor::Cajas().size(), 1);
  EXPECT_EQ(Respondedor::Cajas()[0].Titulo, "Texto recortado");
  EXPECT_EQ(Respondedor::Cajas()[0].Texto,
            QString::fromUtf8("El campo «Nombre» guarda a lo sumo 1.000.000 caracteres.\n\nDe los 600.010 caracteres "
                              "del texto entraron los primeros 600.000; el resto quedó afuera."));
  EXPECT_EQ(Respondedor::Cajas()[0].Tipo, unsigned(MB_OK | MB_ICONINFORMATION));
  QTest::keyClick(&edit, Qt::Key_A);
  EXPECT_EQ(edit.Text().size(), 1000000);
  EXPECT_EQ(Respondedor::Pitidos(), 1);
  EXPECT_EQ(Respondedor::Cajas().size(), 1);
}

// A drop is a move only when all the dragged text went in: one that the
// field takes in part is a copy, and one it takes none of is refused, so
// that the field the text was dragged from keeps it; the notice says what
// went in and that the text is still where it was. So in every field built
// on the platform's edits: a one-line field, the notes, a number field
// (whose filter refuses a text it would not type) and a grid's cell editor
// (whose bound is the line's own).
TEST_F(Controles, ADropThatDoesNotGoInWholeIsACopyAndLeavesTheDraggedTextWhereItWas) {
  const QString cuanto_entro =
      u"De los %1 caracteres del texto arrastrado se copiaron los primeros %2; el texto arrastrado sigue entero "
      "donde estaba."_s;
  const QString ninguno = u"No entró ninguno de los %1 caracteres del texto arrastrado; el texto sigue entero "
                          "donde estaba."_s;
  const QString una_linea = u"El campo «Campo» guarda a lo sumo %1 caracteres.\n\n"_s;
  const QString notas =
      u"El campo «Campo» guarda a lo sumo 10 caracteres, y cada salto de línea ocupa el lugar de dos.\n\n"_s;
  enum Campo { linea, memo, numero, celda, lista };
  const struct {
    const char* que;
    Campo campo;
    QString antes;
    QString arrastrado;
    Qt::DropAction respuesta;
    QString despues;
    QString aviso;  // none: no box
    int pitidos;
  } casos[] = {
      {"all of it goes in", linea, u"12"_s, u"abcd"_s, Qt::MoveAction, u"12abcd"_s, {}, 0},
      {"part of it goes in", linea, u"1234"_s, u"abcdef"_s, Qt::CopyAction, u"1234ab"_s,
       una_linea.arg(6) + cuanto_entro.arg(6).arg(2), 0},
      {"none of it goes in", linea, u"123456"_s, u"abcdef"_s, Qt::IgnoreAction, u"123456"_s,
       una_linea.arg(6) + ninguno.arg(6), 0},
      {"one character that does not go in", linea, u"123456"_s, u"a"_s, Qt::IgnoreAction, u"123456"_s, {}, 1},
      {"what does not show goes, and the rest goes in",
       linea,
       u"12"_s,
       u"a\u200bb"_s,
       Qt::MoveAction,
       u"12ab"_s,
       {},
       0},
      {"the notes: all of it", memo, u"ab"_s, u"cd\nef"_s, Qt::MoveAction, u"abcd\r\nef"_s, {}, 0},
      {"the notes: part of it", memo, u"abcde"_s, u"ef\ngh"_s, Qt::CopyAction, u"abcdeef\r\ng"_s,
       notas + cuanto_entro.arg(5).arg(4), 0},
      {"the notes: none of it", memo, u"abcdefghij"_s, u"xy"_s, Qt::IgnoreAction, u"abcdefghij"_s,
       notas + ninguno.arg(2), 0},
      {"a number field: a number", numero, u"1"_s, u"25"_s, Qt::MoveAction, u"125"_s, {}, 0},
      {"a number field: no number", numero, u"1"_s, u"2a"_s, Qt::IgnoreAction, u"1"_s, {}, 1},
      {"a grid's cell: more than a line holds", celda, u"1"_s, QString(40000, u'x'), Qt::CopyAction,
       u"1"_s + QString(32766, u'x'), una_linea.arg(u"32.767"_s) + cuanto_entro.arg(u"40.000"_s).arg(u"32.766"_s), 0},
      {"a typed list: more than a line holds", lista, u"1"_s, QString(40000, u'x'), Qt::CopyAction,
       u"1"_s + QString(32766, u'x'), una_linea.arg(u"32.767"_s) + cuanto_entro.arg(u"40.000"_s).arg(u"32.766"_s), 0},
      {"a typed list: letters and their accents apart",
       lista,
       u"Pen"_s,
       u"\u0303a"_s,
       Qt::MoveAction,
       u"Peña"_s,
       {},
       0},
  };
  for (const auto& caso : casos) {
    Respondedor::Activa(true);
    Ventana_con_rejilla ventana;
    TEdit edit(&ventana);
    TMemo notas_(&ventana);
    edit.SetMaxLength(6);
    notas_.SetMaxLength(10);
    edit.SetNumbersOnly(caso.campo == numero);
    QWidget* campo = nullptr;
    if (caso.campo == memo) {
      notas_.SetText(caso.antes);
      notas_.moveCursor(QTextCursor::End);
      campo = &notas_;
    } else if (caso.campo == lista) {
      auto escrita = new TComboBox(&ventana);
      escrita->SetStyle(TComboBoxStyle::csDropDown);
      escrita->SetText(caso.antes);
      escrita->lineEdit()->end(false);
      campo = escrita->lineEdit();
    } else if (caso.campo == celda) {
      ventana.rejilla->SetEditing(true);
      QTest::keyClicks(ventana.rejilla, caso.antes);
      campo = ventana.rejilla->viewport()->findChild<QLineEdit*>();
      ASSERT_NE(campo, nullptr);
    } else {
      edit.SetText(caso.antes);
      edit.end(false);
      campo = &edit;
    }
    campo->setAccessibleName("Campo");
    EXPECT_EQ(Suelta_texto(campo, caso.arrastrado, Qt::MoveAction), caso.respuesta) << caso.que;
    EXPECT_EQ(caso.campo == memo ? notas_.Text() : qobject_cast<QLineEdit*>(campo)->text(), caso.despues) << caso.que;
    QStringList avisos;
    for (const Caja_mostrada& caja : Respondedor::Cajas()) avisos << caja.Texto;
    EXPECT_EQ(avisos, caso.aviso.isEmpty() ? QStringList() : QStringList{caso.aviso}) << caso.que;
    EXPECT_EQ(Respondedor::Pitidos(), caso.pitidos) << caso.que;
  }
}

// A line break comes in as LF, CR LF or CR and always goes out as CR LF,
// whether the program set it or the user typed it.
TEST_F(Controles, AMemoShowsEveryKindOfLineBreakAndGivesItBackAsCrLf) {
  TMemo memo(nullptr);
  for (const char* texto : {"uno\ndos", "uno\r\ndos", "uno\rdos"}) {
    memo.SetText(texto);
    EXPECT_EQ(memo.document()->blockCount(), 2) << QByteArray(texto).toHex().toStdString();
    EXPECT_EQ(memo.Text(), "uno\r\ndos") << QByteArray(texto).toHex().toStdString();
  }
  memo.Clear();
  QTest::keyClicks(&memo, "tres");
  QTest::keyClick(&memo, Qt::Key_Return);
  QTest::keyClicks(&memo, "cuatro");
  EXPECT_EQ(memo.Text(), "tres\r\ncuatro");
}

// The limit counts Text() as the directory stores it: each line break
// two bytes however it came (CR LF, CR, LF, a line or paragraph
// separator), a character outside the BMP one "?". A cut text is told in
// what the memo shows, each line break and each character one, both
// figures alike; one more key beeps.
TEST_F(Controles, AMemosLimitCountsWhatItStoresHoweverTextEntersIt) {
  const struct {
    const char* que;
    QString texto;
    QString despues;
    int del_texto;
    int entraron;
  } casos[] = {
      {"CR LF", "cd\r\nefghij", "cd\r\nefab\r\n", 9, 5},
      {"a lone CR", "cd\refghij", "cd\r\nefab\r\n", 9, 5},
      {"a line separator", QString::fromUtf8("cd\u2028efghij"), "cd\r\nefab\r\n", 9, 5},
      {"a paragraph separator", QString::fromUtf8("cd\u2029efghij"), "cd\r\nefab\r\n", 9, 5},
      {"a line break that needs the last byte", "abcde\nx", "abcdeab\r\n", 7, 5},
      {"characters outside the BMP", QString::fromUtf8("😀😀😀😀😀😀😀"), "??????ab\r\n", 7, 6},
  };
  for (Via_de_entrada via : Vias_de_entrada)
    for (const auto& caso : casos) {
      Respondedor::Activa(true);
      TForm ventana(nullptr);
      TMemo memo(&ventana);
      memo.setAccessibleName("Notas");
      memo.resize(200, 100);
      ventana.show();
      memo.SetMaxLength(10);
      memo.SetText("ab\n");
      memo.moveCursor(QTextCursor::Start);
      Entra_texto(&memo, caso.texto, via);
      EXPECT_EQ(memo.Text(), caso.despues) << Nombre_de(via) << ": " << caso.que;
      ASSERT_EQ(Respondedor::Cajas().size(), 1) << Nombre_de(via) << ": " << caso.que;
      // A drop copies what fits and leaves the text where it was dragged from.
      const QString cuanto = via == Via_de_entrada::Soltado
                                 ? u"De los %1 caracteres del texto arrastrado se copiaron los primeros %2; el texto "
                                   "arrastrado sigue entero donde estaba."_s
                                 : u"De los %1 caracteres del texto entraron los primeros %2; el resto quedó afuera."_s;
      EXPECT_EQ(Respondedor::Cajas()[0].Texto,
                u"El campo «Notas» guarda a lo sumo 10 caracteres, y cada salto de línea ocupa el lugar de dos.\n\n"_s +
                    cuanto.arg(caso.del_texto).arg(caso.entraron))
          << Nombre_de(via) << ": " << caso.que;
      memo.moveCursor(QTextCursor::End);
      QTest::keyClick(&memo, Qt::Key_Return);
      EXPECT_EQ(memo.Text(), caso.despues) << Nombre_de(via) << ": " << caso.que;
      EXPECT_EQ(Respondedor::Pitidos(), 1) << Nombre_de(via) << ": " << caso.que;
    }
  TMemo memo(nullptr);
  memo.SetMaxLength(10);
  memo.SetText(QString(12, 'z'));
  EXPECT_EQ(memo.Text().size(), 12) << "the program's text is kept whole";
}

// A field at its limit takes, in place of a selection, as much as the
// selection frees: a one-line field its characters, a memo each selected
// line break as the two bytes it is stored as.
TEST_F(Controles, AFullFieldTakesInPlaceOfItsSelectionWhatTheSelectionFrees) {
  const struct {
    const char* que;
    bool memo;
    QString antes;
    int inicio;
    int largo;
    QString tecla;
    QString despues_de_la_tecla;
    QString pegado;
    QString despues_del_pegado;
  } casos[] = {
      {"two characters of a line", false, "123456", 2, 2, "x", "12x56", "ab", "12ab56"},
      {"a line break of a memo", true, "abcd\ndefg", 4, 1, "\n", "abcd\r\ndefg", "xy", "abcdxydefg"},
  };
  const auto entra = [](QWidget* campo, const QString& texto, std::optional<Via_de_entrada> via) {
    if (via) return Entra_texto(campo, texto, *via);
    if (texto == "\n") return QTest::keyClick(campo, Qt::Key_Return);
    QTest::keyClicks(campo, texto);
  };
  std::vector<std::optional<Via_de_entrada>> vias = {std::nullopt};
  // A drop puts its text where it falls, never in place of the selection.
  for (Via_de_entrada via : Vias_de_entrada)
    if (via != Via_de_entrada::Soltado) vias.push_back(via);
  for (const auto& caso : casos)
    for (const auto& via : vias) {
      const std::string como = std::string(caso.que) + ", " + (via ? Nombre_de(*via) : "typed");
      const bool pega = via.has_value();
      TForm ventana(nullptr);
      TEdit edit(&ventana);
      TMemo memo(&ventana);
      ventana.show();
      QWidget* campo = caso.memo ? static_cast<QWidget*>(&memo) : &edit;
      edit.SetMaxLength(6);
      memo.SetMaxLength(10);
      if (caso.memo) {
        memo.SetText(caso.antes);
        QTextCursor cursor = memo.textCursor();
        cursor.setPosition(caso.inicio);
        cursor.setPosition(caso.inicio + caso.largo, QTextCursor::KeepAnchor);
        memo.setTextCursor(cursor);
      } else {
        edit.SetText(caso.antes);
        edit.setSelection(caso.inicio, caso.largo);
      }
      campo->setFocus();
      const int pitidos = Respondedor::Pitidos();
      const qsizetype cajas = Respondedor::Cajas().size();
      entra(campo, pega ? caso.pegado : caso.tecla, via);
      EXPECT_EQ(caso.memo ? memo.Text() : edit.Text(), pega ? caso.despues_del_pegado : caso.despues_de_la_tecla)
          << como;
      EXPECT_EQ(Respondedor::Pitidos(), pitidos) << como;
      EXPECT_EQ(Respondedor::Cajas().size(), cajas) << como;
    }
}

// A memo lays out a note of a megabyte without a blank, and takes a key
// in it, in moments: Qt's search for a word boundary in so long a word
// would take most of a minute each time.
TEST_F(Controles, AMemoTakesAWordOfAMegabyteInMoments) {
  TForm ventana(nullptr);
  TMemo memo(&ventana);
  memo.resize(257, 96);
  ventana.show();
  QElapsedTimer reloj;
  reloj.start();
  memo.SetText(QString(1000000, 'x'));
  memo.repaint();
  QTest::keyClick(&memo, Qt::Key_Y);
  memo.repaint();
  EXPECT_LT(reloj.elapsed(), 10000);
  EXPECT_EQ(memo.Text().size(), 1000001);
}

// Nor is the drag taken: offered for a move, it would be answered as one.
TEST_F(Controles, ADroppedFileIsNoTextForAnEditAMemoOrATypedList) {
  TForm ventana(nullptr);
  TEdit edit(&ventana);
  TMemo memo(&ventana);
  TComboBox lista(&ventana);
  lista.SetStyle(TComboBoxStyle::csDropDown);
  ventana.show();
  for (QWidget* control : std::initializer_list<QWidget*>{&edit, &memo, lista.lineEdit()}) {
    const Respuesta_al_arrastre respuesta = Suelta_archivo(control, "/tmp/estudio.qf");
    EXPECT_EQ(respuesta.Al_moverse, Qt::IgnoreAction) << control->metaObject()->className();
    EXPECT_EQ(respuesta.Al_soltarse, Qt::IgnoreAction) << control->metaObject()->className();
  }
  EXPECT_EQ(edit.Text(), "");
  EXPECT_EQ(memo.Text(), "");
  EXPECT_EQ(lista.Text(), "");
}

TEST_F(Controles, SortedComboKeepsAlphabeticalOrderAndProgramChoicesStaySilent) {
  TForm ventana(nullptr);
  TComboBox lista(&ventana, true);
  int cambios = 0;
  lista.OnChange = [&](TObject*) { ++cambios; };
  for (const char* nombre : {"Papel", "aceite", "Ácido", " ", "Madera", "madera"}) lista.Add(QString::fromUtf8(nombre));
  QStringList orden;
  for (int i = 0; i < lista.count(); ++i) orden << lista.Item(i);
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
  Tilda(&lista, 0);
  Tilda(&lista, 1);
  EXPECT_TRUE(lista.Checked(0));
  EXPECT_FALSE(lista.Checked(1));
  EXPECT_EQ(lista.Clave(0), 8);
  EXPECT_EQ(avisos, 1);
}

}  // namespace
