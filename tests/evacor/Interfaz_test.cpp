/*
 * Evacor's main window is driven as a user would drive it: its start state, text fitting, menus by
 * page, sectors and their parameters, damaged blocks, mouse, and keys. Every test opens the window
 * with Abre and answers its dialogs and boxes through Respondedor callbacks set before the action
 * that shows them. After each change the test checks three views together: the grid's rows,
 * Bloques_de_sector keyed by sector number, and Resumenes_de_sector indexed from zero.
 */
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTabBar>
#include <QTest>

#include "Acerca_de_evacor.h"
#include "Archivo_me.h"
#include "datos/Basededatos.h"
#include "Entrada_de_prueba.h"
#include "textos/Textos.h"
#include "Teclado_de_prueba.h"
#include "Textos_que_no_caben.h"
#include "dialogos/UAgregarSector.h"
#include "dialogos/UEntidades.h"
#include "UParametros.h"
#include "Ventana_de_prueba.h"
#include "base/Carpetas.h"
#include "base/Excepciones.h"

namespace {

// This one line is used as a whole block that holds nothing else.
const QString separador = "#------------------------------";

TEST_F(Ventana_de_evacor, StartsWithTheGridHeadingsAndCreatesTheSharedDatabase) {
  auto v = Abre();
  EXPECT_EQ(v->Caption(), "Evacor - Velmora - Verificación de Medios de Escape");
  // The grid has two pairs of columns for exits and minimum width: the first pair under
  // "Requeridos", the second under "Actuales".
  EXPECT_EQ(Fila(*v, 0), QStringList({"N°", "Sector", "Medios de escape", "Ancho mínimo [m]", "Medios de escape",
                                      "Ancho mínimo [m]"}));
  // Ten rows hold the heading and nine sectors; the test further down grows the grid when a tenth
  // is added.
  EXPECT_EQ(v->StringGrid1->RowCount(), 10);
  QStringList rotulos;
  for (TLabel* rotulo : {v->Label1, v->Label8, v->Label2, v->Label3, v->Label4, v->Label5, v->Label6, v->Label7})
    rotulos << rotulo->text();
  EXPECT_EQ(rotulos, QStringList({"Empresa", "Identificación Tributaria", "Dirección", "Localidad",
                                  "Fecha de relevamiento", "Fecha de Confección", "Confeccionado por",
                                  "Firmado por"}));
  EXPECT_EQ(v->PageControl1->ActivePageIndex(), 0);
  EXPECT_EQ(v->Panel3->text(), "Requeridos");
  EXPECT_EQ(v->Panel4->text(), "Actuales");
  EXPECT_TRUE(v->Proyecto_guardado);
  EXPECT_TRUE(v->Hay_base_de_datos);
  EXPECT_TRUE(Existe_archivo(Ruta_base_de_datos()));
  EXPECT_TRUE(v->Directoriodeempresas1->isVisible());
  EXPECT_TRUE(v->BBDEmpresas->isVisible());
  // A window of its own that can be minimised, not resized.
  EXPECT_EQ(v->windowType(), Qt::Window);
  EXPECT_TRUE(v->windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(v->windowFlags() & Qt::WindowMaximizeButtonHint);
  v->Close();
  EXPECT_FALSE(v->isVisible());
}

// The forms' Windows typefaces are mapped to faces that fit the widths the
// windows were drawn with: no heading or label shows cut.
TEST_F(Ventana_de_evacor, HeadingsAndLabelsFitTheirPlaces) {
  auto v = Abre();
  for (int pagina = 0; pagina < 3; ++pagina) {
    v->PageControl1->SetActivePageIndex(pagina);
    EXPECT_EQ(Textos_que_no_caben(v.get()), QStringList()) << "page " << pagina;
  }
  // The dialogs are only built, not shown, and the helper waits until their texts fit.
  TFormParametros parametros(v.get());
  TFAgregar agregar(v.get());
  TAboutBox acerca(v.get(), Acerca_de_evacor());
  Espera_que_quepan({&parametros, &agregar, &acerca});
  v->Close();
}

TEST_F(Ventana_de_evacor, TheMenusSectorItemsFollowThePageTheUserChooses) {
  auto v = Abre();
  // The first four items are disabled and the last four enabled at the start. On page 1 all eight
  // are enabled, and on any other page the first state returns.
  const auto habilitados = [&] {
    QList<bool> estado;
    for (TMenuItem* item : {v->Aadirunsector1, v->Editarelsector1, v->Editarparmetros1, v->Eliminarelsector1,
                            v->Aadirunnuevosector1, v->Editarelsector2, v->Editarparmetros2, v->Eliminarelsector2})
      estado << item->isEnabled();
    return estado;
  };
  const QList<bool> menu_apagado = {false, false, false, false, true, true, true, true};
  EXPECT_EQ(habilitados(), menu_apagado);
  // Each case changes the page a different way, and Como names the way in any failure.
  for (const Cambio_de_pagina& caso : Cambios_de_pagina(v->PageControl1)) {
    caso.Cambia();
    EXPECT_EQ(v->PageControl1->ActivePageIndex(), caso.Pagina) << caso.Como;
    EXPECT_EQ(habilitados(), caso.Pagina == 1 ? QList<bool>(8, true) : menu_apagado) << caso.Como;
  }
  v->Close();
}

TEST_F(Ventana_de_evacor, SectorsAreAddedRenamedAndDeletedWithTheirBlocksAndSummaries) {
  auto v = Abre();
  for (const char* nombre : {"Salón", "Depósito", "Oficinas", "Garaje"}) Agrega_sector(*v, QString::fromUtf8(nombre));
  EXPECT_EQ(Fila(*v, 4), QStringList({"4", "Garaje", "", "", "", ""}));
  EXPECT_FALSE(v->Proyecto_guardado);
  // Summaries follow every name added, at once.
  ASSERT_EQ(v->Resumenes_de_sector.size(), 4u);
  EXPECT_EQ(v->Resumenes_de_sector.at(3).Denominacion, "Garaje");

  // Sector 3 has no block: the one that moves into its place keeps none.
  v->Bloques_de_sector[1].Strings = Bloque(1, "10");
  v->Bloques_de_sector[2].Strings = Bloque(2, "20");
  v->Bloques_de_sector[4].Strings = Bloque(4, "40");
  // Row 4 gets "2" to "5" in its value columns, so the row can be seen moving up whole.
  for (int columna = 2; columna < 6; ++columna) v->StringGrid1->SetCells(columna, 4, QString::number(columna));

  // Row 2 on the name column makes the command a rename of "Depósito".
  v->StringGrid1->SetRow(2);
  Ve_a_la_columna(v->StringGrid1, 1);
  Respondedor::Al_mostrar([](TForm& f) {
    auto& dialogo = dynamic_cast<TFAgregar&>(f);
    EXPECT_EQ(dialogo.Caption(), "Editar el sector");
    EXPECT_EQ(dialogo.Edit1->Text(), "2");
    EXPECT_EQ(dialogo.Edit2->Text(), QString::fromUtf8("Depósito"));
    dialogo.Edit2->SetText(QString::fromUtf8("Depósito de mercadería"));
    dialogo.Button1->Click();
  });
  v->Editarelsector1Click(nullptr);
  EXPECT_EQ(v->StringGrid1->Cells(1, 2), QString::fromUtf8("Depósito de mercadería"));
  EXPECT_EQ(v->Resumenes_de_sector.at(1).Denominacion, QString::fromUtf8("Depósito de mercadería"));
  EXPECT_EQ(v->Bloques_de_sector.at(2).Strings, Bloque(2, "20")) << "a new name leaves the block";

  // Delete on the grid.
  v->PageControl1->SetActivePageIndex(1);
  Enfoca(*v, v->StringGrid1);
  Respondedor::Responde_mensaje(IDOK);
  // IDOK is queued before the key, so the question is answered and sector 2 is deleted.
  QTest::keyClick(v->StringGrid1, Qt::Key_Delete);
  ASSERT_EQ(Respondedor::Cajas().size(), 1);
  EXPECT_EQ(Respondedor::Cajas()[0].Titulo, "Eliminar");
  EXPECT_EQ(Respondedor::Cajas()[0].Tipo, unsigned(MB_OKCANCEL));
  EXPECT_EQ(Respondedor::Cajas()[0].Texto,
            QString::fromUtf8("Esta acción eliminará el sector 2 \"Depósito de mercadería\".\n¿Desea continuar?"));
  // Rows 3 and 4 move up one place and take numbers 2 and 3, and the old last row is left blank.
  EXPECT_EQ(Fila(*v, 2), QStringList({"2", "Oficinas", "", "", "", ""}));
  EXPECT_EQ(Fila(*v, 3), QStringList({"3", "Garaje", "2", "3", "4", "5"}));
  EXPECT_EQ(Fila(*v, 4), QStringList({"", "", "", "", "", ""}));
  // The blocks shift with the rows. Sector 3 had none, so key 2 is now empty. Block 4 becomes key
  // 3, with its sector line rewritten to "<sector>3".
  EXPECT_EQ(v->Bloques_de_sector.count(2), 0u);
  QStringList renumerado = Bloque(4, "40");
  renumerado[1] = "<sector>3";
  EXPECT_EQ(v->Bloques_de_sector.at(3).Strings, renumerado);
  EXPECT_EQ(v->Bloques_de_sector.count(4), 0u);
  ASSERT_EQ(v->Resumenes_de_sector.size(), 3u);
  EXPECT_EQ(v->Resumenes_de_sector.at(2).Denominacion, "Garaje");
  // "40" is the count from Bloque(4, "40"), now summarised in third place.
  EXPECT_EQ(v->Resumenes_de_sector.at(2).Personas_a_evacuar, "40");

  // Without the grid's focus, or answered with Cancel, nothing is deleted.
  v->Memo1->setFocus();
  // Ctrl+Delete inside Memo1 and the menu command without the grid's focus raise no box. With
  // focus but Cancel, the one extra box is the question itself, which makes two in all.
  QTest::keyClick(v->Memo1, Qt::Key_Delete, Qt::ControlModifier);
  v->Eliminarelsector1Click(nullptr);
  v->StringGrid1->setFocus();
  Respondedor::Responde_mensaje(IDCANCEL);
  v->Eliminarelsector1Click(nullptr);
  EXPECT_EQ(v->StringGrid1->Cells(1, 2), "Oficinas");
  EXPECT_EQ(Respondedor::Cajas().size(), 2);
  Cierra(*v);
}

TEST_F(Ventana_de_evacor, ANewSectorTakesTheFirstFreeRowAndGrowsTheGridWhenNoneIsLeft) {
  auto v = Abre();
  // Nine sectors fill rows 1 to 9 of the ten. The tenth grows the grid to 11 rows and takes number
  // 10.
  for (int numero = 1; numero <= 9; ++numero) Agrega_sector(*v, "Sector " + QString::number(numero));
  EXPECT_EQ(v->StringGrid1->RowCount(), 10);
  Agrega_sector(*v, "Once");
  EXPECT_EQ(v->StringGrid1->RowCount(), 11);
  EXPECT_EQ(Fila(*v, 10), QStringList({"10", "Once", "", "", "", ""}));

  // Clearing row 2's number and name frees it, so the next sector goes there with number 2 instead
  // of at the end.
  v->StringGrid1->SetCells(0, 2, "");
  v->StringGrid1->SetCells(1, 2, "");
  Agrega_sector(*v, "Hueco");
  EXPECT_EQ(Fila(*v, 2), QStringList({"2", "Hueco", "", "", "", ""}));

  // Cancelled, or accepted without a name: nothing changes.
  v->Proyecto_guardado = true;
  // Neither the cancelled dialog nor the one accepted with an empty name adds a row or marks the
  // study unsaved.
  Respondedor::Al_mostrar([](TForm& f) { f.SetModalResult(mrCancel); });
  v->BotonAgregarSectorClick(nullptr);
  Agrega_sector(*v, "");
  EXPECT_EQ(v->StringGrid1->RowCount(), 11);
  EXPECT_TRUE(v->Proyecto_guardado);

  // Renaming an empty cell of a used row adds a sector instead.
  v->StringGrid1->SetRow(3);
  Ve_a_la_columna(v->StringGrid1, 4);
  QString titulo;
  Respondedor::Al_mostrar([&](TForm& f) {
    titulo = f.Caption();
    f.SetModalResult(mrCancel);
  });
  v->Editarelsector1Click(nullptr);
  EXPECT_EQ(titulo, "Agregar nuevo sector");
  Cierra(*v);
}

// The dialog reads and writes the sector's block; the row takes the
// required and actual values.
TEST_F(Ventana_de_evacor, TheParametersDialogWritesTheRowTheBlockAndTheSummaries) {
  // coma makes the test write and read its values with a comma, as in "1,80".
  Separador_de_prueba coma(',');
  auto v = Abre();
  Agrega_sector(*v, QString::fromUtf8("Salón"));
  Agrega_sector(*v, QString::fromUtf8("Depósito"));
  v->StringGrid1->SetRow(1);
  v->Proyecto_guardado = true;
  Respondedor::Al_mostrar([](TForm& f) {
    auto& d = dynamic_cast<TFormParametros&>(f);
    EXPECT_EQ(d.Panel1->text(), QString::fromUtf8("Sector 1: \"Salón\""));
    EXPECT_EQ(d.Id_de_sector, "1");
    d.Edit1->SetText("600");
    d.Edit2->SetText("450");
    d.ComboBox1->setCurrentIndex(2);  // 3 m² a person
    emit d.ComboBox1->activated(2);
    d.Edit7->SetText("2");
    d.Edit8->SetText("1,80");
    QTest::mouseClick(d.Button1, Qt::LeftButton);
  });
  v->BotonParametrosClick(nullptr);
  // A total of 600 m² and a usable 450 m² at 3 m² a person give 450 / 3 = 150 people. That
  // requires 1 exit of 1,10 m, and the row also shows the actual 2 exits of 1,80 m.
  EXPECT_EQ(Fila(*v, 1), QStringList({"1", "Salón", "1", "1,10", "2", "1,80"}));
  EXPECT_FALSE(v->Proyecto_guardado);
  const QStringList bloque = v->Bloques_de_sector.at(1).Strings;
  ASSERT_EQ(bloque.size(), 11);
  EXPECT_EQ(bloque[1], "<sector>1");
  EXPECT_EQ(bloque[7], "<personas a evacuar>150");
  const ResumenSector resumen = v->Resumenes_de_sector.at(0);
  // The summary keeps the total of 600, while the 450 reappears as "450,00" when the dialog opens
  // again.
  EXPECT_EQ(resumen.Superficie_total, "600,00");
  EXPECT_EQ(resumen.Personas_a_evacuar, "150");
  EXPECT_EQ(resumen.Unidades_de_escape, "2");
  EXPECT_EQ(resumen.Ancho_minimo_actual, "1,80");

  // Opened again, the dialog shows the block; cancelled, nothing changes.
  v->Proyecto_guardado = true;
  Respondedor::Al_mostrar([](TForm& f) {
    auto& d = dynamic_cast<TFormParametros&>(f);
    EXPECT_EQ(d.Edit2->Text(), "450,00");
    EXPECT_EQ(d.Edit3->Text(), "150");
    d.Edit8->SetText("9");
    // Button2 cancels, so the "9" typed into Edit8 reaches neither the row nor the block.
    d.Button2->Click();
  });
  v->BotonParametrosClick(nullptr);
  EXPECT_EQ(Fila(*v, 1), QStringList({"1", "Salón", "1", "1,10", "2", "1,80"}));
  EXPECT_EQ(v->Bloques_de_sector.at(1).Strings, bloque);
  EXPECT_TRUE(v->Proyecto_guardado);

  // A sector whose dialog is cancelled the first time keeps an empty block,
  // which counts as none everywhere.
  v->StringGrid1->SetRow(2);
  Respondedor::Al_mostrar([](TForm& f) { f.SetModalResult(mrCancel); });
  v->BotonParametrosClick(nullptr);
  // Cancelling on first open still creates the key, but with an empty block.
  EXPECT_EQ(v->Bloques_de_sector.at(2).Count(), 0);
  EXPECT_EQ(Fila(*v, 2), QStringList({"2", "Depósito", "", "", "", ""}));
  EXPECT_TRUE(v->Proyecto_guardado);
  v->Actualiza_resumenes();
  // The empty block is summarised as zero area.
  EXPECT_EQ(v->Resumenes_de_sector.at(1).Superficie_total, "0,00");
  Respondedor::Al_mostrar([](TForm& f) {
    auto& d = dynamic_cast<TFormParametros&>(f);
    EXPECT_EQ(d.Edit1->Text(), "");
    f.SetModalResult(mrCancel);
  });
  v->BotonParametrosClick(nullptr);

  // An empty row opens nothing.
  v->StringGrid1->SetRow(5);
  // Row 5 has no sector, and no responder is set, because nothing should show.
  v->BotonParametrosClick(nullptr);
  Cierra(*v);
}

// Blocks a file cut short or another hand left: the dialog, the summaries
// and the deletion take them as no block, and nothing is reported.
TEST_F(Ventana_de_evacor, AShortBlockNeverStopsACommand) {
  auto v = Abre();
  for (const char* nombre : {"Uno", "Dos", "Tres"}) Agrega_sector(*v, nombre);
  // Sector 1's block is only the separator, sector 2's keeps its first 5 lines, and sector 3's its
  // first 10 of 11.
  v->Bloques_de_sector[1].Strings = {separador};
  v->Bloques_de_sector[2].Strings = Bloque(2, "20").mid(0, 5);
  v->Bloques_de_sector[3].Strings = Bloque(3, "30").mid(0, 10);
  v->Actualiza_resumenes();
  for (int sector = 1; sector <= 3; ++sector) {
    // Every short block counts as zero people, and opening its dialog is simply cancelled.
    EXPECT_EQ(v->Resumenes_de_sector.at(sector - 1).Personas_a_evacuar, "0") << sector;
    v->StringGrid1->SetRow(sector);
    Respondedor::Al_mostrar([](TForm& f) { f.SetModalResult(mrCancel); });
    v->BotonParametrosClick(nullptr);
  }
  v->StringGrid1->setFocus();
  v->StringGrid1->SetRow(1);
  Respondedor::Responde_mensaje(IDOK);
  // Deleting sector 1 moves "Dos" into row 1. Its five-line block is still renumbered to
  // "<sector>1".
  v->Eliminarelsector1Click(nullptr);
  EXPECT_EQ(v->StringGrid1->Cells(1, 1), "Dos");
  EXPECT_EQ(v->Bloques_de_sector.at(1).Strings.value(1), "<sector>1");
  EXPECT_EQ(v->Resumenes_de_sector.size(), 2u);
  // Only the deletion's question is shown; no error box appears for the short blocks.
  EXPECT_EQ(Respondedor::Cajas().size(), 1) << "only the question";
  Cierra(*v);
}

TEST_F(Ventana_de_evacor, ADoubleClickRenamesOnTheNameAndOpensTheParametersElsewhere) {
  auto v = Abre();
  Agrega_sector(*v, QString::fromUtf8("Salón"));
  v->PageControl1->SetActivePageIndex(1);
  QStringList abiertos;
  // Columns 0 and 1 open the rename dialog, and columns 2 and 5 open the sector's parameters.
  for (int columna : {0, 1, 2, 5}) {
    Respondedor::Al_mostrar([&](TForm& f) {
      auto parametros = dynamic_cast<TFormParametros*>(&f);
      abiertos << (parametros ? parametros->Panel1->text() : f.Caption());
      f.SetModalResult(mrCancel);
    });
    const QPoint celda = v->StringGrid1->CellRect(columna, 1).center();
    // A single click first puts the current cell there, and then the double click acts on that
    // cell.
    QTest::mouseClick(v->StringGrid1->viewport(), Qt::LeftButton, {}, celda);
    QTest::mouseDClick(v->StringGrid1->viewport(), Qt::LeftButton, {}, celda);
  }
  const QString parametros = QString::fromUtf8("Sector 1: \"Salón\"");
  EXPECT_EQ(abiertos, QStringList({"Editar el sector", "Editar el sector", parametros, parametros}));

  // A right click on a sector makes it the current row; on the headings or
  // below the last row it does not.
  Agrega_sector(*v, "Taller");
  v->StringGrid1->SetRow(1);
  const auto clic_derecho = [&](QPoint punto) {
    QTest::mouseClick(v->StringGrid1->viewport(), Qt::RightButton, {}, punto);
    if (v->PopupMenu1->isVisible()) v->PopupMenu1->close();
    return v->StringGrid1->Row();
  };
  // A right click on row 2 makes it current. Clicks on the heading row or below the last sector
  // leave it at 2.
  EXPECT_EQ(clic_derecho(v->StringGrid1->CellRect(1, 2).center()), 2);
  EXPECT_EQ(clic_derecho(v->StringGrid1->CellRect(1, 0).center()), 2);
  EXPECT_EQ(clic_derecho(QPoint(5, v->StringGrid1->viewport()->height() - 2)), 2);
  Cierra(*v);
}

// Every menu and item answers to a letter of its caption: Alt and the
// letter open the menu from any control, and the letter in the open menu
// chooses the item ("u" is "Guardar como...", "Guardar" having "g").
TEST_F(Ventana_de_evacor, EveryMenuAndItemHasAnAccessKey) {
  auto v = Abre();
  EXPECT_EQ(Menus_de(v->MainMenu1),
            QStringList({"&Archivo: &Abrir, &Guardar, G&uardar como..., G&enerar Informe, -, &Salir",
                         QString::fromUtf8("&Edición: &Directorio de empresas, &Añadir un sector, &Editar el sector, "
                                           "Ed&itar parámetros, E&liminar el sector"),
                         "A&yuda: &Contenido de la ayuda, &Acerca de Evacor"}));
  Enfoca(*v, v->Edit1);
  EXPECT_EQ(Menus_que_abre_con_alt(v->Edit1, v->MainMenu1),
            QStringList({"&Archivo", QString::fromUtf8("&Edición"), "A&yuda"}));
  // The empty file answer cancels the save dialog. Agotado shows the dialog was asked for after
  // Alt+A and U chose "Guardar como...".
  Respondedor::Elige_archivo("");
  EXPECT_TRUE(Elige_del_menu(v->Edit1, Qt::Key_A, Qt::Key_U));
  EXPECT_TRUE(Respondedor::Agotado()) << "the save dialog was not asked for";
  Cierra(*v);
}

// Once the user is on the sectors' page, the keys of the menus act on the
// grid: Insert adds, F2 renames, Delete and Ctrl+Delete delete; F10 opens
// the menus from there too.
TEST_F(Ventana_de_evacor, TheMenusAndSectorCommandsAreReachedByTheirKeys) {
  auto v = Abre();
  QTabBar* pestanias = v->PageControl1->tabBar();
  // The page is changed with a mouse click on its tab, as a user would choose it.
  QTest::mouseClick(pestanias, Qt::LeftButton, {}, pestanias->tabRect(1).center());
  Enfoca(*v, v->StringGrid1);
  EXPECT_EQ(Menu_que_abre(v->StringGrid1, Qt::Key_F10), "&Archivo");
  QStringList abiertos;
  const auto anota = [&](TForm& f) {
    abiertos << f.Caption();
    // Each added or renamed sector is named "Nave" plus the number the dialog shows in Edit1.
    if (auto agregar = dynamic_cast<TFAgregar*>(&f)) agregar->Edit2->SetText("Nave " + agregar->Edit1->Text());
    f.SetModalResult(mrOk);
  };
  // Two presses of Insert add sectors 1 and 2.
  for (Qt::Key tecla : {Qt::Key_Insert, Qt::Key_Insert}) {
    Respondedor::Al_mostrar(anota);
    Enfoca(*v, v->StringGrid1);
    QTest::keyClick(v->StringGrid1, tecla);
  }
  v->StringGrid1->SetRow(2);
  Ve_a_la_columna(v->StringGrid1, 1);
  Respondedor::Al_mostrar(anota);
  Enfoca(*v, v->StringGrid1);
  // F2 renames row 2 through the rename dialog, which shows "2" in Edit1, so the row ends up named
  // "Nave 2".
  QTest::keyClick(v->StringGrid1, Qt::Key_F2);
  EXPECT_EQ(abiertos, QStringList({"Agregar nuevo sector", "Agregar nuevo sector", "Editar el sector"}));
  EXPECT_EQ(v->StringGrid1->Cells(1, 2), "Nave 2");
  v->StringGrid1->SetRow(1);
  // Delete and then Ctrl+Delete each remove row 1's sector after an OK. The second removal is
  // sector 2, which moved up, so row 1 ends empty.
  for (auto modificador : {Qt::NoModifier, Qt::ControlModifier}) {
    Respondedor::Responde_mensaje(IDOK);
    Enfoca(*v, v->StringGrid1);
    QTest::keyClick(v->StringGrid1, Qt::Key_Delete, modificador);
  }
  EXPECT_EQ(Respondedor::Cajas().size(), 2);
  EXPECT_EQ(Fila(*v, 1), QStringList({"", "", "", "", "", ""}));
  Cierra(*v);
}

}  // namespace
