/*
 * Keeps one folder's descriptor and makes every later step relative to it with the openat family
 * of calls, so the folder's own path is used only once, by Abre. Calls that take a name inside the
 * folder pass O_NOFOLLOW or AT_SYMLINK_NOFOLLOW, or go through Abre_archivo_comun, so a link at
 * that name is reported as a link and is never entered. The object owns its descriptor: a move
 * hands it over and leaves -1 behind, and the destructor closes it. Names go to the system as
 * bytes through Nombre_de_sistema and come back through Nombre_desde_bytes.
 */
#include "datos/Carpeta_abierta.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>

#include "base/Carpetas.h"
#include "base/Nombres_de_archivo.h"

Identidad_de_archivo Identidad_de(const struct stat& datos) { return {datos.st_dev, datos.st_ino}; }

Archivo_visto Visto(const struct stat& datos) { return {Identidad_de(datos), datos.st_size, datos.st_mtim}; }

bool Sigue_igual(const Archivo_visto& visto, const struct stat& ahora) {
  // Every part must match. A file renamed over the name fails on identity, and one rewritten in
  // place fails only if its size or its nanosecond-precise time changed.
  return S_ISREG(ahora.st_mode) && Identidad_de(ahora) == visto.Identidad && ahora.st_size == visto.Tamanio &&
         ahora.st_mtim.tv_sec == visto.Modificacion.tv_sec && ahora.st_mtim.tv_nsec == visto.Modificacion.tv_nsec;
}

QByteArray Nombre_de_sistema(const QString& nombre) { return Bytes_del_nombre(nombre); }

Carpeta_abierta Carpeta_abierta::Abre(const QString& ruta) {
  // O_DIRECTORY makes a path to anything but a folder fail with ENOTDIR. errno is taken at once,
  // so Error() tells why. Links along the path are followed here, unlike in Subcarpeta.
  const int descriptor = ::open(QFile::encodeName(ruta).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  return Carpeta_abierta(descriptor, descriptor < 0 ? errno : 0);
}

Carpeta_abierta::~Carpeta_abierta() {
  if (descriptor_ >= 0) ::close(descriptor_);
}

Carpeta_abierta::Carpeta_abierta(Carpeta_abierta&& otra) noexcept
    : descriptor_(otra.descriptor_), error_(otra.error_) {
  // The source is left at -1 so its destructor does not close the descriptor this object now owns.
  otra.descriptor_ = -1;
}

Carpeta_abierta& Carpeta_abierta::operator=(Carpeta_abierta&& otra) noexcept {
  // Without this check, a self-move would close the descriptor and then keep it.
  if (this != &otra) {
    if (descriptor_ >= 0) ::close(descriptor_);
    descriptor_ = otra.descriptor_;
    error_ = otra.error_;
    otra.descriptor_ = -1;
  }
  return *this;
}

Carpeta_abierta Carpeta_abierta::Subcarpeta(const QString& nombre) const {
  if (descriptor_ < 0) return Carpeta_abierta(-1, EBADF);
  const int descriptor =
      ::openat(descriptor_, Nombre_de_sistema(nombre).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  return Carpeta_abierta(descriptor, descriptor < 0 ? errno : 0);
}

Identidad_de_archivo Carpeta_abierta::Identidad() const {
  struct stat datos {};
  // A closed folder, or one fstat cannot read, gives a default-constructed identity.
  if (descriptor_ < 0 || ::fstat(descriptor_, &datos) != 0) return {};
  return Identidad_de(datos);
}

namespace {

// A folder of this program's user, with its permission bits; -1 otherwise.
int Permisos_si_es_del_usuario(int descriptor) {
  struct stat datos {};
  // Only a folder owned by the effective user counts. The mask keeps the setuid, setgid and sticky
  // bits too, so mode 040700 gives 0700 and is private, while 041700 gives 01700 and is not.
  if (descriptor < 0 || ::fstat(descriptor, &datos) != 0 || !S_ISDIR(datos.st_mode) || datos.st_uid != ::geteuid())
    return -1;
  return int(datos.st_mode & 07777);
}

}  // namespace

bool Carpeta_abierta::Es_del_usuario() const { return Permisos_si_es_del_usuario(descriptor_) >= 0; }

bool Carpeta_abierta::Es_privada() const { return Permisos_si_es_del_usuario(descriptor_) == 0700; }

// Linux's /proc link resolves to the folder the descriptor holds, even after a move, and works
// only while this object keeps it open.
QString Carpeta_abierta::Ruta_propia() const { return QString("/proc/self/fd/%1/").arg(descriptor_); }

int Carpeta_abierta::Estado(const QString& nombre, struct stat& datos) const {
  if (descriptor_ < 0) return EBADF;
  // A link is reported as a link (S_ISLNK), not as what it points to.
  return ::fstatat(descriptor_, Nombre_de_sistema(nombre).constData(), &datos, AT_SYMLINK_NOFOLLOW) == 0 ? 0 : errno;
}

QStringList Carpeta_abierta::Entradas() const {
  QStringList nombres;
  if (descriptor_ < 0) return nombres;
  // A descriptor of its own: reading the listing moves its position.
  const int lectura = ::openat(descriptor_, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (lectura < 0) return nombres;
  // On success fdopendir takes the descriptor over and closedir closes it; only on failure is it
  // closed here.
  DIR* lista = ::fdopendir(lectura);
  if (!lista) {
    ::close(lectura);
    return nombres;
  }
  while (const dirent* entrada = ::readdir(lista)) {
    const QByteArray nombre(entrada->d_name);
    if (nombre != "." && nombre != "..") nombres << Nombre_desde_bytes(nombre);
  }
  ::closedir(lista);
  // readdir gives the file system's own order; sorting makes the list stable.
  nombres.sort();
  return nombres;
}

QStringList Carpeta_abierta::Archivos() const {
  QStringList archivos;
  for (const QString& nombre : Entradas()) {
    struct stat datos {};
    // Estado does not follow links, so a link to a file is left out, as is an entry removed
    // between the listing and this check.
    if (Estado(nombre, datos) == 0 && S_ISREG(datos.st_mode)) archivos << nombre;
  }
  return archivos;
}

int Carpeta_abierta::Asienta() const {
  if (descriptor_ < 0) return EBADF;
  // The folder's own fsync is what makes renames and removals in it durable.
  return ::fsync(descriptor_) == 0 ? 0 : errno;
}

int Abre_archivo_comun(const Carpeta_abierta& carpeta, const QString& nombre, struct stat& datos) {
  // O_NONBLOCK keeps a FIFO from waiting for a writer. O_NOFOLLOW makes a link fail with ELOOP.
  const int archivo = ::openat(carpeta.Descriptor(), Nombre_de_sistema(nombre).constData(),
                               O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (archivo < 0) return -1;
  int error = 0;
  if (::fstat(archivo, &datos) != 0)
    error = errno;
  else if (!S_ISREG(datos.st_mode))
    error = EINVAL;
  if (error == 0) return archivo;
  ::close(archivo);
  // close may change errno, so the fstat reason or EINVAL is put back for the caller.
  errno = error;
  return -1;
}

int Renombra_sin_reemplazar(const Carpeta_abierta& origen, const QString& nombre, const Carpeta_abierta& destino,
                            const QString& nuevo_nombre) {
  const QByteArray de = Nombre_de_sistema(nombre), a = Nombre_de_sistema(nuevo_nombre);
  if (::renameat2(origen.Descriptor(), de.constData(), destino.Descriptor(), a.constData(), RENAME_NOREPLACE) == 0)
    return 0;
  // These errors mean the flag or the call is unsupported. Any other error, EEXIST included, is
  // returned as is.
  if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) return errno;
  // A file system that cannot refuse by itself: looked at first, which
  // leaves a moment in which something could still appear there.
  struct stat datos {};
  // Only ENOENT means the name is free. Any other answer, a failed lookup included, is reported as
  // EEXIST.
  if (destino.Estado(nuevo_nombre, datos) != ENOENT) return EEXIST;
  return ::renameat(origen.Descriptor(), de.constData(), destino.Descriptor(), a.constData()) == 0 ? 0 : errno;
}

int Carpeta_abierta::Crea_archivo(const QString& nombre, const QByteArray& bytes) const {
  const QByteArray nombre_de_sistema = Nombre_de_sistema(nombre);
  // O_EXCL with O_CREAT fails on anything already at the name, a link included. The mode 0666 is
  // still reduced by the umask.
  const int archivo = ::openat(descriptor_, nombre_de_sistema.constData(),
                               O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (archivo < 0) return errno;
  int error = Escribe_todo(archivo, bytes) && ::fsync(archivo) == 0 ? 0 : errno;
  // A close error is kept only when no earlier step failed, so the first reason wins.
  if (::close(archivo) != 0 && error == 0) error = errno;
  // The file was made by this call (O_EXCL), so removing it on failure removes only what this call
  // created.
  if (error != 0) ::unlinkat(descriptor_, nombre_de_sistema.constData(), 0);
  return error;
}

int Carpeta_abierta::Asienta_archivo(const QString& nombre) const {
  struct stat datos {};
  const int archivo = Abre_archivo_comun(*this, nombre, datos);
  if (archivo < 0) return errno;
  const int error = ::fsync(archivo) == 0 ? 0 : errno;
  ::close(archivo);
  return error;
}
