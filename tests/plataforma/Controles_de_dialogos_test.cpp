/*
 * Checks the sorted list box, the combo box and the value list editor through real key presses and
 * mouse clicks on shown widgets. The list tests compare each item's text and its data together, to
 * prove that sorting keeps each name's data with it and that equal names stay in arrival order.
 * The editor tests use a small window that counts OnStringsChange, so every test can tell which
 * edits changed the strings. The Prueba_de_formulario fixture's Respondedor records the message
 * boxes that were shown.
 */
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>

#include "Prueba_de_formulario.h"
#include "formularios/Editor_de_valores.h"
#include "formularios/Formulario.h"
#include "formularios/Lista_ordenada.h"
#include "formularios/Orden_alfabetico.h"

namespace {

using Lista_ordenada = Prueba_de_formulario;
using Editor_de_valores = Prueba_de_formulario;

// Joins each item to its data as "name=data", so that one comparison checks both the order and
// that the data moved with its item.
QStringList Elementos(const TSortedListBox& lista) {
  QStringList textos;
  for (int i = 0; i < lista.Count(); ++i) textos << QString("%1=%2").arg(lista.Item(i)).arg(lista.Dato(i));
  return textos;
}

TEST_F(Lista_ordenada, KeepsAlphabeticalOrderWithEachItemsOwnData) {
  TSortedListBox lista(nullptr);
  int dato = 0;
  // The data is each name's arrival index: zeta=0, Ñandú=1, and so on.
  for (const char* nombre : {"zeta", "Ñandú", "ábaco", "Nube", "Abeja", "nube", "Oso"}) lista.Add(nombre, dato++);
  // Accented letters sit beside their plain ones and Ñ after N; letter case
  // aside, an equal item goes after the ones already there.
  EXPECT_EQ(Elementos(lista), QStringList({"ábaco=2", "Abeja=4", "Nube=3", "nube=5", "Ñandú=1", "Oso=6", "zeta=0"}));
}

// Many names in no order, repeats and letter case among them: each way of
// filling gives the same list, in order, repeats in the order they came.
TEST_F(Lista_ordenada, EveryWayOfFillingGivesTheSameOrder) {
  const QStringList palabras = {"zeta", "Ñandú", "ábaco", "Nube", "Abeja", "nube", "Oso", "oso", "Éter", "eter"};
  QStringList nombres;
  // The index (i*7 + i/13) % 10 scatters the words, and the suffix i % 5 allows only 50 distinct
  // names among 600, so repeats are certain. For example, i=13 gives (91+1)%10 = 2 and 13%5 = 3,
  // so the name is "ábaco3".
  for (int i = 0; i < 600; ++i) nombres << palabras[(i * 7 + i / 13) % palabras.size()] + QString::number(i % 5);
  const QList<std::pair<const char*, std::function<void(TSortedListBox&)>>> maneras = {
      {"one by one", [&](TSortedListBox& l) { for (int i = 0; i < nombres.size(); ++i) l.Add(nombres[i], i); }},
      {"filled",
       [&](TSortedListBox& l) {
         l.BeginUpdate();
         // While an update is open, Add returns -1 instead of a position, because nothing has been
         // placed yet.
         for (int i = 0; i < nombres.size(); ++i) EXPECT_EQ(l.Add(nombres[i], i), -1);
         EXPECT_EQ(l.Count(), 0) << "the items wait for EndUpdate";
         l.EndUpdate();
       }},
      {"half, then filled, nested",
       [&](TSortedListBox& l) {
         for (int i = 0; i < 300; ++i) l.Add(nombres[i], i);
         l.BeginUpdate();
         l.BeginUpdate();
         for (int i = 300; i < nombres.size(); ++i) l.Add(nombres[i], i);
         l.EndUpdate();
         // The inner EndUpdate only closes one level. The 300 items added before BeginUpdate are
         // all that count.
         EXPECT_EQ(l.Count(), 300) << "only the outermost EndUpdate places them";
         l.EndUpdate();
       }},
  };
  QStringList primera;
  for (const auto& [manera, llena] : maneras) {
    TSortedListBox lista(nullptr);
    llena(lista);
    ASSERT_EQ(lista.Count(), nombres.size()) << manera;
    for (int i = 1; i < lista.Count(); ++i) {
      const int orden = Compara_alfabeticamente(lista.Item(i - 1), lista.Item(i));
      // Neighbours must be strictly ordered, or equal with increasing data. Because the data is
      // the arrival index, this shows that repeats keep their arrival order.
      EXPECT_TRUE(orden < 0 || (orden == 0 && lista.Dato(i - 1) < lista.Dato(i))) << manera << " at " << i;
    }
    // The first way's result is the reference that the other ways, and the combo below, must
    // match.
    if (primera.isEmpty()) primera = Elementos(lista);
    EXPECT_EQ(Elementos(lista), primera) << manera;
  }
  TComboBox combo(nullptr, true);
  combo.BeginUpdate();
  for (const QString& nombre : nombres) combo.Add(nombre);
  combo.EndUpdate();
  ASSERT_EQ(combo.count(), nombres.size());
  // section('=', 0, 0) strips the "=data" part. None of the generated names contains '='.
  for (int i = 0; i < combo.count(); ++i) EXPECT_EQ(combo.Item(i), primera[i].section('=', 0, 0));
  EXPECT_EQ(combo.ItemIndex(), -1) << "filling chooses nothing";
}

TEST_F(Lista_ordenada, PickingWithTheKeysRunsOnClickLikeAClick) {
  TSortedListBox lista(nullptr);
  for (const char* nombre : {"b", "a", "c"}) lista.Add(nombre);
  QStringList elegidos;
  lista.OnClick = [&](TObject*) { elegidos << lista.Item(lista.ItemIndex()); };
  lista.resize(100, 100);
  lista.show();
  // Setting the index from code is not reported. Only the two moving Downs and the mouse click add
  // to the picked items.
  lista.SetItemIndex(0);
  QTest::keyClick(&lista, Qt::Key_Down);
  QTest::keyClick(&lista, Qt::Key_Down);
  QTest::keyClick(&lista, Qt::Key_Down);  // already on the last: no pick
  QTest::mouseClick(lista.viewport(), Qt::LeftButton, {}, lista.visualItemRect(lista.item(0)).center());
  EXPECT_EQ(elegidos, QStringList({"b", "c", "a"}));
}

struct Ventana_con_editor : TForm {
  Ventana_con_editor() : TForm(nullptr) {
    SetCaption("Valores");
    resize(400, 300);
    editor->setGeometry(0, 0, 300, 250);
    editor->SetColWidth(0, 150);
    editor->SetColWidth(1, 100);
    editor->OnStringsChange = [this](TObject*) { ++cambios; };
    show();
  }
  QStringList Filas() const {
    QStringList filas;
    // Row 0 holds the titles, so the user's rows are numbered 1 to Filas().
    for (int f = 1; f <= editor->Filas(); ++f) filas << editor->Keys(f) + "=" + editor->Values(f);
    return filas;
  }
  QLineEdit* Edicion() const { return editor->viewport()->findChild<QLineEdit*>(); }
  void Clic(int columna, int fila) {
    QTest::mouseClick(editor->viewport(), Qt::LeftButton, {}, editor->CellRect(columna, fila).center());
  }
  // Puts the text in the cell as a person does: clicks it and types over
  // what it holds.
  void Escribe(int columna, int fila, const QString& texto) {
    Clic(columna, fila);
    // If the click already opened the cell editor, its text is selected so the typing replaces it.
    // Otherwise the first key, sent to the grid, opens the editor, and the rest go to that editor.
    if (editor->EditorMode()) {
      Edicion()->selectAll();
      QTest::keyClicks(Edicion(), texto);
    } else {
      QTest::keyClicks(editor, texto.left(1));
      QTest::keyClicks(Edicion(), texto.mid(1));
    }
  }

  TValueListEditor* editor = new TValueListEditor(this, "Nombre", "Valor");
  int cambios = 0;
};

TEST_F(Editor_de_valores, WithoutRowsShowsOneEmptyRowThatTypingMakesARow) {
  Ventana_con_editor v;
  // Two grid rows with no user rows: the title row plus the one empty row the editor always shows.
  EXPECT_EQ(v.editor->RowCount(), 2);
  EXPECT_EQ(v.editor->Filas(), 0);
  EXPECT_EQ(v.editor->Cells(0, 0), "Nombre");
  EXPECT_EQ(v.editor->Cells(1, 0), "Valor");
  v.Escribe(1, 1, "12");
  EXPECT_EQ(v.Filas(), QStringList({"=12"}));
  EXPECT_EQ(v.cambios, 2);  // one per key
  // Agrega_fila returns the number of the row it added, which comes after the row made by typing.
  EXPECT_EQ(v.editor->Agrega_fila("Lana", "5"), 2);
  EXPECT_EQ(v.Filas(), QStringList({"=12", "Lana=5"}));
  EXPECT_EQ(v.editor->RowCount(), 3);
}

TEST_F(Editor_de_valores, RowsAreAddedAndDeletedWithTheGridsKeys) {
  Ventana_con_editor v;
  v.editor->Agrega_fila("Lana", "5");
  v.editor->Agrega_fila("Seda", "5");
  v.Clic(0, 2);
  // Reset after setup, so that only the key-driven edits below are counted.
  v.cambios = 0;

  QTest::keyClick(v.editor, Qt::Key_Down);  // the last row holds something: a new one
  EXPECT_EQ(v.Filas(), QStringList({"Lana=5", "Seda=5", "="}));
  EXPECT_EQ(v.editor->Row(), 3);
  QTest::keyClick(v.editor, Qt::Key_Down);  // an empty last row: nothing more
  EXPECT_EQ(v.editor->Filas(), 3);
  QTest::keyClick(v.editor, Qt::Key_Insert);
  EXPECT_EQ(v.editor->Filas(), 4);
  EXPECT_EQ(v.editor->Row(), 4);

  v.Clic(0, 1);
  QTest::keyClick(v.editor, Qt::Key_Delete, Qt::ControlModifier);
  EXPECT_EQ(v.Filas(), QStringList({"Seda=5", "=", "="}));
  EXPECT_EQ(v.editor->RowCount(), 4);
  EXPECT_EQ(v.editor->Cells(0, 1), "Seda");
  // Three changes: the row added by Down, the one added by Insert, and the deletion.
  EXPECT_EQ(v.cambios, 3);

  for (int i = 0; i < 3; ++i) QTest::keyClick(v.editor, Qt::Key_Delete, Qt::ControlModifier);
  EXPECT_EQ(v.editor->Filas(), 0);
  // Deleting every row still leaves the title row and one empty row.
  EXPECT_EQ(v.editor->RowCount(), 2);
  EXPECT_EQ(v.editor->Cells(0, 1), "");
}

// A refused edit leaves the cell as it was, whether typed or pasted.
TEST_F(Editor_de_valores, EditsThatACellMayNotHoldAreUndone) {
  Ventana_con_editor v;
  // The test refuses any value that contains 'x'. Names are always accepted, yet '=' still does
  // not get into a name.
  v.editor->Admite_texto = [](int columna, const QString& texto) { return columna == 0 || !texto.contains('x'); };
  v.editor->Agrega_fila("Lana", "5");
  v.cambios = 0;
  v.Escribe(0, 1, "a=b");
  EXPECT_EQ(v.editor->Keys(1), "ab");
  EXPECT_EQ(v.editor->Cells(0, 1), "ab");

  v.Escribe(1, 1, "7=x");  // "=" is a value's like any other character
  EXPECT_EQ(v.editor->Values(1), "7=");
  EXPECT_EQ(v.Edicion()->text(), "7=");
  QGuiApplication::clipboard()->setText("1x");
  QTest::keyClick(v.Edicion(), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(v.editor->Values(1), "7=");
  EXPECT_EQ(v.editor->Cells(1, 1), "7=");
  // The first Escribe's keys give "a" and "ab", because the '=' was dropped. The second gives "7"
  // and "7=". The refused 'x' and the refused paste add no changes.
  EXPECT_EQ(v.cambios, 4);  // a, ab, 7, 7=: the refused ones changed nothing
}

TEST_F(Editor_de_valores, ARowThatRepeatsAnothersNameCannotBeLeft) {
  Ventana_con_editor v;
  v.editor->Agrega_fila("Madera", "4000");
  v.editor->Agrega_fila("Lana", "5");
  v.Escribe(0, 2, " madera ");
  // The typed name is reported trimmed, and it matches "Madera" with letter case ignored.
  EXPECT_EQ(v.editor->Nombre_repetido(), "madera");
  v.Clic(0, 1);
  EXPECT_EQ(v.editor->Row(), 2);
  // Leaving the row is refused with exactly one box, titled with the window's caption.
  ASSERT_EQ(Respondedor::Cajas().size(), 1);
  EXPECT_EQ(Respondedor::Cajas()[0].Texto, "Ya hay otra fila con el nombre \"madera\".");
  EXPECT_EQ(Respondedor::Cajas()[0].Titulo, "Valores");
  v.Clic(1, 2);  // the other cell of the same row is no leaving
  EXPECT_EQ(v.editor->Col(), 1);

  v.Escribe(0, 2, "Madera dura");
  EXPECT_EQ(v.editor->Nombre_repetido(), "");
  v.Clic(0, 1);
  EXPECT_EQ(v.editor->Row(), 1);
  // After the rename, leaving the row shows no further box.
  EXPECT_EQ(Respondedor::Cajas().size(), 1);
}

TEST_F(Editor_de_valores, ClicksAndKeyMovesRunOnClick) {
  Ventana_con_editor v;
  v.editor->Agrega_fila("Lana", "5");
  v.editor->Agrega_fila("Seda", "5");
  int clics = 0;
  v.editor->OnClick = [&](TObject*) { ++clics; };
  v.Clic(1, 2);
  v.Clic(1, 2);
  QTest::keyClick(v.editor, Qt::Key_Up);
  QTest::keyClick(v.editor, Qt::Key_Up);  // on the first row already: no move
  v.Clic(0, 0);                           // the title row is no cell of the user's
  // Three reports: both clicks on (1,2), even though the second lands on the same cell, plus the
  // first Up, which moves to row 1.
  EXPECT_EQ(clics, 3);
}

}  // namespace
