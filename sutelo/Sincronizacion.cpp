#include "Sincronizacion.h"

#include <sys/statvfs.h>

#include <QDate>
#include <QFile>

namespace {

qint64 Espacio_libre_del_sistema(const QString& carpeta) {
  struct statvfs datos {};
  if (::statvfs(QFile::encodeName(carpeta).constData(), &datos) != 0) return -1;
  return qint64(datos.f_bavail) * qint64(datos.f_frsize);
}

}  // namespace

qint64 (*Espacio_libre)(const QString& carpeta) = Espacio_libre_del_sistema;

Fallo_de_sincronizacion::Fallo_de_sincronizacion(std::vector<Caja_de_error> cajas) : Cajas(std::move(cajas)) {
  QStringList textos;
  for (const Caja_de_error& caja : Cajas) textos << caja.Titulo + ": " + caja.Texto;
  texto_ = textos.join("\n").toUtf8();
}

QString Nombre_del_comprimido(const QDateTime& momento) {
  const qint64 dia = QDate(1, 1, 1).daysTo(momento.date()) + 1;
  return QString("%1_%2_daten.7z").arg(dia).arg(momento.time().msecsSinceStartOfDay());
}
