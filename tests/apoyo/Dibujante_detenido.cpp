/*
 * Holds every picture reading until Suelta is called, using a shared state of mutex, condition
 * variable and counters that each reader closure keeps alive. A reading waits with the window's
 * stop token and a deadline: if stopped, it counts itself and throws; once released or timed out,
 * it reads the picture.
 */
#include "Dibujante_detenido.h"

#include <gtest/gtest.h>

#include <chrono>

#include "Espera_de_prueba.h"
#include "base/Excepciones.h"
#include "imagen/Loadimage.h"

Lectura_de_imagen::Lector Dibujante_detenido::Lector() const {
  // The shared_ptr is captured by value, so the closure keeps working after this object is gone.
  return [estado = estado_](const QString& ruta, std::stop_token parada) {
    {
      std::unique_lock cerrojo(estado->cerrojo);
      ++estado->esperando;
      // Wakes on Suelta's notify, on a stop request, or at the deadline, and returns the
      // predicate's value at that moment.
      const bool suelto = estado->cambio.wait_until(cerrojo, parada, std::chrono::steady_clock::now() + plazo_de_prueba,
                                                    [&] { return estado->suelto; });
      --estado->esperando;
      if (!suelto && parada.stop_requested()) {
        ++estado->detenidas;
        throw Exception("detenido");
      }
      // Read all the same: the window that waits for it goes on.
      if (!suelto) ADD_FAILURE() << "the test never let the picture " << ruta.toStdString() << " go";
    }
    return Carga_imagen(ruta, parada);
  };
}

void Dibujante_detenido::Suelta() const {
  {
    std::lock_guard cerrojo(estado_->cerrojo);
    estado_->suelto = true;
  }
  estado_->cambio.notify_all();
}

int Dibujante_detenido::Esperando() const {
  std::lock_guard cerrojo(estado_->cerrojo);
  return estado_->esperando;
}

int Dibujante_detenido::Detenidas() const {
  std::lock_guard cerrojo(estado_->cerrojo);
  return estado_->detenidas;
}
