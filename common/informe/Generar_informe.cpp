/*
 * Runs the report command: starts preparing the picture, asks for the PDF's path, waits for the
 * picture and shows its failure, then writes the report only if a path was chosen.
 */
#include "informe/Generar_informe.h"

#include <QFileInfo>
#include <optional>

namespace {

QString Nombre_propuesto(const QString& ruta_del_estudio) {
  if (ruta_del_estudio.isEmpty()) return {};
  const QFileInfo estudio(ruta_del_estudio);
  // completeBaseName drops only the last suffix: "/d/caso.1.est" gives "/d/caso.1.pdf".
  return estudio.path() + "/" + estudio.completeBaseName() + ".pdf";
}

}  // namespace

void Genera_informe_pdf(TSaveDialog& dialogo, const QString& ruta_del_estudio, const QString& ruta_imagen,
                        const Reduccion_de_imagen& reduccion, const Escritura_de_informe& escribe) {
  std::optional<Imagen_de_informe> imagen;
  // Built before the dialog so that its worker runs while the user chooses.
  if (!ruta_imagen.isEmpty()) imagen.emplace(ruta_imagen, reduccion);

  dialogo.DefaultExt = "pdf";
  dialogo.Filter = "Archivo PDF (*.pdf)|*.pdf";
  dialogo.FileName = Nombre_propuesto(ruta_del_estudio);
  const bool elegido = dialogo.Execute();

  QString ruta_png;
  if (imagen) {
    // Whatever the answer: the worker must be done before anything else.
    ruta_png = imagen->Ruta_png();
    if (!imagen->Falla().isEmpty()) ShowMessage(imagen->Falla());
  }
  if (elegido) escribe(dialogo.FileName, ruta_png);
}
