/*
 * Opens the PDF help that sits beside the program.
 */
#include "Ayuda.h"

#include "Errores_de_ejecucion.h"
#include "arranque/Abrirpdf.h"

void Abre_ayuda(QWidget* propietario, const QString& carpeta_del_programa) {
  const QString archivo = "Ayuda de Evacor.pdf";
  const int resultado = Abre_con_lector_de_pdf(carpeta_del_programa + "/" + archivo);
  // A result of 32 or less counts as a failure and is turned into a message.
  if (resultado <= 32) Mostrar_mensaje(Evacor::Mensaje_error_ejecucion(resultado, archivo), "Archivo de Ayuda", propietario);
}
