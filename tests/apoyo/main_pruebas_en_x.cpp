// Test programs of what crosses between programs on the X display (a drag
// from a file manager) run on an X display of their own; where none can
// start, offscreen, each test skipping with the reason.
#include <QByteArray>
#include <cstring>

#include "Pantalla_virtual.h"
#include "Programa_de_pruebas.h"

namespace {

const Pantalla_virtual* pantalla = nullptr;

bool Solo_lista_las_pruebas(int argc, char** argv) {
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "--gtest_list_tests") == 0) return true;
  return false;
}

}  // namespace

const Pantalla_virtual& Pantalla_de_las_pruebas() { return *pantalla; }

int main(int argc, char** argv) {
  // Listing the tests, at the build, needs no display.
  if (Solo_lista_las_pruebas(argc, argv)) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return Corre_las_pruebas(argc, argv);
  }
  const Pantalla_virtual propia;
  pantalla = &propia;
  if (propia.Falta().isEmpty()) {
    qputenv("DISPLAY", propia.Nombre().toLatin1());
    qputenv("QT_QPA_PLATFORM", "xcb");
    // The display has no session bus: D-Bus is told so, rather than look
    // for one through the display, which its library does leaking a buffer.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
  } else {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  return Corre_las_pruebas(argc, argv);
}
