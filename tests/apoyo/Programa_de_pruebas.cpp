#include "Programa_de_pruebas.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "formularios/Aplicacion.h"
#include "formularios/Respondedor.h"

int Corre_las_pruebas(int argc, char** argv) {
  QTemporaryDir carpeta("/tmp/velmora-pruebas-XXXXXX");
  for (const char* variable : {"PROGRAMDATA", "XDG_DATA_HOME", "TMPDIR", "HOME"})
    qputenv(variable, carpeta.path().toUtf8());
  qputenv("XDG_RUNTIME_DIR", carpeta.path().toUtf8());
  ::testing::InitGoogleTest(&argc, argv);
  TApplication aplicacion(argc, argv);
  Respondedor::Activa(true);
  return RUN_ALL_TESTS();
}
