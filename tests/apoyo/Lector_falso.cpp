#include "Lector_falso.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

Lector_falso::Lector_falso(const QString& carpeta)
    : registro_(carpeta + "/abiertos.txt"), path_previo_(qgetenv("PATH")) {
  const QString bin = carpeta + "/bin-falso";
  QDir().mkpath(bin);
  QFile guion(bin + "/xdg-open");
  guion.open(QIODevice::WriteOnly);
  guion.write(QString("#!/bin/sh\nprintf '%s\\n' \"$1\" >> '%1'\n").arg(registro_).toUtf8());
  guion.close();
  guion.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  qputenv("PATH", QFile::encodeName(bin) + ":" + path_previo_);
}

Lector_falso::~Lector_falso() { qputenv("PATH", path_previo_); }

QStringList Lector_falso::Abiertos(int esperados) const {
  QElapsedTimer reloj;
  reloj.start();
  QStringList abiertos;
  do {
    QFile archivo(registro_);
    if (archivo.open(QIODevice::ReadOnly)) abiertos = QString::fromUtf8(archivo.readAll()).split('\n', Qt::SkipEmptyParts);
    if (abiertos.size() >= esperados) break;
    QThread::msleep(20);
  } while (reloj.elapsed() < 5000);
  return abiertos;
}
