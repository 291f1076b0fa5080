// The import killed (SIGKILL, with its archiver) at every step, then the
// next start's set-up: the data folder holds exactly the old files or
// exactly the archive's, and the database opens with the old or the new
// companies.
#include <gtest/gtest.h>
#include <signal.h>

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

#include "Datos_de_prueba.h"
#include "Entorno_de_prueba.h"
#include "Programa_falso.h"
#include "Sincronizacion.h"
#include "base/Carpetas.h"
#include "datos/Archivador.h"
#include "datos/Basededatos.h"
#include "datos/Bloqueo_de_datos.h"
#include "datos/Intercambio_de_datos.h"

namespace {

const QString completada = QString::fromUtf8(
    "Una importación de datos se interrumpió antes de terminar.\nSe ha completado ahora: la carpeta de datos "
    "contiene los datos importados.\n\nLa copia de resguardo de los datos anteriores está en \"%1\".");
const QString deshecha = QString::fromUtf8(
    "Una importación de datos se interrumpió antes de terminar y no se pudo completar.\nSe han restituido los "
    "datos anteriores desde la copia de resguardo \"%1\".");

class Importacion_interrumpida_ : public ::testing::Test {
protected:
  void SetUp() override {
    const QString otra = carpeta.Ruta("otra/Deveraz i Rarovirad/");
    Llena_datos(otra, "otros");
    Escribe(otra + "solo en la otra", "nuevo");
    Avance avance;
    Exportacion(otra, avance).Guarda_en(archivo);
    const QString desempacados = carpeta.Ruta("desempacados/");
    ASSERT_TRUE(Ejecuta_archivador({"x", archivo, "-o" + desempacados}).Exito());
    nuevos = Contenido_de(desempacados);
    ASSERT_EQ(nuevos.size(), 5u);
  }

  // The data folder as the user had it before the import.
  void Pon_datos_previos() {
    QDir(datos).removeRecursively();
    previos = Llena_datos(datos, "previo");
    QFile::remove(resguardo);
  }

  // Starts the import and kills it, with its archiver, once it stopped
  // where it was told to.
  void Mata_la_importacion(const QStringList& detencion) {
    const QString marca = carpeta.Ruta("detenida");
    QFile::remove(marca);
    QProcess importacion;
    importacion.start(IMPORTA_HASTA_DETENERSE, QStringList{archivo, marca} + detencion);
    ASSERT_TRUE(importacion.waitForStarted());
    QElapsedTimer reloj;
    reloj.start();
    while (!QFile::exists(marca) && importacion.state() == QProcess::Running && reloj.elapsed() < 30000)
      QThread::msleep(10);
    ASSERT_TRUE(QFile::exists(marca)) << "it never stopped there: " << importacion.readAllStandardError().toStdString();
    ::kill(-static_cast<pid_t>(importacion.processId()), SIGKILL);
    ASSERT_TRUE(importacion.waitForFinished(10000));
  }

  // What the next start of Sutelo does before its window shows.
  QString Siguiente_arranque() {
    Bloqueo_de_datos bloqueo(datos);
    const QString texto = Toma_carpeta_de_datos(bloqueo, datos);
    Borra_restos_de_sincronizacion(datos);
    if (!Importacion_interrumpida(datos)) Asegura_base_de_datos();
    return texto;
  }

  // Exactly the old files or exactly the archive's, and nothing left of
  // the import beside them.
  void Viejos_o_nuevos(const QString& texto) {
    const Contenido ahora = Contenido_de(datos);
    const bool viejos = ahora == previos;
    EXPECT_TRUE(viejos || ahora == nuevos) << "a mixed data folder";
    EXPECT_EQ(Empresas_en(datos + "orvanta.sqlite").value(0),
              viejos ? "Empresa previo 0" : "Empresa otros 0");
    EXPECT_EQ(Empresas_en(datos + "orvanta.sqlite").size(), 200);
    EXPECT_EQ(Lee(datos + "logos/logo.png"), "no es un archivo de datos");
    EXPECT_FALSE(Importacion_interrumpida(datos));
    QStringList junto_a_los_datos = QDir(carpeta.Ruta("PROGRAMDATA/Velmora")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    junto_a_los_datos.removeAll("data_BAK.7z");
    junto_a_los_datos.sort();
    EXPECT_EQ(junto_a_los_datos, QStringList({"Deveraz i Rarovirad", "Deveraz i Rarovirad.lock"}));
    if (!texto.isEmpty()) {
      EXPECT_EQ(texto, (viejos ? deshecha : completada).arg(resguardo));
    }
  }

  Carpeta_de_prueba carpeta;
  QString datos = Ruta_de_datos();
  QString archivo = carpeta.Ruta("Datos.dat");
  QString resguardo = carpeta.Ruta("PROGRAMDATA/Velmora/data_BAK.7z");
  Contenido previos, nuevos;
};

QString Numero(Paso paso) { return QString::number(int(paso)); }

TEST_F(Importacion_interrumpida_, KilledAtAnyStepTheNextStartFindsTheOldOrTheNewFiles) {
  std::vector<QStringList> detenciones = {
      {Numero(Paso::Comprobando)}, {Numero(Paso::Descomprimiendo)}, {Numero(Paso::Resguardando)},
      {Numero(Paso::Reemplazando)}};
  // In the swap: once the journal is written, after each file put in place.
  for (int reporte = 1; reporte <= 6; ++reporte)
    detenciones.push_back({Numero(Paso::Reemplazando), QString::number(reporte)});
  for (const QStringList& detencion : detenciones) {
    SCOPED_TRACE(detencion.join(" ").toStdString());
    Pon_datos_previos();
    Mata_la_importacion(detencion);
    const QString texto = Siguiente_arranque();
    Viejos_o_nuevos(texto);
    // Once the journal is written the import is finished, and says so.
    if (detencion.size() > 1) {
      EXPECT_EQ(Contenido_de(datos), nuevos);
      EXPECT_EQ(texto, completada.arg(resguardo));
    } else {
      EXPECT_EQ(Contenido_de(datos), previos);
      EXPECT_TRUE(texto.isEmpty());
    }
  }
}

// The archiver killed in the middle of its work: it has written all it
// would, and is killed with the import before it ends.
TEST_F(Importacion_interrumpida_, KilledWhileTheArchiverRunsTheDataStayAsTheyWere) {
  for (const char* orden : {"l", "x", "a"}) {
    SCOPED_TRACE(orden);
    Pon_datos_previos();
    const QString marca = carpeta.Ruta("archivador detenido");
    Programa_falso archivador(carpeta.Ruta(), "7za",
                              QString("if [ \"$1\" = %1 ]; then '%2' \"$@\" >/dev/null; touch '%3'; exec sleep 600; fi\n"
                                      "exec '%2' \"$@\"\n")
                                  .arg(orden, Archivador_real(), carpeta.Ruta("detenida")));
    Mata_la_importacion({"-1"});
    Viejos_o_nuevos(Siguiente_arranque());
    EXPECT_EQ(Contenido_de(datos), previos);
  }
}

// The archive's files lost from the staging folder after the journal was
// written: the import cannot be finished and is undone from the backup,
// also when the first attempt finds no archiver.
TEST_F(Importacion_interrumpida_, AnImportThatCannotBeFinishedIsUndoneFromTheBackup) {
  Pon_datos_previos();
  Mata_la_importacion({Numero(Paso::Reemplazando), "2"});
  for (const QString& provisional :
       QDir(carpeta.Ruta("PROGRAMDATA/Velmora")).entryList({"Deveraz i Rarovirad.provisional-*"}, QDir::Dirs))
    QDir(carpeta.Ruta("PROGRAMDATA/Velmora/" + provisional + "/datos")).removeRecursively();

  const QByteArray path = qgetenv("PATH");
  qputenv("PATH", QFile::encodeName(carpeta.Ruta("sin programas")));
  const QString sin_archivador = Siguiente_arranque();
  qputenv("PATH", path);
  EXPECT_TRUE(sin_archivador.contains("no se pudo completar ni deshacer")) << sin_archivador.toStdString();
  EXPECT_TRUE(sin_archivador.contains("p7zip-full")) << sin_archivador.toStdString();
  EXPECT_TRUE(sin_archivador.contains(resguardo)) << sin_archivador.toStdString();
  EXPECT_TRUE(Importacion_interrumpida(datos));
  EXPECT_THROW(Asegura_base_de_datos(), Exception) << "no template where the import is pending";
  EXPECT_FALSE(Crea_base_de_datos());

  const QString texto = Siguiente_arranque();
  EXPECT_EQ(texto, deshecha.arg(resguardo));
  EXPECT_EQ(Contenido_de(datos), previos);
  Viejos_o_nuevos(texto);
}

}  // namespace
