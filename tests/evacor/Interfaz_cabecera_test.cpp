// Evacor's client data, company directory, comment, picture and help.
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QTest>

#include "Dibujante_detenido.h"
#include "Errores_de_ejecucion.h"
#include "Evacor_de_prueba.h"
#include "Ventana_de_prueba.h"
#include "base/Carpetas.h"
#include "base/Excepciones.h"
#include "datos/Basededatos.h"
#include "datos/Velsqlite.h"
#include "dialogos/UEntidades.h"
#include "textos/Textos.h"

namespace {

// The chooser is first cancelled, then used to pick the only company. The check is that the pick
// fills the name, tax id, address and locality, and leaves the survey date and the signer as they
// were.
TEST_F(Ventana_de_evacor, TheCompanyChosenFromTheDirectoryFillsItsFourFields) {
  auto v = Abre();  // which makes the database
  {
    // The block scope ends this connection's lifetime before the window reads the database through
    // its own chooser.
    Velsqlite base(URI_base_de_datos());
    base.Ejecuta("INSERT INTO Entidades (id, nombre, rol, CUIT) VALUES (7, ?, 1, ?);",
                 {Convierte_a_string(QString::fromUtf8("Supermercados O'Brien")), std::string(120, '3')});
    base.Ejecuta("INSERT INTO Domicilios (entidad, calle, ciudad, codigopostal, provincia, pais) "
                 "VALUES (7, ?, ?, '8370', ?, 'Argentina');",
                 {Convierte_a_string(QString::fromUtf8("Av. Mitre 1234")),
                  Convierte_a_string(QString::fromUtf8("San Martín de los Andes")), "Neuquén"});
  }
  v->Edit4->SetText("12/03/2024");
  v->Edit7->SetText(QString::fromUtf8("Ing. Sofía Núñez"));

  // Cancelled: nothing changes.
  Respondedor::Al_mostrar([](TForm& f) { dynamic_cast<TFormEntidades&>(f).Button2->Click(); });
  // The responder set just above presses Button2 as soon as the directory form shows.
  v->BBDEmpresas->Click();
  EXPECT_EQ(v->Edit1->Text(), "");
  // A cancelled chooser writes no field and leaves the study marked saved.
  EXPECT_TRUE(v->Proyecto_guardado);

  // The second responder stores the directory's launcher in arranca, so the check after the click
  // can compare it with Evacor's own.
  void (*arranca)(const QString&) = nullptr;
  Respondedor::Al_mostrar([&](TForm& f) {
    auto& directorio = dynamic_cast<TFormEntidades&>(f);
    arranca = directorio.Arranca_directorio;
    Elige_la_unica_empresa(directorio);
  });
  v->BBDEmpresas->Click();
  EXPECT_EQ(v->Edit1->Text(), QString::fromUtf8("Supermercados O'Brien"));
  // 120 characters go into the database and 100 come back into Edit8.
  EXPECT_EQ(v->Edit8->Text(), QString(100, '3')) << "cut to what the file gives back";
  EXPECT_TRUE(v->Edit2->Text().contains("Mitre"));
  EXPECT_TRUE(v->Edit3->Text().contains(QString::fromUtf8("San Martín de los Andes")));
  EXPECT_EQ(v->Edit4->Text(), "12/03/2024");
  EXPECT_EQ(v->Edit7->Text(), QString::fromUtf8("Ing. Sofía Núñez"));
  EXPECT_FALSE(v->Proyecto_guardado) << "a chosen client is a change to save";
  // Its "Añadir" starts Firmario with Evacor's words for a failed start.
  EXPECT_EQ(arranca, &Evacor::Directorio_empresas);
  Cierra(*v);
}

// The fixture study is copied into the test folder, so the deletion check can change the copy
// while the original stays as it is.
TEST_F(Ventana_de_evacor, ACompanyDeletedWhileTheChooserListsItChangesNothingOfTheStudy) {
  const QString estudio = carpeta.Ruta("estudio.me");
  ASSERT_TRUE(QFile::copy(QString(DATOS_DE_PRUEBA) + "/estudio_original.me", estudio));
  Comprueba_que_una_empresa_eliminada_no_cambia_el_estudio(evacor, estudio);
}

TEST_F(Ventana_de_evacor, ADatabaseGoneAfterTheStartIsReportedAndTheFieldsStay) {
  auto v = Abre();
  v->Edit1->SetText("La Espiga");
  // The file is removed after Abre, so the window started with a database. The click therefore
  // still tries to open it and fails, instead of doing nothing as in the test below.
  ASSERT_TRUE(QFile::remove(Ruta_base_de_datos()));
  v->BBDEmpresas->Click();
  ASSERT_EQ(Respondedor::Cajas().size(), 1);
  EXPECT_EQ(Respondedor::Cajas()[0].Titulo, "Error");
  // Tipo is compared as unsigned because the stored box type is unsigned, while the MB_ flags
  // combine into another integer type.
  EXPECT_EQ(Respondedor::Cajas()[0].Tipo, unsigned(MB_OK | MB_ICONERROR));
  // The message joins Evacor's prefix with the system's text for a missing file.
  EXPECT_EQ(Respondedor::Cajas()[0].Texto,
            "No se puede abrir el archivo de la base de datos: No existe el archivo o la carpeta");
  EXPECT_EQ(v->Edit1->Text(), "La Espiga");
  // The failed open writes no field and leaves the study marked saved.
  EXPECT_TRUE(v->Proyecto_guardado);
  Cierra(*v);
}

TEST_F(Ventana_de_evacor, AFailedStartOfFirmarioIsShownInEvacorsWords) {
  auto v = Abre();
  // The launcher is replaced by one that always throws. The exception's text, with its path in
  // brackets and its non-ASCII character, must reach the box unchanged.
  v->Arranca_directorio = [](const QString&) { throw Exception("[/programas/Firmario Ω]\nNo arranca."); };
  v->Directoriodeempresas1->trigger();
  ASSERT_EQ(Respondedor::Cajas().size(), 1);
  EXPECT_EQ(Respondedor::Cajas()[0].Titulo, "Error");
  EXPECT_EQ(Respondedor::Cajas()[0].Texto, "[/programas/Firmario Ω]\nNo arranca.");
  Cierra(*v);
}

// A data folder that cannot be made does not stop Evacor: it starts without
// the directory. A database that is there but cannot be opened ends the
// start with SQLite's message.
TEST_F(Ventana_de_evacor, TheStartGoesOnWithoutADataFolderButNotWithABrokenDatabase) {
  // A plain file named Velmora stands where the data folder would be created, so creating that
  // folder fails.
  QFile archivo(carpeta.Ruta("PROGRAMDATA/Velmora"));
  ASSERT_TRUE(QDir().mkpath(carpeta.Ruta("PROGRAMDATA")));
  ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
  archivo.close();
  {
    auto v = Abre();
    EXPECT_FALSE(v->Hay_base_de_datos);
    EXPECT_FALSE(v->Directoriodeempresas1->isVisible());
    EXPECT_FALSE(v->BBDEmpresas->isVisible());
    // The handler is called directly, since its button is hidden. Even then it shows no box when
    // there is no database.
    v->BBDEmpresasClick(nullptr);
    EXPECT_TRUE(Respondedor::Cajas().isEmpty());
    v->Close();
  }
  // The blocking file goes and a directory takes the database's path. SQLite then cannot open it
  // as a database file, and Abre throws.
  ASSERT_TRUE(archivo.remove());
  ASSERT_TRUE(QDir().mkpath(Ruta_base_de_datos()));  // a folder where the database should be
  EXPECT_THROW(Abre(), std::runtime_error);
}

// The study is unsaved at once, not when the edit is left: closing or
// dropping a study with the caret still there asks all the same. A text the
// program puts there is no change.
TEST_F(Ventana_de_evacor, WhatTheUserTypesMarksTheStudyUnsaved) {
  auto v = Abre();
  QList<QWidget*> campos;
  for (TEdit* edit : v->Edits_de_cliente) campos << edit;
  v->PageControl1->SetActivePageIndex(0);
  for (TEdit* edit : v->Edits_de_cliente) {
    // The field's vertical position names the field in any failure, since the loop has no index.
    SCOPED_TRACE(edit->y());
    // The flag is reset on every pass, so each field shows on its own that text set by the program
    // leaves it alone and one typed key clears it.
    v->Proyecto_guardado = true;
    edit->SetText("puesto por el programa");
    EXPECT_TRUE(v->Proyecto_guardado);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A);
    EXPECT_FALSE(v->Proyecto_guardado);
  }
  v->PageControl1->SetActivePageIndex(1);
  v->Memo1->SetText("puesto por el programa");
  v->Proyecto_guardado = true;
  QTest::keyClicks(v->Memo1, "x");
  EXPECT_FALSE(v->Proyecto_guardado);

  // One press of Delete takes one character in the comment; released in a
  // client field, it empties the field, wherever the caret stands, which
  // the first Ctrl+Z brings back whole.
  v->Proyecto_guardado = true;
  // With the caret at the start of "abc", a single Delete removes only "a" and leaves "bc".
  v->Memo1->SetText("abc");
  v->Memo1->moveCursor(QTextCursor::Start);
  QTest::keyClick(v->Memo1, Qt::Key_Delete);
  EXPECT_EQ(v->Memo1->Text(), "bc");
  EXPECT_FALSE(v->Proyecto_guardado);
  v->PageControl1->SetActivePageIndex(0);
  const QString firmante = QString::fromUtf8("Ing. Sofía Núñez");
  // Each case gives a caret position, a selection length and a modifier. For "Ing. Sofía Núñez"
  // (16 characters), caret 4 sits before the space, 16 is the end, and 5 with length 5 selects
  // "Sofía". Every case must leave the field empty.
  const struct {
    const char* que;
    int caret;
    int seleccion;
    Qt::KeyboardModifiers modificador;
  } casos[] = {
      {"inside the text", 4, 0, Qt::NoModifier},
      {"at its end", int(firmante.size()), 0, Qt::NoModifier},
      {"on a selection", 5, 5, Qt::NoModifier},
      {"with Ctrl, which would take a word", 0, 0, Qt::ControlModifier},
  };
  for (const auto& caso : casos) {
    v->Proyecto_guardado = true;
    v->Edit7->SetText(firmante);
    v->Edit7->setFocus();
    v->Edit7->setSelection(caso.caret, caso.seleccion);
    QTest::keyClick(v->Edit7, Qt::Key_Delete, caso.modificador);
    EXPECT_EQ(v->Edit7->Text(), "") << caso.que;
    EXPECT_FALSE(v->Proyecto_guardado) << caso.que;
    // One Ctrl+Z after each release must bring back the whole signer, not just the last character.
    QTest::keyClick(v->Edit7, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(v->Edit7->Text(), firmante) << caso.que;
  }
  // Shift+Delete is still the desktop's cut: the selection goes to the
  // clipboard before the release empties the field.
  QApplication::clipboard()->clear();
  // Positions 5 to 9 of the signer are "Sofía", which the clipboard must hold after Shift+Delete.
  v->Edit7->setSelection(5, 5);
  QTest::keyClick(v->Edit7, Qt::Key_Delete, Qt::ShiftModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), QString::fromUtf8("Sofía"));
  EXPECT_EQ(v->Edit7->Text(), "");

  // Typed or pasted, each field takes what the file gives back.
  QTest::keyClicks(v->Edit8, QString(120, '7'));
  EXPECT_EQ(v->Edit8->Text().size(), 100);
  // The save question is answered No so the close goes through. It must be the only box the whole
  // test raised.
  Respondedor::Responde_mensaje(IDNO);
  v->Close();
  ASSERT_EQ(Respondedor::Cajas().size(), 1);
  EXPECT_EQ(Respondedor::Cajas()[0].Texto, QString::fromUtf8("¿Guarda los cambios antes de salir?"));
}

TEST_F(Ventana_de_evacor, APictureIsIncludedAndRemovedAndOneThatCannotBeReadChangesNothing) {
  auto v = Abre();
  v->Ruta_proyecto = carpeta.Ruta("estudio.me");
  v->Panel1->SetCaption("estudio");
  // A 1600×400 picture is included, and its path must show both in Ruta_imagen and in ImgPath.
  const QString planta = Imagen_de_prueba("planta.png", 1600, 400);
  Respondedor::Elige_archivo(planta);
  QTest::mouseClick(v->BotonIncluirImagen, Qt::LeftButton);
  // Loading finishes after the click returns, as the next test shows, so the checks wait for it.
  Espera_la_imagen(*v);
  EXPECT_EQ(v->Ruta_imagen, planta);
  EXPECT_EQ(v->ImgPath->Text(), planta);
  EXPECT_FALSE(v->Image1->pixmap().isNull());
  EXPECT_EQ(v->Panel1->text(), "estudio");
  EXPECT_FALSE(v->Proyecto_guardado);

  // The flag is set back to saved, so a failed read can be seen leaving it saved.
  v->Proyecto_guardado = true;
  // A few text bytes under a .jpg name make a file that cannot be read as a picture.
  Escribe_bytes(carpeta.Ruta("rota.jpg"), "esto no es una imagen");
  Respondedor::Elige_archivo(carpeta.Ruta("rota.jpg"));
  QTest::mouseClick(v->BotonIncluirImagen, Qt::LeftButton);
  Espera_la_imagen(*v);
  ASSERT_EQ(Respondedor::Cajas().size(), 1);
  EXPECT_TRUE(Respondedor::Cajas()[0].Texto.contains("rota.jpg"));
  // After the failed read the earlier picture, its path and the heading all stay as they were.
  EXPECT_EQ(v->Ruta_imagen, planta);
  EXPECT_EQ(v->ImgPath->Text(), planta);
  EXPECT_FALSE(v->Image1->pixmap().isNull());
  EXPECT_EQ(v->Panel1->text(), "estudio");
  EXPECT_TRUE(v->Proyecto_guardado);

  // Removal clears the path, the shown path and the picture, and counts as a change to save.
  v->BotonBorrarImagen->Click();
  EXPECT_EQ(v->Ruta_imagen, "");
  EXPECT_EQ(v->ImgPath->Text(), "");
  EXPECT_TRUE(v->Image1->pixmap().isNull());
  EXPECT_FALSE(v->Proyecto_guardado);
  Cierra(*v);
}

TEST_F(Ventana_de_evacor, TheHeadingSaysThePictureIsLoadingForAsLongAsItIs) {
  auto v = Abre();
  v->Ruta_proyecto = carpeta.Ruta("estudio.me");
  const Dibujante_detenido dibujante;
  // The reader is replaced by one held by dibujante, so the heading can be checked while the load
  // is still under way.
  v->Lee_imagen = dibujante.Lector();
  Respondedor::Elige_archivo(Imagen_de_prueba("planta.png", 40, 20));
  QTest::mouseClick(v->BotonIncluirImagen, Qt::LeftButton);
  EXPECT_EQ(v->Panel1->text(), QString::fromUtf8("Un momento por favor, la imagen se está cargando..."));
  // Only after Suelta does the load finish and the heading go back to the study's name.
  dibujante.Suelta();
  Espera_la_imagen(*v);
  EXPECT_EQ(v->Panel1->text(), "estudio");
  EXPECT_FALSE(v->Image1->pixmap().isNull());
  Cierra(*v);
}

TEST_F(Ventana_de_evacor, F1WithoutAHelpFileSaysSo) {
  // The test depends on no help file lying in the program's folder.
  ASSERT_FALSE(Existe_archivo(Carpeta_del_programa() + "/Ayuda de Evacor.pdf"));
  auto v = Abre();
  QTest::keyClick(v->Edit1, Qt::Key_F1);
  ASSERT_EQ(Respondedor::Cajas().size(), 1);
  EXPECT_EQ(Respondedor::Cajas()[0].Titulo, "Archivo de Ayuda");
  EXPECT_EQ(Respondedor::Cajas()[0].Texto,
            "[Ayuda de Evacor.pdf]\nEl programa invocado no se encuentra en la ruta especificada. ");
  Cierra(*v);
}

}  // namespace
