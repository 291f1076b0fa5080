#include "Montaje_de_solo_lectura.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>
#include <utility>

#include "base/Errores_del_sistema.h"

namespace {

bool Misma_carpeta(int una, int otra) {
  struct stat a = {};
  struct stat b = {};
  return ::fstat(una, &a) == 0 && ::fstat(otra, &b) == 0 && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The folder's mount flags that a remount must repeat: in a user namespace,
// those its owner locked refuse a remount that drops them.
unsigned long Banderas_de_montaje(const QByteArray& carpeta) {
  struct statvfs estado {};
  if (::statvfs(carpeta.constData(), &estado) != 0) return 0;
  const std::pair<unsigned long, unsigned long> equivalentes[] = {
      {ST_NOSUID, MS_NOSUID},   {ST_NODEV, MS_NODEV},           {ST_NOEXEC, MS_NOEXEC},
      {ST_NOATIME, MS_NOATIME}, {ST_NODIRATIME, MS_NODIRATIME}, {ST_RELATIME, MS_RELATIME}};
  unsigned long banderas = 0;
  for (const auto& [de_statvfs, de_mount] : equivalentes)
    if (estado.f_flag & de_statvfs) banderas |= de_mount;
  return banderas;
}

}  // namespace

Montaje_de_solo_lectura::Montaje_de_solo_lectura(const QString& carpeta) : carpeta_(QFile::encodeName(carpeta)) {
  montada_ = Logra("make a mount namespace of the thread's own", ::unshare(CLONE_NEWNS) == 0) &&
             Hace_privados_los_montajes() &&
             Logra("mount the folder over itself",
                   ::mount(carpeta_.constData(), carpeta_.constData(), nullptr, MS_BIND, nullptr) == 0);
  // A bind mount takes "read-only" only as a change of one already made.
  if (montada_)
    Logra("make the mount read-only",
          ::mount(nullptr, carpeta_.constData(), nullptr,
                  MS_REMOUNT | MS_BIND | MS_RDONLY | Banderas_de_montaje(carpeta_), nullptr) == 0);
}

// Lazily: what the test still holds open on the folder keeps it busy.
Montaje_de_solo_lectura::~Montaje_de_solo_lectura() {
  if (montada_) ::umount2(carpeta_.constData(), MNT_DETACH);
}

// A security module that forbids mounting (AppArmor's profile for
// containers) refuses with EACCES.
bool Montaje_de_solo_lectura::Sin_poder() const { return error_ == EPERM || error_ == EACCES; }

std::string Montaje_de_solo_lectura::Motivo() const {
  if (error_ == 0) return {};
  return std::string("could not ") + paso_ + ": " + Texto_de_error(error_).toStdString();
}

bool Montaje_de_solo_lectura::Logra(const char* paso, bool logrado) {
  if (!logrado && error_ == 0) {
    error_ = errno;
    paso_ = paso;
  }
  return logrado;
}

// Mounts made under a shared mount would show in the namespace the thread
// came from, and in every other that shares it: the new namespace's mounts
// are made private from its top. In a root entered with chroot, "/" is a
// folder inside a mount whose top lies above it, where ".." from "/" does
// not climb: the thread's root is moved into the folder for a moment, so
// that ".." from the old root climbs to the top, and then put back.
bool Montaje_de_solo_lectura::Hace_privados_los_montajes() {
  const int raiz = ::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC);
  const int actual = ::open(".", O_PATH | O_DIRECTORY | O_CLOEXEC);
  if (!Logra("open the root and the working folder", raiz >= 0 && actual >= 0) ||
      !Logra("move the thread's root aside", ::chroot(carpeta_.constData()) == 0)) {
    for (const int abierta : {raiz, actual})
      if (abierta >= 0) ::close(abierta);
    return false;
  }
  int cima = ::dup(raiz);
  bool en_la_cima = false;
  while (cima >= 0 && !en_la_cima) {
    const int arriba = ::openat(cima, "..", O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (arriba < 0) break;
    en_la_cima = Misma_carpeta(arriba, cima);
    ::close(cima);
    cima = arriba;
  }
  const bool privados =
      Logra("reach the top of the mounts", en_la_cima && ::fchdir(cima) == 0) &&
      Logra("make the mounts private", ::mount(nullptr, ".", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0);
  const bool devuelta =
      Logra("put the thread's root back", ::fchdir(raiz) == 0 && ::chroot(".") == 0 && ::fchdir(actual) == 0);
  for (const int abierta : {raiz, actual, cima})
    if (abierta >= 0) ::close(abierta);
  return privados && devuelta;
}
