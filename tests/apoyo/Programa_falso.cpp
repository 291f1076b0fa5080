/*
 * Writes a /bin/sh script with the given body into a bin-<name> folder under the given folder, and
 * puts that folder first on PATH until destruction.
 */
#include "Programa_falso.h"

#include <QDir>
#include <QFile>

Programa_falso::Programa_falso(const QString& carpeta, const QString& nombre, const QString& guion)
    : path_previo_(qgetenv("PATH")) {
  const QString bin = carpeta + "/bin-" + nombre;
  QDir().mkpath(bin);
  QFile programa(bin + "/" + nombre);
  programa.open(QIODevice::WriteOnly);
  programa.write(("#!/bin/sh\n" + guion).toUtf8());
  programa.close();
  programa.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  qputenv("PATH", QFile::encodeName(bin) + ":" + path_previo_);
}

// Restores PATH to the value read at construction.
Programa_falso::~Programa_falso() { qputenv("PATH", path_previo_); }
