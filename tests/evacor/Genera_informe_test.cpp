/*
 * Runs "Generar Informe" as Evacor's main window does, through Genera_informe with a test window
 * that owns the save dialog. Respondedor answers the dialog ahead of time with the file to choose,
 * or with none to cancel, and the fixture collects the message boxes shown and the files the PDF
 * reader was asked to open. The tests check the written PDF's pages, pictures and text, the
 * temporary picture copies left behind, and what is told on failure.
 */
#include <QDir>
#include <QFile>
#include <QWidget>

#include "Errores_de_ejecucion.h"
#include "Estudio_de_escape_de_prueba.h"
#include "Lectura_de_pdf.h"
#include "Prueba_de_informe.h"
#include "Uexportar.h"
#include "base/Carpetas.h"
#include "base/Excepciones.h"
#include "formularios/Aplicacion.h"

namespace {

// What "Generar Informe" needs of Evacor's main window.
struct Ventana_de_prueba : QWidget {
  TSaveDialog SaveDialog1{this};
};

// "Generar Informe" as the main window runs it, with a desktop that has a
// PDF reader unless a test takes it away.
class Generar_informe : public Prueba_de_informe {
protected:
  void Genera(const Estudio_de_escape& escape, const QString& ruta_del_estudio = {}) {
    Genera_informe(&ventana, ventana.SaveDialog1, escape.estudio, escape.resumenes, ruta_del_estudio);
  }

  // The report's temporary picture copies are named _Evacor_tmp*; an empty list after a run means
  // none was left behind.
  static QStringList Temporales() { return QDir(Carpeta_temporal()).entryList({"_Evacor_tmp*"}, QDir::Files); }

  Ventana_de_prueba ventana;
  const QString pdf = carpeta.Ruta(QString::fromUtf8("Informe ñandú.pdf"));
};

TEST_F(Generar_informe, TheChosenFileIsWrittenAndOpenedWithoutAnyBox) {
  Respondedor::Elige_archivo(pdf);
  Genera(Estudio_con_sectores(2));
  EXPECT_EQ(ventana.SaveDialog1.DefaultExt, "pdf");
  EXPECT_EQ(ventana.SaveDialog1.Filter, "Archivo PDF (*.pdf)|*.pdf");
  // Four pages: the cover, one for each of the two sectors, and one for the study's comment.
  EXPECT_EQ(Paginas_de(pdf), 4);
  EXPECT_TRUE(Texto_de(pdf).contains("Sector de trabajo 2"));
  EXPECT_EQ(lector.Abiertos(), QStringList{pdf});
  EXPECT_TRUE(Cajas().isEmpty()) << Cajas().join("\n").toStdString();
}

TEST_F(Generar_informe, CancellingWritesNothingAndShowsNothing) {
  // Once without a picture and once with one, so neither way of cancelling leaves a file or a
  // temporary copy behind.
  for (const QString& imagen : {QString(), Imagen("foto.png", 50, 40)}) {
    Estudio_de_escape escape = Estudio_con_sectores(1);
    escape.estudio.Ruta_imagen = imagen;
    // The project's own save leaves the study file in the dialog.
    ventana.SaveDialog1.FileName = "/datos/Planta norte.me";
    Respondedor::Elige_archivo("");
    Genera(escape, "/datos/Planta norte.me");
    // Even when cancelled, the dialog's file name has become the study's path with .pdf in place
    // of its extension.
    EXPECT_EQ(ventana.SaveDialog1.FileName, "/datos/Planta norte.pdf");
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_TRUE(Temporales().isEmpty());
  }
  EXPECT_TRUE(Cajas().isEmpty()) << Cajas().join("\n").toStdString();
  EXPECT_TRUE(lector.Abiertos_hasta_aqui().isEmpty());
}

TEST_F(Generar_informe, TheStudyPictureIsReducedToFitThePageAndItsTemporaryCopyRemoved) {
  Estudio_de_escape escape = Estudio_con_sectores(1);
  escape.estudio.Ruta_imagen = Imagen("planta.jpg", 1120, 800);
  Respondedor::Elige_archivo(pdf);
  Genera(escape);
  const auto imagenes = Imagenes_de(pdf);
  ASSERT_EQ(imagenes.size(), 1u);
  EXPECT_EQ(imagenes[0].pagina, Paginas_de(pdf));
  // 1120 × 800 is over 560 wide, so it comes down to 560 and the height by the same half, to 400.
  EXPECT_EQ(imagenes[0].ancho, 560);
  EXPECT_EQ(imagenes[0].alto, 400);
  EXPECT_TRUE(Temporales().isEmpty());
  EXPECT_TRUE(Cajas().isEmpty()) << Cajas().join("\n").toStdString();
  EXPECT_EQ(lector.Abiertos(), QStringList{pdf});
}

TEST_F(Generar_informe, APictureThatCannotBeMadeIsToldAndTheReportHasNone) {
  // A picture an earlier report left behind must not stand in for this one.
  const QString anterior = Imagen("anterior.png", 20, 20);
  QFile::copy(anterior, Carpeta_temporal() + "/_Evacor_tmp.png");
  QFile::copy(anterior, Carpeta_temporal() + "/_Evacor_tmp-AbCdEf.png");
  Escribe_archivo(carpeta.Ruta("rota.jpg"), "no es un JPEG");
  struct Caso {
    QString imagen;
    QString falla;
  };
  const Caso casos[] = {
      {carpeta.Ruta("plano.pcx"), "Image Format Exception"},
      // A picture that did not load, or is no longer there.
      {carpeta.Ruta("rota.jpg"), QString::fromUtf8("No se pudo leer la imagen \"%1\"").arg(carpeta.Ruta("rota.jpg"))},
      {carpeta.Ruta("falta.png"), QString::fromUtf8("No se pudo leer la imagen \"%1\"").arg(carpeta.Ruta("falta.png"))},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.imagen.toStdString());
    QFile::remove(pdf);
    const qsizetype antes = Respondedor::Cajas().size();
    Estudio_de_escape escape = Estudio_con_sectores(1);
    escape.estudio.Ruta_imagen = caso.imagen;
    Respondedor::Elige_archivo(pdf);
    Genera(escape);
    // Exactly one box for each failing picture, and the report is still written, without a
    // picture, in three pages.
    ASSERT_EQ(Respondedor::Cajas().size(), antes + 1);
    const Caja_mostrada& caja = Respondedor::Cajas().back();
    EXPECT_EQ(caja.Titulo, Application->Title());
    EXPECT_TRUE(caja.Texto.startsWith(caso.falla)) << caja.Texto.toStdString();
    EXPECT_TRUE(Imagenes_de(pdf).empty());
    EXPECT_EQ(Paginas_de(pdf), 3);
  }
  // The two leftovers copied at the start are still there, so the report removes only the copies
  // it makes itself.
  EXPECT_EQ(Temporales(), QStringList({"_Evacor_tmp-AbCdEf.png", "_Evacor_tmp.png"}));
}

TEST_F(Generar_informe, WithoutAPdfReaderTheSavedReportIsToldInEvacorsWords) {
  Sin_lector_de_pdf();
  Respondedor::Elige_archivo(pdf);
  Genera(Estudio_con_sectores(1));
  EXPECT_EQ(Paginas_de(pdf), 3);
  // Cajas() gives each box as its title, " | " and its text; here the text is the code-31 message
  // with the PDF's path in front.
  EXPECT_EQ(Cajas(), QStringList{"Visor de archivos PDF | " + Evacor::Mensaje_error_ejecucion(31, pdf)});
  EXPECT_TRUE(Cajas()[0].contains("[" + pdf + "]\nNo hay ninguna aplicación asociada"));
  EXPECT_TRUE(lector.Abiertos_hasta_aqui().isEmpty());
}

TEST_F(Generar_informe, ALibharuFailureLeavesAsAnExceptionAndNothingIsOpened) {
  // A file in a folder that does not exist cannot be opened, so the writing fails inside libharu
  // and leaves Genera as an exception.
  Respondedor::Elige_archivo(carpeta.Ruta("no-existe/informe.pdf"));
  EXPECT_EQ(Mensaje_de([&] { Genera(Estudio_con_sectores(1)); }),
            "Ha ocurrido un error al generar el archivo de informe.\nError 4119 - 2\n(HPDF_FILE_OPEN_ERROR)");
  EXPECT_TRUE(Cajas().isEmpty()) << Cajas().join("\n").toStdString();
  EXPECT_TRUE(lector.Abiertos_hasta_aqui().isEmpty());
}

}  // namespace
