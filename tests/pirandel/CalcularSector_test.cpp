/*
 * Drives the sector load dialog TFCalcular as a user would, with Qt Test clicks and keys, and
 * checks what it shows and what it writes back to the sector's block of lines. Each test opens the
 * dialog on the fixture's list, which the dialog reads and, on OK, fills. Respondedor::Al_mostrar
 * registers the steps to run while the modal dialog is up, so it is called before ShowModal.
 * Helpers choose a material through the grid's picker, type a weight through the grid's in-place
 * editor, retype the area and gather the four result edits, while Separador_de_prueba sets the
 * decimal mark in use for its scope.
 */
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>

#include "CalcularSector.h"
#include "Entrada_de_prueba.h"
#include "Lector_falso.h"
#include "base/Carpetas.h"
#include "Prueba_de_formulario.h"
#include "Textos_que_no_caben.h"
#include "Selector_de_condiciones.h"
#include "Teclado_de_prueba.h"

namespace {

// A number written here with "." as the locale shows it.
QString Con_marca(const char* numero, QChar marca) { return QString(numero).replace('.', marca); }

// The block is a fixture member, so it outlives every dialog a test opens and can be checked after
// ShowModal returns.
class Dialogo_de_sector : public Prueba_de_formulario {
protected:
  // A dialog for sector 2 of the given area, shown as its creator shows it.
  std::unique_ptr<TFCalcular> Abre(double superficie) {
    auto dialogo = std::make_unique<TFCalcular>(nullptr, superficie);
    dialogo->Id_de_sector = "2";
    dialogo->Lista_del_sector = &bloque;
    return dialogo;
  }

  static void Clic(TStringGrid* rejilla, int columna, int fila, Qt::MouseButton boton = Qt::LeftButton) {
    // Mouse events for a grid's cells go to its viewport, so the click is sent there, at the
    // cell's centre.
    QTest::mouseClick(rejilla->viewport(), boton, {}, rejilla->CellRect(columna, fila).center());
  }

  // A name cell clicked and a material chosen in the picker, as a person does.
  static void Elige_materia(TFCalcular& d, int fila, const QString& materia, Qt::MouseButton boton = Qt::LeftButton) {
    Clic(d.StringGrid1, 0, fila, boton);
    // A click on a name cell shows ComboBox1 over it; failing here means the picker never opened.
    ASSERT_TRUE(d.ComboBox1->isVisible());
    const int indice = d.ComboBox1->IndexOf(materia);
    ASSERT_GE(indice, 0) << materia.toStdString();
    d.ComboBox1->setCurrentIndex(indice);
    // setCurrentIndex alone does not emit activated, which QComboBox sends only for a user's
    // choice, so it is emitted by hand.
    emit d.ComboBox1->activated(indice);
    d.StringGrid1->setFocus();
    // Taking the focus back and running pending events lets any work queued by the picker on
    // losing focus finish before the test checks the grid.
    QCoreApplication::processEvents();
  }

  static void Escribe_peso(TFCalcular& d, int fila, const QString& teclas) {
    Clic(d.StringGrid1, 1, fila);
    // The first key, typed on the grid, opens its in-place editor; the rest go to that QLineEdit,
    // which the grid keeps in its viewport.
    QTest::keyClicks(d.StringGrid1, teclas.left(1));
    if (teclas.size() > 1) QTest::keyClicks(d.StringGrid1->viewport()->findChild<QLineEdit*>(), teclas.mid(1));
  }

  static void Escribe_area(TFCalcular& d, const QString& teclas) {
    d.EditArea->SelectAll();
    QTest::keyClicks(d.EditArea, teclas);
  }

  static QStringList Resultados(const TFCalcular& d) {
    return {d.Edit1->Text(), d.Edit4->Text(), d.Edit5->Text(), d.Edit6->Text()};
  }

  TStringList bloque;
};

TEST_F(Dialogo_de_sector, ANewSectorShowsTheDefaultStateInEitherLocale) {
  // Both decimal marks are tried in turn, each Separador_de_prueba holding its mark for one pass
  // only.
  for (QChar marca : {QChar('.'), QChar(',')}) {
    Separador_de_prueba separador(marca);
    auto d = Abre(12.5);
    EXPECT_EQ(d->EditArea->Text(), Con_marca("12.5", marca));
    EXPECT_EQ(d->Edit3->Text(), "3");
    // The risk table's selected row follows the grade: row 3 for the default 3, as row 4 is grade
    // 4 and row 8 is NP in later tests.
    EXPECT_EQ(d->StringGrid2->Row(), 3);
    EXPECT_EQ(d->ComboBox2->Text(), "Natural");
    EXPECT_EQ(d->StringGrid1->RowCount(), 129);
    EXPECT_EQ(d->ComboBox1->Item(0), " ");
    EXPECT_EQ(d->Label9->text(), QString::fromUtf8("Condiciones específicas de\nConstrucción y de Extinción\n(opcional)"));
    // With no material the load is zero, yet the three table values for risk 3 already show.
    EXPECT_EQ(Resultados(*d), QStringList({Con_marca("0.00", marca), "1 A", "4 B", "F 30"}));
  }
  EXPECT_EQ(Abre(0)->EditArea->Text(), "0");
}

TEST_F(Dialogo_de_sector, UserInputIsComputedAndWrittenToTheBlockLineByLine) {
  for (QChar marca : {QChar('.'), QChar(',')}) {
    Separador_de_prueba separador(marca);
    // The block is emptied each pass so each pass's check sees only that pass's lines.
    bloque.Strings.clear();
    auto d = Abre(80);
    Respondedor::Al_mostrar([&](TForm&) {
      Elige_materia(*d, 1, "Madera");
      Escribe_peso(*d, 1, "11");
      // 4000 kcal/kg x 11 kg / 4400 / 80 m2 = 0.125, rounded away from zero.
      EXPECT_EQ(d->Edit1->Text(), Con_marca("0.13", marca));
      Elige_materia(*d, 2, "Papel");
      // '1.5' typed in the comma pass still shows as '1,5': the '.' key gives the mark in use.
      Escribe_peso(*d, 2, "1.5");
      EXPECT_EQ(d->StringGrid1->Cells(1, 2), Con_marca("1.5", marca));
      Escribe_area(*d, "0,5");  // either mark is typed as the locale's
      // Column 1 of row 4 picks grade 4, and ventilation index 1 is written to the block as '1'.
      Clic(d->StringGrid2, 1, 4);
      d->ComboBox2->setCurrentIndex(1);
      emit d->ComboBox2->activated(1);
      QTest::keyClicks(d->Edit2, "a");
      QTest::keyClicks(d->Edit7, "c1");
      QTest::keyClicks(d->Edit8, "e8");
      QTest::mouseClick(d->Button1, Qt::LeftButton);
    });
    // Button1 closes the dialog with mrOk, which is when the block is written.
    ASSERT_EQ(d->ShowModal(), mrOk);
    // Madera 4000 x 11 + Papel 4000 x 1.5 = 50000 kcal / 4400 / 0.5 m2.
    const QStringList esperado = {"#------------------------------",
                                  "<sector>2",
                                  "<clase de fuego>A",
                                  "<grado de riesgo>4",
                                  "<materia>",
                                  "Madera|11",
                                  Con_marca("Papel|1.5", marca),
                                  "<materia />",
                                  Con_marca("<carga de fuego>22.73", marca),
                                  "<potencial extintor a>1 A",
                                  "<potencial extintor b>",
                                  "<resistencia al fuego>F 60",
                                  "<tipo de ventilacion>1",
                                  "<condiciones_especificas>C1~E8"};
    // Weights are written as typed, each with the mark in use, and the empty B potential keeps its
    // tag with no value.
    EXPECT_EQ(bloque.Strings, esperado) << "separator " << marca.toLatin1();
  }
}

TEST_F(Dialogo_de_sector, ReopeningFromTheBlockRestoresTheSameState) {
  bloque.Strings = {"#------------------------------", "<sector>2", "<clase de fuego>B", "<grado de riesgo>2",
                    "<materia>", "Aceite mineral|2200", "<materia />", "<carga de fuego>50.00",
                    "<potencial extintor a>", "<potencial extintor b>10 B", "<resistencia al fuego>NP",
                    "<tipo de ventilacion>1", "<condiciones_especificas>C1 C8 ~ E7 "};
  // A copy to compare after OK: reopening and confirming without changes must give back the same
  // lines, spaces around the tilde included.
  const QStringList antes = bloque.Strings;
  auto d = Abre(100);
  Respondedor::Al_mostrar([&](TForm&) {
    EXPECT_EQ(d->Edit2->Text(), "B");
    EXPECT_EQ(d->Edit3->Text(), "2");
    EXPECT_EQ(d->StringGrid2->Row(), 2);
    EXPECT_EQ(d->StringGrid1->Cells(0, 1), "Aceite mineral");
    EXPECT_EQ(d->StringGrid1->Cells(1, 1), "2200");
    // The stored load and the empty A potential show as the block has them.
    EXPECT_EQ(Resultados(*d), QStringList({"50.00", "", "10 B", "NP"}));
    EXPECT_EQ(d->ComboBox2->ItemIndex(), 1);
    // The conditions split at the tilde with their spaces kept, so writing them back joined by the
    // tilde rebuilds the stored line.
    EXPECT_EQ(d->Edit7->Text(), "C1 C8 ");
    EXPECT_EQ(d->Edit8->Text(), " E7 ");
    QTest::mouseClick(d->Button1, Qt::LeftButton);
  });
  Separador_de_prueba punto('.');
  ASSERT_EQ(d->ShowModal(), mrOk);
  EXPECT_EQ(bloque.Strings, antes);
}

// A study from another machine: its stored load stays on show, but the
// dialog says at once which materials this machine's list lacks, and again
// after every calculation until none is left.
TEST_F(Dialogo_de_sector, MaterialsTheListDoesNotKnowAreNamed) {
  bloque.Strings = {"#------------------------------", "<sector>2", "<clase de fuego>A", "<grado de riesgo>3",
                    "<materia>", "Madera|100", "Aserrín|300", "Cartón prensado|50", "<materia />",
                    "<carga de fuego>12.00"};
  auto d = Abre(10);
  Respondedor::Al_mostrar([&](TForm&) {
    // The stored 12.00 stays although Madera's 100 kg alone would give 4000 × 100 / 4400 / 10 m2 =
    // 9.09, and the two unknown names are listed in block order.
    EXPECT_EQ(d->Edit1->Text(), "12.00");
    EXPECT_EQ(d->Aviso_de_materias->text(), QString::fromUtf8("No figuran en la lista de materias y no suman a "
                                                                 "la carga de fuego: Aserrín, Cartón prensado."));
    // Choosing a known material over row 2 drops Aserrín from the notice; row 3 then leaves none.
    Elige_materia(*d, 2, "Papel");
    EXPECT_EQ(d->Aviso_de_materias->text(), QString::fromUtf8("No figuran en la lista de materias y no suman a "
                                                                 "la carga de fuego: Cartón prensado."));
    Elige_materia(*d, 3, "Madera");
    EXPECT_EQ(d->Aviso_de_materias->text(), "");
    d->SetModalResult(mrCancel);
  });
  Separador_de_prueba punto('.');
  d->ShowModal();
}

// However many there are, the notice says how many it could not name; its
// tip names them all.
TEST_F(Dialogo_de_sector, ManyUnknownMaterialsAreCountedWhereTheirNamesDoNotFit) {
  bloque.Strings = {"#------------------------------", "<sector>2", "<clase de fuego>A", "<grado de riesgo>3",
                    "<materia>"};
  QStringList nombres;
  for (int i = 1; i <= 14; ++i) nombres << QString::fromUtf8("Materia desconocida número %1").arg(i);
  for (const QString& nombre : nombres) bloque.Strings << nombre + "|10";
  bloque.Strings << "<materia />";
  auto d = Abre(10);
  Respondedor::Al_mostrar([&](TForm&) {
    const QString aviso = d->Aviso_de_materias->text();
    const QRegularExpression forma(QString::fromUtf8(
        "^No figuran en la lista de materias y no suman a la carga de fuego: (.+) y (\\d+) más\\.$"));
    // The notice names a leading run of the list and counts the rest, so the names shown plus the
    // count must make 14.
    const QRegularExpressionMatch partes = forma.match(aviso);
    ASSERT_TRUE(partes.hasMatch()) << aviso.toStdString();
    const QStringList nombrados = partes.captured(1).split(", ");
    EXPECT_EQ(nombrados, nombres.mid(0, nombrados.size()));
    EXPECT_EQ(nombrados.size() + partes.captured(2).toInt(), 14);
    // No text of the dialog, the notice included, may be reported as not fitting.
    EXPECT_EQ(Textos_que_no_caben(d.get()), QStringList());
    EXPECT_EQ(d->Aviso_de_materias->toolTip(),
              QString::fromUtf8("No figuran en la lista de materias y no suman a la carga de fuego: %1.")
                  .arg(nombres.join(", ")));
    d->SetModalResult(mrCancel);
  });
  d->ShowModal();
}

TEST_F(Dialogo_de_sector, CancelLeavesTheBlockUntouched) {
  bloque.Strings = {"#------------------------------", "<sector>2", "<clase de fuego>A"};
  auto d = Abre(10);
  Respondedor::Al_mostrar([&](TForm&) {
    Elige_materia(*d, 1, "Madera");
    Escribe_peso(*d, 1, "500");
    QTest::keyClick(d->Edit2, Qt::Key_Escape);
  });
  EXPECT_EQ(d->ShowModal(), mrCancel);
  EXPECT_EQ(bloque.Strings, QStringList({"#------------------------------", "<sector>2", "<clase de fuego>A"}));
  EXPECT_TRUE(Respondedor::Cajas().isEmpty()) << "a short block is read without an error box";
}

TEST_F(Dialogo_de_sector, EscCancelsTheDialogWhereverTheFocusIs) {
  const struct {
    const char* donde;
    std::function<QWidget*(TFCalcular&)> enfoca;
  } casos[] = {
      {"the area", [](TFCalcular& d) { return d.EditArea; }},
      {"the fire class", [](TFCalcular& d) { return d.Edit2; }},
      {"the risk table", [](TFCalcular& d) { return d.StringGrid2; }},
      {"a material's name", [](TFCalcular& d) {
         // Clicking the weight column and then moving to column 0 puts the grid on a name cell
         // without opening the picker, which a click there would do.
         Clic(d.StringGrid1, 1, 1);
         Ve_a_la_columna(d.StringGrid1, 0);
         return d.StringGrid1;
       }},
      {"the weight column", [](TFCalcular& d) {
         Clic(d.StringGrid1, 1, 1);
         return d.StringGrid1;
       }},
      {"a weight being typed", [](TFCalcular& d) -> QWidget* {
         Escribe_peso(d, 1, "5");
         return d.StringGrid1->viewport()->findChild<QLineEdit*>();
       }},
  };
  for (const auto& caso : casos) {
    auto d = Abre(10);
    Respondedor::Al_mostrar([&](TForm& f) {
      QWidget* control = caso.enfoca(*d);
      control->setFocus();
      QTest::keyClick(control, Qt::Key_Escape);
      EXPECT_EQ(f.ModalResult(), mrCancel) << caso.donde;
    });
    d->ShowModal();
    EXPECT_EQ(Respondedor::Pitidos(), 0) << caso.donde;
  }
}

TEST_F(Dialogo_de_sector, TabAndShiftTabLeaveTheGrids) {
  auto d = Abre(10);
  Respondedor::Al_mostrar([&](TForm& f) {
    // Sends Tab or Shift+Tab to a control and returns where the focus landed.
    const auto tras = [&](QWidget* control, bool atras) {
      control->setFocus();
      QTest::keyClick(control, atras ? Qt::Key_Backtab : Qt::Key_Tab, atras ? Qt::ShiftModifier : Qt::NoModifier);
      return f.focusWidget();
    };
    // Tab leaves a grid at once instead of moving between its cells; these four pairs fix the tab
    // order around both grids.
    EXPECT_EQ(tras(d->StringGrid1, false), d->ComboBox2);
    EXPECT_EQ(tras(d->StringGrid1, true), d->Edit3);
    EXPECT_EQ(tras(d->StringGrid2, false), d->Edit3);
    EXPECT_EQ(tras(d->StringGrid2, true), d->EditArea);
    // From a weight being typed: the weight stays and the focus moves on.
    Escribe_peso(*d, 1, "25");
    EXPECT_EQ(tras(d->StringGrid1->viewport()->findChild<QLineEdit*>(), false), d->ComboBox2);
    EXPECT_EQ(d->StringGrid1->Cells(1, 1), "25");
    // Tab commits the weight and closes the editor, so the grid is no longer in editor mode.
    EXPECT_FALSE(d->StringGrid1->EditorMode());
    f.SetModalResult(mrCancel);
  });
  d->ShowModal();
}

TEST_F(Dialogo_de_sector, RiskCodesShowCanonicallyAndAlwaysRecompute) {
  Separador_de_prueba punto('.');
  auto d = Abre(100);
  Respondedor::Al_mostrar([&](TForm& f) {
    Elige_materia(*d, 1, "Madera");
    // 4000 × 1100 / 4400 / 100 m2 gives the load of 10.00 that every step below keeps.
    Escribe_peso(*d, 1, "1100");  // 10 kg/m2
    d->Edit3->SelectAll();
    QTest::keyClicks(d->Edit3, "9");
    // A 9 typed as the grade shows as NP and selects row 8.
    EXPECT_EQ(d->Edit3->Text(), "NP");
    EXPECT_EQ(d->StringGrid2->Row(), 8);
    EXPECT_EQ(Resultados(*d), QStringList({"10.00", "", "", ""})) << "NP has no table entries";
    // A leading zero or space is dropped, so '03' shows as 3 and ' 5' as 5, each recomputing the
    // table values.
    d->Edit3->SetText("03");
    EXPECT_EQ(d->Edit3->Text(), "3");
    EXPECT_EQ(d->StringGrid2->Row(), 3);
    EXPECT_EQ(Resultados(*d), QStringList({"10.00", "1 A", "4 B", "F 30"}));
    d->Edit3->SetText(" 5");
    EXPECT_EQ(d->Edit3->Text(), "5");
    EXPECT_EQ(Resultados(*d), QStringList({"10.00", "1 A", "", ""}));
    Clic(d->StringGrid2, 0, 0);
    EXPECT_EQ(d->Edit3->Text(), "5") << "the header row is no risk";
    f.SetModalResult(mrCancel);
  });
  d->ShowModal();
}

TEST_F(Dialogo_de_sector, KeyFiltersJudgeTheTextAsItWouldBe) {
  Separador_de_prueba coma(',');
  auto d = Abre(50);
  Respondedor::Al_mostrar([&](TForm& f) {
    Elige_materia(*d, 1, "Madera");
    // With ',' as the mark, '-' and 'x' are refused and '.' is typed as ','.
    Escribe_peso(*d, 1, "-1x.5");
    EXPECT_EQ(d->StringGrid1->Cells(1, 1), "1,5") << "no sign, no letters";
    Escribe_peso(*d, 2, "12345678901");
    // The eleventh digit is refused, so the weight keeps the 10 characters the block reads back.
    EXPECT_EQ(d->StringGrid1->Cells(1, 2), "1234567890") << "a weight fits the stored width";

    Escribe_area(*d, "15");
    d->EditArea->setCursorPosition(1);
    // 'e' is taken as a capital exponent mark, so '1E5' is allowed in the area.
    QTest::keyClicks(d->EditArea, "e");
    EXPECT_EQ(d->EditArea->Text(), "1E5");
    d->EditArea->SelectAll();
    QTest::keyClicks(d->EditArea, "7");
    EXPECT_EQ(d->EditArea->Text(), "7") << "a selection is replaced by the key";
    QTest::keyClicks(d->EditArea, "a +");
    EXPECT_EQ(d->EditArea->Text(), "7");
    d->EditArea->SelectAll();
    QTest::keyClick(d->EditArea, Qt::Key_Backspace);
    // Deleting the whole area leaves '0', and with a zero area every result is blank.
    EXPECT_EQ(d->EditArea->Text(), "0");
    EXPECT_EQ(d->Superficie_de_sector, 0);
    EXPECT_EQ(Resultados(*d), QStringList({"", "", "", ""}));

    QTest::keyClicks(d->Edit7, "C1~C2");
    // '~' separates the two code lists in the block's line, so the edit never takes one.
    EXPECT_EQ(d->Edit7->Text(), "C1C2") << "the block's separator cannot be typed";
    f.SetModalResult(mrCancel);
  });
  d->ShowModal();
}

// Pasted, dropped or composed text follows the same rules as the keys: a
// text that breaks one is refused whole, never half taken.
TEST_F(Dialogo_de_sector, TheKeyRulesHoldForTextHoweverItEnters) {
  Separador_de_prueba coma(',');
  const auto peso = [](TFCalcular& d) -> QWidget* {
    Escribe_peso(d, 1, "7");
    auto editor = d.StringGrid1->viewport()->findChild<QLineEdit*>();
    editor->selectAll();
    return editor;
  };
  const auto vacio = [](TEdit* edit) {
    edit->SetText({});
    return edit;
  };
  const struct {
    const char* que;
    std::function<QWidget*(TFCalcular&)> control;
    const char* texto;
    std::function<QString(TFCalcular&)> resultado;
    const char* esperado;
    // A drop puts the text where it falls, before the selection; and the
    // area's filter drops Ctrl+V itself, as it drops every key but its own.
    const char* si_se_suelta = nullptr;
    bool toma_ctrl_v = true;
  } casos[] = {
      {"fire class, cut and in capitals", [&](TFCalcular& d) { return vacio(d.Edit2); }, "abcdefghijklmno",
       [](TFCalcular& d) { return d.Edit2->Text(); }, "ABCDEFGHIJ"},
      {"codes with the block's separator", [&](TFCalcular& d) { return vacio(d.Edit7); }, "C1~C2",
       [](TFCalcular& d) { return d.Edit7->Text(); }, ""},
      {"codes", [&](TFCalcular& d) { return vacio(d.Edit8); }, "e8 e11", [](TFCalcular& d) { return d.Edit8->Text(); },
       "E8 E11"},
      {"codes wider than both may be",
       [&](TFCalcular& d) {
         // With 30 characters already in the extinction edit, the 11 pasted into construction plus
         // the tilde would pass the 40 the block reads back, so the paste is refused.
         d.Edit8->SetText(QString(30, 'E'));
         return vacio(d.Edit7);
       },
       "C1 C2 C3 C4", [](TFCalcular& d) { return d.Edit7->Text(); }, ""},
      {"an area", [](TFCalcular& d) { d.EditArea->SelectAll(); return d.EditArea; }, "12.5",
       [](TFCalcular& d) { return d.EditArea->Text(); }, "12,5", "12,510", false},
      {"an area with thousands", [](TFCalcular& d) { d.EditArea->SelectAll(); return d.EditArea; }, "1.500,25",
       [](TFCalcular& d) { return d.EditArea->Text(); }, "10"},
      {"a weight", peso, "2.5", [](TFCalcular& d) { return d.StringGrid1->Cells(1, 1); }, "2,5", "2,57"},
      {"a weight from a spreadsheet cell", peso, "301\r\n", [](TFCalcular& d) { return d.StringGrid1->Cells(1, 1); },
       "301", "3017"},
      {"an area from a spreadsheet cell", [](TFCalcular& d) { d.EditArea->SelectAll(); return d.EditArea; }, "12.5\n",
       [](TFCalcular& d) { return d.EditArea->Text(); }, "12,5", "12,510", false},
      {"a negative weight", peso, "-5", [](TFCalcular& d) { return d.StringGrid1->Cells(1, 1); }, "7"},
      {"a weight with letters", peso, "4OOO", [](TFCalcular& d) { return d.StringGrid1->Cells(1, 1); }, "7"},
      {"a weight too wide to be stored", peso, "12345678901",
       [](TFCalcular& d) { return d.StringGrid1->Cells(1, 1); }, "7"},
  };
  // Each case runs for every entry path in Vias_de_entrada, each on a fresh dialog.
  for (Via_de_entrada via : Vias_de_entrada)
    for (const auto& caso : casos) {
      auto d = Abre(10);
      Respondedor::Al_mostrar([&](TForm& f) {
        QWidget* control = caso.control(*d);
        // The value before entry is what a refused text, or an area's ignored Ctrl+V, must leave.
        const QString antes = caso.resultado(*d);
        // A spreadsheet cell's trailing line break is dropped, so '301\r\n' enters as '301'; a
        // thousands mark, a sign, a letter or an eleventh digit refuses the whole text, leaving
        // '7' or '10'.
        Entra_texto(control, caso.texto, via);
        // For example, dropping '2.5' on the selected weight '7' puts '2,5' before it, giving
        // '2,57', while a paste replaces it with '2,5'.
        const QString esperado = via == Via_de_entrada::Soltado && caso.si_se_suelta ? caso.si_se_suelta
                                 : via == Via_de_entrada::Ctrl_V && !caso.toma_ctrl_v ? antes
                                                                                      : caso.esperado;
        EXPECT_EQ(caso.resultado(*d), esperado) << Nombre_de(via) << ": " << caso.que;
        f.SetModalResult(mrCancel);
      });
      d->ShowModal();
    }
}

TEST_F(Dialogo_de_sector, ThePickerWritesIntoTheCellItWasOpenedOn) {
  auto d = Abre(50);
  Respondedor::Al_mostrar([&](TForm& f) {
    Elige_materia(*d, 1, "Madera");
    // A right click opens the picker too, and the choice lands in row 3, where it was opened, not
    // in row 1 picked before.
    Elige_materia(*d, 3, "Papel", Qt::RightButton);
    EXPECT_EQ(d->StringGrid1->Cells(0, 1), "Madera");
    EXPECT_EQ(d->StringGrid1->Cells(0, 3), "Papel");
    // Opened and left without a choice: the cell keeps its material.
    Clic(d->StringGrid1, 0, 1);
    d->StringGrid1->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(d->StringGrid1->Cells(0, 1), "Madera");
    EXPECT_FALSE(d->ComboBox1->isVisible());
    f.SetModalResult(mrCancel);
  });
  d->ShowModal();
}

TEST_F(Dialogo_de_sector, ABlockWithMoreMaterialsThanRowsGrowsTheGrid) {
  bloque.Strings = {"#------------------------------", "<sector>2", "<clase de fuego>A", "<grado de riesgo>3",
                    "<materia>"};
  // 200 rows, more than the grid's 129 at start, so reading the block has to add rows.
  for (int i = 1; i <= 200; ++i) bloque.Add(QString("Madera|%1").arg(i));
  bloque.Add("<materia />");
  auto d = Abre(1000);
  Respondedor::Al_mostrar([&](TForm&) {
    EXPECT_GE(d->StringGrid1->RowCount(), 201);
    EXPECT_EQ(d->StringGrid1->Cells(1, 200), "200");
    QTest::mouseClick(d->Button1, Qt::LeftButton);
  });
  ASSERT_EQ(d->ShowModal(), mrOk);
  EXPECT_EQ(bloque.Strings.count("Madera|200"), 1);
  // 4000 x (1 + ... + 200) / 4400 / 1000 m2 = 18.27: band 2.
  EXPECT_TRUE(bloque.Strings.contains("<carga de fuego>18.27") || bloque.Strings.contains("<carga de fuego>18,27"));
}

TEST_F(Dialogo_de_sector, TheConditionsChooserFillsBothCodeEdits) {
  auto d = Abre(50);
  Respondedor::Al_mostrar([&](TForm& f) {
    // A second callback, registered from inside the first, runs when SpeedButton1 opens the
    // conditions dialog over this one.
    Respondedor::Al_mostrar([](TForm& c) {
      auto& condiciones = dynamic_cast<TFCondiciones&>(c);
      QTest::mouseClick(condiciones.Panel[4], Qt::LeftButton);  // Actividades administrativas
      Tilda(condiciones.CheckListBox1, 0);
      Tilda(condiciones.CheckListBox2, 1);
      QTest::mouseClick(condiciones.Button1, Qt::LeftButton);
    });
    d->SpeedButton1->Click();
    // The chooser writes the construction codes with a trailing space and the extinction codes
    // padded on both sides.
    EXPECT_EQ(d->Edit7->Text(), "C1 ");
    EXPECT_EQ(d->Edit8->Text(), " E11 ");
    f.SetModalResult(mrCancel);
  });
  d->ShowModal();
}

TEST_F(Dialogo_de_sector, TheHelpButtonOpensTheHelpFileBesideTheProgram) {
  // Lector_falso records the files the dialog asks to open.
  Lector_falso lector(carpeta.Ruta());
  auto d = Abre(10);
  d->SpeedButton2->Click();
  EXPECT_EQ(lector.Abiertos(), QStringList({Carpeta_del_programa() + "/Ayuda de Pirandel.pdf"}));
}

}  // namespace
