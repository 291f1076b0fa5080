/*
 * TFormParametros, the dialog for one sector's evacuation parameters, is driven as a user would
 * drive it. The fixture opens it over its own `bloque`, which the dialog reads when shown and
 * rewrites when OK is clicked. The callback given to Respondedor::Al_mostrar types, clicks and
 * checks while ShowModal runs. Edit3 to Edit6 show the computed persons, units, required means and
 * required width. The tests cover first use, accepting, reopening, typed factors, the keyboard
 * rules of each edit, cancelling, blocks from other hands and the help button. Any message box
 * shown is recorded in Respondedor::Cajas().
 */
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <cmath>

#include "Ayuda.h"
#include "Lector_falso.h"
#include "Mime_falso.h"
#include "Prueba_de_formulario.h"
#include "UParametros.h"
#include "base/Carpetas.h"

namespace {

// First line of each block the dialog writes.
const QString separador = "#------------------------------";

// A text written here with "." as the locale shows it.
QString Con_marca(const char* texto, QChar marca) { return QString::fromUtf8(texto).replace('.', marca); }

// The tests share `bloque` across dialogs, so each one clears or sets it before Abre. Tests that
// reopen rely on the block the previous dialog wrote.
class Dialogo_de_parametros : public Prueba_de_formulario {
protected:
  // The dialog of sector 2, given its block as the main window gives it.
  std::unique_ptr<TFormParametros> Abre() {
    // Has no parent; the unique_ptr owns the dialog.
    auto dialogo = std::make_unique<TFormParametros>(nullptr);
    dialogo->Panel1->SetCaption("Sector 2: \"Depósito\"");
    dialogo->Id_de_sector = "2";
    // The dialog keeps a pointer to the fixture's `bloque`, which outlives every dialog a test
    // opens.
    dialogo->Lista_del_sector = &bloque;
    return dialogo;
  }

  // Keys typed one by one; "\b" is Backspace and "\x7f" Delete.
  static void Teclea(QWidget* control, const QString& teclas) {
    // One key per event, so each key passes through the edit's filter and the dialog's
    // recalculation just as typing does.
    for (QChar tecla : teclas) {
      if (tecla == '\b')
        QTest::keyClick(control, Qt::Key_Backspace);
      else if (tecla == '\x7f')
        QTest::keyClick(control, Qt::Key_Delete);
      else
        QTest::keyClicks(control, QString(tecla));
    }
  }

  // Selects all text first, so the first key replaces the old text instead of being inserted into
  // it.
  static void Escribe(TEdit* edit, const QString& teclas) {
    edit->SelectAll();
    Teclea(edit, teclas);
  }

  // setCurrentIndex does not emit activated, so the signal is emitted by hand to reach the
  // dialog's handler as a user's choice would.
  static void Elige_uso(TFormParametros& d, int indice) {
    d.ComboBox1->setCurrentIndex(indice);
    emit d.ComboBox1->activated(indice);
  }

  // Persons, units, required means and required width, in that order; for 450.4 m² at 1 m² a
  // person they read "450", "5", "2", "2.45".
  static QStringList Calculados(const TFormParametros& d) {
    return {d.Edit3->Text(), d.Edit4->Text(), d.Edit5->Text(), d.Edit6->Text()};
  }

  // Required means and width, then the actual means and width the user typed; they are read after
  // the dialog has closed.
  static QStringList Para_la_rejilla(const TFormParametros& d) {
    return {d.Edit5->Text(), d.Edit6->Text(), d.Edit7->Text(), d.Edit8->Text()};
  }

  TStringList bloque;
};

// An empty block shows blank fields, no use, a new building, no second basement and a factor of 0.
// Esc returns mrCancel without writing any line or showing a box.
TEST_F(Dialogo_de_parametros, ASectorOpenedForTheFirstTimeShowsEmptyFieldsAndTheThirteenUses) {
  auto d = Abre();
  Respondedor::Al_mostrar([&](TForm&) {
    EXPECT_EQ(d->Caption(), "Medios de escape del sector");
    EXPECT_EQ(d->Panel1->text(), QString::fromUtf8("Sector 2: \"Depósito\""));
    for (TEdit* edit : {d->Edit1, d->Edit2, d->Edit3, d->Edit4, d->Edit5, d->Edit6, d->Edit7, d->Edit8})
      EXPECT_EQ(edit->Text(), "");
    EXPECT_EQ(d->ComboBox1->ItemIndex(), -1);
    EXPECT_EQ(d->ComboBox1->Text(), "");
    ASSERT_EQ(d->ComboBox1->count(), 13);
    EXPECT_EQ(d->ComboBox1->Item(0), "Sitios de asambleas, auditorios, salas de conciertos, salas de baile - 1 m2");
    EXPECT_EQ(d->ComboBox1->Item(12), QString::fromUtf8("Depósitos - 30 m2"));
    EXPECT_EQ(d->RadioGroup1->ItemIndex(), 0);
    EXPECT_EQ(d->RadioGroup1->findChildren<QRadioButton*>().at(0)->text(), "Nueva");
    EXPECT_FALSE(d->CheckBox1->Checked());
    EXPECT_EQ(d->Metros_por_persona, 0);
    QTest::keyClick(d->Edit2, Qt::Key_Escape);
  });
  EXPECT_EQ(d->ShowModal(), mrCancel);
  EXPECT_EQ(bloque.Count(), 0);
  EXPECT_TRUE(Respondedor::Cajas().isEmpty());
}

// The block is cleared on each pass. 450.4 m² at 1 m² a person gives 450 persons and 4.504 units,
// rounding to 5, so 2 means and 2.45. The basement doubles this to 900 persons, 9 units and 3
// means at 4.25, and the existing building only lowers the width to 4.11.
TEST_F(Dialogo_de_parametros, UserInputIsComputedAndWrittenToTheBlockLineByLine) {
  for (QChar marca : {QChar('.'), QChar(',')}) {
    SCOPED_TRACE(marca.toLatin1());
    Separador_de_prueba separador_decimal(marca);
    bloque.Strings.clear();
    auto d = Abre();
    Respondedor::Al_mostrar([&](TForm&) {
      Escribe(d->Edit1, "125,5");  // either mark is typed as the locale's
      Escribe(d->Edit2, "450.4");
      EXPECT_EQ(d->Edit2->Text(), Con_marca("450.4", marca));
      // No use is chosen yet, so nothing is computed even though the surface is typed.
      EXPECT_EQ(Calculados(*d), QStringList({"", "", "", ""})) << "no factor yet";
      Elige_uso(*d, 0);  // 1 m2 a person
      EXPECT_EQ(Calculados(*d), QStringList({"450", "5", "2", Con_marca("2.45", marca)}));
      QTest::keyClick(d->CheckBox1, Qt::Key_Space);
      EXPECT_EQ(Calculados(*d), QStringList({"900", "9", "3", Con_marca("4.25", marca)}));
      QTest::mouseClick(d->RadioGroup1->findChildren<QRadioButton*>().at(1), Qt::LeftButton);
      EXPECT_EQ(Calculados(*d), QStringList({"900", "9", "3", Con_marca("4.11", marca)}));
      Escribe(d->Edit7, "3");
      Escribe(d->Edit8, "4.2");
      QTest::mouseClick(d->Button1, Qt::LeftButton);
    });
    ASSERT_EQ(d->ShowModal(), mrOk);
    // Surfaces are stored as hundredths (125,5 becomes 12550 and 450.4 becomes 45040). The factor
    // line holds the index of the use, 0, not its 1 m².
    const QStringList esperado = {separador,
                                  "<sector>2",
                                  "<superficie total>12550",
                                  "<superficie transitable>45040",
                                  "<factor de ocupacion>0",
                                  "<segundo subsuelo>1",
                                  "<edificio>existente",
                                  "<personas a evacuar>900",
                                  "<unidades de escape>9",
                                  "<medios de escape actuales>3",
                                  Con_marca("<ancho minimo actual>4.2", marca)};
    EXPECT_EQ(bloque.Strings, esperado);
    // The edits keep their values after the dialog closes.
    EXPECT_EQ(Para_la_rejilla(*d), QStringList({"3", Con_marca("4.11", marca), "3", Con_marca("4.2", marca)}));
  }
}

// The block follows a line from another tag and holds a factor of -10, meaning a typed factor of
// 10. Its transitable 1234.5 hundredths reads as 12,35 m², and 12.35 at 10 gives 1.235, so 1
// person, 0 units, 1 means and 1,10. On OK the block is rewritten from the separator on, with
// surface 1235 and 1 person replacing the stored 999, and the foreign line is gone.
TEST_F(Dialogo_de_parametros, ReopeningShowsTheBlockComputedAgainAndAcceptingKeepsIt) {
  Separador_de_prueba coma(',');
  bloque.Strings = {"<conclusion>otra cosa",
                    separador,
                    "<sector>2",
                    "<superficie total>12550",
                    "<superficie transitable>1234.5",  // written where "." is the mark
                    "<factor de ocupacion>-10",
                    "<segundo subsuelo>0",
                    "<edificio>nuevo",
                    "<personas a evacuar>999",
                    "<unidades de escape>9",
                    "<medios de escape actuales>2",
                    "<ancho minimo actual>1,20"};
  auto d = Abre();
  Respondedor::Al_mostrar([&](TForm&) {
    EXPECT_EQ(d->Edit1->Text(), "125,50");
    EXPECT_EQ(d->Edit2->Text(), "12,35");
    EXPECT_DOUBLE_EQ(d->Superficie_de_calculo, 12.35) << "the surface keeps the two decimals shown";
    EXPECT_EQ(d->ComboBox1->ItemIndex(), -1);
    EXPECT_EQ(d->ComboBox1->Text(), "10");
    EXPECT_EQ(d->Metros_por_persona, 10);
    EXPECT_FALSE(d->CheckBox1->Checked());
    EXPECT_EQ(d->RadioGroup1->ItemIndex(), 0);
    EXPECT_EQ(Calculados(*d), QStringList({"1", "0", "1", "1,10"})) << "computed, not the stored 999";
    EXPECT_EQ(d->Edit7->Text(), "2");
    EXPECT_EQ(d->Edit8->Text(), "1,20");
    QTest::mouseClick(d->Button1, Qt::LeftButton);
  });
  ASSERT_EQ(d->ShowModal(), mrOk);
  EXPECT_EQ(bloque.Strings, QStringList({separador, "<sector>2", "<superficie total>12550",
                                         "<superficie transitable>1235", "<factor de ocupacion>-10",
                                         "<segundo subsuelo>0", "<edificio>nuevo", "<personas a evacuar>1",
                                         "<unidades de escape>0", "<medios de escape actuales>2",
                                         "<ancho minimo actual>1,20"}));
}

// A typed "10" is stored as -10 and gives 1000 / 10 = 100 persons. "-5", "2.5", "abc" and "0" give
// no persons and are stored as 13, one past the last of the thirteen uses.
TEST_F(Dialogo_de_parametros, OnlyAPositiveWholeNumberCountsAsATypedFactorAndComesBackAsOne) {
  Separador_de_prueba punto('.');
  const struct {
    const char* tecleado;
    const char* personas;  // with S = 1000 m2
    const char* codigo;
  } casos[] = {
      {"10", "100", "-10"}, {"-5", "", "13"}, {"2.5", "", "13"}, {"abc", "", "13"}, {"0", "", "13"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.tecleado);
    bloque.Strings.clear();
    auto d = Abre();
    Respondedor::Al_mostrar([&](TForm&) {
      Escribe(d->Edit2, "1000");
      Teclea(d->ComboBox1, caso.tecleado);
      EXPECT_EQ(d->ComboBox1->ItemIndex(), -1);
      EXPECT_EQ(d->Edit3->Text(), caso.personas);
      QTest::mouseClick(d->Button1, Qt::LeftButton);
    });
    ASSERT_EQ(d->ShowModal(), mrOk);
    EXPECT_EQ(bloque.Strings[4], QString("<factor de ocupacion>") + caso.codigo);
    EXPECT_EQ(d->ComboBox1->count(), 13) << "a typed text is never added to the list";

    // Reopened over the block just written, to check that the code reads back to the same state.
    auto otra_vez = Abre();
    Respondedor::Al_mostrar([&](TForm&) {
      EXPECT_EQ(otra_vez->ComboBox1->ItemIndex(), -1) << "never read back as one of the uses";
      EXPECT_EQ(otra_vez->Edit3->Text(), caso.personas);
    });
    otra_vez->ShowModal();
  }
}

// A use chosen after typing replaces the typed factor: 1000 m² at 2 m² gives 500 persons, and the
// code stored is the use's index 1, not -10.
TEST_F(Dialogo_de_parametros, ChoosingAUseAfterTypingAFactorTakesTheUse) {
  auto d = Abre();
  Respondedor::Al_mostrar([&](TForm&) {
    Escribe(d->Edit2, "1000");
    Teclea(d->ComboBox1, "10");
    Elige_uso(*d, 1);  // 2 m2 a person
    EXPECT_EQ(d->Metros_por_persona, 2);
    EXPECT_EQ(d->Edit3->Text(), "500");
    QTest::mouseClick(d->Button1, Qt::LeftButton);
  });
  ASSERT_EQ(d->ShowModal(), mrOk);
  EXPECT_EQ(bloque.Strings[4], "<factor de ocupacion>1");
}

// What each edit takes from the keyboard, and what the transitable surface
// makes of it. With the first use chosen (X = 1) and a new building.
TEST_F(Dialogo_de_parametros, TheNumberEditsTakeKeysAsATableOfKeystrokesShows) {
  // Order of the edits in the array picked on each pass: Edit1, Edit2, Edit7, Edit8.
  enum Edicion { Total, Transitable, Medios_actuales, Ancho_actual };
  // Selects the whole text instead of placing the caret.
  constexpr int todo = -1;  // the whole text selected
  // Used for rows outside the transitable edit, whose surface is never compared.
  const double sin_cambio = NAN;
  struct Caso {
    const char* que;
    Edicion edicion;
    char marca;
    const char* inicial;
    int cursor;  // caret position, or `todo`
    const char* teclas;
    const char* texto;
    double superficie;   // S after the keys (transitable only)
    const char* personas;  // N shown (transitable only)
  };
  // Transitable rows show their effect on S and on persons at X = 1. "12.5" gives 13 persons, a
  // typed 'e' between digits becomes "5E3" with S = 5000, and a leading minus gives -53 with no
  // persons. Emptying the edit shows "0" with S = 0 and no persons.
  const Caso casos[] = {
      {"a point", Transitable, '.', "", todo, "12.5", "12.5", 12.5, "13"},
      {"a point under a comma locale", Transitable, ',', "", todo, "12.5", "12,5", 12.5, "13"},
      {"an apostrophe", Transitable, ',', "", todo, "1'5", "1,5", 1.5, "2"},
      {"a second mark", Transitable, '.', "12.5", 4, ".,'", "12.5", 12.5, "13"},
      {"an exponent between digits", Transitable, '.', "53", 1, "e", "5E3", 5000, "5000"},
      {"an exponent with nothing after it", Transitable, '.', "5", 1, "e", "5", 5, "5"},
      {"a minus sign over the whole text", Transitable, '.', "53", todo, "-", "53", 53, "53"},
      {"a minus sign before the digits", Transitable, '.', "53", 0, "-", "-53", -53, ""},
      {"letters, blanks and plus", Transitable, '.', "7", 1, "a +x", "7", 7, "7"},
      {"a selection is replaced", Transitable, '.', "1.5", todo, "2", "2", 2, "2"},
      {"emptied: 0 selected, replaced by the next key", Transitable, '.', "7", todo, "\b4", "4", 4, "4"},
      {"emptied", Transitable, '.', "7", 1, "\b", "0", 0, ""},
      {"one Delete takes one character", Transitable, '.', "12.5", 0, "\x7f", "2.5", 2.5, "3"},
      {"a comma in the total", Total, '.', "", todo, "3,5", "3.5", sin_cambio, ""},
      {"a lone minus in the total", Total, '.', "", todo, "-", "", sin_cambio, ""},
      {"digits only in the actual means", Medios_actuales, '.', "", todo, "1.5-e3", "153", sin_cambio, ""},
      {"ten digits at most", Medios_actuales, '.', "", todo, "123456789012", "1234567890", sin_cambio, ""},
      {"a width with either mark", Ancho_actual, ',', "", todo, "1.25", "1,25", sin_cambio, ""},
      {"a width of ten characters at most", Ancho_actual, '.', "", todo, "1.234567890123", "1.23456789", sin_cambio,
       ""},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.que);
    Separador_de_prueba separador_decimal{QChar(caso.marca)};
    auto d = Abre();
    Respondedor::Al_mostrar([&](TForm&) {
      // Choosing the first use gives X = 1, so the transitable rows produce persons to check.
      Elige_uso(*d, 0);
      TEdit* edit = std::array{d->Edit1, d->Edit2, d->Edit7, d->Edit8}[caso.edicion];
      // Initial texts are written with '.' and given the row's mark.
      edit->SetText(QString(caso.inicial).replace('.', QChar(caso.marca)));
      if (caso.cursor == todo)
        edit->SelectAll();
      else
        edit->setCursorPosition(caso.cursor);
      Teclea(edit, caso.teclas);
      EXPECT_EQ(edit->Text(), caso.texto);
      // The other edits do not feed the persons, so only their text is checked.
      if (caso.edicion != Transitable) return;
      EXPECT_DOUBLE_EQ(d->Superficie_de_calculo, caso.superficie);
      EXPECT_EQ(d->Edit3->Text(), caso.personas);
      // An emptied edit shows "0" selected, so the next key replaces it, as the "\b4" row shows.
      if (edit->Text() == "0") {
        EXPECT_EQ(edit->selectedText().size(), 1) << "the next key replaces the 0";
      }
    });
    d->ShowModal();
  }
}

// Each way of closing without OK must return mrCancel and leave `bloque` as it was, even though
// the callback first changes the surface and the use.
TEST_F(Dialogo_de_parametros, CancelInAnyWayLeavesTheBlockUntouched) {
  struct Caso {
    const char* que;
    std::function<void(TFormParametros&)> cierre;
  };
  const Caso casos[] = {
      {"Cancelar", [](TFormParametros& d) { QTest::mouseClick(d.Button2, Qt::LeftButton); }},
      {"Esc in a number edit", [](TFormParametros& d) { QTest::keyClick(d.Edit8, Qt::Key_Escape); }},
      {"Esc in the uses", [](TFormParametros& d) { QTest::keyClick(d.ComboBox1, Qt::Key_Escape); }},
      {"the window closed", [](TFormParametros& d) { d.close(); }},
  };
  // Code 4 and 10000 hundredths give 100 m² at 8 m², so 12.5 persons, rounding to 13; the stored
  // 1250 is not what the dialog shows.
  const QStringList previo = {separador, "<sector>2", "<superficie total>0", "<superficie transitable>10000",
                              "<factor de ocupacion>4", "<segundo subsuelo>0", "<edificio>nuevo",
                              "<personas a evacuar>1250", "<unidades de escape>13", "<medios de escape actuales>",
                              "<ancho minimo actual>"};
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.que);
    bloque.Strings = previo;
    auto d = Abre();
    Respondedor::Al_mostrar([&](TForm&) {
      EXPECT_EQ(d->ComboBox1->ItemIndex(), 4);
      EXPECT_EQ(d->Edit3->Text(), "13") << "100 m2 at 8 m2 a person";
      Escribe(d->Edit2, "900");
      Elige_uso(*d, 12);
      caso.cierre(*d);
    });
    EXPECT_EQ(d->ShowModal(), mrCancel);
    EXPECT_EQ(bloque.Strings, previo);
  }
}

// Blocks the dialog did not write must open without any message box. A cut block leaves every
// field empty, and a missing last tag shows the stored persons and units without computing. Codes
// 13 and 250 select no use, while a code that is no number selects the first. "Nuevo" counts as
// existing, and a surface that is no number, or one that is negative, computes nothing.
TEST_F(Dialogo_de_parametros, BlocksFromOtherHandsOpenWithoutAnErrorBox) {
  const QStringList completo = {separador, "<sector>2", "<superficie total>20000", "<superficie transitable>10000",
                                "<factor de ocupacion>0", "<segundo subsuelo>0", "<edificio>nuevo",
                                "<personas a evacuar>999", "<unidades de escape>9", "<medios de escape actuales>1",
                                "<ancho minimo actual>0.90"};
  // Copies the full block with one line replaced: 3 is the transitable surface, 4 the factor, 6
  // the building and 10 the width.
  const auto con = [&](int linea, const char* texto) {
    QStringList lineas = completo;
    lineas[linea] = texto;
    return lineas;
  };
  struct Caso {
    const char* que;
    QStringList lineas;
    const char* superficie;  // as Edit2 shows it
    int uso;
    QStringList calculados;
    // Expected RadioGroup1 index: 0 for a new building, 1 for an existing one.
    int tipo;
  };
  const Caso casos[] = {
      {"a block cut short", completo.mid(0, 7), "", -1, {"", "", "", ""}, 0},
      {"a block without its last tag: stored values, no calculation", con(10, "<ancho>0.90"), "100.00", 0,
       {"999", "9", "", ""}, 0},
      {"a code beyond the uses", con(4, "<factor de ocupacion>13"), "100.00", -1, {"", "", "", ""}, 0},
      {"a code far beyond them", con(4, "<factor de ocupacion>250"), "100.00", -1, {"", "", "", ""}, 0},
      {"a code that is no number: the first use", con(4, "<factor de ocupacion>x"), "100.00", 0,
       {"100", "1", "1", "1.10"}, 0},
      {"a building in other letters", con(6, "<edificio>Nuevo"), "100.00", 0, {"100", "1", "1", "0.96"}, 1},
      {"a surface that is no number", con(3, "<superficie transitable>abc"), "0.00", 0, {"", "", "", ""}, 0},
      {"a negative surface", con(3, "<superficie transitable>-10000"), "-100.00", 0, {"", "", "", ""}, 0},
  };
  Separador_de_prueba punto('.');
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.que);
    bloque.Strings = caso.lineas;
    auto d = Abre();
    Respondedor::Al_mostrar([&](TForm&) {
      EXPECT_EQ(d->Edit2->Text(), caso.superficie);
      EXPECT_EQ(d->ComboBox1->ItemIndex(), caso.uso);
      EXPECT_EQ(Calculados(*d), caso.calculados);
      EXPECT_EQ(d->RadioGroup1->ItemIndex(), caso.tipo);
    });
    d->ShowModal();
    // Checked after the dialog has closed, so a box raised while reading or closing also counts.
    EXPECT_TRUE(Respondedor::Cajas().isEmpty());
  }
}

// The help file is placed only in the current folder, which is set to carpeta, and not beside the
// program. Clicking help therefore shows one box titled "Archivo de Ayuda" that names the file.
// The current folder is restored right after the click, before the checks that can end the test.
TEST_F(Dialogo_de_parametros, TheHelpButtonLooksForTheHelpFileBesideTheProgramNotInTheCurrentFolder) {
  const QString previa = QDir::currentPath();
  QDir::setCurrent(carpeta.Ruta());
  QFile ayuda(carpeta.Ruta("Ayuda de Evacor.pdf"));
  ASSERT_TRUE(ayuda.open(QIODevice::WriteOnly));
  ayuda.close();
  ASSERT_FALSE(Existe_archivo(Carpeta_del_programa() + "/Ayuda de Evacor.pdf"));
  auto d = Abre();
  d->SpeedButton1->Click();
  QDir::setCurrent(previa);
  ASSERT_EQ(Respondedor::Cajas().size(), 1);
  EXPECT_EQ(Respondedor::Cajas()[0].Titulo, "Archivo de Ayuda");
  EXPECT_EQ(Respondedor::Cajas()[0].Texto,
            "[Ayuda de Evacor.pdf]\nEl programa invocado no se encuentra en la ruta especificada. ");
}

// The help file sits in carpeta. While the Mime_falso for "lector.desktop" is alive, Abre_ayuda
// opens it in the fake reader with no box. Once that Mime_falso is destroyed at the closing brace
// and replaced by one with an empty association, the same call shows a single box that names the
// file.
TEST_F(Dialogo_de_parametros, TheHelpFileOpensInThePdfReaderOrSaysWhyNot) {
  QFile ayuda(carpeta.Ruta("Ayuda de Evacor.pdf"));
  ASSERT_TRUE(ayuda.open(QIODevice::WriteOnly));
  ayuda.close();
  Lector_falso lector(carpeta.Ruta());
  {
    Mime_falso mime(carpeta.Ruta(), "lector.desktop");
    Abre_ayuda(nullptr, carpeta.Ruta());
    EXPECT_EQ(lector.Abiertos(), QStringList({carpeta.Ruta("Ayuda de Evacor.pdf")}));
    EXPECT_TRUE(Respondedor::Cajas().isEmpty());
  }
  Mime_falso sin_lector(carpeta.Ruta(), "");
  Abre_ayuda(nullptr, carpeta.Ruta());
  ASSERT_EQ(Respondedor::Cajas().size(), 1);
  EXPECT_EQ(Respondedor::Cajas()[0].Texto,
            QString::fromUtf8("[Ayuda de Evacor.pdf]\nNo hay ninguna aplicación asociada a la extención del archivo.\n"
                              "O se ha intentado imprimir un archivo que no es imprimible."));
}

}  // namespace
