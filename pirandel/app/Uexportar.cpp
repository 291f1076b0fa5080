/*
 * Runs the "Generar Informe" command by handing Genera_informe_pdf the study's picture path, how
 * to reduce the picture, and the step that writes and opens the report.
 */
#include "Uexportar.h"

#include "Documento_de_informe.h"
#include "arranque/Abrirpdf.h"
#include "informe/Generar_informe.h"

namespace {

// Temporary name, reduction function and error text used when the study picture is shrunk to PNG
// for the report.
const Reduccion_de_imagen reduccion = {
    "QFImg_tmp", Reduce_imagen_a_png,
    QString::fromUtf8(
        "Se produjo un errar al reducir el tamaño de la imagen\nintente utilizar un editor de imágenes externo")};

}  // namespace

void Genera_informe(QWidget* ventana, TSaveDialog& SaveDialog1, const Proyecto& estudio,
                    const QString& ruta_del_estudio) {
  Genera_informe_pdf(SaveDialog1, ruta_del_estudio, estudio.Ruta_imagen, reduccion,
                     [&](const QString& ruta_pdf, const QString& ruta_png) {
                       // An empty PNG path while the study has a picture means the picture could
                       // not be made. The error is shown, and the report is still written without
                       // it.
                       if (!estudio.Ruta_imagen.isEmpty() && ruta_png.isEmpty())
                         MessageBoxW(ventana, QString::fromUtf8("Se produjo un error al generar la imagen."),
                                     "Guardar PDF", MB_OK);
                       Escribe_informe(estudio, ruta_pdf, ruta_png);
                       QString mensaje;
                       if (!Abrir_pdf(ruta_pdf, mensaje))
                         MessageBoxW(ventana, mensaje, "Error al abrir el archivo de informe", MB_ICONINFORMATION);
                     });
}
