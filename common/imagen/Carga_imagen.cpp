/*
 * Turns a picture file into a Format_RGB32 image on white, or throws Exception with the path and a
 * reason in Spanish. The lowered extension chooses the route. Metafiles go to Carga_metarchivo,
 * which draws them in another process. The other listed formats are read by QImageReader, which
 * judges the format from the content.
 */
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

#include "base/Errores_del_sistema.h"
#include "base/Excepciones.h"
#include "imagen/Carga_metarchivo.h"
#include "imagen/Loadimage.h"

namespace {

// Qt's reader says why in English; worded as the metafile reader's reasons.
QString Motivo_de_lectura(QImageReader::ImageReaderError error) {
  // Each reader error gets its own wording; UnknownError and any value not listed give "error
  // desconocido".
  switch (error) {
    case QImageReader::FileNotFoundError: return QString::fromUtf8("el archivo no existe");
    case QImageReader::DeviceError: return QString::fromUtf8("no se pudo leer el archivo");
    case QImageReader::UnsupportedFormatError:
      return QString::fromUtf8("el contenido no es una imagen de un formato admitido");
    case QImageReader::InvalidDataError: return QString::fromUtf8("los datos de la imagen están dañados");
    case QImageReader::UnknownError: break;
  }
  return QString::fromUtf8("error desconocido");
}

}  // namespace

QImage Carga_imagen(const QString& ruta, std::stop_token parada) {
  // No path means no picture: a null image, with no error.
  if (ruta.isEmpty()) return {};
  static const QStringList extensiones = {"gif", "jpg", "jpeg", "png", "bmp", "tif", "tiff", "wmf", "emf"};
  const QString extension = QFileInfo(ruta).suffix().toLower();
  // The extension is compared lowered, so "FOTO.JPG" passes as "jpg"; anything else is refused
  // before the file is touched.
  if (!extensiones.contains(extension)) throw ImageFormatException();
  if (extension == "wmf" || extension == "emf") return Carga_metarchivo(ruta, std::move(parada));

  const auto falla = [&ruta](const QString& motivo) {
    return Exception(QString::fromUtf8("No se pudo leer la imagen \"%1\": %2").arg(ruta, motivo));
  };
  if (!QFileInfo(ruta).isFile()) throw falla(QString::fromUtf8("el archivo no existe"));
  // Opened here: the reader would call a file it may not read a missing one.
  QFile archivo(ruta);
  if (!archivo.open(QIODevice::ReadOnly)) throw falla(Motivo_en_castellano(archivo.errorString()));
  QImageReader lector(&archivo);
  // Judging by content, a PNG named ".jpg" still reads.
  lector.setDecideFormatFromContent(true);
  const QImage leida = lector.read();
  if (leida.isNull()) throw falla(Motivo_de_lectura(lector.error()));

  // Painting the read image over white turns transparent areas white and gives the same format
  // whatever the source was.
  QImage imagen(leida.size(), QImage::Format_RGB32);
  imagen.fill(Qt::white);
  QPainter pintor(&imagen);
  pintor.drawImage(0, 0, leida);
  return imagen;
}
