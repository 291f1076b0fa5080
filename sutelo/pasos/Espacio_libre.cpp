/*
 * Reads the free room through statvfs, behind a pointer that a test can replace.
 */
#include "pasos/Espacio_libre.h"

#include <sys/statvfs.h>

#include <QFile>

namespace {

qint64 Espacio_libre_del_sistema(const QString& carpeta) {
  struct statvfs datos {};
  if (::statvfs(QFile::encodeName(carpeta).constData(), &datos) != 0) return -1;
  // f_bavail counts only the blocks an unprivileged user may still take.
  return qint64(datos.f_bavail) * qint64(datos.f_frsize);
}

}  // namespace

qint64 (*Espacio_libre)(const QString& carpeta) = Espacio_libre_del_sistema;
