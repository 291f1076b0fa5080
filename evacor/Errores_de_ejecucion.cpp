/*
 * Turns a desktop start code into the message the user reads, starts the company directory program
 * from a folder and throws that message when the start fails, and shows a plain message box. Both
 * functions treat codes above 32 as a start that worked.
 */
#include "Errores_de_ejecucion.h"

#include "arranque/Directorioempresas.h"
#include "arranque/Textos_de_arranque.h"
#include "base/Excepciones.h"
#include "formularios/Dialogos.h"

QString Evacor::Mensaje_error_ejecucion(int resultado, const QString& archivo) {
  static constexpr Palabras_de_arranque palabras = {
      .Recomendacion = "Se recomienda volver a instalar el sistema.",
      .Sin_memoria = "Memoria insuficiente para completar la operación.",
      .Acceso_compartido = "Error de acceso compartido.",
      .Sin_asociacion = "No hay ninguna aplicación asociada a la extención del archivo.",
      .Recomendacion_general = "Se recomienda reinstalarlo.",
  };
  // Codes of 32 or less, negative ones included, are worded by Texto_de_arranque with the words
  // above.
  if (resultado >= 33) return "OK";
  const QString mensaje = Texto_de_arranque(resultado, palabras);
  return archivo.isEmpty() ? mensaje : "[" + archivo + "]\n" + mensaje;
}

void Evacor::Directorio_empresas(const QString& carpeta_de_programas) {
  const int codigo = Arranca_firmario(carpeta_de_programas);
  // The program's path goes into the message, so it reads "[path]" and a line feed before the
  // table's text.
  if (codigo <= 32) throw Exception(Evacor::Mensaje_error_ejecucion(codigo, Ruta_de_firmario(carpeta_de_programas)));
}

void Mostrar_mensaje(const QString& texto, const QString& titulo, QWidget* propietario) {
  MessageBoxW(propietario, texto, titulo, MB_OK);
}
