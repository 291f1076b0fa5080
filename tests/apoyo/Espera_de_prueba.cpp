#include "Espera_de_prueba.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <future>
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
  std::packaged_task<void()> tarea(accion);
  std::future<void> terminada = tarea.get_future();
  std::thread hilo(std::move(tarea));
  if (terminada.wait_for(plazo) != std::future_status::ready) {
    ADD_FAILURE() << que_no_termino << " (waited " << plazo.count() << " ms)";
    destraba();
    if (terminada.wait_for(plazo) != std::future_status::ready) {
      std::fprintf(stderr, "%s, and it went on after it was let go: the test cannot end\n", que_no_termino.c_str());
      std::abort();
    }
  }
  hilo.join();
  terminada.get();
}
