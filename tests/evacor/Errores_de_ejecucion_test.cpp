/*
 * Checks the words Evacor shows for the result code of starting a program or file: a fixed message
 * for each known code, with the file's name in brackets on a line before it when one is given, and
 * "OK" for 33 and 42. It also checks that Directorio_empresas throws those words, with the
 * program's whole path, when the Firmario beside it cannot be started.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "Entorno_de_prueba.h"
#include "Errores_de_ejecucion.h"
#include "Impresion.h"
#include "base/Excepciones.h"

namespace {

TEST(Mensaje_error_ejecucion, EvacorsWordsWithTheFileInFrontWhenThereIsOne) {
  // Codes 1, 12 and -4 have no text of their own and share the general execution failure message,
  // while 0 gets the one about memory or resources.
  const struct {
    int resultado;
    const char* archivo;
    const char* mensaje;
  } casos[] = {
      {2, "Ayuda de Evacor.pdf", "[Ayuda de Evacor.pdf]\nEl programa invocado no se encuentra en la ruta especificada. "},
      {31, "",
       "No hay ninguna aplicación asociada a la extención del archivo.\n"
       "O se ha intentado imprimir un archivo que no es imprimible."},
      {8, "", "Memoria insuficiente para completar la operación."},
      {26, "x.pdf", "[x.pdf]\nError de acceso compartido."},
      {3, "", "No se ha encontrado la ruta especificada.\nSe recomienda volver a instalar el sistema."},
      {0, "", "El sistema no dispone de la memoria o los recursos necesarios para esta operación."},
      {12, "", "Error en la ejecución del programa solicitado.\nSe recomienda reinstalarlo."},
      {1, "", "Error en la ejecución del programa solicitado.\nSe recomienda reinstalarlo."},
      {-4, "", "Error en la ejecución del programa solicitado.\nSe recomienda reinstalarlo."},
      {33, "Ayuda de Evacor.pdf", "OK"},
      {42, "", "OK"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.resultado);
    EXPECT_EQ(Evacor::Mensaje_error_ejecucion(caso.resultado, QString::fromUtf8(caso.archivo)),
              QString::fromUtf8(caso.mensaje));
  }
}

// Firmario beside Evacor that the system will not start: Evacor's words,
// the path as it is, whatever its characters.
TEST(Directorio_empresas_de_evacor, AStartTheSystemRefusesThrowsEvacorsWordsAndTheWholePath) {
  Carpeta_de_prueba carpeta;
  const QString programas = carpeta.Ruta("Programas ñ Ω");
  ASSERT_TRUE(QDir().mkpath(programas));
  QFile firmario(programas + "/Firmario");
  ASSERT_TRUE(firmario.open(QIODevice::WriteOnly));
  // Twelve bytes, the literal without its closing NUL: the file exists and may be run, but it is
  // no program the system will start.
  firmario.write(QByteArray("\x7f" "ELF garbage", 12));
  firmario.close();
  firmario.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  try {
    Evacor::Directorio_empresas(programas);
    FAIL() << "nothing thrown";
  } catch (const Exception& error) {
    EXPECT_EQ(error.Message, "[" + programas + "/Firmario]\nEl programa invocado ha sufrido daños a su estructura.\n"
                                               "Se recomienda volver a instalar el sistema.");
  }
  // A folder with no Firmario in it is not an error.
  EXPECT_NO_THROW(Evacor::Directorio_empresas(carpeta.Ruta("ninguna")));
}

}  // namespace
