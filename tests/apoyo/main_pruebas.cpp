// Test programs run offscreen, in a temporary folder of their own, with the
// test drive answering every box and dialog.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "formularios/Aplicacion.h"
#include "formularios/Respondedor.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir carpeta("/tmp/velmora-pruebas-XXXXXX");
  for (const char* variable : {"PROGRAMDATA", "XDG_DATA_HOME", "TMPDIR", "HOME"})
    qputenv(variable, carpeta.path().toUtf8());
  qputenv("XDG_RUNTIME_DIR", carpeta.path().toUtf8());
  ::testing::InitGoogleTest(&argc, argv);
  TApplication aplicacion(argc, argv);
  Respondedor::Activa(true);
  return RUN_ALL_TESTS();
}
