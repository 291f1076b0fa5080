/*
 * Converts a report's image to a temporary PNG on a worker thread started by the constructor.
 * Falla and Ruta_png both join that thread before reading its result, and the destructor joins it
 * too. The failure text falla_ is written either by the constructor, when the setup fails, or by
 * the worker. It is read only after the join.
 */
#include "Imagen_de_informe.h"

#include <QImage>
#include <system_error>

#include "Loadimage.h"
#include "base/Carpetas.h"
#include "base/Excepciones.h"
#include "formularios/Aplicacion.h"

void Reduce_imagen_a_png(const QString& ruta_imagen, const QString& ruta_png) {
  const QImage imagen = Carga_imagen(ruta_imagen);
  if (!imagen.save(ruta_png, "PNG"))
    throw Exception(QString::fromUtf8("No se pudo escribir la imagen temporal \"%1\".").arg(ruta_png));
}

Imagen_de_informe::Imagen_de_informe(const QString& ruta_imagen) : png_(Carpeta_temporal() + "/QFImg_tmp-XXXXXX.png") {
  if (!png_.open()) {
    falla_ = QString::fromUtf8("No se pudo crear la imagen temporal en \"%1\": %2")
                 .arg(Carpeta_temporal(), png_.errorString());
    // No thread is started, so Espera has nothing to join.
    return;
  }
  // The file is closed so that only its name is used, and the worker writes to it by that name.
  png_.close();
  try {
    // The paths are passed by value, so the worker holds its own copies.
    hilo_ = std::thread(&Imagen_de_informe::Convierte, this, ruta_imagen, png_.fileName());
  } catch (const std::system_error& error) {
    // If the thread cannot start, hilo_ stays unjoinable and the failure is kept as text.
    falla_ = Texto_de_excepcion(error);
  }
}

// Joining here keeps the worker from writing falla_ after the object is gone.
Imagen_de_informe::~Imagen_de_informe() { Espera(); }

void Imagen_de_informe::Espera() {
  if (hilo_.joinable()) hilo_.join();
}

const QString& Imagen_de_informe::Falla() {
  Espera();
  return falla_;
}

// An empty path means the conversion failed. Falla then holds the reason.
QString Imagen_de_informe::Ruta_png() { return Falla().isEmpty() ? png_.fileName() : QString(); }

// Runs on the worker with its own copies of the paths: nothing may leave
// it, and it shows nothing itself.
void Imagen_de_informe::Convierte(QString ruta_imagen, QString ruta_png) {
  try {
    Reduce_imagen_a_png(ruta_imagen, ruta_png);
  } catch (const std::exception& error) {
    // Errors are kept as text, to be read on the caller's side after the join.
    falla_ = Texto_de_excepcion(error);
  } catch (...) {
    falla_ = QString::fromUtf8(
        "Se produjo un errar al reducir el tamaño de la imagen\nintente utilizar un editor de imágenes externo");
  }
}
