/*
 * Converts a picture to a temporary PNG on a worker thread that the constructor starts. Falla,
 * Ruta_png and the destructor all join the worker first, so falla_ is read only after the worker
 * has finished writing it. When the file or the thread cannot be created, the reason is kept in
 * falla_ and no worker runs.
 */
#include "informe/Imagen_de_informe.h"

#include <system_error>

#include "base/Carpetas.h"
#include "base/Errores_del_sistema.h"
#include "base/Excepciones.h"
#include "formularios/Aplicacion.h"
#include "imagen/Loadimage.h"

void Reduce_imagen_a_png(const QString& ruta_imagen, const QString& ruta_png) {
  Guarda_png(Carga_imagen(ruta_imagen), ruta_png);
}

void Guarda_png(const QImage& imagen, const QString& ruta_png) {
  if (!imagen.save(ruta_png, "PNG"))
    throw Exception(QString::fromUtf8("No se pudo escribir la imagen temporal \"%1\".").arg(ruta_png));
}

Imagen_de_informe::Imagen_de_informe(const QString& ruta_imagen, const Reduccion_de_imagen& reduccion)
    : png_(Carpeta_temporal() + "/" + reduccion.Prefijo + "-XXXXXX.png") {
  if (!png_.open()) {
    falla_ = QString::fromUtf8("No se pudo crear la imagen temporal en \"%1\": %2")
                 .arg(Carpeta_temporal(), Motivo_en_castellano(png_.errorString()));
    return;
  }
  // The temporary file only reserves a unique name; the worker writes the PNG to it by path, and
  // png_ keeps it until the object goes.
  png_.close();
  try {
    // The worker gets its own copies of both paths and of the reduction, so the caller's arguments
    // may go away.
    hilo_ = std::thread(&Imagen_de_informe::Convierte, this, ruta_imagen, png_.fileName(), reduccion);
  } catch (const std::system_error& error) {
    falla_ = Texto_de_excepcion(error);
  }
}

Imagen_de_informe::~Imagen_de_informe() { Espera(); }

void Imagen_de_informe::Espera() {
  if (hilo_.joinable()) hilo_.join();
}

const QString& Imagen_de_informe::Falla() {
  Espera();
  return falla_;
}

// An empty path tells the caller there is no PNG to use.
QString Imagen_de_informe::Ruta_png() { return Falla().isEmpty() ? png_.fileName() : QString(); }

// Runs on the worker with its own copies of the paths and the reduction:
// nothing may leave it, and it shows nothing itself.
void Imagen_de_informe::Convierte(QString ruta_imagen, QString ruta_png, Reduccion_de_imagen reduccion) {
  try {
    reduccion.Escribe_png(ruta_imagen, ruta_png);
  } catch (const std::exception& error) {
    falla_ = Texto_de_excepcion(error);
  } catch (...) {
    falla_ = reduccion.Falla_sin_texto;
  }
}
