/*
 * Runs report generation through Genera_informe, with a save dialog and a recording PDF reader
 * supplied by the Prueba_de_informe fixture. Each test then reads the written PDF back for its
 * pages, text and images. Respondedor::Elige_archivo answers the save dialog ahead of time, and an
 * empty path cancels it. The tests check what the dialog was set to, which boxes appeared, which
 * files the reader was asked to open, and that no QFImg_tmp* picture is left in the temporary
 * folder.
 */
#include <QDir>
#include <QFile>

#include "Estudio_de_prueba.h"
#include "Lectura_de_pdf.h"
#include "Prueba_de_informe.h"
#include "Uexportar.h"
#include "base/Carpetas.h"
#include "base/Excepciones.h"
#include "formularios/Aplicacion.h"

namespace {

// The message shown when the study's picture can't be made into an image.
const QString sin_imagen = QString::fromUtf8("Se produjo un error al generar la imagen.");

// "Generar Informe" as the main window runs it, with a desktop that has a
// PDF reader unless a test takes it away.
class Generar_informe : public Prueba_de_informe {
protected:
  void Genera(const Proyecto& estudio, const QString& ruta_del_estudio = {}) {
    Genera_informe(nullptr, dialogo, estudio, ruta_del_estudio);
  }

  // Temporary pictures left in the temporary folder, matched by their name prefix.
  static QStringList Temporales() { return QDir(Carpeta_temporal()).entryList({"QFImg_tmp*"}, QDir::Files); }

  TSaveDialog dialogo{nullptr};
  // A name with "ñ", "ú" and a blank, so such paths must reach both the writer and the reader
  // intact.
  const QString pdf = carpeta.Ruta("Informe ñandú.pdf");
};

TEST_F(Generar_informe, TheChosenFileIsWrittenAndOpenedWithoutAnyBox) {
  dialogo.Title = "Guardar como";
  Respondedor::Elige_archivo(pdf);
  Genera(Estudio_con_sectores(2));
  // Extension and filter are set for PDF, while a title that was already set is left alone.
  EXPECT_EQ(dialogo.DefaultExt, "pdf");
  EXPECT_EQ(dialogo.Filter, "Archivo PDF (*.pdf)|*.pdf");
  EXPECT_EQ(dialogo.Title, "Guardar como");
  EXPECT_EQ(Paginas_de(pdf), 2);
  // Texto_de finds the second sector's name, so the page content was written.
  EXPECT_TRUE(Texto_de(pdf).contains("Sector de trabajo 2"));
  EXPECT_EQ(lector.Abiertos(), QStringList{pdf});
  EXPECT_TRUE(Cajas().isEmpty()) << Cajas().join("\n").toStdString();
}

TEST_F(Generar_informe, TheDialogProposesTheStudysNameAsAPdfNeverTheStudyFile) {
  struct Caso {
    QString estudio, previo, propuesto;
  };
  const Caso casos[] = {
      {"/datos/estudios/Planta norte.qf", "/datos/estudios/Planta norte.qf", "/datos/estudios/Planta norte.pdf"},
      {"/datos/v1.2/planta.QF", "", "/datos/v1.2/planta.pdf"},
      {"", "/datos/otro estudio.qf", ""},
  };
  // The proposal is the study's path with its extension, matched whatever its case, replaced by
  // ".pdf"; the dot in "v1.2" belongs to a folder and stays. With no study path the name is left
  // empty, so a previous ".qf" name is never kept.
  for (const Caso& caso : casos) {
    dialogo.FileName = caso.previo;
    Respondedor::Elige_archivo("");
    Genera(Estudio_con_sectores(1), caso.estudio);
    EXPECT_EQ(dialogo.FileName, caso.propuesto);
  }
}

TEST_F(Generar_informe, CancellingWritesNothingAndShowsNothing) {
  // With or without a picture, cancelling leaves neither a PDF nor a temporary picture.
  for (const QString& imagen : {QString(), Imagen("foto.png", 50, 40)}) {
    Proyecto estudio = Estudio_con_sectores(1);
    estudio.Ruta_imagen = imagen;
    Respondedor::Elige_archivo("");
    Genera(estudio);
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_TRUE(Temporales().isEmpty());
  }
  EXPECT_TRUE(Cajas().isEmpty()) << Cajas().join("\n").toStdString();
  EXPECT_TRUE(lector.Abiertos_hasta_aqui().isEmpty());
}

TEST_F(Generar_informe, TheStudyPictureIsTheLastPageAndItsTemporaryCopyIsRemoved) {
  Proyecto estudio = Estudio_con_sectores(1);
  estudio.Ruta_imagen = Imagen("planta.jpg", 640, 480);
  Respondedor::Elige_archivo(pdf);
  Genera(estudio);
  const auto imagenes = Imagenes_de(pdf);
  ASSERT_EQ(imagenes.size(), 1u);
  // The single picture sits on the last page at its own 640 by 480 size.
  EXPECT_EQ(imagenes[0].pagina, Paginas_de(pdf));
  EXPECT_EQ(imagenes[0].ancho, 640);
  EXPECT_EQ(imagenes[0].alto, 480);
  EXPECT_TRUE(Temporales().isEmpty());
  EXPECT_TRUE(Cajas().isEmpty()) << Cajas().join("\n").toStdString();
  EXPECT_EQ(lector.Abiertos(), QStringList{pdf});
}

TEST_F(Generar_informe, APictureThatCannotBeMadeIsReportedAndTheReportGoesOnWithoutIt) {
  // A picture left by an earlier report must not stand in for this one.
  Imagen("QFImg_tmp.png", 20, 20);
  // Copied into the temporary folder under the name the report's temporary pictures use.
  QFile::copy(carpeta.Ruta("QFImg_tmp.png"), Carpeta_temporal() + "/QFImg_tmp.png");
  Proyecto estudio = Estudio_con_sectores(1);
  estudio.Ruta_imagen = carpeta.Ruta("plano.pcx");
  Respondedor::Elige_archivo(pdf);
  Genera(estudio);
  // Two boxes appear: the application's exception box, then the report's own note. The PDF is
  // still written and opened, with no images.
  EXPECT_EQ(Cajas(), QStringList({Application->Title() + " | Image Format Exception", "Guardar PDF | " + sin_imagen}));
  EXPECT_TRUE(Imagenes_de(pdf).empty());
  EXPECT_EQ(lector.Abiertos(), QStringList{pdf});
}

TEST_F(Generar_informe, WithoutAPdfReaderTheSavedReportIsAnnounced) {
  Sin_lector_de_pdf();
  Respondedor::Elige_archivo(pdf);
  Genera(Estudio_con_sectores(1));
  // The report is written in full before the missing reader is announced.
  EXPECT_EQ(Paginas_de(pdf), 2);
  ASSERT_EQ(Respondedor::Cajas().size(), 1);
  EXPECT_EQ(Respondedor::Cajas()[0].Titulo, "Error al abrir el archivo de informe");
  EXPECT_TRUE(Respondedor::Cajas()[0].Texto.startsWith("Para poder abrir el archivo es necesario"));
  EXPECT_EQ(Respondedor::Cajas()[0].Tipo, MB_ICONINFORMATION);
  EXPECT_TRUE(lector.Abiertos_hasta_aqui().isEmpty());
}

TEST_F(Generar_informe, ALibharuFailureLeavesAsAnExceptionAndNothingIsOpened) {
  // A path inside a folder that doesn't exist makes the PDF library fail to open the file. The
  // failure leaves as an Exception carrying the library's code and name, and neither a box nor the
  // reader is involved.
  Respondedor::Elige_archivo(carpeta.Ruta("no-existe/informe.pdf"));
  try {
    Genera(Estudio_con_sectores(1));
    ADD_FAILURE() << "nothing thrown";
  } catch (const Exception& error) {
    EXPECT_EQ(error.Message,
              "Ha ocurrido un error al generar el archivo de informe.\nError 4119 - 2\n(HPDF_FILE_OPEN_ERROR)");
  }
  EXPECT_TRUE(Cajas().isEmpty()) << Cajas().join("\n").toStdString();
  EXPECT_TRUE(lector.Abiertos_hasta_aqui().isEmpty());
}

}  // namespace
