// The import never replaces data that another program, or another Sutelo,
// is using.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <chrono>
#include <functional>
#include <optional>
#include <vector>

#include "Espera_de_prueba.h"
#include "Sincronizacion_de_prueba.h"
#include "datos/Bloqueo_de_datos.h"

namespace {

// Long for a command that refuses at once.
constexpr std::chrono::seconds sin_esperar{10};

const QString cierre = QString::fromUtf8(
    "Se produjo un error al intentar importar los datos seleccionados.\nCierre todos los programas e inténtelo "
    "nuevamente.");

// Whatever holds the data folder stops the import, which says what holds
// it where the system tells: another Sutelo that imports or exports, or a
// program it cannot name; an export waits for no import under way either.
// The data stay as they were, and the import goes once the holder lets go.
TEST_F(Sincronizacion_, WhatHoldsTheDataStopsTheImportSayingWhat) {
  const QString archivo = Exporta_otros_datos();
  const QString lock = carpeta.Ruta("PROGRAMDATA/Velmora/Deveraz i Rarovirad.lock");
  // A program named Sutelo that holds the lock shared, as an export does.
  ASSERT_TRUE(QFile::copy("/usr/bin/flock", carpeta.Ruta("Sutelo"))) << "no flock to stand in for Sutelo";
  const struct {
    const char* caso;
    std::function<void(std::optional<Bloqueo_de_datos>&, QProcess&)> toma;
    QString importacion;
    QString exportacion;
  } casos[] = {
      {"a program it cannot name",
       [](std::optional<Bloqueo_de_datos>& bloqueo, QProcess&) {
         ASSERT_TRUE(bloqueo.emplace().Toma_compartido_sin_esperar());
       },
       cierre + "\nLos datos no se han modificado.", QString()},
      {"another Sutelo's export",
       [&](std::optional<Bloqueo_de_datos>&, QProcess& otro) {
         // Closed in the command it runs, which ends with its input: the lock
         // goes with the program.
         otro.start(carpeta.Ruta("Sutelo"), {"-s", "-o", lock, "-c", "cat > /dev/null"});
         ASSERT_TRUE(otro.waitForStarted()) << otro.errorString().toStdString();
         Espera_que([] { return !Bloqueo_de_datos().Toma_exclusivo(); }, "the other Sutelo never took the lock");
       },
       QString::fromUtf8("Los datos no se importan: se están exportando los datos en otra ventana de Sutelo. Espere a "
                         "que esa exportación termine e inténtelo nuevamente.\nLos datos no se han modificado."),
       QString()},
      {"another Sutelo's import",
       [](std::optional<Bloqueo_de_datos>& bloqueo, QProcess&) { ASSERT_TRUE(bloqueo.emplace().Toma_exclusivo()); },
       QString::fromUtf8("Los datos no se importan: ya se están importando datos en otra ventana de Sutelo. Espere a "
                         "que esa importación termine.\nLos datos no se han modificado."),
       QString::fromUtf8("No se ha exportado nada: se están importando datos en otra ventana de Sutelo. Espere a que "
                         "esa importación termine e inténtelo nuevamente.")},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.caso);
    {
      std::optional<Bloqueo_de_datos> bloqueo;
      QProcess otro;
      caso.toma(bloqueo, otro);
      // Neither command waits for the holder: one that did is let go.
      const auto suelta = [&] {
        bloqueo.reset();
        otro.kill();
      };
      QString rechazo;
      Termina_a_tiempo([&] { rechazo = Rechazo_de(archivo); }, "the import waited for the lock's holder", suelta,
                       sin_esperar);
      EXPECT_EQ(rechazo, caso.importacion);
      std::vector<Caja_de_error> cajas;
      Termina_a_tiempo([&] { cajas = Cajas_de([&] { Exportacion(datos, avance); }); },
                       "the export waited for the lock's holder", suelta, sin_esperar);
      if (caso.exportacion.isEmpty()) {
        EXPECT_TRUE(cajas.empty());
      } else {
        ASSERT_EQ(cajas.size(), 1u);
        EXPECT_EQ(cajas[0].Titulo, "Exportar");
        EXPECT_EQ(cajas[0].Texto, caso.exportacion);
      }
      Sin_cambios();
      otro.kill();
      otro.waitForFinished();
    }
  }
  Importa_datos(datos, archivo, avance);
  EXPECT_EQ(Sin_base(Contenido_de(datos)), Sin_base(otros));
}

// Firmario holds the data folder for as long as it runs, and the import
// says so by its name.
TEST_F(Sincronizacion_, ARunningFirmarioStopsTheImportUntilItEnds) {
  const QString archivo = Exporta_otros_datos();
  // A database Firmario can open.
  ASSERT_TRUE(QFile::remove(datos + "orvanta.sqlite"));
  Asegura_base_de_datos();
  previo = Contenido_de(datos);
  QProcess firmario;
  firmario.start(PROGRAMA_FIRMARIO, QStringList());
  ASSERT_TRUE(firmario.waitForStarted()) << firmario.errorString().toStdString();
  ASSERT_TRUE(Espera_que([] { return !Bloqueo_de_datos().Toma_exclusivo(); }, "Firmario never took the lock"));

  std::vector<Caja_de_error> cajas;
  Termina_a_tiempo([&] { cajas = Cajas_de([&] { Importa_datos(datos, archivo, avance); }); },
                   "the import waited for Firmario", [&] { firmario.kill(); }, sin_esperar);
  ASSERT_EQ(cajas.size(), 1u);
  EXPECT_EQ(cajas[0].Texto, QString::fromUtf8("Los datos no se importan: Firmario está abierto y usa los datos. Cierre "
                                              "Firmario e inténtelo nuevamente.\nLos datos no se han modificado."));
  EXPECT_EQ(Contenido_de(datos), previo);

  firmario.terminate();
  ASSERT_TRUE(firmario.waitForFinished(5000));
  Importa_datos(datos, archivo, avance);
  EXPECT_EQ(Sin_base(Contenido_de(datos)), Sin_base(otros));
}

}  // namespace
