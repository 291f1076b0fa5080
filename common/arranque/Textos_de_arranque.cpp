/*
 * Maps a start-error code to the text shown to the user. Most codes get a fixed sentence, while
 * codes 8 and 26, the advice after codes 3, 11 and 27, the first line of code 31 and the default
 * all come from the caller's Palabras_de_arranque, so each program keeps its own wording.
 */
#include "arranque/Textos_de_arranque.h"

QString Texto_de_arranque(int codigo, const Palabras_de_arranque& palabras) {
  // Joins two UTF-8 sentences with a newline. For example, code 3 gives the path sentence, a line
  // break, then palabras.Recomendacion.
  const auto con = [](const char* primera, const char* segunda) {
    return QString::fromUtf8(primera) + '\n' + QString::fromUtf8(segunda);
  };
  switch (codigo) {
    case 0:
      return QString::fromUtf8("El sistema no dispone de la memoria o los recursos necesarios para esta operación.");
    case 2: return QString::fromUtf8("El programa invocado no se encuentra en la ruta especificada. ");
    case 3: return con("No se ha encontrado la ruta especificada.", palabras.Recomendacion);
    case 5: return QString::fromUtf8("El sistema operativo niega el permiso para acceder al programa.");
    case 8: return QString::fromUtf8(palabras.Sin_memoria);
    case 11: return con("El programa invocado ha sufrido daños a su estructura.", palabras.Recomendacion);
    case 26: return QString::fromUtf8(palabras.Acceso_compartido);
    case 27: return con("El nombre del programa está incompleto o es inválido.", palabras.Recomendacion);
    case 28:
      return QString::fromUtf8(
          "La transacción DDE no pudo completarse debido a que se excedió el tiempo de la petición.");
    case 29: return QString::fromUtf8("La transacción DDE ha fallado.");
    case 30:
      return QString::fromUtf8(
          "La transacción dinámica DDE no se ha podido ejecutar debido a otra transacción se encuentra en proceso.");
    case 31: return con(palabras.Sin_asociacion, "O se ha intentado imprimir un archivo que no es imprimible.");
    case 32: return QString::fromUtf8("No se ha encontrado la DLL especificada.");
    // Any code not listed, such as 1 or 4, takes the generic sentence followed by
    // Recomendacion_general.
    default: return con("Error en la ejecución del programa solicitado.", palabras.Recomendacion_general);
  }
}
