// Test programs run offscreen, in a temporary folder of their own (in
// $TMPDIR, and removed at the end), with the test drive answering every box
// and dialog.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "Entorno_de_prueba.h"
#include "formularios/Aplicacion.h"
#include "formularios/Respondedor.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir carpeta(QDir::tempPath() + "/velmora-pruebas-XXXXXX");
  carpeta.setAutoRemove(false);
  for (const char* variable : {"PROGRAMDATA", "XDG_DATA_HOME", "TMPDIR", "HOME"})
    qputenv(variable, carpeta.path().toUtf8());
  qputenv("XDG_RUNTIME_DIR", carpeta.path().toUtf8());
  ::testing::InitGoogleTest(&argc, argv);
  TApplication aplicacion(argc, argv);
  Respondedor::Activa(true);
  const int resultado = RUN_ALL_TESTS();
  Borra_arbol(carpeta.path());
  return resultado;
}
