/*
 * Starts Firmario from the programs' folder, detached, and words a refused start with this
 * program's texts. The start code comes from Arranca_firmario. Directorio_empresas throws for any
 * code of 32 or less, and Mensaje_error_ejecucion builds the message from the path and
 * Texto_de_arranque.
 */
#include "arranque/Directorioempresas.h"

#include <stdexcept>

#include "arranque/Arranque.h"
#include "arranque/Textos_de_arranque.h"
#include "textos/Textos.h"

QString Ruta_de_firmario(const QString& carpeta_de_programas) { return carpeta_de_programas + "/Firmario"; }

int Arranca_firmario(const QString& carpeta_de_programas) {
  const QString programa = Ruta_de_firmario(carpeta_de_programas);
  // When Existe_archivo finds no Firmario, nothing starts, yet the start counts as a success.
  if (!Existe_archivo(programa)) return Arrancado;
  const int error = Arranca_desprendido(programa);
  return error == 0 ? Arrancado : Codigo_error_ejecucion(error);
}

void Directorio_empresas(const QString& carpeta_de_programas) {
  const int codigo = Arranca_firmario(carpeta_de_programas);
  // Codes of 32 or less are failures. Their message is narrowed to single bytes for
  // std::runtime_error.
  if (codigo <= 32)
    throw std::runtime_error(Convierte_a_string(Mensaje_error_ejecucion(codigo, Ruta_de_firmario(carpeta_de_programas))));
}

QString Mensaje_error_ejecucion(int codigo, const QString& ruta) {
  // This program's own wording, handed to Texto_de_arranque with each code.
  static constexpr Palabras_de_arranque palabras = {
      .Recomendacion = "Se recomienda volver a instalar el sistema.",
      .Sin_memoria = "No hay suficiente memoria para completar la operación.",
      .Acceso_compartido = "Ha ocurrido un error de acceso compartido.",
      .Sin_asociacion = "No hay ninguna aplicación asociada la extención del archivo.",
      .Recomendacion_general = "Se recomienda volver a instalar el sistema.",
  };
  if (codigo >= 33) return "OK";
  return "[" + ruta + "]\n" + Texto_de_arranque(codigo, palabras);
}
