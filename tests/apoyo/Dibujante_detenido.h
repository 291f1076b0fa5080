#pragma once
// A picture reader for the study windows that stands in for a drawer that
// hangs: every picture waits until the test lets it go, then is read as
// usual; a reading the window stops gives up at once. One the test never
// lets go fails the test past a deadline, and is read then.
#include <condition_variable>
#include <memory>
#include <mutex>

#include "imagen/Lectura_de_imagen.h"

class Dibujante_detenido {
public:
  // To put in the window's Lee_imagen; it may outlive this object.
  Lectura_de_imagen::Lector Lector() const;
  // Lets every picture go, from now on.
  void Suelta() const;
  // How many readings wait now, and how many the window stopped.
  int Esperando() const;
  int Detenidas() const;

private:
  struct Estado {
    std::mutex cerrojo;
    std::condition_variable_any cambio;
    bool suelto = false;
    int esperando = 0;
    int detenidas = 0;
  };
  std::shared_ptr<Estado> estado_ = std::make_shared<Estado>();
};
