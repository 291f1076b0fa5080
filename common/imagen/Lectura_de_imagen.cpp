/*
 * The constructor starts a jthread that runs the reader, keeps any exception it throws, and queues
 * the answer onto the receiver's event loop; the destructor clears the shared flag that the queued
 * answer checks before running.
 */
#include "imagen/Lectura_de_imagen.h"

#include <utility>

Lectura_de_imagen::Lectura_de_imagen(const QString& ruta, Lector lector, QObject* receptor, Respuesta respuesta)
    : hilo_([ruta, lector = std::move(lector), receptor, respuesta = std::move(respuesta),
             vigente = vigente_](std::stop_token parada) {
        QImage imagen;
        std::exception_ptr falla;
        try {
          imagen = lector(ruta, parada);
        } catch (...) {
          falla = std::current_exception();
        }
        // A stop, asked by the jthread's destructor, queues nothing.
        if (parada.stop_requested()) return;
        QMetaObject::invokeMethod(
            receptor, [respuesta, vigente, imagen, falla] {
              if (*vigente) respuesta(imagen, falla);
            },
            Qt::QueuedConnection);
      }) {}

Lectura_de_imagen::~Lectura_de_imagen() {
  *vigente_ = false;
  // The worker is joined next, by the thread's own destructor, which asks
  // it to stop first.
}
