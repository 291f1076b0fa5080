#pragma once
// What identifies a file's content: its size and its SHA-256. Read only
// from plain files: a link, a pipe or a device standing at the path is
// never followed, waited on nor read.
#include <QByteArray>
#include <QString>
#include <QtGlobal>

struct Huella {
  qint64 Tamanio = -1;
  QByteArray Sha256;  // in lowercase hexadecimal
  bool operator==(const Huella&) const = default;
};

// Opens the plain file at the path for reading: the descriptor, or -1 with
// the reason in errno (ELOOP for a link, EINVAL for anything else that is
// not a plain file).
int Abre_archivo_comun(const QString& ruta);
// The file's size and hash. 0, or the reason as Abre_archivo_comun gives it
// or as the read failed.
int Mide_archivo(const QString& ruta, Huella& huella);
