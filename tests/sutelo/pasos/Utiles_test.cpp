/*
 * Checks the startup error text that Mensaje_de_arranque builds from a code and a path: the path
 * in square brackets on a line of its own, then a sentence chosen by the code. Codes with no
 * sentence of their own, such as 1, 12 and -1, get the general one, which advises reinstalling the
 * application.
 */
#include "pasos/Utiles.h"

#include <gtest/gtest.h>

#include "Impresion.h"

namespace {

// These texts serve more than one case. EXPECT_EQ compares whole strings, so each must match the
// produced text character for character.
const QString no_encontrado = QString::fromUtf8("El programa invocado no se encuentra en la ruta especificada. ");
const QString sin_permiso = QString::fromUtf8("El sistema operativo niega el permiso para acceder al programa.");
const QString general =
    QString::fromUtf8("Error en la ejecución del programa solicitado.\nSe recomienda volver a instalar la aplicación.");

TEST(Mensaje_de_arranque, SutelosOwnWordsWithThePathInFront) {
  const struct {
    int codigo;
    QString texto;
  } casos[] = {
      {0, "El sistema no dispone de la memoria o los recursos necesarios para esta operación."},
      {2, no_encontrado},
      {3, "No se ha encontrado la ruta especificada.\nSe recomienda volver a instalar la aplicación."},
      {5, sin_permiso},
      {8, "No hay suficiente memoria para completar la operación."},
      {11, "El programa invocado ha sufrido daños a su estructura.\nSe recomienda volver a instalar la aplicación."},
      {26, "Ha ocurrido un error de acceso compartido."},
      {27, "El nombre del programa está incompleto o es inválido.\nSe recomienda volver a instalar la aplicación."},
      {28, "La transacción DDE no pudo completarse debido a que se excedió el tiempo de la petición."},
      {29, "La transacción DDE ha fallado."},
      {30, "La transacción dinámica DDE no se ha podido ejecutar debido a otra transacción se encuentra en proceso."},
      {31,
       "No hay ninguna aplicación asociada a la extensión del archivo.\nO se ha intentado imprimir un archivo que no "
       "es imprimible."},
      {32, "No se ha encontrado la DLL especificada."},
      {1, general},
      {12, general},
      {-1, general},
  };
  // The streamed code labels each failure, since a failure inside the loop would not otherwise say
  // which case broke.
  for (const auto& caso : casos)
    EXPECT_EQ(Mensaje_de_arranque(caso.codigo, "/opt/Pirandel"), "[/opt/Pirandel]\n" + caso.texto) << caso.codigo;
  // An empty path still keeps its bracket pair, so the first line is "[]" rather than being
  // dropped.
  EXPECT_EQ(Mensaje_de_arranque(2, ""), "[]\n" + no_encontrado) << "the brackets stand even for no path";
}

}  // namespace
