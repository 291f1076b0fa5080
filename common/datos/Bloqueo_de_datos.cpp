#include "datos/Bloqueo_de_datos.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <cerrno>

#include "base/Carpetas.h"

Bloqueo_de_datos::Bloqueo_de_datos(const QString& carpeta_de_datos) {
  QString carpeta = carpeta_de_datos;
  while (carpeta.endsWith('/')) carpeta.chop(1);
  if (!carpeta.isEmpty()) ruta_ = carpeta + ".lock";
}

Bloqueo_de_datos::~Bloqueo_de_datos() { Suelta(); }

void Bloqueo_de_datos::Suelta() {
  if (archivo_ >= 0) ::close(archivo_);
  archivo_ = -1;
}

bool Bloqueo_de_datos::Toma_compartido() { return Toma(LOCK_SH); }

bool Bloqueo_de_datos::Toma_exclusivo() { return Toma(LOCK_EX | LOCK_NB); }

bool Bloqueo_de_datos::Toma(int operacion) {
  Suelta();
  if (ruta_.isEmpty()) {
    error_ = ENOENT;
    return false;
  }
  ForceDirectories(QFileInfo(ruta_).path());
  // Read-only is enough for flock: every user who may read the data can
  // take part in the lock. Never through a link, and never waiting on a
  // pipe put at its path.
  const int archivo =
      ::open(QFile::encodeName(ruta_).constData(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0666);
  if (archivo < 0) {
    error_ = errno;
    return false;
  }
  struct stat datos {};
  if (::fstat(archivo, &datos) != 0 || !S_ISREG(datos.st_mode)) {
    error_ = S_ISREG(datos.st_mode) ? errno : EINVAL;
    ::close(archivo);
    return false;
  }
  int resultado;
  do resultado = ::flock(archivo, operacion);
  while (resultado != 0 && errno == EINTR);
  if (resultado != 0) {
    error_ = errno;
    ::close(archivo);
    return false;
  }
  error_ = 0;
  archivo_ = archivo;
  return true;
}
