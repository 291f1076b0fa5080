/*
 * Tells a test which documents a fake xdg-open was asked to open, by reading back the register
 * file the fake appends each argument to, one per line. Abiertos polls until a first entry that is
 * not a marker appears, or five seconds pass. Abiertos_hasta_aqui opens a numbered marker itself,
 * waits until the marker is written down, and returns every entry without the markers.
 */
#include "Lector_falso.h"

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>
#include <functional>

#include "formularios/Sistema.h"

namespace {

// The documents written down in the register, once `basta` holds of them
// or five seconds have passed.
QStringList Escritos_cuando(const QString& registro, const std::function<bool(const QStringList&)>& basta) {
  // Polled every 20 ms; a register not yet written reads as no entries, and at the deadline what
  // was read last is returned as it is.
  const QDeadlineTimer plazo(5000);
  for (;;) {
    QStringList escritos;
    QFile archivo(registro);
    if (archivo.open(QIODevice::ReadOnly))
      escritos = QString::fromUtf8(archivo.readAll()).split('\n', Qt::SkipEmptyParts);
    if (basta(escritos) || plazo.hasExpired()) return escritos;
    QThread::msleep(20);
  }
}

}  // namespace

Lector_falso::Lector_falso(const QString& carpeta)
    : registro_(carpeta + "/abiertos.txt"),
      programa_(carpeta, "xdg-open", QString("printf '%s\\n' \"$1\" >> '%1'\n").arg(carpeta + "/abiertos.txt")) {}

QStringList Lector_falso::Sin_marcas(QStringList escritos) const {
  escritos.removeIf([this](const QString& escrito) { return escrito.startsWith(registro_ + ".marca-"); });
  return escritos;
}

QStringList Lector_falso::Abiertos() const {
  return Sin_marcas(
      Escritos_cuando(registro_, [this](const QStringList& escritos) { return !Sin_marcas(escritos).isEmpty(); }));
}

QStringList Lector_falso::Abiertos_hasta_aqui() {
  // Each call gets a new number, so an earlier call's marker cannot end this wait.
  const QString marca = registro_ + ".marca-" + QString::number(++marcas_);
  // Opened through the same call the programs use.
  EXPECT_TRUE(Abre_documento(marca));
  const QStringList escritos =
      Escritos_cuando(registro_, [&](const QStringList& escritos) { return escritos.contains(marca); });
  EXPECT_TRUE(escritos.contains(marca)) << "the reader never wrote down the marker";
  return Sin_marcas(escritos);
}
