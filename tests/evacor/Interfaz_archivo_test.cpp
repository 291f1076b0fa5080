// The study between Evacor's window and its file: save, open, the command
// line, dropped files and the question before anything unsaved is lost.
#include <QDir>

#include "Archivo_me.h"
#include "Entrada_de_prueba.h"
#include "Evacor_de_prueba.h"
#include "Ventana_de_prueba.h"
#include "base/Carpetas.h"
#include "base/Conversiones.h"
#include "base/Excepciones.h"
#include "datos/Basededatos.h"

namespace {

// Path of the study file from the original program. Tests that save or change it copy it into
// carpeta first; the fixture itself is only read, as at 148.
const QString fixture_original = QString(DATOS_DE_PRUEBA) + "/estudio_original.me";

// A study is built in the window, saved through the save dialog and opened again in a second
// window, and both windows must hold the same data.
TEST_F(Ventana_de_evacor, AStudySavedAndOpenedAgainIsTheSame) {
  auto v = Abre();
  Agrega_sector(*v, QString::fromUtf8("Salón"));
  Agrega_sector(*v, QString::fromUtf8("Depósito"));
  v->Edit1->SetText(QString::fromUtf8("Panadería O'Brien"));
  v->Edit8->SetText("30-71234567-9");
  v->Memo1->SetText(QString::fromUtf8("Primera línea | con barra\nSegunda línea"));
  // Columns 2 to 5 of grid row 2 get their own index as text, "2" to "5". The row comparison at 39
  // then covers cells other than the sector name.
  for (int columna = 2; columna < 6; ++columna) v->StringGrid1->SetCells(columna, 2, QString::number(columna));
  // Only sector 2 gets a block, so 40 and 41 check that a sector without one comes back without
  // one, not with an empty block.
  v->Bloques_de_sector[2].Strings = Bloque(2, "20");  // sector 1 has none
  const QString ruta = carpeta.Ruta("estudio.me");
  // The chosen name has no extension. 32 expects the save to add ".me", so "estudio" becomes
  // carpeta/estudio.me, while Panel1 shows the bare name.
  Respondedor::Elige_archivo(carpeta.Ruta("estudio"));
  ASSERT_TRUE(v->Guardar1Click(nullptr));
  EXPECT_TRUE(v->Proyecto_guardado);
  EXPECT_EQ(v->Ruta_proyecto, ruta);
  EXPECT_EQ(v->Panel1->text(), "estudio");

  // The saved path is passed as the only command-line argument, the way a study is opened at
  // start.
  auto otra = Abre({ruta});
  EXPECT_EQ(otra->Cliente(), v->Cliente());
  EXPECT_EQ(otra->Edit1->Text(), QString::fromUtf8("Panadería O'Brien"));
  EXPECT_EQ(otra->Memo1->Text(), v->Memo1->Text());
  for (int fila = 1; fila <= 3; ++fila) EXPECT_EQ(Fila(*otra, fila), Fila(*v, fila));
  EXPECT_EQ(otra->Bloques_de_sector.count(1), 0u);
  EXPECT_EQ(otra->Bloques_de_sector.at(2).Strings, Bloque(2, "20"));
  // One summary per sector is rebuilt on opening, so two here.
  EXPECT_EQ(otra->Resumenes_de_sector.size(), 2u);
  EXPECT_EQ(otra->Resumenes_de_sector.at(1).Personas_a_evacuar, "20");
  EXPECT_EQ(otra->Panel1->text(), "estudio");
  EXPECT_TRUE(otra->Proyecto_guardado) << "an opened study has nothing unsaved";
  // A plain save writes the same bytes again to the same file.
  const QByteArray antes = Bytes(ruta);
  otra->PageControl1->SetActivePageIndex(1);
  // Ctrl+S is sent to the grid on page 1, so the shortcut has to save while a child control has
  // the keyboard.
  QTest::keyClick(otra->StringGrid1, Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(Bytes(ruta), antes);
  // The save must not raise any box, such as an overwrite question. The texts are printed if it
  // does.
  EXPECT_TRUE(Respondedor::Cajas().isEmpty()) << Textos_de_cajas().join("\n").toStdString();
  Cierra(*v);
  Cierra(*otra);
}

// The original program's file, its picture still where the file says.
TEST_F(Ventana_de_evacor, AStudyOfTheOriginalProgramOpensAndSavesBackByteForByte) {
  // A 300 by 200 test picture the copy can point to, so the picture really loads.
  const QString planta = Imagen_de_prueba("planta.png", 300, 200);
  QByteArray bytes = Bytes(fixture_original);
  // The fixture's picture line as written on another machine, with its CRLF ending. The ASSERT
  // stops the test if the fixture ever lacks it.
  const QByteArray imagen_original = "<imagen>C:\\Users\\Mart\xEDn\\Documents\\Estudios\\planta_sal\xF3n.jpg\r\n";
  ASSERT_TRUE(bytes.contains(imagen_original));
  // The picture path is swapped for the test picture's path. From here on, bytes, not the fixture,
  // is the expected content at 83.
  bytes.replace(imagen_original, "<imagen>" + planta.toLatin1() + "\r\n");
  const QString copia = carpeta.Ruta("estudio_original.me");
  Escribe_bytes(copia, bytes);

  auto v = Abre({copia});
  // The picture arrives after the window opens, so the test waits for it before checking
  // Ruta_imagen and ImgPath.
  Espera_la_imagen(*v);
  EXPECT_EQ(v->Panel1->text(), "estudio_original");
  EXPECT_EQ(v->Edit1->Text(), QString::fromUtf8("Supermercados Ñandú S.A."));
  EXPECT_EQ(v->Edit6->Text(), QString::fromUtf8("Lic. Martín Ibáñez"));
  // Decimal cells keep the comma as stored in the file, for example "0,96".
  EXPECT_EQ(Fila(*v, 3), QStringList({"3", "Oficinas técnicas", "1", "0,96", "1", "0,90"}));
  // The comment keeps its CRLF line ends and the blank line between paragraphs.
  EXPECT_EQ(v->Memo1->Text(), QString::fromUtf8("El salón de ventas cumple con los medios de escape exigidos.\r\n"
                                                "El depósito aún no tiene sus parámetros.\r\n\r\n"
                                                "Se recomienda señalizar las salidas (cartel «SALIDA»)."));
  EXPECT_EQ(v->Ruta_imagen, planta);
  EXPECT_EQ(v->ImgPath->Text(), planta);
  ASSERT_EQ(v->Resumenes_de_sector.size(), 3u);
  // The expected text is built with the same FormatFloat pattern, so a zero surface is compared in
  // the program's own format.
  EXPECT_EQ(v->Resumenes_de_sector.at(1).Superficie_total, FormatFloat("0.00", 0));
  EXPECT_EQ(v->Resumenes_de_sector.at(2).Personas_a_evacuar, "25");
  EXPECT_FALSE(v->Resumenes_de_sector.at(2).Edificio_nuevo);
  EXPECT_TRUE(v->Proyecto_guardado);
  ASSERT_TRUE(v->Guardar1Click(nullptr));
  // Saving the unchanged study must give back every byte of the modified copy.
  EXPECT_EQ(Bytes(copia), bytes);
  Cierra(*v);
}

// A picture file that cannot be decoded must give one message and otherwise leave the study
// intact.
TEST_F(Ventana_de_evacor, APictureThatCannotBeShownIsReportedOnceAndTheStudyOpensWithoutIt) {
  Escribe_bytes(carpeta.Ruta("rota.png"), "esto no es una imagen");
  Proyecto_me estudio;
  estudio.Cliente.Empresa = "La Espiga";
  estudio.Ruta_imagen = carpeta.Ruta("rota.png");
  estudio.Sectores = {{"1", "Nave", "1", "1,10", "", ""}};
  estudio.Comentario = "Nota";
  estudio.Bloques_de_sector = {{1, Bloque(1, "10")}};
  const QString ruta = carpeta.Ruta("con_imagen_rota.me");
  // The study is written directly with Guarda_archivo_me, without a window, so the bad picture
  // path reaches the file.
  Guarda_archivo_me(estudio, ruta);

  auto v = Abre({ruta});
  Espera_la_imagen(*v);
  // Exactly one box, titled "Imagen", naming the file. The bad path is then cleared in both
  // Ruta_imagen and ImgPath.
  ASSERT_EQ(Respondedor::Cajas().size(), 1);
  EXPECT_EQ(Respondedor::Cajas()[0].Titulo, "Imagen");
  EXPECT_TRUE(Respondedor::Cajas()[0].Texto.contains("rota.png"));
  EXPECT_EQ(v->Ruta_imagen, "");
  EXPECT_EQ(v->ImgPath->Text(), "");
  EXPECT_EQ(v->Memo1->Text(), "Nota");
  EXPECT_EQ(v->Bloques_de_sector.at(1).Strings, Bloque(1, "10"));
  EXPECT_EQ(v->Resumenes_de_sector.size(), 1u);
  ASSERT_TRUE(v->Guardar1Click(nullptr));
  // After saving, the picture line is empty and is followed directly by the first sector line. The
  // unreadable path is not written back.
  EXPECT_TRUE(Bytes(ruta).contains("<imagen>\r\n<1>Nave|"));
  Cierra(*v);
}

// Written on another computer: the picture is taken from the study's
// folder when it is there.
TEST_F(Ventana_de_evacor, APictureMovedWithTheStudyIsFoundBesideIt) {
  const QString planta = Imagen_de_prueba("planta.png", 40, 20);
  Proyecto_me estudio;
  // A Windows path that does not exist here. Only the file name matches the picture created in
  // carpeta at 116.
  estudio.Ruta_imagen = "C:\\Estudios\\planta.png";
  const QString ruta = carpeta.Ruta("movido.me");
  Guarda_archivo_me(estudio, ruta);
  auto v = Abre({ruta});
  Espera_la_imagen(*v);
  // The picture is looked up by its name beside the study, and 124 checks that it is actually
  // shown.
  EXPECT_EQ(v->Ruta_imagen, planta);
  EXPECT_FALSE(v->Image1->pixmap().isNull());
  Cierra(*v);
}

TEST_F(Ventana_de_evacor, AStudyThatCannotBeOpenedLeavesTheOpenOneAsItWas) {
  const QString ruta = carpeta.Ruta("abierto.me");
  ASSERT_TRUE(QFile::copy(fixture_original, ruta));
  auto v = Abre({ruta});
  // The dialog tells the missing file and shows again; the user gives up.
  Respondedor::Elige_archivo(carpeta.Ruta("no_existe.me"));
  Respondedor::Elige_archivo("");
  v->Abrir1->trigger();
  ASSERT_EQ(Respondedor::Cajas().size(), 1);
  // The box starts with the missing file's name, followed by the message.
  EXPECT_TRUE(Respondedor::Cajas()[0].Texto.startsWith("no_existe.me\nNo se encuentra el archivo."));
  // Both queued answers were used, so the dialog was shown a second time after the message.
  EXPECT_TRUE(Respondedor::Agotado());
  // Path, title, company, grid and the fixture's two sector blocks are all untouched by the failed
  // attempt.
  EXPECT_EQ(v->Ruta_proyecto, ruta);
  EXPECT_EQ(v->Panel1->text(), "abierto");
  EXPECT_EQ(v->Edit1->Text(), QString::fromUtf8("Supermercados Ñandú S.A."));
  EXPECT_EQ(v->StringGrid1->Cells(1, 1), QString::fromUtf8("Salón de ventas"));
  EXPECT_EQ(v->Bloques_de_sector.size(), 2u);
  Cierra(*v);
}

TEST_F(Ventana_de_evacor, OnlyASingleArgumentOpensAStudyAndOneThatCannotBeReadStopsTheStart) {
  // Two arguments open nothing: the window starts empty.
  auto v = Abre({fixture_original, fixture_original});
  EXPECT_EQ(v->Ruta_proyecto, "");
  EXPECT_EQ(v->Edit1->Text(), "");
  Cierra(*v);
  // A single argument that cannot be read throws from Abre instead of opening an empty window.
  EXPECT_THROW(Abre({carpeta.Ruta("no_existe.me")}), Exception);
}

TEST_F(Ventana_de_evacor, ASaveTheDiskRefusesSaysWhatHappenedAndWhatToDoAndKeepsTheFile) {
  Comprueba_que_un_disco_que_falla_al_guardar_lo_dice(evacor, fixture_original, carpeta.Ruta());
}

TEST_F(Ventana_de_evacor, WhatIsNoStudyIsRefusedAndTheOpenStudyStays) {
  const QString estudio = carpeta.Ruta("abierto.me");
  ASSERT_TRUE(QFile::copy(fixture_original, estudio));
  Comprueba_que_lo_que_no_es_estudio_no_se_abre(evacor, estudio, carpeta.Ruta());
}

TEST_F(Ventana_de_evacor, APictureOnItsWayNeitherHoldsTheWindowUpNorLandsOnAnotherStudy) {
  Proyecto_me estudio;
  estudio.Cliente.Empresa = "La Espiga";
  estudio.Ruta_imagen = Imagen_de_prueba("planta.png", 40, 20);
  // The file names contain spaces. The two studies differ only in having a picture.
  const QString con_imagen = carpeta.Ruta("con imagen.me"), sin_imagen = carpeta.Ruta("sin imagen.me");
  Guarda_archivo_me(estudio, con_imagen);
  estudio.Ruta_imagen.clear();
  Guarda_archivo_me(estudio, sin_imagen);
  Comprueba_la_imagen_en_camino(evacor, con_imagen, sin_imagen, carpeta.Ruta());
}

TEST_F(Ventana_de_evacor, ADroppedProjectFileOpensAndOtherFilesAreIgnored) {
  // An upper-case ".ME" extension and a space in the name are still accepted as a study. Panel1
  // shows "Tres Sectores".
  const QString copia = carpeta.Ruta("Tres Sectores.ME");
  ASSERT_TRUE(QFile::copy(fixture_original, copia));
  const QString planta = Imagen_de_prueba("foto.png", 10, 10);
  // Each drop target, with the page that must be active for that control to be shown.
  const struct {
    const char* donde;
    int pagina;
    std::function<QWidget*(TFInterfaz&)> control;
  } casos[] = {
      {"the window", 0, [](TFInterfaz& v) { return &v; }},
      {"the company", 0, [](TFInterfaz& v) { return v.Edit1; }},
      {"the comment", 1, [](TFInterfaz& v) { return v.Memo1; }},
      {"the sector grid", 1, [](TFInterfaz& v) { return v.StringGrid1; }},
      {"the picture's path", 2, [](TFInterfaz& v) { return v.ImgPath; }},
  };
  for (const auto& caso : casos) {
    auto v = Abre();
    v->PageControl1->SetActivePageIndex(caso.pagina);
    // A picture dropped anywhere is refused on both move and drop and opens no study.
    const Respuesta_al_arrastre a_la_imagen = Suelta_archivo(caso.control(*v), planta);
    EXPECT_EQ(a_la_imagen.Al_moverse, Qt::IgnoreAction) << caso.donde;
    EXPECT_EQ(a_la_imagen.Al_soltarse, Qt::IgnoreAction) << caso.donde;
    EXPECT_EQ(v->Ruta_proyecto, "") << caso.donde;
    const Respuesta_al_arrastre al_estudio = Suelta_archivo(caso.control(*v), copia);
    EXPECT_EQ(al_estudio.Al_moverse, Qt::CopyAction) << caso.donde;
    EXPECT_EQ(al_estudio.Al_soltarse, Qt::CopyAction) << caso.donde;
    EXPECT_EQ(v->Ruta_proyecto, copia) << caso.donde;
    EXPECT_EQ(v->Panel1->text(), "Tres Sectores") << caso.donde;
    EXPECT_EQ(v->Edit1->Text(), QString::fromUtf8("Supermercados Ñandú S.A.")) << caso.donde;
    // The dropped study must not be pasted into the comment as "file:" text.
    EXPECT_FALSE(v->Memo1->Text().contains("file:")) << caso.donde;
    EXPECT_TRUE(v->Proyecto_guardado) << caso.donde;
    EXPECT_TRUE(Respondedor::Cajas().isEmpty()) << Textos_de_cajas().join("\n").toStdString();
    v->Close();
  }
}

// Opening or dropping a study over unsaved changes asks first: "No" lets
// them go, "Sí" saves them, and a save that does not happen keeps them.
TEST_F(Ventana_de_evacor, AnotherStudyOverUnsavedChangesIsOpenedOnlyAfterTheQuestion) {
  const QString otro = carpeta.Ruta("otro.me");
  ASSERT_TRUE(QFile::copy(fixture_original, otro));
  const QString guardado = carpeta.Ruta("cambios.me");
  // The answers in the order they are asked for, then the command.
  struct Caso {
    const char* nombre;
    std::function<void()> respuestas;
    std::function<void(TFInterfaz&)> abre;
    bool abre_el_otro;
    bool guarda_los_cambios;
  };
  const auto suelta = [&](TFInterfaz& v) { Suelta_archivo(&v, otro); };
  const auto abre = [&](TFInterfaz& v) { v.Abrir1->trigger(); };
  const Caso casos[] = {
      {"dropped, No", [] { Respondedor::Responde_mensaje(IDNO); }, suelta, true, false},
      {"dropped, Sí and cancelled",
       [] {
         Respondedor::Responde_mensaje(IDYES);
         Respondedor::Elige_archivo("");
       },
       suelta, false, false},
      {"opened, Sí and saved",
       [&] {
         Respondedor::Elige_archivo(otro);
         Respondedor::Responde_mensaje(IDYES);
         Respondedor::Elige_archivo(guardado);
       },
       abre, true, true},
  };
  for (const Caso& caso : casos) {
    // The file from the previous case is removed, so Existe_archivo at 253 reflects only this
    // case.
    QFile::remove(guardado);
    auto v = Abre();
    Agrega_sector(*v, "Nave nueva");
    caso.respuestas();
    caso.abre(*v);
    ASSERT_EQ(Respondedor::Cajas().size(), 1) << caso.nombre;
    EXPECT_EQ(Respondedor::Cajas()[0].Texto, QString::fromUtf8("¿Guarda los cambios antes de salir?")) << caso.nombre;
    EXPECT_EQ(v->Ruta_proyecto == otro, caso.abre_el_otro) << caso.nombre;
    // Cell (1,1) still holds the added sector exactly when the other study was not opened.
    EXPECT_EQ(v->StringGrid1->Cells(1, 1) == "Nave nueva", !caso.abre_el_otro) << caso.nombre;
    EXPECT_EQ(Existe_archivo(guardado), caso.guarda_los_cambios) << caso.nombre;
    Cierra(*v);
    Respondedor::Activa(true);
  }
}

TEST_F(Ventana_de_evacor, ClosingWithUnsavedChangesAsksAndNeverLosesTheStudy) {
  Comprueba_la_pregunta_al_cerrar(
      [] {
        // Each call gives a fresh window holding one unsaved sector for the shared close check.
        std::unique_ptr<TVentana_de_estudio> v = Abre();
        Agrega_sector(*v, "Nave");
        return v;
      },
      carpeta.Ruta("cierre.me"));
}

TEST_F(Ventana_de_evacor, TheQuestionBeforeLosingChangesTakesOnlySiOrNo) {
  const QString otro = carpeta.Ruta("otro.me");
  ASSERT_TRUE(QFile::copy(fixture_original, otro));
  Comprueba_que_la_pregunta_solo_acepta_si_o_no(evacor, otro, carpeta.Ruta());
}

// The file on disk stays as it was until a new one is whole; a save that
// fails is shown and leaves the study unsaved, and "Sí" on closing keeps the
// window.
TEST_F(Ventana_de_evacor, ASaveThatFailsKeepsTheFileTheStudyAndTheWindow) {
  const QString ruta = carpeta.Ruta("estudio.me");
  ASSERT_TRUE(QFile::copy(fixture_original, ruta));
  auto v = Abre({ruta});
  Agrega_sector(*v, "Nave");
  {
    // The file limit lasts only inside the braces, so only the save triggered by closing runs
    // under it.
    Limite_de_archivos disco_lleno(100);
    // "Sí" to the close question saves to the known path, without a dialog.
    Respondedor::Responde_mensaje(IDYES);
    v->Close();
  }
  EXPECT_TRUE(v->isVisible());
  // Two boxes: the question first, then the failed save titled "Guardar", which names the file's
  // path.
  ASSERT_EQ(Respondedor::Cajas().size(), 2);
  EXPECT_EQ(Respondedor::Cajas()[1].Titulo, "Guardar");
  EXPECT_TRUE(Respondedor::Cajas()[1].Texto.contains(ruta)) << Respondedor::Cajas()[1].Texto.toStdString();
  EXPECT_FALSE(v->Proyecto_guardado);
  // The file on disk still equals the fixture byte for byte after the failed save.
  EXPECT_EQ(Bytes(ruta), Bytes(fixture_original));
  Cierra(*v);
}

}  // namespace

// This test sits outside the anonymous namespace but uses the same fixture class and shared check
// helpers.
TEST_F(Ventana_de_evacor, WhatNoFieldTakesFromTheUserComesBackFromTheFileByteForByte) {
  Comprueba_que_lo_que_los_campos_no_toman_vuelve_al_archivo(evacor, fixture_original, carpeta.Ruta());
}
