#include "Montaje_de_solo_lectura.h"

#include <sched.h>
#include <sys/mount.h>

#include <QFile>
#include <cerrno>

Montaje_de_solo_lectura::Montaje_de_solo_lectura(const QString& carpeta) : carpeta_(QFile::encodeName(carpeta)) {
  // Mounts made under a shared mount would show in the namespace the
  // thread came from, and in every other that shares it.
  montada_ = ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
             ::mount(carpeta_.constData(), carpeta_.constData(), nullptr, MS_BIND, nullptr) == 0;
  if (!montada_) {
    error_ = errno;
    return;
  }
  // A bind mount takes "read-only" only as a change of one already made.
  if (::mount(nullptr, carpeta_.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) error_ = errno;
}

// Lazily: what the test still holds open on the folder keeps it busy.
Montaje_de_solo_lectura::~Montaje_de_solo_lectura() {
  if (montada_) ::umount2(carpeta_.constData(), MNT_DETACH);
}
