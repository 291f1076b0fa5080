#include "Mime_falso.h"

#include <QDir>
#include <QFile>

Mime_falso::Mime_falso(const QString& carpeta, const QString& aplicacion) : path_previo_(qgetenv("PATH")) {
  const QString bin = carpeta + "/bin-mime";
  QDir().mkpath(bin);
  QFile guion(bin + "/xdg-mime");
  guion.open(QIODevice::WriteOnly);
  const QString respuesta = aplicacion.isEmpty() ? QString() : QString("echo '%1'\n").arg(aplicacion);
  guion.write(("#!/bin/sh\n" + respuesta).toUtf8());
  guion.close();
  guion.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  qputenv("PATH", QFile::encodeName(bin) + ":" + path_previo_);
}

Mime_falso::~Mime_falso() { qputenv("PATH", path_previo_); }
