#include "Enlaces_rechazados.h"

#include <dlfcn.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

namespace {

std::atomic<int> error_de_enlace{0};
std::atomic<int> rechazados{0};

}  // namespace

// Linked into the test program ahead of the C library, so the platform
// layer's calls come here; with no refusal asked for, the real call runs.
extern "C" int link(const char* origen, const char* destino) {
  if (const int error = error_de_enlace.load()) {
    ++rechazados;
    errno = error;
    return -1;
  }
  using Funcion = int (*)(const char*, const char*);
  static const auto real = reinterpret_cast<Funcion>(dlsym(RTLD_NEXT, "link"));
  return real(origen, destino);
}

Enlaces_rechazados::Enlaces_rechazados(int error) {
  rechazados = 0;
  error_de_enlace = error;
}

Enlaces_rechazados::~Enlaces_rechazados() { error_de_enlace = 0; }

int Enlaces_rechazados::Rechazados() const { return rechazados; }
