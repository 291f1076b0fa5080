#include "Instancia_unica.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "Entorno_de_prueba.h"
#include "Espera_de_prueba.h"
#include "formularios/Formulario.h"

namespace {

const char* const nombre = "DIRECTORIO_DE_EMPRESAS";

std::unique_ptr<QProcess> Arranca_firmario() {
  auto proceso = std::make_unique<QProcess>();
  proceso->setProgram(PROGRAMA_FIRMARIO);
  proceso->start();
  return proceso;
}

void Termina(QProcess& proceso) {
  proceso.terminate();
  if (!proceso.waitForFinished(5000)) proceso.kill();
  proceso.waitForFinished(5000);
}

bool Termino_bien(const QProcess& proceso) {
  return proceso.state() == QProcess::NotRunning && proceso.exitStatus() == QProcess::NormalExit &&
         proceso.exitCode() == 0;
}

class Instancia_unicaTest : public ::testing::Test {
protected:
  void SetUp() override { qputenv("XDG_RUNTIME_DIR", carpeta.Ruta("TMPDIR").toUtf8()); }

  Carpeta_de_prueba carpeta;
};

// The running instance's window comes back from the task bar; the later
// start ends at once and shows nothing.
TEST_F(Instancia_unicaTest, ALaterStartBringsTheRunningWindowToTheFrontAndEnds) {
  Instancia_unica primera(nombre);
  ASSERT_TRUE(primera.Es_la_primera());
  TForm ventana(nullptr);
  ventana.showMinimized();
  primera.Muestra_al_pedirlo(&ventana);
  QSignalSpy pedidos(&primera, &Instancia_unica::Pedido);

  for (int vez = 1; vez <= 2; ++vez) {
    auto segunda = Arranca_firmario();
    ASSERT_TRUE(QTest::qWaitFor([&] { return segunda->state() == QProcess::NotRunning; }, int(plazo_de_prueba.count())))
        << "the later start never ended";
    EXPECT_TRUE(Termino_bien(*segunda)) << segunda->readAllStandardError().toStdString();
    EXPECT_EQ(pedidos.count(), vez);
    EXPECT_FALSE(ventana.isMinimized());
    EXPECT_TRUE(ventana.isVisible());
  }
  EXPECT_FALSE(Instancia_unica(nombre).Es_la_primera());
}

// Started at the same moment, one takes the lock and the other asks it and
// ends: one window. Also with the lock in the temporary folder.
TEST_F(Instancia_unicaTest, TwoStartsAtTheSameMomentGiveOneWindow) {
  for (bool carpeta_de_ejecucion : {true, false, true}) {
    if (!carpeta_de_ejecucion) qunsetenv("XDG_RUNTIME_DIR");
    auto una = Arranca_firmario();
    auto otra = Arranca_firmario();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return una->state() == QProcess::NotRunning || otra->state() == QProcess::NotRunning; },
                        int(plazo_de_prueba.count())))
        << "neither start ended";
    QProcess& termino = una->state() == QProcess::NotRunning ? *una : *otra;
    QProcess& sigue = &termino == una.get() ? *otra : *una;
    EXPECT_TRUE(Termino_bien(termino)) << termino.readAllStandardError().toStdString();
    // What must not come is waited for only as long as the other start took
    // to end, give or take: the deadline would hold every pass for its length.
    EXPECT_FALSE(sigue.waitForFinished(1000)) << "both ended";
    Termina(sigue);
    qputenv("XDG_RUNTIME_DIR", carpeta.Ruta("TMPDIR").toUtf8());
  }
}

// The lock is the kernel's: an instance that was killed leaves no lock, and
// its socket file is replaced by the next first instance.
TEST_F(Instancia_unicaTest, AKilledInstanceDoesNotBlockTheNextStart) {
  auto matada = Arranca_firmario();
  const QString socket = carpeta.Ruta("TMPDIR/") + nombre + ".socket";
  ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(socket); }, int(plazo_de_prueba.count())))
      << "the first instance never listened";
  matada->kill();
  matada->waitForFinished(5000);
  ASSERT_TRUE(QFile::exists(socket));

  auto siguiente = Arranca_firmario();
  // As long as a second start takes to end, not the deadline: this one must
  // not end.
  EXPECT_FALSE(siguiente->waitForFinished(1500)) << "the next start ended as a second one";
  auto tercera = Arranca_firmario();
  ASSERT_TRUE(tercera->waitForFinished(int(plazo_de_prueba.count())));
  EXPECT_TRUE(Termino_bien(*tercera));
  Termina(*siguiente);
}

}  // namespace
