/*
 * Tests the libharu error reporting of Documento_pdf. Mensaje_de_error_pdf writes the code and its
 * detail in decimal, and Nombre_de_error_pdf gives the error's name. Comprueba throws the
 * document's first recorded error, or the status it is given when no error is recorded. Guarda
 * writes the file so that a failure of any kind, whether an earlier error, a folder that cannot be
 * opened or a write cut short, leaves no new file and keeps any previous file whole. A successful
 * save replaces the file while keeping its permissions.
 */
#include "informe/Documento_pdf.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <csignal>

#include "Entorno_de_prueba.h"
#include "Lectura_de_pdf.h"
#include "base/Excepciones.h"
#include "informe/Errores_pdf.h"

namespace {

// Returns the thrown message, or a fixed marker when Comprueba throws nothing, so each test can
// compare a single string.
QString Mensaje_de_comprobacion(const Documento_pdf& documento, HPDF_STATUS estado = HPDF_OK) {
  try {
    documento.Comprueba(estado);
  } catch (const Exception& error) {
    return error.Message;
  }
  return "(nothing thrown)";
}

QString Mensaje_al_guardar(const Documento_pdf& documento, const QString& ruta) {
  try {
    documento.Guarda(ruta);
  } catch (const Exception& error) {
    return error.Message;
  }
  return "(nothing thrown)";
}

// Empty when the file cannot be opened, which a missing or unwritten report also gives.
QByteArray Contenido(const QString& ruta) {
  QFile archivo(ruta);
  return archivo.open(QIODevice::ReadOnly) ? archivo.readAll() : QByteArray();
}

TEST(Errores_pdf, TheMessageGivesBothCodesInDecimalAndTheErrorsName) {
  struct Caso {
    HPDF_STATUS codigo, detalle;
    const char* mensaje;
  };
  // 0x105B is 4187. The detail 0xFFFFFFFF is printed unsigned as 4294967295, while 0x80001001 is
  // printed as a signed int, -2147479551, and has no known name.
  const Caso casos[] = {
      {0x105B, 0, "Error 4187 - 0\n(HPDF_STRING_OUT_OF_RANGE)"},
      {0x1017, 13, "Error 4119 - 13\n(HPDF_FILE_OPEN_ERROR)"},
      {0x1015, 0xFFFFFFFF, "Error 4117 - 4294967295\n(HPDF_FAILD_TO_ALLOC_MEM)"},
      {0x80001001, 1, "Error -2147479551 - 1\n(Error desconocido)"},
  };
  for (const Caso& caso : casos)
    EXPECT_EQ(Mensaje_de_error_pdf(caso.codigo, caso.detalle),
              "Ha ocurrido un error al generar el archivo de informe.\n" + QString(caso.mensaje));
}

TEST(Errores_pdf, NamesCoverTheCodesUpTo0x1075WithTheirKnownSpelling) {
  struct Caso {
    HPDF_STATUS codigo;
    const char* nombre;
  };
  // Names keep libharu's own spellings: "FOMAT", and "PAGELAYOUT" and "PAGENUM" without the
  // underscore that the constants' identifiers carry. Gaps such as 0x1048 and 0x106A, and codes
  // outside the range, get "Error desconocido".
  const Caso casos[] = {
      {HPDF_ARRAY_COUNT_ERR, "HPDF_ARRAY_COUNT_ERR"},
      {HPDF_INVALID_FONT_NAME, "HPDF_INVALID_FONT_NAME"},
      {HPDF_TTF_INVALID_FOMAT, "HPDF_TTF_INVALID_FOMAT"},
      {HPDF_PAGE_LAYOUT_OUT_OF_RANGE, "HPDF_PAGELAYOUT_OUT_OF_RANGE"},
      {HPDF_PAGE_NUM_STYLE_OUT_OF_RANGE, "HPDF_PAGENUM_STYLE_OUT_OF_RANGE"},
      {HPDF_INVALID_FONT, "HPDF_INVALID_FONT"},
      {0x1048, "Error desconocido"},
      {0x106A, "Error desconocido"},
      {0x1000, "Error desconocido"},
      {HPDF_PAGE_INSUFFICIENT_SPACE, "Error desconocido"},
      {0, "Error desconocido"},
  };
  for (const Caso& caso : casos) EXPECT_EQ(Nombre_de_error_pdf(caso.codigo), caso.nombre) << std::hex << caso.codigo;

  // Of the 117 codes from 0x1001 to 0x1075, exactly 96 have a name; the remaining 21 are gaps.
  int con_nombre = 0;
  for (HPDF_STATUS codigo = 0x1001; codigo <= 0x1075; ++codigo)
    if (Nombre_de_error_pdf(codigo) != "Error desconocido") ++con_nombre;
  EXPECT_EQ(con_nombre, 96);
}

TEST(Documento_pdf, TheFirstErrorOfLibharuIsThrownWhenChecked) {
  Documento_pdf documento;
  EXPECT_EQ(Mensaje_de_comprobacion(documento), "(nothing thrown)");

  // An unknown font, then a call that fails because of it.
  const HPDF_Font fuente = HPDF_GetFont(documento.Handle(), "Comic", "WinAnsiEncoding");
  HPDF_Page_SetFontAndSize(HPDF_AddPage(documento.Handle()), fuente, 10);
  EXPECT_EQ(Mensaje_de_comprobacion(documento),
            "Ha ocurrido un error al generar el archivo de informe.\nError 4143 - 0\n(HPDF_INVALID_FONT_NAME)");
}

TEST(Documento_pdf, AFailureStatusWithoutARaisedErrorIsThrownToo) {
  Documento_pdf documento;
  // No libharu call has failed, so the detail is 0 and the status alone decides the message.
  EXPECT_EQ(Mensaje_de_comprobacion(documento, HPDF_FILE_IO_ERROR),
            "Ha ocurrido un error al generar el archivo de informe.\nError 4118 - 0\n(HPDF_FILE_IO_ERROR)");
}

TEST(Documento_pdf, SavingReplacesTheFileWholeAndKeepsItsPermissions) {
  Carpeta_de_prueba carpeta;
  const QString ruta = carpeta.Ruta("informe.pdf");
  {
    QFile previo(ruta);
    ASSERT_TRUE(previo.open(QIODevice::WriteOnly));
    previo.write("previo");
  }
  const auto permisos = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
  // Group read permission is set so the test can check that the saved file keeps it rather than
  // getting default permissions.
  ASSERT_TRUE(QFile::setPermissions(ruta, permisos));

  Documento_pdf documento;
  HPDF_AddPage(documento.Handle());
  documento.Guarda(ruta);
  EXPECT_TRUE(Contenido(ruta).startsWith("%PDF-"));
  EXPECT_EQ(Paginas_de(ruta), 1);
  // The user bits repeat the owner's for the file's owner.
  EXPECT_EQ(QFile::permissions(ruta) & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser), permisos);
  // No temporary or extra file is left beside the report.
  EXPECT_EQ(QDir(carpeta.Ruta()).entryList(QDir::Files), QStringList({"informe.pdf"}));
}

TEST(Documento_pdf, AFailedSaveThrowsLibharusErrorAndLeavesNoFileBehind) {
  Carpeta_de_prueba carpeta;
  Documento_pdf documento;
  HPDF_AddPage(documento.Handle());
  // The detail 2 is the errno of the failed open, ENOENT, since the folder does not exist.
  EXPECT_EQ(Mensaje_al_guardar(documento, carpeta.Ruta("no-existe/informe.pdf")),
            "Ha ocurrido un error al generar el archivo de informe.\nError 4119 - 2\n(HPDF_FILE_OPEN_ERROR)");
  EXPECT_TRUE(QDir(carpeta.Ruta()).entryList(QDir::Files).isEmpty());
}

TEST(Documento_pdf, AnEarlierErrorStopsTheSaveAndTheOldFileStays) {
  Carpeta_de_prueba carpeta;
  const QString ruta = carpeta.Ruta("informe.pdf");
  {
    QFile previo(ruta);
    ASSERT_TRUE(previo.open(QIODevice::WriteOnly));
    previo.write("previo");
  }
  Documento_pdf documento;
  // A null font records HPDF_PAGE_INVALID_FONT; Guarda must refuse to write once any error is
  // recorded.
  HPDF_Page_SetFontAndSize(HPDF_AddPage(documento.Handle()), nullptr, 10);
  // section('\n', 2) keeps only the third line, the error's name.
  EXPECT_EQ(Mensaje_al_guardar(documento, ruta).section('\n', 2), "(HPDF_PAGE_INVALID_FONT)");
  EXPECT_EQ(Contenido(ruta), "previo");
  EXPECT_EQ(QDir(carpeta.Ruta()).entryList(QDir::Files), QStringList({"informe.pdf"}));
}

TEST(Documento_pdf, AWriteThatFailsPartWayLeavesTheOldFileWhole) {
  Carpeta_de_prueba carpeta;
  const QString ruta = carpeta.Ruta("informe.pdf");
  {
    QFile previo(ruta);
    ASSERT_TRUE(previo.open(QIODevice::WriteOnly));
    previo.write("previo");
  }
  Documento_pdf documento;
  // Without compression the three pages of 60 lines come to some 8,000 bytes, enough to cross the
  // 4,000-byte limit partway through.
  HPDF_SetCompressionMode(documento.Handle(), HPDF_COMP_NONE);
  const HPDF_Font fuente = HPDF_GetFont(documento.Handle(), "Helvetica", "WinAnsiEncoding");
  for (int pagina = 0; pagina < 3; ++pagina) {
    const HPDF_Page hoja = HPDF_AddPage(documento.Handle());
    HPDF_Page_SetFontAndSize(hoja, fuente, 10);
    HPDF_Page_BeginText(hoja);
    for (int linea = 0; linea < 60; ++linea) HPDF_Page_TextOut(hoja, 50, 20 + 12 * linea, "Una linea del informe.");
    HPDF_Page_EndText(hoja);
  }
  QString mensaje;
  {
    // The document is some 8,000 bytes: its first half is written.
    Limite_de_archivos limite(4000);
    mensaje = Mensaje_al_guardar(documento, ruta);
  }
  // The detail 27 is the errno Linux gives for a file grown past its size limit.
  EXPECT_EQ(mensaje, "Ha ocurrido un error al generar el archivo de informe.\nError 4118 - 27\n(HPDF_FILE_IO_ERROR)");
  EXPECT_EQ(Contenido(ruta), "previo");
  EXPECT_EQ(QDir(carpeta.Ruta()).entryList(QDir::Files), QStringList({"informe.pdf"}));
  // The document is still usable after the failed write, and saving it now replaces the old file
  // with the full report.
  documento.Guarda(ruta);
  EXPECT_GT(Contenido(ruta).size(), 4000);
}

}  // namespace
