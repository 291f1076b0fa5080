/*
 * Runs an import in a helper program until it stops at a chosen step, then kills its whole process
 * group and waits until /proc shows none of its processes alive. It also edits what such a killed
 * import left behind. Mata_la_importacion_detenida must have returned before the folders are
 * examined. Cambia_la_anterior_tras_el_resguardo needs exactly one staging folder beside the data
 * folder.
 */
#include "Importacion_detenida.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include "Espera_de_prueba.h"

namespace {

// The processes of the group that have not ended: a zombie has, and holds
// no file any more.
QStringList Vivos_del_grupo(pid_t grupo) {
  QStringList vivos;
  for (const QString& proceso : QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    QFile estado("/proc/" + proceso + "/stat");
    if (!estado.open(QIODevice::ReadOnly)) continue;
    // "pid (name) state ppid pgrp ...": the name may hold anything.
    const QByteArray linea = estado.readAll();
    // Splitting after the last ')' plus ") " skips a name that may itself hold spaces or ')'. The
    // fields then start at the state, so index 2 is the group id.
    const QList<QByteArray> campos = linea.mid(linea.lastIndexOf(')') + 2).split(' ');
    if (campos.size() > 2 && campos[2].toLongLong() == grupo && campos[0] != "Z") vivos << proceso;
  }
  return vivos;
}

}  // namespace

bool Mata_la_importacion_detenida(const QString& programa, const QString& archivo, const QString& marca,
                                  const QStringList& detencion) {
  // A marker left from an earlier run would be taken as a stop.
  QFile::remove(marca);
  QProcess importacion;
  importacion.start(programa, QStringList{archivo, marca} + detencion);
  if (!importacion.waitForStarted()) {
    ADD_FAILURE() << "the import did not start: " << importacion.errorString().toStdString();
    return false;
  }
  // The program makes its group before anything else: its id is the
  // group's.
  const auto grupo = static_cast<pid_t>(importacion.processId());
  // Waiting 10 ms on each poll also notices an import that ended early. The marker is checked
  // again afterwards, because the wait can also end when the process finishes without stopping.
  const bool detenida = Espera_que([&] { return QFile::exists(marca) || importacion.waitForFinished(10); },
                                   "the import never stopped at " + detencion.join(' ').toStdString()) &&
                        QFile::exists(marca);
  if (!detenida && importacion.state() == QProcess::NotRunning)
    ADD_FAILURE() << "the import ended before it stopped at " << detencion.join(' ').toStdString() << ": "
                  << importacion.readAllStandardError().toStdString();
  ::kill(-grupo, SIGKILL);
  // A negative pid sent SIGKILL to the whole group. This wait lets the direct child be reaped.
  importacion.waitForFinished(int(plazo_de_prueba.count()));
  Espera_que([&] { return Vivos_del_grupo(grupo).isEmpty(); }, "the killed import's processes never ended");
  return detenida;
}

QByteArray Cambia_la_anterior_tras_el_resguardo(const QString& padre) {
  const QStringList provisionales =
      QDir(padre).entryList({"Deveraz i Rarovirad.provisional-*"}, QDir::AllEntries | QDir::Hidden);
  if (provisionales.size() != 1) {
    ADD_FAILURE() << provisionales.size() << " staging folders instead of one";
    return {};
  }
  const QString provisional = padre + provisionales[0] + "/";
  // Set aside where the folders could not be exchanged.
  const QString anterior = provisional + (QFileInfo::exists(provisional + "anteriores") ? "anteriores/" : "datos/");
  QFile membrete(anterior + "Membrete");
  EXPECT_TRUE(membrete.open(QIODevice::WriteOnly | QIODevice::Truncate) && membrete.write(membrete_mas_nuevo) > 0);
  // The backup lies in the staging folder until it is moved beside the data folder.
  QFile resguardo(QFileInfo::exists(provisional + "data_BAK.7z") ? provisional + "data_BAK.7z" : padre + "data_BAK.7z");
  EXPECT_TRUE(resguardo.open(QIODevice::ReadOnly));
  return resguardo.readAll();
}
