/*
 * Builds the launcher's start-error text: the failing path in square brackets on its own line,
 * then the text that Texto_de_arranque picks for the code from Sutelo's own wording.
 */
#include "pasos/Utiles.h"

#include "arranque/Textos_de_arranque.h"

QString Mensaje_de_arranque(int codigo, const QString& ruta) {
  // Static constexpr, so the table of words is built once at compile time and shared by every
  // call.
  static constexpr Palabras_de_arranque palabras = {
      .Recomendacion = "Se recomienda volver a instalar la aplicación.",
      .Sin_memoria = "No hay suficiente memoria para completar la operación.",
      .Acceso_compartido = "Ha ocurrido un error de acceso compartido.",
      .Sin_asociacion = "No hay ninguna aplicación asociada a la extensión del archivo.",
      .Recomendacion_general = "Se recomienda volver a instalar la aplicación.",
  };
  return "[" + ruta + "]\n" + Texto_de_arranque(codigo, palabras);
}
