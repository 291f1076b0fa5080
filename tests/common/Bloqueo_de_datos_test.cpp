#include "Bloqueo_de_datos.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <thread>

#include "Entorno_de_prueba.h"

namespace {

class Bloqueo_de_datos_ : public ::testing::Test {
protected:
  Carpeta_de_prueba carpeta;
  QString datos = Ruta_de_datos();
};

TEST_F(Bloqueo_de_datos_, TheLockFileLiesBesideTheDataFolderNotInsideIt) {
  Bloqueo_de_datos bloqueo;
  EXPECT_EQ(bloqueo.Ruta(), carpeta.Ruta("PROGRAMDATA/Velmora/Deveraz i Rarovirad.lock"));
  ASSERT_TRUE(bloqueo.Toma_compartido());
  EXPECT_TRUE(QFileInfo::exists(bloqueo.Ruta()));
  EXPECT_FALSE(QDir(datos).exists()) << "taking the lock makes nothing inside the data folder";
}

TEST_F(Bloqueo_de_datos_, ProgramsShareItAndTheImportGetsItOnlyWhenNoneHoldsIt) {
  auto pirandel = std::make_unique<Bloqueo_de_datos>(datos);
  Bloqueo_de_datos firmario(datos);
  ASSERT_TRUE(pirandel->Toma_compartido());
  ASSERT_TRUE(firmario.Toma_compartido());

  Bloqueo_de_datos importacion(datos);
  EXPECT_FALSE(importacion.Toma_exclusivo());
  EXPECT_EQ(importacion.Error(), EWOULDBLOCK);
  pirandel.reset();
  EXPECT_FALSE(importacion.Toma_exclusivo()) << "Firmario still holds it";
  Bloqueo_de_datos otra_carpeta(carpeta.Ruta("otros/"));
  EXPECT_TRUE(otra_carpeta.Toma_exclusivo());
}

TEST_F(Bloqueo_de_datos_, AProgramStartingDuringAnImportWaitsForItsEnd) {
  auto importacion = std::make_unique<Bloqueo_de_datos>(datos);
  ASSERT_TRUE(importacion->Toma_exclusivo());
  std::atomic<bool> tomado = false;
  std::thread programa([&] {
    Bloqueo_de_datos compartido(datos);
    tomado = compartido.Toma_compartido();
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_FALSE(tomado);
  importacion.reset();
  programa.join();
  EXPECT_TRUE(tomado);
}

// A PDF reader or Firmario started by a program must not keep the lock
// once the program has ended.
TEST_F(Bloqueo_de_datos_, ProgramsStartedWhileItIsHeldDoNotInheritIt) {
  QProcess hijo;
  {
    Bloqueo_de_datos programa(datos);
    ASSERT_TRUE(programa.Toma_compartido());
    hijo.start("sleep", {"5"});
    ASSERT_TRUE(hijo.waitForStarted());
  }
  Bloqueo_de_datos importacion(datos);
  EXPECT_TRUE(importacion.Toma_exclusivo());
  hijo.kill();
  hijo.waitForFinished();
}

TEST_F(Bloqueo_de_datos_, WithoutADataFolderNothingIsHeld) {
  Bloqueo_de_datos sin_carpeta{QString()};
  EXPECT_FALSE(sin_carpeta.Toma_compartido());
  EXPECT_FALSE(sin_carpeta.Toma_exclusivo());
  EXPECT_NE(sin_carpeta.Error(), EWOULDBLOCK);
}

}  // namespace
