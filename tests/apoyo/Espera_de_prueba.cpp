#include "Espera_de_prueba.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <exception>

bool Espera_que(const std::function<bool()>& llego, const std::string& que_no_llego, std::chrono::milliseconds plazo) {
  const auto fin = std::chrono::steady_clock::now() + plazo;
  while (!llego()) {
    if (std::chrono::steady_clock::now() >= fin) {
      ADD_FAILURE() << que_no_llego << " (waited " << plazo.count() << " ms)";
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

Plazo_de_espera::Plazo_de_espera(const std::string& que_no_termino, const std::function<void()>& destraba,
                                 std::chrono::milliseconds plazo)
    : vigia_([this, que_no_termino, destraba, plazo] {
        if (Termina_antes_de(plazo)) return;
        ADD_FAILURE() << que_no_termino << " (waited " << plazo.count() << " ms)";
        if (destraba) {
          destraba();
          if (Termina_antes_de(plazo)) return;
        }
        // What the test printed so far is still in its buffer.
        std::fflush(nullptr);
        std::fprintf(stderr, "%s%s: the test cannot end\n", que_no_termino.c_str(),
                     destraba ? ", and it went on after it was let go" : "");
        std::abort();
      }) {}

Plazo_de_espera::~Plazo_de_espera() {
  {
    const std::lock_guard bloqueo(cerrojo_);
    terminada_ = true;
  }
  cambio_.notify_all();
  vigia_.join();
}

bool Plazo_de_espera::Termina_antes_de(std::chrono::milliseconds plazo) {
  std::unique_lock bloqueo(cerrojo_);
  return cambio_.wait_for(bloqueo, plazo, [this] { return terminada_; });
}

void Termina_a_tiempo(const std::function<void()>& accion, const std::string& que_no_termino,
                      const std::function<void()>& destraba, std::chrono::milliseconds plazo) {
  // No future: its shared state is a polymorphic type, which the sanitized
  // build checks by a write of its own, and the action's thread may be one
  // whose writes fail (Fallos_de_este_hilo.h).
  std::exception_ptr fallo;
  std::thread hilo([&] {
    try {
      accion();
    } catch (...) {
      fallo = std::current_exception();
    }
  });
  {
    const Plazo_de_espera espera(que_no_termino, destraba, plazo);
    hilo.join();
  }
  if (fallo) std::rethrow_exception(fallo);
}
