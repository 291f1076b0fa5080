/*
 * Loads a picture for a report and picks the loader by file extension. An empty path gives a null
 * image, and an unknown extension throws. WMF and EMF go to the metafile loader with the stop
 * token. Every other kind is read by Qt and flattened onto white.
 */
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

#include "Carga_metarchivo.h"
#include "Loadimage.h"
#include "base/Excepciones.h"

QImage Carga_imagen(const QString& ruta, std::stop_token parada) {
  if (ruta.isEmpty()) return {};
  static const QStringList extensiones = {"gif", "jpg", "jpeg", "png", "bmp", "tif", "tiff", "wmf", "emf"};
  const QString extension = QFileInfo(ruta).suffix().toLower();
  if (!extensiones.contains(extension)) throw ImageFormatException();
  if (extension == "wmf" || extension == "emf") return Carga_metarchivo(ruta, std::move(parada));

  QImageReader lector(ruta);
  // The format is judged by the bytes, not the extension, so a PNG named ".jpg" still reads.
  lector.setDecideFormatFromContent(true);
  const QImage leida = lector.read();
  if (leida.isNull())
    throw Exception(QString::fromUtf8("No se pudo leer la imagen \"%1\": %2").arg(ruta, lector.errorString()));

  // Drawing onto a white RGB32 image turns transparent areas white.
  QImage imagen(leida.size(), QImage::Format_RGB32);
  imagen.fill(Qt::white);
  QPainter pintor(&imagen);
  pintor.drawImage(0, 0, leida);
  return imagen;
}
