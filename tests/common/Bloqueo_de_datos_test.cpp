#include "datos/Bloqueo_de_datos.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <future>
#include <thread>

#include "Entorno_de_prueba.h"
#include "Espera_de_prueba.h"

namespace {

// Whether the kernel has a taker of the file's flock waiting in line now.
bool Hay_quien_espera(const QString& ruta) {
  struct stat datos;
  if (::stat(QFile::encodeName(ruta).constData(), &datos) != 0) return false;
  const QString nodo = QString(":%1 ").arg(datos.st_ino);
  QFile bloqueos("/proc/locks");
  if (!bloqueos.open(QIODevice::ReadOnly)) return false;
  for (const QString& linea : QString::fromLatin1(bloqueos.readAll()).split('\n'))
    if (linea.contains("-> FLOCK") && linea.contains(nodo)) return true;
  return false;
}

class Bloqueo_de_datos_ : public ::testing::Test {
protected:
  Carpeta_de_prueba carpeta;
  QString datos = Ruta_de_datos();
  QString archivo_del_bloqueo = carpeta.Ruta("PROGRAMDATA/Velmora/Deveraz i Rarovirad.lock");
};

TEST_F(Bloqueo_de_datos_, TheLockFileLiesBesideTheDataFolderNotInsideIt) {
  Bloqueo_de_datos bloqueo;
  ASSERT_TRUE(bloqueo.Toma_compartido());
  EXPECT_TRUE(QFileInfo::exists(archivo_del_bloqueo));
  EXPECT_FALSE(QDir(datos).exists()) << "taking the lock makes nothing inside the data folder";
}

// Something other than a plain file at the lock's path, put there by
// another hand: a link is never followed (a missing file it names is not
// made), and a pipe is never waited on. Nothing is held, and the import is
// told why.
TEST_F(Bloqueo_de_datos_, ALinkOrAPipeAtTheLocksPathIsNeitherFollowedNorWaitedOn) {
  const QString estudio = carpeta.Ruta("Documentos/cliente.qf");
  ASSERT_TRUE(QDir().mkpath(carpeta.Ruta("Documentos")));
  ASSERT_TRUE(QDir().mkpath(carpeta.Ruta("PROGRAMDATA/Velmora")));
  ASSERT_EQ(::symlink(QFile::encodeName(estudio).constData(), QFile::encodeName(archivo_del_bloqueo).constData()), 0);
  Bloqueo_de_datos por_el_enlace;
  EXPECT_FALSE(por_el_enlace.Toma_compartido());
  EXPECT_FALSE(QFileInfo::exists(estudio)) << "the file the link names was made";
  EXPECT_FALSE(por_el_enlace.Toma_exclusivo());
  EXPECT_EQ(por_el_enlace.Error(), ELOOP);

  ASSERT_TRUE(QFile::remove(archivo_del_bloqueo));
  ASSERT_EQ(::mkfifo(QFile::encodeName(archivo_del_bloqueo).constData(), 0600), 0);
  Bloqueo_de_datos por_la_tuberia;
  auto intento = std::async(std::launch::async, [&] { return por_la_tuberia.Toma_compartido(); });
  if (intento.wait_for(std::chrono::seconds(5)) == std::future_status::timeout) {
    ADD_FAILURE() << "taking the lock waited on the pipe";
    // A writer at the pipe's other end lets the waiting open return.
    const int escritor = ::open(QFile::encodeName(archivo_del_bloqueo).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(escritor, 0);
    intento.wait();
    ::close(escritor);
  }
  EXPECT_FALSE(intento.get());
  EXPECT_EQ(por_la_tuberia.Error(), EINVAL);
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
  Espera_que([&] { return Hay_quien_espera(archivo_del_bloqueo); }, "the program never waited for the lock");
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
    ASSERT_TRUE(hijo.waitForStarted()) << hijo.errorString().toStdString();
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
