#include "Uexportar.h"

#include <QFileInfo>
#include <optional>

#include "Abrirpdf.h"
#include "Documento_de_informe.h"
#include "Imagen_de_informe.h"

namespace {

// The study's own name with ".pdf": the dialog's overwrite question must
// never be about the study file.
QString Nombre_propuesto(const QString& ruta_del_estudio) {
  if (ruta_del_estudio.isEmpty()) return {};
  const QFileInfo estudio(ruta_del_estudio);
  return estudio.path() + "/" + estudio.completeBaseName() + ".pdf";
}

}  // namespace

void Genera_informe(QWidget* ventana, TSaveDialog& SaveDialog1, const Proyecto& estudio,
                    const QString& ruta_del_estudio) {
  std::optional<Imagen_de_informe> imagen;
  if (!estudio.Ruta_imagen.isEmpty()) imagen.emplace(estudio.Ruta_imagen);

  SaveDialog1.DefaultExt = "pdf";
  SaveDialog1.Filter = "Archivo PDF (*.pdf)|*.pdf";
  SaveDialog1.FileName = Nombre_propuesto(ruta_del_estudio);
  const bool elegido = SaveDialog1.Execute();

  QString ruta_png;
  if (imagen) {
    // Whatever the answer: the worker must be done before anything else.
    ruta_png = imagen->Ruta_png();
    if (!imagen->Falla().isEmpty()) ShowMessage(imagen->Falla());
  }
  if (!elegido) return;
  if (imagen && ruta_png.isEmpty())
    MessageBoxW(ventana, QString::fromUtf8("Se produjo un error al generar la imagen."), "Guardar PDF", MB_OK);

  Escribe_informe(estudio, SaveDialog1.FileName, ruta_png);

  QString mensaje;
  if (!Abrir_pdf(SaveDialog1.FileName, mensaje))
    MessageBoxW(ventana, mensaje, "Error al abrir el archivo de informe", MB_ICONINFORMATION);
}
