/*
 * Widget tests for the header of the study window, TFInterfaz. They cover client data taken from
 * the company directory, the situation chooser, loading, showing and clearing a plant picture, and
 * writing the report from the menu. Dialogs are answered through Respondedor: Al_mostrar acts on
 * the next form shown, Elige_archivo queues a file choice, and Cajas lists the message boxes
 * shown. Most tests check the saved flag, Proyecto_guardado, to see whether a change marked the
 * study.
 */
#include <QTest>

#include "Archivo_qf.h"
#include "Lector_falso.h"
#include "Lectura_de_pdf.h"
#include "Metarchivos_de_prueba.h"
#include "Mime_falso.h"
#include "Pirandel_de_prueba.h"
#include "Prueba_de_formulario.h"
#include "UInterfaz.h"
#include "Usituacion.h"
#include "Ventana_de_estudio_de_prueba.h"
#include "base/Carpetas.h"
#include "datos/Basededatos.h"
#include "dialogos/UEntidades.h"
#include "textos/Textos.h"

namespace {

class Cabecera_del_estudio : public Prueba_de_formulario {
protected:
  // Each test gets a fresh window, shown, with no study file opened.
  void SetUp() override {
    Prueba_de_formulario::SetUp();
    v = std::make_unique<TFInterfaz>(nullptr, QStringList());
    v->show();
  }
  void TearDown() override {
    // Marks the study as saved before closing, so no save is pending while the window closes.
    v->Proyecto_guardado = true;
    v->Close();
    Prueba_de_formulario::TearDown();
  }

  QString Imagen_de_prueba(const QString& nombre, int ancho, int alto) {
    return ::Imagen_de_prueba(carpeta.Ruta(nombre), ancho, alto);
  }

  std::unique_ptr<TFInterfaz> v;
};

TEST_F(Cabecera_del_estudio, TheCompanyChosenFromTheDirectoryFillsTheClientData) {
  {
    // The connection is closed at the end of this scope, before the window opens the directory.
    // Values are passed as bound parameters, so the apostrophe in O'Brien needs no escaping.
    Velsqlite base(URI_base_de_datos());
    base.Ejecuta("INSERT INTO Entidades (id, nombre, rol, CUIT) VALUES (7, ?, 1, '30-70000001-5');",
                 {Convierte_a_string(QString::fromUtf8("Panadería O'Brien"))});
    base.Ejecuta("INSERT INTO Domicilios (entidad, calle, ciudad, codigopostal, provincia, pais) "
                 "VALUES (7, ?, ?, '4000', ?, 'Argentina');",
                 {Convierte_a_string(QString::fromUtf8("Av. Belgrano 1450")),
                  Convierte_a_string(QString::fromUtf8("San Miguel de Tucumán")), "Tucumán"});
  }
  QString domicilio, localidad;
  Respondedor::Al_mostrar([&](TForm& f) {
    // The form shown by the button must be the company directory; the cast throws if it is not.
    auto& directorio = dynamic_cast<TFormEntidades&>(f);
    Elige_la_unica_empresa(directorio);
    domicilio = directorio.Domicilio_elegido;
    localidad = directorio.Localidad_elegida;
  });
  v->BBDEmpresas->Click();
  EXPECT_EQ(v->Edit1->Text(), QString::fromUtf8("Panadería O'Brien"));
  EXPECT_EQ(v->Edit9->Text(), "30-70000001-5");
  // The address and locality are compared with what the directory itself chose, and Belgrano is
  // checked apart from that.
  EXPECT_EQ(v->Edit2->Text(), domicilio);
  EXPECT_EQ(v->Edit3->Text(), localidad);
  EXPECT_TRUE(v->Edit2->Text().contains("Belgrano"));
  EXPECT_FALSE(v->Proyecto_guardado) << "a chosen client is a change to save";
}

TEST_F(Cabecera_del_estudio, ACompanyDeletedWhileTheChooserListsItChangesNothingOfTheStudy) {
  const QString estudio = carpeta.Ruta("estudio.qf");
  ASSERT_TRUE(QFile::copy(QString(DATOS_DE_PRUEBA) + "/estudio_original.qf", estudio));
  Comprueba_que_una_empresa_eliminada_no_cambia_el_estudio(pirandel, estudio);
}

TEST_F(Cabecera_del_estudio, TheSituationConditionComesFromItsChooser) {
  Respondedor::Al_mostrar([](TForm& f) {
    auto& situacion = dynamic_cast<TFSituacion&>(f);
    situacion.Edit1->SetText("S2");
    situacion.Button1->Click();
  });
  v->SpeedButton1->Click();
  EXPECT_EQ(v->Edit8->Text(), "S2");
  EXPECT_FALSE(v->Proyecto_guardado);

  // Typed into the chooser, it is cut to what the study keeps.
  Respondedor::Al_mostrar([](TForm& f) {
    auto& situacion = dynamic_cast<TFSituacion&>(f);
    QTest::keyClicks(situacion.Edit1, QString(150, 'S'));
    situacion.Button1->Click();
  });
  v->SpeedButton1->Click();
  // 150 typed characters keep only 100 once chosen.
  EXPECT_EQ(v->Edit8->Text(), QString(100, 'S'));
}

TEST_F(Cabecera_del_estudio, AChosenCompanyIsCutToTheClientFieldsWidths) {
  {
    Velsqlite base(URI_base_de_datos());
    // The name, tax id, street and city are longer than their fields so that the cut shows: 250,
    // 60, 250 and 900 characters come back as 200, 50, 200 and 200.
    base.Ejecuta("INSERT INTO Entidades (id, nombre, rol, CUIT) VALUES (8, ?, 1, ?);",
                 {std::string(250, 'N'), std::string(60, '3')});
    base.Ejecuta("INSERT INTO Domicilios (entidad, calle, ciudad, codigopostal, provincia, pais) "
                 "VALUES (8, ?, ?, '', '', '');",
                 {std::string(250, 'C'), std::string(900, 'L')});
  }
  Respondedor::Al_mostrar([](TForm& f) { Elige_la_unica_empresa(dynamic_cast<TFormEntidades&>(f)); });
  v->BBDEmpresas->Click();
  EXPECT_EQ(QList<int>({int(v->Edit1->Text().size()), int(v->Edit9->Text().size()), int(v->Edit2->Text().size()),
                        int(v->Edit3->Text().size())}),
            QList<int>({200, 50, 200, 200}));
}

TEST_F(Cabecera_del_estudio, EverySupportedPictureIsShownShrunkAndMarksTheStudy) {
  // Qt writes no GIF: the smallest one, made by hand.
  QFile gif(carpeta.Ruta("planta.gif"));
  ASSERT_TRUE(gif.open(QIODevice::WriteOnly));
  gif.write(QByteArray::fromHex("47494638396101000100800000ffffff00000021f90401000000002c000000000100"
                                "01000002024401003b"));
  gif.close();
  QFile wmf(carpeta.Ruta("planta.wmf"));
  ASSERT_TRUE(wmf.open(QIODevice::WriteOnly));
  wmf.write(Wmf_de_prueba{.tamano = QSize(320, 200), .figuras = Plano_de_prueba()}.Bytes());
  wmf.close();
  const struct {
    QString ruta;
    const char* tamano;
  } imagenes[] = {{Imagen_de_prueba("planta.png", 1600, 400), "1600 x 400"},
                  {Imagen_de_prueba("planta.JPG", 1600, 400), "1600 x 400"},
                  {Imagen_de_prueba("planta.bmp", 1600, 400), "1600 x 400"},
                  {Imagen_de_prueba("planta.tiff", 1600, 400), "1600 x 400"},
                  {carpeta.Ruta("planta.gif"), "1 x 1"},
                  {carpeta.Ruta("planta.wmf"), "320 x 200"}};
  for (const auto& imagen : imagenes) {
    const std::string formato = imagen.ruta.toStdString();
    // Reset before each format, so each load has to clear the flag by itself.
    v->Proyecto_guardado = true;
    Respondedor::Elige_archivo(imagen.ruta);
    QTest::mouseClick(v->BotonIncluirImagen, Qt::LeftButton);
    Espera_la_imagen(*v);
    EXPECT_EQ(v->Ruta_imagen, imagen.ruta) << formato;
    EXPECT_EQ(v->ImgPath->Text(), imagen.ruta) << formato;
    EXPECT_EQ(v->ImgInfo->text(), imagen.tamano) << formato;
    // The pixmap is scaled to the control's size, not shown at its pixel size.
    EXPECT_EQ(v->Image1->pixmap().size(), v->Image1->size()) << formato;
    EXPECT_FALSE(v->Proyecto_guardado) << formato;
  }
  v->BotonBorrarImagen->Click();
  EXPECT_EQ(v->Ruta_imagen, "");
  EXPECT_TRUE(v->Image1->pixmap().isNull());
}

TEST_F(Cabecera_del_estudio, APictureThatCannotBeReadLeavesTheStudyAsItWas) {
  const QString buena = Imagen_de_prueba("buena.png", 200, 100);
  // A good picture is loaded first, so that the failures below can be checked against it.
  Respondedor::Elige_archivo(buena);
  v->BotonIncluirImagen->Click();
  Espera_la_imagen(*v);
  v->Proyecto_guardado = true;

  QFile rota(carpeta.Ruta("rota.png"));
  ASSERT_TRUE(rota.open(QIODevice::WriteOnly));
  rota.write("esto no es una imagen");
  rota.close();
  const QByteArray emf = Emf_de_prueba{.tamano = QSize(320, 200), .figuras = Plano_de_prueba()}.Bytes();
  QFile cortado(carpeta.Ruta("cortado.emf"));
  ASSERT_TRUE(cortado.open(QIODevice::WriteOnly));
  cortado.write(emf.left(emf.size() / 2));
  cortado.close();
  QFile pcx(carpeta.Ruta("plano.pcx"));
  ASSERT_TRUE(pcx.open(QIODevice::WriteOnly));
  pcx.close();
  // The three choices are queued in the order of the three clicks below.
  Respondedor::Elige_archivo(carpeta.Ruta("rota.png"));
  Respondedor::Elige_archivo(carpeta.Ruta("cortado.emf"));
  Respondedor::Elige_archivo(carpeta.Ruta("plano.pcx"));
  for (int vez = 0; vez < 3; ++vez) {
    QTest::mouseClick(v->BotonIncluirImagen, Qt::LeftButton);
    Espera_la_imagen(*v);
  }
  ASSERT_EQ(Respondedor::Cajas().size(), 3);
  EXPECT_TRUE(Respondedor::Cajas()[0].Texto.contains("rota.png"));
  EXPECT_TRUE(Respondedor::Cajas()[1].Texto.contains("cortado.emf\": el archivo no es un metarchivo mejorado (EMF)"))
      << Respondedor::Cajas()[1].Texto.toStdString();
  // The empty .pcx file gives a box with only this text.
  EXPECT_EQ(Respondedor::Cajas()[2].Texto, "Image Format Exception");
  EXPECT_EQ(v->Ruta_imagen, buena);
  EXPECT_EQ(v->ImgInfo->text(), "200 x 100");
  EXPECT_FALSE(v->Image1->pixmap().isNull());
  // None of the failures replaced the picture or marked the study.
  EXPECT_TRUE(v->Proyecto_guardado);
}

TEST_F(Cabecera_del_estudio, AStudyWhosePictureIsAMetafileShowsItAndPrintsIt) {
  // Written on Windows, moved here with its picture beside it.
  const QString planta = carpeta.Ruta("planta.emf");
  QFile archivo(planta);
  ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
  archivo.write(Emf_de_prueba{.tamano = QSize(320, 200), .figuras = Plano_de_prueba()}.Bytes());
  archivo.close();
  Proyecto estudio;
  estudio.Cliente.Empresa = QString::fromUtf8("Panadería La Espiga");
  // The stored path is a Windows one; the window finds the picture by its name in the study's
  // folder.
  estudio.Ruta_imagen = "C:\\Estudios\\planta.emf";
  const QString ruta = carpeta.Ruta("estudio.qf");
  Guarda_archivo_qf(estudio, ruta);

  TFInterfaz abierto(nullptr, {ruta});
  Espera_la_imagen(abierto);
  EXPECT_EQ(abierto.Ruta_imagen, planta);
  EXPECT_EQ(abierto.ImgInfo->text(), "320 x 200");
  const QImage visto = abierto.Image1->pixmap().toImage();
  // The 320-pixel metafile is narrower than the control, so it is centred at its own size. The
  // probe points are measured from its left edge.
  const int izquierda = (visto.width() - 320) / 2;  // smaller than the control: centred, not enlarged
  EXPECT_EQ(QColor(visto.pixel(izquierda + 60, 40)), QColor(Qt::red));
  EXPECT_EQ(QColor(visto.pixel(izquierda + 210, 100)), QColor(Qt::blue));

  Lector_falso lector(carpeta.Ruta());
  Mime_falso escritorio(carpeta.Ruta(), "lector-pdf.desktop");
  const QString pdf = carpeta.Ruta("informe.pdf");
  Respondedor::Elige_archivo(pdf);
  abierto.GenerarInforme->trigger();
  const auto imagenes = Imagenes_de(pdf);
  ASSERT_EQ(imagenes.size(), 1u);
  EXPECT_EQ(imagenes[0].pagina, Paginas_de(pdf));
  EXPECT_EQ(imagenes[0].ancho, 320);
  EXPECT_EQ(imagenes[0].alto, 200);
  // Any message box shown while the report is written counts as a failure.
  for (const auto& caja : Respondedor::Cajas()) ADD_FAILURE() << caja.Titulo.toStdString() << ": " << caja.Texto.toStdString();
  abierto.Proyecto_guardado = true;
  abierto.Close();
}

TEST_F(Cabecera_del_estudio, TheReportIsWrittenAndOpenedFromTheMenu) {
  Lector_falso lector(carpeta.Ruta());
  Mime_falso escritorio(carpeta.Ruta(), "lector-pdf.desktop");
  v->Edit1->SetText(QString::fromUtf8("Panadería La Espiga"));
  const QString pdf = carpeta.Ruta("informe.pdf");
  Respondedor::Elige_archivo(pdf);
  v->GenerarInforme->trigger();
  EXPECT_TRUE(Existe_archivo(pdf));
  // The report is opened once, by the fake PDF reader registered for this folder.
  EXPECT_EQ(lector.Abiertos(), QStringList({pdf}));
  for (const auto& caja : Respondedor::Cajas()) ADD_FAILURE() << caja.Titulo.toStdString() << ": " << caja.Texto.toStdString();
}

}  // namespace
