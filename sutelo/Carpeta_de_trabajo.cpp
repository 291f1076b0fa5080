/*
 * Makes a fresh working folder with mkdtemp under the parent and takes an exclusive flock on the
 * folder's own descriptor, which stays open until the destructor. The destructor removes the tree
 * first and only then closes that descriptor. Borra_abandonadas tries the same lock on every
 * folder whose name starts with the prefix, and removes only those it gets, meaning folders whose
 * holder no longer keeps the descriptor open.
 */
#include "Carpeta_de_trabajo.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstdlib>

#include "base/Carpetas.h"
#include "base/Errores_del_sistema.h"
#include "base/Excepciones.h"

namespace {

[[noreturn]] void No_se_pudo_crear(const QString& carpeta, int error) {
  throw Exception(
      QString::fromUtf8("No se pudo crear la carpeta de trabajo \"%1\": %2").arg(carpeta, Texto_de_error(error)));
}

// The folder's own lock, held for as long as the descriptor is open; -1
// when another holds it or the folder cannot be opened.
int Bloquea(const QString& carpeta) {
  // O_NOFOLLOW with O_DIRECTORY means a link at the name does not open, so it gives -1 and is
  // neither locked nor removed.
  const int descriptor = ::open(QFile::encodeName(carpeta).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOFOLLOW);
  if (descriptor < 0) return -1;
  // LOCK_NB: a folder locked by another descriptor gives -1 at once instead of waiting for that
  // command to end.
  if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0) return descriptor;
  ::close(descriptor);
  return -1;
}

}  // namespace

Carpeta_de_trabajo::Carpeta_de_trabajo(const QString& padre, const QString& prefijo) {
  ForceDirectories(padre);
  QByteArray plantilla = QFile::encodeName(padre + "/" + prefijo + "XXXXXX");
  if (!::mkdtemp(plantilla.data())) No_se_pudo_crear(QFile::decodeName(plantilla), errno);
  ruta_ = QFile::decodeName(plantilla) + "/";
  // A lock that fails leaves bloqueo_ at -1; the folder is still used, and the destructor skips
  // the close.
  bloqueo_ = Bloquea(ruta_);
}

Carpeta_de_trabajo::~Carpeta_de_trabajo() {
  // Removed while the lock is still held, so a sweep in another process cannot take the folder
  // halfway through the removal.
  if (!conservar_) QDir(ruta_).removeRecursively();
  if (bloqueo_ >= 0) ::close(bloqueo_);
}

QString Carpeta_de_trabajo::Subcarpeta(const QString& nombre) const {
  const QString carpeta = ruta_ + nombre + "/";
  // mkdir fails with EEXIST on a name already there, so asking for the same nombre twice throws.
  if (::mkdir(QFile::encodeName(carpeta).constData(), 0700) != 0) No_se_pudo_crear(carpeta, errno);
  return carpeta;
}

void Carpeta_de_trabajo::Borra_abandonadas(const QString& padre, const QString& prefijo, const QString& salvo) {
  for (const QString& nombre : QDir(padre).entryList({prefijo + "*"}, QDir::Dirs | QDir::Hidden | QDir::NoSymLinks)) {
    const QString carpeta = padre + "/" + nombre + "/";
    // salvo is skipped by path whatever its lock; cleanPath makes "x/" and "x" compare equal.
    if (QDir::cleanPath(carpeta) == QDir::cleanPath(salvo)) continue;
    const int bloqueo = Bloquea(carpeta);
    if (bloqueo < 0) continue;
    QDir(carpeta).removeRecursively();
    ::close(bloqueo);
  }
}
