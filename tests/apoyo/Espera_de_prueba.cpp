#include "Espera_de_prueba.h"

#include <gtest/gtest.h>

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
