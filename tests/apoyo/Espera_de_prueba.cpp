#include "Espera_de_prueba.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <mutex>
#include <thread>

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

void Termina_a_tiempo(const std::function<void()>& accion, const std::string& que_no_termino,
                      const std::function<void()>& destraba, std::chrono::milliseconds plazo) {
  // No future: its shared state is a polymorphic type, which the sanitized
  // build checks by a write of its own, and the action's thread may be one
  // whose writes fail (Fallos_de_este_hilo.h).
  std::mutex cerrojo;
  std::condition_variable cambio;
  bool terminada = false;
  std::exception_ptr fallo;
  std::thread hilo([&] {
    try {
      accion();
    } catch (...) {
      fallo = std::current_exception();
    }
    const std::lock_guard bloqueo(cerrojo);
    terminada = true;
    cambio.notify_all();
  });
  const auto termina = [&] {
    std::unique_lock bloqueo(cerrojo);
    return cambio.wait_for(bloqueo, plazo, [&] { return terminada; });
  };
  if (!termina()) {
    ADD_FAILURE() << que_no_termino << " (waited " << plazo.count() << " ms)";
    destraba();
    if (!termina()) {
      std::fprintf(stderr, "%s, and it went on after it was let go: the test cannot end\n", que_no_termino.c_str());
      std::abort();
    }
  }
  hilo.join();
  if (fallo) std::rethrow_exception(fallo);
}
