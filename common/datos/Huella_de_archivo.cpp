/*
 * Opens a path only when it is a plain file, checked with lstat before the open and with fstat on
 * the descriptor after it, and hashes such a file's whole content with SHA-256. Mide_archivo opens
 * through Abre_archivo_comun and returns its errno unchanged.
 */
#include "datos/Huella_de_archivo.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QFile>
#include <cerrno>

int Abre_archivo_comun(const QString& ruta) {
  const QByteArray nombre = QFile::encodeName(ruta);
  // Looked at before it is opened: opening a device may already do
  // something.
  struct stat antes {};
  if (::lstat(nombre.constData(), &antes) != 0) return -1;
  if (!S_ISREG(antes.st_mode)) {
    errno = S_ISLNK(antes.st_mode) ? ELOOP : EINVAL;
    return -1;
  }
  // Whatever took its place meanwhile is neither followed nor waited on.
  const int archivo = ::open(nombre.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  // open's own errno stays, such as ELOOP from O_NOFOLLOW when a link took the file's place after
  // lstat.
  if (archivo < 0) return -1;
  struct stat despues {};
  // Checked again on the descriptor, since the entry may have been replaced between lstat and
  // open; O_NONBLOCK kept a FIFO there from blocking the open.
  if (::fstat(archivo, &despues) != 0 || !S_ISREG(despues.st_mode)) {
    ::close(archivo);
    errno = EINVAL;
    return -1;
  }
  return archivo;
}

int Mide_archivo(const QString& ruta, Huella& huella) {
  const int archivo = Abre_archivo_comun(ruta);
  if (archivo < 0) return errno;
  QCryptographicHash sha256(QCryptographicHash::Sha256);
  qint64 tamanio = 0;
  int error = 0;
  char bloque[65536];
  for (;;) {
    const ssize_t leidos = ::read(archivo, bloque, sizeof bloque);
    // A read interrupted by a signal is retried, not reported.
    if (leidos < 0 && errno == EINTR) continue;
    if (leidos < 0) error = errno;
    if (leidos <= 0) break;
    sha256.addData(QByteArrayView(bloque, leidos));
    tamanio += leidos;
  }
  ::close(archivo);
  // The caller's Huella changes only on success; an empty file gives Tamanio 0 and the hash of no
  // bytes.
  if (error == 0) huella = {tamanio, sha256.result().toHex()};
  return error;
}
