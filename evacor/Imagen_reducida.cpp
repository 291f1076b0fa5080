/*
 * Reduces the study picture to the report's largest size, writes it as a PNG, and packs that
 * writer with its temporary file prefix and error text for the report.
 */
#include "Imagen_reducida.h"

#include <QImage>
#include <algorithm>

#include "imagen/Loadimage.h"

namespace {
constexpr int ancho_maximo = 560;
constexpr int alto_maximo = 800;
}  // namespace

QSize Tamano_reducido(int ancho, int alto) {
  double w = ancho;
  double h = alto;
  if (ancho > ancho_maximo) {
    w = ancho_maximo;
    // Example: 1120×900 becomes 560×450; a 400×1000 picture skips this step and becomes 320×800 in
    // the next one.
    h = static_cast<double>(ancho_maximo) * alto / ancho;
  }
  if (h > alto_maximo) {
    w = w * alto_maximo / h;
    h = alto_maximo;
  }
  // Truncation can reach 0 for a thin picture: 5000×1 gives a height of 0.112, so each side is
  // raised to 1.
  return {std::max(static_cast<int>(w), 1), std::max(static_cast<int>(h), 1)};
}

void Escribe_imagen_reducida(const QString& ruta_imagen, const QString& ruta_png) {
  const QImage imagen = Carga_imagen(ruta_imagen);
  const QImage reducida =
      imagen.scaled(Tamano_reducido(imagen.width(), imagen.height()), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  Guarda_png(reducida.convertToFormat(QImage::Format_RGB888), ruta_png);
}

Reduccion_de_imagen Reduccion_de_evacor() {
  return {"_Evacor_tmp", Escribe_imagen_reducida,
          QString::fromUtf8(
              "Se produjo un error al reducir el tamaño de la imagen\nintente utilizar un editor de imágenes externo")};
}
