/*
 * Ties the report command to Genera_informe_pdf, supplying the callback that writes the egress
 * report, shows any notice it returns, then opens the saved PDF.
 */
#include "Uexportar.h"

#include "Errores_de_ejecucion.h"
#include "Imagen_reducida.h"
#include "Informe_de_escape.h"
#include "arranque/Abrirpdf.h"
#include "informe/Generar_informe.h"

void Genera_informe(QWidget* ventana, TSaveDialog& SaveDialog1, const Proyecto_me& estudio,
                    const Mapa_de_resumenes& resumenes, const QString& ruta_del_estudio) {
  Genera_informe_pdf(SaveDialog1, ruta_del_estudio, estudio.Ruta_imagen, Reduccion_de_evacor(),
                     [&](const QString& ruta_pdf, const QString& ruta_png) {
                       const QString aviso = Escribe_informe_de_escape(estudio, resumenes, ruta_pdf, ruta_png);
                       if (!aviso.isEmpty()) ShowMessage(aviso);
                       const int resultado = Abre_con_lector_de_pdf(ruta_pdf);
                       // Abre_con_lector_de_pdf signals failure with 32 or less; that code and the
                       // path become the message shown.
                       if (resultado <= 32)
                         Mostrar_mensaje(Evacor::Mensaje_error_ejecucion(resultado, ruta_pdf), "Visor de archivos PDF",
                                         ventana);
                     });
}
