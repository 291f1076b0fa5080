// Test programs run offscreen.
#include <QByteArray>

#include "Programa_de_pruebas.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  return Corre_las_pruebas(argc, argv);
}
