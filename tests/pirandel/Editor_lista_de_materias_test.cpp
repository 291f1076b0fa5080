/*
 * Drives the materials list dialog TFormListaDeMaterias through its grid as a user would, with
 * mouse clicks and key presses, and checks both the grid and the file it saves. The fixture opens
 * the dialog, keeps its ValueListEditor1 grid, and offers helpers that read rows, find a row by
 * name and type into a cell. Most tests script their steps in a Respondedor::Al_mostrar callback
 * that runs once the modal dialog shows. They then inspect ShowModal's result, the boxes
 * Respondedor recorded, and the file read back byte for byte through Lineas_del_archivo.
 * Escribe_lista seeds the file before opening, to test what gets loaded.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTest>
#include <cerrno>

#include "CalcularSector.h"
#include "Cargalistadematerias.h"
#include "EditarListaDeMaterias.h"
#include "Materiasporomision.h"
#include "Prueba_de_formulario.h"
#include "Textos_que_no_caben.h"
#include "formularios/Dialogos.h"

namespace {

// Returns the whole file, or an empty array when it can't be opened, so a missing file and an
// empty one compare equal.
QByteArray Bytes_de(const QString& ruta) {
  QFile archivo(ruta);
  return archivo.open(QIODevice::ReadOnly) ? archivo.readAll() : QByteArray();
}

// The lines of the list as written: UTF-8 with its mark, CR LF after each.
QStringList Lineas_del_archivo() {
  const QByteArray bytes = Bytes_de(Ruta_lista_de_materias());
  EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
  EXPECT_TRUE(bytes.endsWith("\r\n"));
  // mid(3) drops the three-byte mark before decoding. Because every line ends in CR LF, the split
  // leaves one empty string at the end, which removeLast drops: "a\r\nb\r\n" splits into "a", "b",
  // "".
  QStringList lineas = QString::fromUtf8(bytes.mid(3)).split("\r\n");
  lineas.removeLast();
  // A lone CR or LF inside a line would survive the split, so this catches a writer that mixes
  // line ends.
  for (const QString& linea : lineas) EXPECT_FALSE(linea.contains('\n') || linea.contains('\r'));
  return lineas;
}

void Escribe_lista(const QStringList& lineas) {
  // mkpath comes first so the open below doesn't fail when the list's folder is absent.
  QDir().mkpath(QFileInfo(Ruta_lista_de_materias()).path());
  QFile archivo(Ruta_lista_de_materias());
  ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
  // Writes the same form that Lineas_del_archivo expects: the mark, then lines joined by CR LF,
  // with a CR LF after the last line too.
  archivo.write("\xEF\xBB\xBF" + (lineas.join("\r\n") + "\r\n").toUtf8());
}

class Editor_de_materias : public Prueba_de_formulario {
protected:
  // Keeps the grid pointer for the helpers; it is valid only while the returned dialog lives.
  std::unique_ptr<TFormListaDeMaterias> Abre() {
    auto d = std::make_unique<TFormListaDeMaterias>(nullptr);
    rejilla = d->ValueListEditor1;
    return d;
  }

  QStringList Filas() const {
    QStringList filas;
    // Row 0 holds the column titles, so rows start at 1. Each row becomes "key|value", for example
    // "Madera|4000".
    for (int f = 1; f < rejilla->RowCount(); ++f) filas << rejilla->Keys(f) + "|" + rejilla->Values(f);
    return filas;
  }
  int Fila_de(const QString& nombre) const {
    for (int f = 1; f < rejilla->RowCount(); ++f)
      if (rejilla->Keys(f) == nombre) return f;
    // Returns -1 when no row has that exact name; the match counts letter case and blanks.
    return -1;
  }
  // The last row; at opening this is the empty row after the list.
  int Ultima() const { return rejilla->RowCount() - 1; }
  // The cell's line editor, found as a child of the viewport; findChild returns null when there is
  // none.
  QLineEdit* Edicion() const { return rejilla->viewport()->findChild<QLineEdit*>(); }

  void Clic(int columna, int fila) {
    // Scrolls first, since a row outside the viewport has no visible rectangle to click.
    rejilla->scrollToItem(rejilla->item(fila, columna));
    QTest::mouseClick(rejilla->viewport(), Qt::LeftButton, {}, rejilla->CellRect(columna, fila).center());
  }
  // Types over what the cell holds, as a person does.
  void Escribe(int columna, int fila, const QString& texto) {
    Clic(columna, fila);
    // If the click already opened an editor, select all so the typed text replaces the old value.
    // Otherwise the first key goes to the grid and opens the editor, and the rest go to that
    // editor.
    if (rejilla->EditorMode()) {
      Edicion()->selectAll();
      QTest::keyClicks(Edicion(), texto);
    } else {
      QTest::keyClicks(rejilla, texto.left(1));
      QTest::keyClicks(Edicion(), texto.mid(1));
    }
  }

  TValueListEditor* rejilla = nullptr;
};

// The file exists right after opening. The 129 rows are 128 built-in materials plus the trailing
// empty row, and Aplicar starts disabled because nothing has been edited.
TEST_F(Editor_de_materias, OpensWithTheBuiltInListAndOneEmptyRow) {
  auto d = Abre();
  EXPECT_EQ(d->Caption(), "Edición de la lista de materias");
  EXPECT_EQ(rejilla->Cells(0, 0), "Nombre");
  EXPECT_EQ(rejilla->Cells(1, 0), "[kcalorías/kg]");
  const QStringList filas = Filas();
  ASSERT_EQ(filas.size(), 129);
  EXPECT_EQ(filas[0], "Aceite de algodón|9000");
  EXPECT_EQ(filas[3], "Aceite mineral|10000");  // the built-in order, not yet sorted
  EXPECT_EQ(filas[127], "Viscosa|4000");
  EXPECT_EQ(filas[128], "|");
  EXPECT_FALSE(d->Aplicar->isEnabled());
  EXPECT_TRUE(QFile::exists(Ruta_lista_de_materias()));
}

TEST_F(Editor_de_materias, TabLeavesTheListForTheButtons) {
  auto d = Abre();
  // Tab from the grid must reach Aceptar rather than the next cell. Backtab from an open editor
  // must also leave the grid while keeping the typed value.
  Respondedor::Al_mostrar([&](TForm& f) {
    rejilla->setFocus();
    QTest::keyClick(rejilla, Qt::Key_Tab);
    EXPECT_EQ(f.focusWidget(), d->Aceptar);
    Escribe(1, Fila_de("Madera"), "4400");
    QTest::keyClick(Edicion(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_NE(f.focusWidget(), rejilla);
    EXPECT_NE(f.focusWidget(), Edicion());
    EXPECT_EQ(rejilla->Values(Fila_de("Madera")), "4400");
    f.SetModalResult(mrCancel);
  });
  d->ShowModal();
}

TEST_F(Editor_de_materias, AcceptWithoutChangesWritesTheListSortedAlphabetically) {
  auto d = Abre();
  // Accepting writes the list even when nothing was edited.
  Respondedor::Al_mostrar([&](TForm&) { QTest::mouseClick(d->Aceptar, Qt::LeftButton); });
  ASSERT_EQ(d->ShowModal(), mrOk);
  const QStringList lineas = Lineas_del_archivo();
  // The ";0" line belongs to the built-in list but is not shown in the grid. It is written back,
  // and it sorts first because its name is empty.
  ASSERT_EQ(lineas.size(), 129);
  TStringList por_omision;
  Materias_por_omision(por_omision);
  EXPECT_EQ(QSet<QString>(lineas.begin(), lineas.end()),
            QSet<QString>(por_omision.Strings.begin(), por_omision.Strings.end()));
  EXPECT_EQ(lineas.mid(0, 7),
            QStringList({";0", "Aceite de algodón;9000", "Aceite de creosota;9000", "Aceite de lino;9000",
                         "Aceite de oliva;10000", "Aceite de parafina;10000", "Aceite mineral;10000"}));
  // Accented letters sort beside their plain ones, not after "z".
  EXPECT_LT(lineas.indexOf("Poliéster;6000"), lineas.indexOf("Poliestireno;10000"));
  EXPECT_LT(lineas.indexOf("Té;4000"), lineas.indexOf("Tetralina;11000"));
  EXPECT_EQ(lineas.last(), "Viscosa;4000");
  // The dialog's own Lista_de_materias matches the file line for line.
  EXPECT_EQ(d->Lista_de_materias.Strings, lineas);
}

TEST_F(Editor_de_materias, EditsAreWrittenTrimmedAndIncompleteRowsAreDropped) {
  auto d = Abre();
  Respondedor::Al_mostrar([&](TForm&) {
    Escribe(1, Fila_de("Madera"), "4400");
    Escribe(0, Ultima(), " Corcho  ");
    Escribe(1, Ultima(), " 2500 ");
    // Down moves on to a new empty last row, so the next Escribe goes into a fresh row.
    QTest::keyClick(rejilla, Qt::Key_Down);
    Escribe(0, Ultima(), "arpillera");
    Escribe(1, Ultima(), "4000");
    QTest::keyClick(rejilla, Qt::Key_Down);
    Escribe(0, Ultima(), "Pizarra");  // no value
    QTest::keyClick(rejilla, Qt::Key_Down);
    Escribe(1, Ultima(), "123");  // no name
    Clic(0, Fila_de("Lana"));
    // Ctrl+Delete on Lana's row removes the whole row.
    QTest::keyClick(rejilla, Qt::Key_Delete, Qt::ControlModifier);
    QTest::mouseClick(d->Aceptar, Qt::LeftButton);
  });
  ASSERT_EQ(d->ShowModal(), mrOk);
  const QStringList lineas = Lineas_del_archivo();
  // 129 lines, plus Corcho and arpillera, minus the deleted Lana, gives 130. The rows holding only
  // a name or only a value are not written.
  EXPECT_EQ(lineas.size(), 130);
  EXPECT_TRUE(lineas.contains("Madera;4400"));
  EXPECT_TRUE(lineas.contains("Corcho;2500"));
  EXPECT_FALSE(lineas.contains("Lana;5000"));
  for (const QString& linea : lineas)
    EXPECT_FALSE(linea.startsWith("Pizarra") || linea.endsWith(";123")) << linea.toStdString();
  // Letter case aside: "arpillera" among the names that begin with "A".
  const int arpillera = lineas.indexOf("arpillera;4000");
  // Sorting ignores letter case, so lower-case "arpillera" lands between Antracita and Azúcar
  // rather than after every capital.
  EXPECT_EQ(lineas.value(arpillera - 1), "Antracita;8000");
  EXPECT_EQ(lineas.value(arpillera + 1), "Azúcar;4000");
}

// The grid never scrolls sideways: after editing either column every name
// still shows from its first letter.
TEST_F(Editor_de_materias, AfterAnEditBothColumnsShowWhole) {
  auto d = Abre();
  Respondedor::Al_mostrar([&](TForm&) {
    // The column order 1, 0, 1 checks a name edit after a value edit, and a value edit after that.
    for (int columna : {1, 0, 1}) {
      Escribe(columna, Fila_de("Madera"), columna == 0 ? "Madera" : "4400");
      QTest::keyClick(Edicion(), Qt::Key_Return);
      // The name cell's left edge stays at 0, so nothing scrolled sideways.
      EXPECT_EQ(rejilla->CellRect(0, Fila_de("Madera")).left(), 0) << columna;
      EXPECT_EQ(Textos_que_no_caben(d.get()), QStringList()) << columna;
    }
    QTest::mouseClick(d->Cancelar, Qt::LeftButton);
  });
  d->ShowModal();
}

TEST_F(Editor_de_materias, LinesOfTheFileOpenAsTheReadersTakeThem) {
  // Five lines probe the loader. The ";0" line is hidden, a 25-digit value is cut to 20
  // characters, a line without ";" becomes a value with no name, and "Lana;fina;4000" splits at
  // its last ";".
  Escribe_lista({";0", "Lana;5000", "Larga;1234567890123456789012345", "sin punto y coma", "Lana;fina;4000"});
  auto d = Abre();
  EXPECT_EQ(Filas(),
            QStringList({"Lana|5000", "Larga|12345678901234567890", "|sin punto y coma", "Lana;fina|4000", "|"}));
  Respondedor::Al_mostrar([&](TForm&) { QTest::mouseClick(d->Aceptar, Qt::LeftButton); });
  ASSERT_EQ(d->ShowModal(), mrOk);
  // Accepting writes the lines back sorted. The nameless row is dropped, so "sin punto y coma"
  // does not survive the round trip.
  EXPECT_EQ(Lineas_del_archivo(), QStringList({";0", "Lana;5000", "Lana;fina;4000", "Larga;12345678901234567890"}));
}

// A ";" in a value, or at the start of a name, would come back from the file
// as another material: such input is refused as it is typed.
TEST_F(Editor_de_materias, InputThatWouldCorruptTheListIsRefused) {
  auto d = Abre();
  // Shown without a modal loop, so the steps below run directly in the test body.
  d->show();
  const int fila = Ultima();
  Escribe(0, fila, " ;Lana");
  // A ";" typed at the start of a name is dropped, leaving " Lana".
  EXPECT_EQ(rejilla->Keys(fila), " Lana");
  Escribe(0, fila, "Lana;fina");
  // Inside a name a ";" is kept, since reading splits only at the last ";".
  EXPECT_EQ(rejilla->Keys(fila), "Lana;fina");
  Edicion()->setCursorPosition(0);
  // Deleting at position 0 removes L, a and n from "Lana;fina", leaving "a;fina". A fourth Delete
  // would put ";" first, so it is refused.
  for (int i = 0; i < 4; ++i) QTest::keyClick(Edicion(), Qt::Key_Delete);  // the fourth would leave ";fina"
  EXPECT_EQ(rejilla->Keys(fila), "a;fina");
  Escribe(0, fila, "Lana=fina");
  // An "=" typed into a name is dropped.
  EXPECT_EQ(rejilla->Keys(fila), "Lanafina");
  Escribe(1, fila, "5;6");
  // A ";" is refused in a value, both in the key-value list and in the cell text.
  EXPECT_EQ(rejilla->Values(fila), "56");
  EXPECT_EQ(rejilla->Cells(1, fila), "56");
  Escribe(1, Fila_de("Madera"), ";");
  // A value made only of ";" is refused outright, so Madera keeps 4000.
  EXPECT_EQ(rejilla->Values(Fila_de("Madera")), "4000");
}

TEST_F(Editor_de_materias, ClickingAfterAValueInTheLastRowAddsARow) {
  auto d = Abre();
  Respondedor::Al_mostrar([&](TForm&) {
    const int fila = Ultima();
    Escribe(1, fila, "5");
    // Leaving a last row that holds a value appends a new row whose key is a single blank.
    Clic(0, 1);
    EXPECT_EQ(Ultima(), fila + 1);
    EXPECT_EQ(rejilla->Keys(fila + 1), " ");
    Clic(0, 2);  // the new last row holds no value: nothing more
    EXPECT_EQ(Ultima(), fila + 1);
    QTest::mouseClick(d->Aceptar, Qt::LeftButton);
  });
  ASSERT_EQ(d->ShowModal(), mrOk);
  // The value-only row and the blank-named row are both dropped, leaving 129 lines.
  EXPECT_EQ(Lineas_del_archivo().size(), 129);
}

TEST_F(Editor_de_materias, ApplySavesAndKeepsTheDialogOpen) {
  auto d = Abre();
  Respondedor::Al_mostrar([&](TForm&) {
    Escribe(1, Fila_de("Papel"), "4100");
    EXPECT_TRUE(d->Aplicar->isEnabled());
    QTest::mouseClick(d->Aplicar, Qt::LeftButton);
    // processEvents runs before the checks, so any work the click posted has finished.
    QCoreApplication::processEvents();
    // mrNone means Aplicar saved without closing the dialog. The button then stays disabled until
    // the next edit.
    EXPECT_EQ(d->ModalResult(), mrNone);
    EXPECT_FALSE(d->Aplicar->isEnabled());
    EXPECT_TRUE(Lineas_del_archivo().contains("Papel;4100"));
    Escribe(1, Fila_de("Papel"), "4200");
    EXPECT_TRUE(d->Aplicar->isEnabled());
    QTest::mouseClick(d->Cancelar, Qt::LeftButton);
  });
  // Cancel after Apply keeps what Apply wrote and discards the later 4200.
  ASSERT_EQ(d->ShowModal(), mrCancel);
  const QStringList lineas = Lineas_del_archivo();
  EXPECT_TRUE(lineas.contains("Papel;4100"));
  EXPECT_FALSE(lineas.contains("Papel;4200"));
}

TEST_F(Editor_de_materias, TheSectorDialogTakesTheSavedListAtItsNextOpening) {
  auto d = Abre();
  Respondedor::Al_mostrar([&](TForm&) {
    Escribe(0, Ultima(), "Corcho");
    Escribe(1, Ultima(), "2500");
    Escribe(1, Fila_de("Madera"), "4400");
    QTest::mouseClick(d->Aceptar, Qt::LeftButton);
  });
  ASSERT_EQ(d->ShowModal(), mrOk);
  // A new sector dialog reads the saved file, so it sees both the added Corcho and Madera's new
  // value.
  TFCalcular sector(nullptr, 10);
  EXPECT_GE(sector.ComboBox1->IndexOf("Corcho"), 0);
  EXPECT_EQ(sector.Poder_calorifico[Clave_de_materia("Corcho")], "2500");
  EXPECT_EQ(sector.Poder_calorifico[Clave_de_materia("Madera")], "4400");
}

// The file holds either the former list or the new one; a save that fails
// says why and where, and the dialog keeps the edits for another try.
TEST_F(Editor_de_materias, AFailedSaveIsShownAndTheDialogStaysOpenWithTheEdits) {
  auto d = Abre();
  const QString ruta = Ruta_lista_de_materias();
  const QByteArray antes = Bytes_de(ruta);
  Respondedor::Al_mostrar([&](TForm&) {
    Escribe(1, Fila_de("Madera"), "4400");
    ASSERT_TRUE(QFile::remove(ruta));
    // With a folder at the file's path the write fails. The message carries the system's reason
    // ("Es una carpeta") between its fixed first and last lines.
    ASSERT_TRUE(QDir().mkdir(ruta));  // a folder where the file goes: the write fails
    QTest::mouseClick(d->Aceptar, Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_EQ(Respondedor::Cajas().size(), 1);
    const Caja_mostrada caja = Respondedor::Cajas()[0];
    EXPECT_EQ(caja.Titulo, "Error al guardar los cambios");
    EXPECT_EQ(caja.Tipo, unsigned(MB_OK | MB_ICONINFORMATION));
    EXPECT_TRUE(caja.Texto.startsWith("Se produjo un errar al intentar guardar los cambios.\n"))
        << caja.Texto.toStdString();
    EXPECT_TRUE(caja.Texto.contains(": Es una carpeta\n")) << caja.Texto.toStdString();
    EXPECT_TRUE(
        caja.Texto.endsWith("\nVerifique que tienen los permisos necesarios para modificar el archivo:\n" + ruta));
    // After the failure the dialog stays open with the edit and with Aplicar enabled. Removing the
    // folder lets the second Accept succeed.
    EXPECT_EQ(d->ModalResult(), mrNone);
    EXPECT_EQ(rejilla->Values(Fila_de("Madera")), "4400");
    EXPECT_TRUE(d->Aplicar->isEnabled());

    ASSERT_TRUE(QDir().rmdir(ruta));
    QTest::mouseClick(d->Aceptar, Qt::LeftButton);
  });
  ASSERT_EQ(d->ShowModal(), mrOk);
  // The file now differs from its earlier bytes, so the second save did write it.
  EXPECT_NE(Bytes_de(ruta), antes);
  EXPECT_TRUE(Lineas_del_archivo().contains("Madera;4400"));
}

TEST_F(Editor_de_materias, AFolderThatCannotBeMadeIsShownToo) {
  const QString carpeta_de_lista = QFileInfo(Ruta_lista_de_materias()).path();
  QDir().mkpath(QFileInfo(carpeta_de_lista).path());
  // A plain file where the list's folder should be makes that folder impossible to create.
  QFile estorbo(carpeta_de_lista);  // a file where the folder goes
  ASSERT_TRUE(estorbo.open(QIODevice::WriteOnly));
  estorbo.close();
  auto d = Abre();  // the built-in list, which could not be written
  EXPECT_EQ(Filas().size(), 129);
  Respondedor::Al_mostrar([&](TForm&) {
    QTest::mouseClick(d->Aceptar, Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_EQ(Respondedor::Cajas().size(), 1);
    // Here the reason forms the whole middle line, not just a suffix.
    EXPECT_EQ(
        Respondedor::Cajas()[0].Texto,
        "Se produjo un errar al intentar guardar los cambios.\nUna parte de la ruta no es una carpeta"
        "\nVerifique que tienen los permisos necesarios para modificar el archivo:\n" + Ruta_lista_de_materias());
    EXPECT_EQ(d->ModalResult(), mrNone);
    QTest::mouseClick(d->Cancelar, Qt::LeftButton);
  });
  EXPECT_EQ(d->ShowModal(), mrCancel);
}

// Every reader would take such a value as 0 or cut it, and the fire load of
// every sector with the material would drop without a word.
TEST_F(Editor_de_materias, ACalorificValueThatIsNoNumberOrTooLongIsNotSaved) {
  auto d = Abre();
  const QByteArray antes = Bytes_de(Ruta_lista_de_materias());
  // Three values that aren't numbers and one of 21 characters. Each is refused with its own
  // message, and the file stays unchanged.
  const struct {
    const char* valor;
    const char* mensaje;
  } casos[] = {
      {"4OOO", "El poder calorífico de la materia \"Madera\" no es un número: \"4OOO\".\n"
               "Escriba los kcal/kg con cifras."},
      {"4 000", "El poder calorífico de la materia \"Madera\" no es un número: \"4 000\".\n"
                "Escriba los kcal/kg con cifras."},
      {"4400 kcal", "El poder calorífico de la materia \"Madera\" no es un número: \"4400 kcal\".\n"
                    "Escriba los kcal/kg con cifras."},
      {"123456789012345678901", "El poder calorífico de la materia \"Madera\" tiene más de 20 caracteres: "
                                "\"123456789012345678901\".\nEscriba los kcal/kg con 20 caracteres a lo sumo."},
  };
  Respondedor::Al_mostrar([&](TForm&) {
    for (const auto& caso : casos) {
      SCOPED_TRACE(caso.valor);
      const qsizetype cajas = Respondedor::Cajas().size();
      Escribe(1, Fila_de("Madera"), caso.valor);
      QTest::mouseClick(d->Aceptar, Qt::LeftButton);
      QCoreApplication::processEvents();
      // Each try adds exactly one box; the count is taken beforehand so the cases don't depend on
      // each other.
      ASSERT_EQ(Respondedor::Cajas().size(), cajas + 1);
      EXPECT_EQ(Respondedor::Cajas().last().Texto, QString::fromUtf8(caso.mensaje));
      EXPECT_EQ(Respondedor::Cajas().last().Titulo, "Error al guardar los cambios");
      EXPECT_EQ(d->ModalResult(), mrNone);
      EXPECT_EQ(Bytes_de(Ruta_lista_de_materias()), antes);
    }
    // Either decimal mark is a number.
    Escribe(1, Fila_de("Madera"), "4400.5");
    Escribe(1, Fila_de("Papel"), "4100,5");
    QTest::mouseClick(d->Aceptar, Qt::LeftButton);
  });
  ASSERT_EQ(d->ShowModal(), mrOk);
  const QStringList lineas = Lineas_del_archivo();
  // Both decimal marks are saved as typed, not converted.
  EXPECT_TRUE(lineas.contains("Madera;4400.5"));
  EXPECT_TRUE(lineas.contains("Papel;4100,5"));
}

TEST_F(Editor_de_materias, AListWithANameTwiceIsNotSaved) {
  auto d = Abre();
  const QByteArray antes = Bytes_de(Ruta_lista_de_materias());
  Respondedor::Al_mostrar([&](TForm&) {
    // "MADERA " differs from Madera only in case and a trailing blank, which the duplicate check
    // ignores; the message shows the trimmed name.
    Escribe(0, Ultima(), "MADERA ");
    Escribe(1, Ultima(), "1");
    QTest::mouseClick(d->Aceptar, Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_EQ(Respondedor::Cajas().size(), 1);
    EXPECT_EQ(Respondedor::Cajas()[0].Texto,
              "La materia \"MADERA\" figura más de una vez en la lista.\nCada materia debe tener un nombre propio.");
    EXPECT_EQ(d->ModalResult(), mrNone);
    // The duplicate row is found by its untrimmed key and renamed, which lets the next Accept
    // save.
    Escribe(0, Fila_de("MADERA "), "Madera terciada");
    QTest::mouseClick(d->Aceptar, Qt::LeftButton);
  });
  ASSERT_EQ(d->ShowModal(), mrOk);
  EXPECT_NE(Bytes_de(Ruta_lista_de_materias()), antes);
  EXPECT_TRUE(Lineas_del_archivo().contains("Madera terciada;1"));
}

}  // namespace
