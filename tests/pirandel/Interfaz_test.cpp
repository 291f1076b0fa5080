/*
 * Drives the main study window through Google Test fixtures and QTest input. Each test opens a
 * window with Abre, acts on it through calls, mouse, keys, clipboard or drag and drop, and checks
 * the grid, fields, flags and saved bytes. Modal dialogs are answered through Respondedor, so each
 * Al_mostrar, Responde_mensaje or Elige_archivo is queued before the call that shows the dialog.
 * Many tests set Proyecto_guardado back to true before Close so closing does not stop on the
 * unsaved-changes question. Files are written under the fixture's folder carpeta.
 */
#include <QClipboard>
#include <QDir>
#include <QTabBar>
#include <QTest>

#include "Archivo_qf.h"
#include "CalcularSector.h"
#include "EditarListaDeMaterias.h"
#include "Entrada_de_prueba.h"
#include "Pirandel_de_prueba.h"
#include "Prueba_de_formulario.h"
#include "Selector_de_condiciones.h"
#include "Teclado_de_prueba.h"
#include "Textos_que_no_caben.h"
#include "UInterfaz.h"
#include "Usituacion.h"
#include "Ventana_de_estudio_de_prueba.h"
#include "base/Carpetas.h"
#include "base/Excepciones.h"
#include "datos/Basededatos.h"
#include "datos/Bloqueo_de_datos.h"
#include "dialogos/ABOUT.h"
#include "dialogos/UAgregarSector.h"
#include "textos/Textos.h"

namespace {

// Study file kept with the test data; tests that open or save it first copy it into carpeta and
// work on the copy.
const QString fixture_original = QString(DATOS_DE_PRUEBA) + "/estudio_original.qf";

// Fixture adding small helpers over Prueba_de_formulario, whose carpeta and pirandel the tests
// use; Abre hands back the window in a unique_ptr, so the window is destroyed when its variable
// leaves scope.
class Ventana_principal : public Prueba_de_formulario {
protected:
  std::unique_ptr<TFInterfaz> Abre(const QStringList& argumentos = {}) { return Abre_ventana<TFInterfaz>(argumentos); }

  static QStringList Fila(const TFInterfaz& v, int fila) { return Fila_de(v, fila); }

  // The three header lines a sector's block starts with; tests compare whole blocks with it, so a
  // renumbered block must match Bloque with its new number line for line.
  static QStringList Bloque(int sector, const QString& clase) {
    return {"#------------------------------", "<sector>" + QString::number(sector), "<clase de fuego>" + clase};
  }

  // Reads the whole file so two saves can be compared byte for byte.
  static QByteArray Bytes(const QString& ruta) {
    QFile archivo(ruta);
    archivo.open(QIODevice::ReadOnly);
    return archivo.readAll();
  }
};

TEST_F(Ventana_principal, StartsWithTheGridHeadingsAndCreatesTheSharedDatabase) {
  auto v = Abre();
  EXPECT_EQ(Fila(*v, 0), QStringList({"N°", "Sector", "Superficie [m²]", "Clase de fuego", "Grado de riesgo",
                                      "Carga de fuego [kg/m²]", "Potencial extintor", "Resistencia al F.",
                                      "Condiciones específicas"}));
  // Ten rows means the heading row plus nine empty sector rows before any sector is added.
  EXPECT_EQ(v->StringGrid1->RowCount(), 10);
  QStringList rotulos;
  for (TLabel* rotulo : {v->Label1, v->Label10, v->Label2, v->Label3, v->Label4, v->Label5, v->Label7, v->Label8})
    rotulos << rotulo->text();
  EXPECT_EQ(rotulos, QStringList({"Empresa", "Identificación Tributaria", "Dirección", "Localidad",
                                  "Fecha de relevamiento", "Fecha de confección", "Confeccionado por", "Firmado por"}));
  // A fresh window counts as saved, so closing it asks nothing, and starting it must leave the
  // shared database file on disk.
  EXPECT_TRUE(v->Proyecto_guardado);
  EXPECT_TRUE(v->Hay_base_de_datos);
  EXPECT_TRUE(Existe_archivo(Ruta_base_de_datos()));
  EXPECT_TRUE(v->Directoriodeempresas1->isVisible());
  // A window of its own that can be minimised, not resized.
  EXPECT_EQ(v->windowType(), Qt::Window);
  EXPECT_TRUE(v->windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(v->windowFlags() & Qt::WindowMaximizeButtonHint);
  v->Close();
}

// The forms' Windows typefaces are mapped to faces that fit the widths the
// windows were drawn with: no heading or label shows cut.
TEST_F(Ventana_principal, HeadingsAndLabelsFitTheirPlaces) {
  auto v = Abre();
  // Each of the three pages is made active in turn so the labels on it are measured while shown.
  for (int pagina = 0; pagina < 3; ++pagina) {
    v->PageControl1->SetActivePageIndex(pagina);
    EXPECT_EQ(Textos_que_no_caben(v.get()), QStringList()) << "page " << pagina;
  }
  TFCalcular sector(v.get(), 100);
  TFCondiciones condiciones(v.get());
  QTest::mouseClick(condiciones.Panel[4], Qt::LeftButton);  // both code lists hold codes
  TFSituacion situacion(v.get());
  TFormListaDeMaterias materias(v.get());
  TFAgregar agregar(v.get());
  TAboutBox acerca(v.get(), Acerca_de_pirandel());
  Espera_que_quepan({&sector, &condiciones, &situacion, &materias, &agregar, &acerca});
  v->Close();
}

TEST_F(Ventana_principal, TheSectorCommandsFollowThePageHoweverTheUserChangesIt) {
  auto v = Abre();
  // Enabled state of the six sector commands in a fixed order, so whole lists can be compared at
  // once.
  const auto habilitados = [&] {
    QList<bool> estado;
    for (TMenuItem* item :
         {v->Aadirunnuevosector1, v->Editarelsector1, v->Eliminarunsector1, v->Aadirsector1, v->Editar2, v->Eliminar1})
      estado << item->isEnabled();
    return estado;
  };
  // Before any page change the first three are off and the last three on; after any change all six
  // follow the page together.
  EXPECT_EQ(habilitados(), QList<bool>({false, false, false, true, true, true}));
  // Each case is one way of switching page, with the page it should reach and a description
  // printed on failure.
  for (const Cambio_de_pagina& caso : Cambios_de_pagina(v->PageControl1)) {
    caso.Cambia();
    EXPECT_EQ(v->PageControl1->ActivePageIndex(), caso.Pagina) << caso.Como;
    // Enabled only on page 1, the page holding the sector grid.
    EXPECT_EQ(habilitados(), QList<bool>(6, caso.Pagina == 1)) << caso.Como;
  }
  v->Close();
}

TEST_F(Ventana_principal, ADoubleClickOnTheGridRenamesOnTheNameAndOpensTheSectorDialogElsewhere) {
  auto v = Abre();
  Agrega_sector(*v, "Nave");
  // Marked saved so that an unexpected change or a question on close shows up.
  v->Proyecto_guardado = true;
  v->PageControl1->SetActivePageIndex(1);
  // What a person's double click sends: a click, then the double click.
  const auto doble_clic = [&](int columna, int fila) {
    const QPoint punto = v->StringGrid1->CellRect(columna, fila).center();
    QTest::mouseClick(v->StringGrid1->viewport(), Qt::LeftButton, {}, punto);
    QTest::mouseDClick(v->StringGrid1->viewport(), Qt::LeftButton, {}, punto);
  };
  QStringList abiertos;
  const auto anota = [&](TForm& f) { abiertos << f.Caption(); };
  // Columns 0 and 1 rename the sector and show "Editar el sector"; columns 2 and 8 open the sector
  // dialog, whose caption is the long title below.
  for (int columna : {0, 1, 2, 8}) {
    // One handler is queued per double click; a click that opened nothing would leave the list
    // shorter than expected.
    Respondedor::Al_mostrar(anota);
    doble_clic(columna, 1);
  }
  doble_clic(4, 3);  // a row without a sector opens nothing
  const QString sector = QString::fromUtf8("Pirandel - Velmora - Cálculo de Carga de fuego y Potencial Extintor ");
  // The empty row 3 added no caption, so exactly four dialogs opened.
  EXPECT_EQ(abiertos, QStringList({"Editar el sector", "Editar el sector", sector, sector}));
  v->Proyecto_guardado = true;
  v->Close();
}

// An import must not replace the database under a running Pirandel.
TEST_F(Ventana_principal, WhileTheWindowIsOpenNoImportCanTakeTheDataFolder) {
  // Stands for an import; while the window lives it holds the data folder so the exclusive take
  // fails, and once the window is destroyed at the end of the block the take succeeds.
  Bloqueo_de_datos importacion;
  {
    auto v = Abre();
    EXPECT_FALSE(importacion.Toma_exclusivo());
    v->Close();
  }
  EXPECT_TRUE(importacion.Toma_exclusivo());
}

TEST_F(Ventana_principal, AFailedStartThrowsInsteadOfShowingAHalfBuiltWindow) {
  // A missing project file fails with Exception, while a folder blocking the database fails with
  // std::runtime_error: the two starting steps report through different exception types.
  EXPECT_THROW(Abre({carpeta.Ruta("no_existe.qf")}), Exception);
  ASSERT_TRUE(QDir().mkpath(Ruta_base_de_datos()));  // a folder where the database should be
  EXPECT_THROW(Abre(), std::runtime_error);
}

TEST_F(Ventana_principal, SectorsAreAddedRenamedAndDeletedWithTheirBlocksRenumbered) {
  auto v = Abre();
  // Four sectors fill rows 1 to 4, and adding them marks the study unsaved.
  for (const char* nombre : {"Depósito", "Taller", "Oficinas", "Garaje"}) Agrega_sector(*v, QString::fromUtf8(nombre));
  EXPECT_EQ(v->StringGrid1->Cells(1, 4), "Garaje");
  EXPECT_FALSE(v->Proyecto_guardado);
  // Sector 3 has no block: the one that moves into its place keeps none.
  v->Bloques_de_sector[1].Strings = Bloque(1, "A");
  v->Bloques_de_sector[2].Strings = Bloque(2, "B");
  v->Bloques_de_sector[4].Strings = Bloque(4, "D");
  // A value in column 5 of row 4 shows that deleting moves whole rows up, not only the names.
  v->StringGrid1->SetCells(5, 4, "12,50");

  // Row 2, column 1 selects Taller; the edit command reads the selected row, so the dialog shows
  // number 2.
  v->StringGrid1->SetRow(2);
  Ve_a_la_columna(v->StringGrid1, 1);
  Respondedor::Al_mostrar([](TForm& f) {
    auto& dialogo = dynamic_cast<TFAgregar&>(f);
    EXPECT_EQ(dialogo.Caption(), "Editar el sector");
    EXPECT_EQ(dialogo.Edit1->Text(), "2");
    dialogo.Edit2->SetText("Taller mecánico");
    dialogo.Button1->Click();
  });
  v->Editar2Click(nullptr);
  EXPECT_EQ(v->StringGrid1->Cells(1, 2), "Taller mecánico");

  v->StringGrid1->setFocus();
  // IDOK answers the confirmation box; deleting only goes ahead with the grid focused, as checked
  // further down.
  Respondedor::Responde_mensaje(IDOK);
  v->Eliminar1Click(nullptr);
  ASSERT_EQ(Respondedor::Cajas().size(), 1);
  EXPECT_EQ(Respondedor::Cajas()[0].Texto,
            QString::fromUtf8("Esta acción eliminará el sector 2 \"Taller mecánico\".\n¿Desea continuar?"));
  // Trace: sector 2 goes, Oficinas becomes 2 and Garaje 3 keeping its 12,50, and row 4 empties.
  // Block 2 is dropped, old sector 3 had none so new 2 has none, and block 4 becomes block 3 with
  // its header renumbered.
  EXPECT_EQ(Fila(*v, 2), QStringList({"2", "Oficinas", "", "", "", "", "", "", ""}));
  EXPECT_EQ(Fila(*v, 3), QStringList({"3", "Garaje", "", "", "", "12,50", "", "", ""}));
  EXPECT_EQ(Fila(*v, 4), QStringList({"", "", "", "", "", "", "", "", ""}));
  EXPECT_EQ(v->Bloques_de_sector.count(2), 0u);
  EXPECT_EQ(v->Bloques_de_sector.at(3).Strings, Bloque(3, "D"));
  EXPECT_EQ(v->Bloques_de_sector.count(4), 0u);

  // Without the grid's focus, or answered with Cancel, nothing is deleted.
  v->Memo1->setFocus();
  // With Memo1 focused no box is shown, so nothing needs to be queued for this call.
  v->Eliminar1Click(nullptr);
  v->StringGrid1->setFocus();
  Respondedor::Responde_mensaje(IDCANCEL);
  v->Eliminar1Click(nullptr);
  // Neither call removed anything: Oficinas still holds row 2.
  EXPECT_EQ(v->StringGrid1->Cells(1, 2), "Oficinas");
  v->Proyecto_guardado = true;
  v->Close();
}

TEST_F(Ventana_principal, TheSectorDialogWritesItsResultsIntoTheRow) {
  // The expected 10,00 below is written with the comma set here as separator.
  Separador_de_prueba coma(',');
  auto v = Abre();
  Agrega_sector(*v, QString::fromUtf8("Depósito"));
  v->StringGrid1->SetCells(2, 1, "100");
  v->StringGrid1->SetRow(1);
  v->Proyecto_guardado = true;
  Respondedor::Al_mostrar([](TForm& f) {
    auto& d = dynamic_cast<TFCalcular&>(f);
    EXPECT_EQ(d.Panel1->text(), QString::fromUtf8("Sector 1 - Depósito"));
    d.StringGrid1->SetCells(0, 1, "Madera");
    d.StringGrid1->SetCells(1, 1, "1100");
    d.Edit7->SetText("C1 ");
    d.CheckBox1->SetChecked(false);
    d.Button1->Click();
  });
  v->Button2Click(nullptr);
  // Columns 4 to 8 take the dialog's results while column 3 stays empty; the space typed after C1
  // comes back as ~.
  EXPECT_EQ(Fila(*v, 1), QStringList({"1", "Depósito", "100", "", "3", "10,00", "1 A - 4 B", "F 30", "C1 ~"}));
  // Unchecking CheckBox1 clears Incluye_materias, and the block keeps the material as name and
  // value joined by a bar.
  EXPECT_FALSE(v->Incluye_materias);
  EXPECT_FALSE(v->Proyecto_guardado);
  EXPECT_TRUE(v->Bloques_de_sector.at(1).Strings.contains("Madera|1100"));

  // Cancelled the first time it opens: an empty block, nothing else changes.
  Agrega_sector(*v, "Taller");
  v->StringGrid1->SetRow(2);
  v->Proyecto_guardado = true;
  Respondedor::Al_mostrar([](TForm& f) { f.SetModalResult(mrCancel); });
  v->Button2Click(nullptr);
  EXPECT_TRUE(v->Proyecto_guardado);
  // Cancelling still leaves an empty block under key 2, which is why at() finds one.
  EXPECT_EQ(v->Bloques_de_sector.at(2).Count(), 0);
  EXPECT_EQ(v->StringGrid1->Cells(5, 2), "");
  v->Close();
}

// The number and name columns rename the sector; the others open its
// parameters.
TEST_F(Ventana_principal, ADoubleClickOnASectorRenamesItOrOpensItsParameters) {
  auto v = Abre();
  Agrega_sector(*v, QString::fromUtf8("Depósito"));
  const struct {
    int columna;
    const char* dialogo;
  } casos[] = {{1, "Editar el sector"}, {3, "Sector 1 - Depósito"}};
  for (const auto& caso : casos) {
    Respondedor::Al_mostrar([&](TForm& f) {
      auto calcular = dynamic_cast<TFCalcular*>(&f);
      EXPECT_EQ(calcular ? calcular->Panel1->text() : f.Caption(), QString::fromUtf8(caso.dialogo));
      f.SetModalResult(mrCancel);
    });
    const QPoint celda = v->StringGrid1->CellRect(caso.columna, 1).center();
    QTest::mouseClick(v->StringGrid1->viewport(), Qt::LeftButton, {}, celda);
    QTest::mouseDClick(v->StringGrid1->viewport(), Qt::LeftButton, {}, celda);
  }
  // Agotado checks that every queued handler ran, so a double click that opened nothing fails
  // here.
  EXPECT_TRUE(Respondedor::Agotado());
  v->Proyecto_guardado = true;
  v->Close();
}

TEST_F(Ventana_principal, AStudySavedAndOpenedAgainIsTheSame) {
  auto v = Abre();
  Agrega_sector(*v, QString::fromUtf8("Depósito"));
  Agrega_sector(*v, "Taller");
  v->Edit1->SetText(QString::fromUtf8("Panadería Ñandú"));
  v->Edit8->SetText(QString::fromUtf8("Condición S 2"));
  v->Memo1->SetText(QString::fromUtf8("Primera línea\nSegunda línea"));
  v->StringGrid1->SetCells(6, 2, "6 B");
  v->Bloques_de_sector[2].Strings = Bloque(2, "B");  // sector 1 has none
  const QString ruta = carpeta.Ruta("estudio.qf");
  // The chosen path has no extension and the file appears as estudio.qf, so saving adds it.
  Respondedor::Elige_archivo(carpeta.Ruta("estudio"));
  ASSERT_TRUE(v->GuardarExecute(nullptr));
  EXPECT_TRUE(v->Proyecto_guardado);
  // Panel1 shows the file name without folder or extension.
  EXPECT_EQ(v->Panel1->text(), "estudio");
  EXPECT_TRUE(Existe_archivo(ruta));

  auto otra = Abre({ruta});
  EXPECT_EQ(otra->Edit1->Text(), QString::fromUtf8("Panadería Ñandú"));
  EXPECT_EQ(otra->Edit8->Text(), QString::fromUtf8("Condición S 2"));
  // The line break typed as \n comes back as \r\n after the file round trip.
  EXPECT_EQ(otra->Memo1->Text(), QString::fromUtf8("Primera línea\r\nSegunda línea"));
  // Rows compare whole with the first window's, and sector 1, saved without a block, reads back
  // without one.
  for (int fila = 1; fila <= 2; ++fila) EXPECT_EQ(Fila(*otra, fila), Fila(*v, fila));
  EXPECT_EQ(otra->Bloques_de_sector.count(1), 0u);
  EXPECT_EQ(otra->Bloques_de_sector.at(2).Strings, Bloque(2, "B"));
  EXPECT_TRUE(otra->Proyecto_guardado);
  // A plain save writes the same bytes again to the same file.
  const QByteArray antes = Bytes(ruta);
  ASSERT_TRUE(otra->GuardarExecute(nullptr));
  EXPECT_EQ(Bytes(ruta), antes);
  v->Close();
  otra->Close();
}

// The study's comment dragged onto the situation condition, which has room
// for nine more characters, stays in the comment: the condition takes a
// copy of the first nine, the notice says so, and the saved study keeps
// both.
TEST_F(Ventana_principal, ACommentDraggedOntoAFieldWithoutRoomForItStaysInTheComment) {
  const QString comentario = QString::fromUtf8("Se verificó la carga de fuego");
  // Against the 100-character limit the notice states, 91 characters leave room for 9, so of the
  // 29 dragged only "Se verifi" is copied.
  const QString condicion(91, 'c');
  auto v = Abre();
  v->Memo1->SetText(comentario);
  v->Edit8->SetText(condicion);
  // Caret at the end, so the dropped text lands after the existing condition.
  v->Edit8->end(false);
  v->Memo1->selectAll();
  // The drop reports CopyAction, so the memo is not cut as it would be after a move.
  EXPECT_EQ(Arrastra_del_memo(v->Memo1, v->Edit8), Qt::CopyAction);
  EXPECT_EQ(v->Memo1->Text(), comentario);
  EXPECT_EQ(v->Edit8->Text(), condicion + QString::fromUtf8("Se verifi"));
  ASSERT_EQ(Respondedor::Cajas().size(), 1);
  EXPECT_EQ(Respondedor::Cajas()[0].Texto,
            QString::fromUtf8("El campo «Condición específica de situación» guarda a lo sumo 100 caracteres.\n\nDe los "
                              "29 caracteres del texto arrastrado "
                              "se copiaron los primeros 9; el texto arrastrado sigue entero donde estaba."));
  Respondedor::Elige_archivo(carpeta.Ruta("estudio"));
  ASSERT_TRUE(v->GuardarExecute(nullptr));
  const QByteArray guardado = Bytes(carpeta.Ruta("estudio.qf"));
  // Saved lines are compared after Convierte_a_string, each ending with \r\n.
  EXPECT_TRUE(guardado.contains(Convierte_a_string("<conclusion>" + comentario + "\r\n"))) << guardado.toStdString();
  EXPECT_TRUE(guardado.contains(Convierte_a_string("<condicion_situacion>" + condicion + "Se verifi\r\n")));
  v->Close();
}

TEST_F(Ventana_principal, AFileOfTheOriginalProgramOpensAndSavesBackByteForByte) {
  const QString copia = carpeta.Ruta("estudio_original.qf");
  // Opened from a copy so the file in the test data stays as it is.
  ASSERT_TRUE(QFile::copy(fixture_original, copia));
  auto v = Abre({copia});
  EXPECT_EQ(v->Panel1->text(), "estudio_original");
  EXPECT_EQ(v->Edit1->Text(), QString::fromUtf8("Panadería La Espiga S.R.L."));
  EXPECT_EQ(v->StringGrid1->Cells(1, 1), QString::fromUtf8("Depósito de harinas"));
  EXPECT_EQ(v->StringGrid1->Cells(6, 1), "6 A - 10 B");
  EXPECT_EQ(v->StringGrid1->Cells(1, 3), "Oficinas administrativas");
  // The picture was on the author's Windows disk: the study shows none.
  EXPECT_EQ(v->Ruta_imagen, "");
  EXPECT_EQ(v->ImgInfo->text(), "");
  // Opening a study leaves it marked as saved.
  EXPECT_TRUE(v->Proyecto_guardado);
  v->Close();
}

// Opened after another study: what the second file lacks is not taken from
// the first, on screen or in the next save.
TEST_F(Ventana_principal, AnOpenedStudyHoldsOnlyWhatItsFileHolds) {
  const QString primero = carpeta.Ruta("primero.qf");
  const QString segundo = carpeta.Ruta("segundo.qf");
  // Two hand-written files: the first sets three keys, the second only the company, so anything
  // carried over from the first would show.
  for (const auto& [ruta, lineas] : {std::pair{primero, QStringList{"<empresa>Primera", "<incluye materias>0",
                                                                    "<conclusion>Nota de la primera||fin"}},
                                     std::pair{segundo, QStringList{"<empresa>Segunda"}}}) {
    QFile archivo(ruta);
    ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
    archivo.write((lineas.join("\r\n") + "\r\n").toLatin1());
  }
  auto v = Abre({primero});
  // A double bar inside the conclusion line reads back as a line break.
  EXPECT_EQ(v->Memo1->Text(), "Nota de la primera\r\nfin");
  EXPECT_FALSE(v->Incluye_materias);

  v->Abrir_proyecto(segundo);
  EXPECT_EQ(v->Edit1->Text(), "Segunda");
  EXPECT_EQ(v->Memo1->Text(), "");
  // A file without the key reads as true instead of keeping the 0 the first file set.
  EXPECT_TRUE(v->Incluye_materias);
  EXPECT_TRUE(v->Proyecto_guardado);
  ASSERT_TRUE(v->GuardarExecute(nullptr));
  const QByteArray guardado = Bytes(segundo);
  // The save writes keys the file lacked, with their values as read.
  EXPECT_TRUE(guardado.contains("<incluye materias>1\r\n"));
  EXPECT_TRUE(guardado.contains("<conclusion>\r\n"));
  v->Close();
}

// Offered for a move, as a file manager offers it, a file is refused or
// taken as a copy, never moved.
TEST_F(Ventana_principal, ADroppedProjectFileOpensAndOtherFilesAreIgnored) {
  // Upper-case extension and a space in the name: the file is still taken as a study and the panel
  // keeps the name as written.
  const QString copia = carpeta.Ruta("Dos Sectores.QF");
  ASSERT_TRUE(QFile::copy(fixture_original, copia));
  auto v = Abre();
  const auto suelta = [&](const QString& ruta) {
    const Respuesta_al_arrastre respuesta = Suelta_archivo(v.get(), ruta);
    // Any message box during a drop counts as a failure.
    for (const auto& caja : Respondedor::Cajas()) ADD_FAILURE() << caja.Texto.toStdString();
    return std::pair{respuesta.Al_moverse, respuesta.Al_soltarse};
  };
  // The picture is refused both while dragged over and when dropped, and the panel stays empty.
  EXPECT_EQ(suelta(carpeta.Ruta("foto.png")), std::pair(Qt::IgnoreAction, Qt::IgnoreAction));
  EXPECT_EQ(v->Panel1->text(), "");
  EXPECT_EQ(suelta(copia), std::pair(Qt::CopyAction, Qt::CopyAction));
  EXPECT_EQ(v->Panel1->text(), "Dos Sectores");
  EXPECT_EQ(v->Ruta_proyecto, copia);
  v->Close();
}

TEST_F(Ventana_principal, ASaveTheDiskRefusesSaysWhatHappenedAndWhatToDoAndKeepsTheFile) {
  // The shared helper makes the disk refuse a save and checks the message and that the file on
  // disk is kept.
  Comprueba_que_un_disco_que_falla_al_guardar_lo_dice(pirandel, fixture_original, carpeta.Ruta());
}

TEST_F(Ventana_principal, WhatIsNoStudyIsRefusedAndTheOpenStudyStays) {
  const QString estudio = carpeta.Ruta("abierto.qf");
  ASSERT_TRUE(QFile::copy(fixture_original, estudio));
  // The open study is abierto.qf; the helper offers things that are no study and checks it stays
  // open.
  Comprueba_que_lo_que_no_es_estudio_no_se_abre(pirandel, estudio, carpeta.Ruta());
}

TEST_F(Ventana_principal, APictureOnItsWayNeitherHoldsTheWindowUpNorLandsOnAnotherStudy) {
  Proyecto estudio;
  estudio.Cliente.Empresa = "La Espiga";
  // A 40 by 20 picture is written and its path stored, so one study carries a picture and the
  // other, saved from the same Proyecto after clearing the path, carries none.
  estudio.Ruta_imagen = Imagen_de_prueba(carpeta.Ruta("planta.png"), 40, 20);
  const QString con_imagen = carpeta.Ruta("con imagen.qf"), sin_imagen = carpeta.Ruta("sin imagen.qf");
  Guarda_archivo_qf(estudio, con_imagen);
  estudio.Ruta_imagen.clear();
  Guarda_archivo_qf(estudio, sin_imagen);
  Comprueba_la_imagen_en_camino(pirandel, con_imagen, sin_imagen, carpeta.Ruta());
}

// F10 opens "Archivo" wherever the focus is, and its items' letters choose
// them: "a" opens at once; "g", which both "Guardar" items have, moves from
// one to the other, and Enter chooses the one reached.
TEST_F(Ventana_principal, TheFileMenuIsReachedByKeyboard) {
  auto v = Abre();
  v->Edit1->setFocus();
  EXPECT_EQ(Menu_que_abre(v->Edit1, Qt::Key_F10), "&Archivo");

  // The answer is used up by the open dialog that "a" brings up, which Agotado then checks.
  Respondedor::Elige_archivo("");
  QTest::keyClick(v->Edit1, Qt::Key_F10);
  QTest::keyClick(Menu_abierto(), Qt::Key_A);
  EXPECT_TRUE(Respondedor::Agotado()) << "the open dialog was asked for";
  EXPECT_EQ(Menu_abierto(), nullptr);

  QTest::keyClick(v->Edit1, Qt::Key_F10);
  // The first "g" only highlights Guardar, since two items share the letter; the second moves to
  // Guardar Como, and Return chooses it.
  QTest::keyClick(Menu_abierto(), Qt::Key_G);
  ASSERT_NE(Menu_abierto(), nullptr);
  EXPECT_EQ(Menu_abierto()->activeAction(), v->Guardar);
  QTest::keyClick(Menu_abierto(), Qt::Key_G);
  EXPECT_EQ(Menu_abierto()->activeAction(), v->GuardarComo);
  const QString guardado = carpeta.Ruta("guardado.qf");
  Respondedor::Elige_archivo(guardado);
  QTest::keyClick(Menu_abierto(), Qt::Key_Return);
  // Guardar Como saved to the queued path and the window now points at it.
  EXPECT_EQ(v->Ruta_proyecto, guardado);
}

// Every menu and item answers to a letter of its caption: Alt and the
// letter open the menu from any control, and the letter in the open menu
// chooses the item.
TEST_F(Ventana_principal, EveryMenuAndItemHasAnAccessKey) {
  auto v = Abre();
  // Each string is a menu caption then its items, & before the access letter and - standing for a
  // separator.
  EXPECT_EQ(Menus_de(v->MainMenu1),
            QStringList({"&Archivo: &Abrir..., &Guardar, &Guardar Como..., G&enerar Informe, -, &Salir",
                         QString::fromUtf8("&Edición: &Directorio de empresas, &Añadir un nuevo sector, &Editar el "
                                           "sector, E&liminar el sector, -, Ed&itar la lista de materias"),
                         "A&yuda: &Contenido de la ayuda, &Acerca de Pirandel"}));
  v->Edit1->setFocus();
  EXPECT_EQ(Menus_que_abre_con_alt(v->Edit1, v->MainMenu1),
            QStringList({"&Archivo", QString::fromUtf8("&Edición"), "A&yuda"}));
  // Alt with A, then S, chooses Salir; the window hides with nothing asked, since no change was
  // made.
  EXPECT_TRUE(Elige_del_menu(v->Edit1, Qt::Key_A, Qt::Key_S));
  EXPECT_FALSE(v->isVisible()) << "\"Salir\" was not chosen";
}

TEST_F(Ventana_principal, ClosingWithUnsavedChangesAsksAndNeverLosesTheStudy) {
  Comprueba_la_pregunta_al_cerrar(
      [this] {
        // The factory hands over the window as TVentana_de_estudio with one sector added, so the
        // helper always starts from an unsaved study.
        std::unique_ptr<TVentana_de_estudio> v = Abre();
        Agrega_sector(*v, "Nave");
        return v;
      },
      carpeta.Ruta("cierre.qf"));
}

TEST_F(Ventana_principal, TheQuestionBeforeLosingChangesTakesOnlySiOrNo) {
  const QString otro = carpeta.Ruta("otro.qf");
  ASSERT_TRUE(QFile::copy(fixture_original, otro));
  Comprueba_que_la_pregunta_solo_acepta_si_o_no(pirandel, otro, carpeta.Ruta());
}

// What is shown is what the project file gives back, however the text
// entered: pasted text is cut to the field's width, the comment's line
// breaks counted as two characters.
TEST_F(Ventana_principal, PastedAndDroppedTextIsCutToWhatTheFileGivesBack) {
  const QString ruta = carpeta.Ruta("pegado.qf");
  const auto campos = [](const TFInterfaz& v) {
    return QList<TEdit*>{v.Edit1, v.Edit9, v.Edit2, v.Edit3, v.Edit4, v.Edit5, v.Edit6, v.Edit7, v.Edit8};
  };
  // Widths pair with campos by position, e.g. Edit1 200, Edit9 50, Edit8 100; 300 characters
  // entered by each way come out cut to these.
  const QList<int> anchos = {200, 50, 200, 200, 80, 80, 80, 80, 100};
  for (Via_de_entrada via : Vias_de_entrada) {
    auto v = Abre();
    for (TEdit* edit : campos(*v)) Entra_texto(edit, QString(300, 'x'), via);
    QList<int> largos;
    for (TEdit* edit : campos(*v)) largos << edit->Text().size();
    EXPECT_EQ(largos, anchos) << Nombre_de(via);
    Entra_texto(v->Memo1, QString(8000, 'a') + "\r\n" + QString(9000, 'b'), via);
    // 8000 a's, a break counted as two and 9000 b's are cut to 16384 characters in all.
    EXPECT_EQ(v->Memo1->Text().size(), 16384) << Nombre_de(via);
    EXPECT_FALSE(v->Proyecto_guardado) << Nombre_de(via);

    Respondedor::Elige_archivo(ruta);
    // From the second way of entry on the file already exists, so the overwrite question is
    // answered yes.
    if (QFile::exists(ruta)) Respondedor::Responde_mensaje(IDYES);
    ASSERT_TRUE(v->GuardarComoExecute(nullptr));
    auto leida = Abre({ruta});
    for (int i = 0; i < anchos.size(); ++i)
      EXPECT_EQ(campos(*leida)[i]->Text(), campos(*v)[i]->Text()) << Nombre_de(via) << ", field " << i;
    EXPECT_EQ(leida->Memo1->Text(), v->Memo1->Text()) << Nombre_de(via);
    v->Proyecto_guardado = true;
    v->Close();
    leida->Close();
  }
}

TEST_F(Ventana_principal, AStudyDroppedOnAnyControlOpensAsOnTheWindow) {
  const QString copia = carpeta.Ruta("estudio_original.qf");
  ASSERT_TRUE(QFile::copy(fixture_original, copia));
  const struct {
    const char* donde;
    int pagina;
    std::function<QWidget*(TFInterfaz&)> control;
  } casos[] = {
      {"the company", 0, [](TFInterfaz& v) { return v.Edit1; }},
      {"the survey date", 0, [](TFInterfaz& v) { return v.Edit4; }},
      {"the comment", 1, [](TFInterfaz& v) { return v.Memo1; }},
      {"the situation condition", 1, [](TFInterfaz& v) { return v.Edit8; }},
      {"the sector grid", 1, [](TFInterfaz& v) { return v.StringGrid1; }},
      {"the picture's path", 2, [](TFInterfaz& v) { return v.ImgPath; }},
  };
  for (const auto& caso : casos) {
    auto v = Abre();
    v->PageControl1->SetActivePageIndex(caso.pagina);
    const Respuesta_al_arrastre respuesta = Suelta_archivo(caso.control(*v), copia);
    EXPECT_EQ(respuesta.Al_moverse, Qt::CopyAction) << caso.donde;
    EXPECT_EQ(respuesta.Al_soltarse, Qt::CopyAction) << caso.donde;
    EXPECT_EQ(v->Ruta_proyecto, copia) << caso.donde;
    EXPECT_EQ(v->Edit1->Text(), QString::fromUtf8("Panadería La Espiga S.R.L.")) << caso.donde;
    // The dropped file is opened, not pasted: no file URL lands as text in the comment or the
    // condition.
    EXPECT_FALSE(v->Memo1->Text().contains("file:")) << caso.donde;
    EXPECT_FALSE(v->Edit8->Text().contains("file:")) << caso.donde;
    // A study opened by a drop counts as saved.
    EXPECT_TRUE(v->Proyecto_guardado) << caso.donde;
    v->Close();
  }
}

TEST_F(Ventana_principal, ASectorNameWithTheFilesSeparatorCannotBePasted) {
  auto v = Abre();
  Respondedor::Al_mostrar([](TForm& f) {
    auto& dialogo = dynamic_cast<TFAgregar&>(f);
    // A name holding the bar is refused whole by leaving the field empty; the bar is not stripped.
    Entra_texto(dialogo.Edit2, "Nave|1", Via_de_entrada::Ctrl_V);
    EXPECT_EQ(dialogo.Edit2->Text(), "");
    Entra_texto(dialogo.Edit2, "Nave 1", Via_de_entrada::Ctrl_V);
    dialogo.Button1->Click();
  });
  v->BotonAgregarSectorClick(nullptr);
  EXPECT_EQ(v->StringGrid1->Cells(1, 1), "Nave 1");
  v->Proyecto_guardado = true;
  v->Close();
}

TEST_F(Ventana_principal, EditsTypedByTheUserMarkTheStudyUnsaved) {
  auto v = Abre();
  // Text set by the program and focus passing through leave the study saved; only typing marks it.
  v->Edit1->SetText("Cargada por el programa");
  v->Edit1->setFocus();
  v->Edit9->setFocus();
  EXPECT_TRUE(v->Proyecto_guardado);
  QTest::keyClicks(v->Edit9, "30-1");
  v->Edit2->setFocus();
  EXPECT_FALSE(v->Proyecto_guardado);
  v->Proyecto_guardado = true;
  QTest::keyClicks(v->Memo1, "x");
  EXPECT_FALSE(v->Proyecto_guardado);
  v->Proyecto_guardado = true;

  // One press of Delete takes one character.
  v->Memo1->SetText("abc");
  v->Memo1->moveCursor(QTextCursor::Start);
  QTest::keyClick(v->Memo1, Qt::Key_Delete);
  EXPECT_EQ(v->Memo1->Text(), "bc");
  EXPECT_FALSE(v->Proyecto_guardado);
  v->Proyecto_guardado = true;

  // What is typed fits what the project file gives back.
  QTest::keyClicks(v->Edit9, QString(60, '7'));
  EXPECT_EQ(v->Edit9->Text().size(), 50);
  // 16380 a's plus a break counted as two make 16382, so only "bc" of "bcd" fits to reach 16384.
  v->Memo1->SetText(QString(16380, 'a') + "\n");  // a line break is stored as two characters
  v->Memo1->moveCursor(QTextCursor::End);
  QTest::keyClicks(v->Memo1, "bcd");
  EXPECT_TRUE(v->Memo1->Text().endsWith("a\r\nbc")) << v->Memo1->Text().right(5).toStdString();
  EXPECT_EQ(v->Memo1->Text().size(), 16384);
  v->Proyecto_guardado = true;
  v->Close();
}

// The caret still in the edit: closing or dropping a study must ask all the
// same. A text the program puts there is no change.
TEST_F(Ventana_principal, TextTypedOrPastedMarksTheStudyUnsavedAtOnce) {
  auto v = Abre();
  for (TEdit* edit : {v->Edit1, v->Edit9, v->Edit2, v->Edit3, v->Edit4, v->Edit5, v->Edit6, v->Edit7, v->Edit8}) {
    // The edit's x position tells which edit failed.
    SCOPED_TRACE(edit->x());
    v->Proyecto_guardado = true;
    edit->SetText("puesto por el programa");
    EXPECT_TRUE(v->Proyecto_guardado);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A);
    EXPECT_FALSE(v->Proyecto_guardado);
    v->Proyecto_guardado = true;
    QApplication::clipboard()->setText("pegado");
    // Pasting marks the study at once, with the caret still in the edit.
    edit->paste();
    EXPECT_FALSE(v->Proyecto_guardado);
  }

  v->Proyecto_guardado = true;
  v->PageControl1->SetActivePageIndex(0);
  v->Edit1->setFocus();
  QTest::keyClicks(v->Edit1, "La Espiga");
  // IDNO answers the save question so Close ends without saving; exactly one box shows even though
  // focus never left Edit1.
  Respondedor::Responde_mensaje(IDNO);
  v->Close();
  ASSERT_EQ(Respondedor::Cajas().size(), 1);
  EXPECT_EQ(Respondedor::Cajas()[0].Texto, QString::fromUtf8("¿Guarda los cambios antes de salir?"));
}

// A paste far beyond what the file gives back is cut at once, from the end
// of what was pasted, whatever else the comment holds.
TEST_F(Ventana_principal, ALongPasteIntoTheCommentIsCutOnceAtTheCaret) {
  auto v = Abre();
  struct Caso {
    const char* nombre;
    QString antes;  // the comment, the caret where "^" stands
    QString pegado;
    QString queda;
  };
  const QString x = QString(30000, 'x');
  const Caso casos[] = {
      {"into an empty comment", "^", x, QString(16384, 'x')},
      {"between two words", "uno ^dos", x, "uno " + QString(16384 - 7, 'x') + "dos"},
      {"lines count as two", "a\nb^", QString("c\n").repeated(10000), "a\r\nb" + QString("c\r\n").repeated(5460)},
      {"bars count as one", "^", QString(20000, '|'), QString(16384, '|')},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    v->Memo1->SetText(QString(caso.antes).remove('^'));
    QTextCursor cursor = v->Memo1->textCursor();
    cursor.setPosition(int(caso.antes.indexOf('^')));
    v->Memo1->setTextCursor(cursor);
    v->Proyecto_guardado = true;
    int cambios = 0;
    // Counting textChanged shows the cut happens in the same change as the paste, not as a later
    // trim.
    const auto conexion = QObject::connect(v->Memo1, &QPlainTextEdit::textChanged, [&] { ++cambios; });
    QApplication::clipboard()->setText(caso.pegado);
    v->Memo1->paste();
    QObject::disconnect(conexion);
    EXPECT_EQ(v->Memo1->Text(), caso.queda);
    EXPECT_EQ(cambios, 1);
    EXPECT_FALSE(v->Proyecto_guardado);
  }
  v->Proyecto_guardado = true;
  v->Close();
}

}  // namespace

TEST_F(Ventana_principal, WhatNoFieldTakesFromTheUserComesBackFromTheFileByteForByte) {
  // The shared helper opens the study and checks that what no field takes is written back
  // unchanged on save.
  Comprueba_que_lo_que_los_campos_no_toman_vuelve_al_archivo(pirandel, fixture_original, carpeta.Ruta());
}
