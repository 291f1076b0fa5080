#include "Lector_falso.h"

#include <QElapsedTimer>
#include <QFile>
#include <QThread>

Lector_falso::Lector_falso(const QString& carpeta)
    : registro_(carpeta + "/abiertos.txt"),
      programa_(carpeta, "xdg-open", QString("printf '%s\\n' \"$1\" >> '%1'\n").arg(carpeta + "/abiertos.txt")) {}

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
