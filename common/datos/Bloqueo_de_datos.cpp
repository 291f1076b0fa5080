/*
 * Implements the data-folder lock as a flock on a file beside the folder. The constructor only
 * derives the path. Each Toma_ method goes through Toma, which drops any lock already held, opens
 * or creates the file and locks it, then keeps the descriptor in archivo_ until Suelta or the
 * destructor closes it. Error() keeps the errno of the last failed attempt. Titulares reads
 * /proc/locks to name the processes that hold flock locks on that same file.
 */
#include "datos/Bloqueo_de_datos.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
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

bool Bloqueo_de_datos::Toma_compartido_sin_esperar() { return Toma(LOCK_SH | LOCK_NB); }

bool Bloqueo_de_datos::Toma_exclusivo() { return Toma(LOCK_EX | LOCK_NB); }

std::vector<Titular_del_bloqueo> Bloqueo_de_datos::Titulares() const {
  std::vector<Titular_del_bloqueo> titulares;
  struct stat datos {};
  if (ruta_.isEmpty() || ::lstat(QFile::encodeName(ruta_).constData(), &datos) != 0 || !S_ISREG(datos.st_mode))
    return titulares;
  // "1: FLOCK  ADVISORY  WRITE 1234 08:02:131 0 EOF": the device in hex,
  // the node in decimal; a waiting request is marked "->" and holds nothing.
  const QByteArray archivo = QByteArray::number(major(datos.st_dev), 16).rightJustified(2, '0') + ':' +
                             QByteArray::number(minor(datos.st_dev), 16).rightJustified(2, '0') + ':' +
                             QByteArray::number(qulonglong(datos.st_ino));
  QFile bloqueos("/proc/locks");
  if (!bloqueos.open(QIODevice::ReadOnly | QIODevice::Text)) return titulares;
  for (const QByteArray& linea : bloqueos.readAll().split('\n')) {
    const QList<QByteArray> campos = linea.simplified().split(' ');
    if (campos.size() < 6 || campos[1] != "FLOCK" || campos[5] != archivo) continue;
    bool es_numero = false;
    const pid_t proceso = pid_t(campos[4].toLongLong(&es_numero));
    if (!es_numero) continue;
    QFile nombre(QString("/proc/%1/comm").arg(proceso));
    const QString programa =
        nombre.open(QIODevice::ReadOnly) ? QString::fromUtf8(nombre.readAll()).trimmed() : QString();
    // The fourth field reads WRITE for an exclusive flock and READ for a shared one.
    titulares.push_back({proceso, programa, campos[3] == "WRITE"});
  }
  return titulares;
}

bool Bloqueo_de_datos::Toma(int operacion) {
  // Releasing first means a failed attempt leaves nothing held, and switching between shared and
  // exclusive reopens the file instead of converting the lock.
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
  // Retries when a signal interrupts the call, since a blocking shared request may wait here while
  // an import holds the lock exclusively.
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
