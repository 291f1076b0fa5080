/*
 * Runs the whole suite. It points the data, temporary, home and runtime folders at one fresh
 * folder, gives each test a deadline, builds the application, runs every test, and then removes
 * the folder.
 */
#include "Programa_de_pruebas.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <optional>
#include <string>

#include "Entorno_de_prueba.h"
#include "Espera_de_prueba.h"
#include "formularios/Aplicacion.h"
#include "formularios/Respondedor.h"

namespace {

// A test still running past its deadline fails, named, even where what it
// waits on has no deadline of its own.
class Plazo_de_cada_prueba : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo& prueba) override {
    // Each test's deadline replaces the previous one and names the test in its message.
    plazo_.emplace(
        std::string(prueba.test_suite_name()) + "." + prueba.name() + " never ended: what it waits for never came",
        nullptr, plazo_de_una_prueba);
  }
  void OnTestEnd(const ::testing::TestInfo&) override { plazo_.reset(); }

  std::optional<Plazo_de_espera> plazo_;
};

}  // namespace

int Corre_las_pruebas(int argc, char** argv) {
  QTemporaryDir carpeta(QDir::tempPath() + "/velmora-pruebas-XXXXXX");
  // Kept after QTemporaryDir ends; Borra_arbol removes it once every test has run.
  carpeta.setAutoRemove(false);
  for (const char* variable : {"PROGRAMDATA", "XDG_DATA_HOME", "TMPDIR", "HOME"})
    qputenv(variable, carpeta.path().toUtf8());
  qputenv("XDG_RUNTIME_DIR", carpeta.path().toUtf8());
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new Plazo_de_cada_prueba);
  // Built after InitGoogleTest has taken its own flags out of argc and argv.
  TApplication aplicacion(argc, argv);
  Respondedor::Activa(true);
  const int resultado = RUN_ALL_TESTS();
  Borra_arbol(carpeta.path());
  return resultado;
}
