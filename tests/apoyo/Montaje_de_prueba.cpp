#include "Montaje_de_prueba.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>
#include <iostream>

#include "base/Errores_del_sistema.h"

namespace {

bool Misma_carpeta(int una, int otra) {
  struct stat a = {};
  struct stat b = {};
  return ::fstat(una, &a) == 0 && ::fstat(otra, &b) == 0 && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// A security module that forbids mounting (AppArmor's profile for
// containers) refuses with EACCES.
bool Es_falta_de_poder(int error) { return error == EPERM || error == EACCES; }

}  // namespace

Montaje_de_prueba::Montaje_de_prueba(const QString& carpeta) : carpeta_(QFile::encodeName(carpeta)) {
  en_espacio_propio_ =
      Logra("make a mount namespace of the thread's own", ::unshare(CLONE_NEWNS) == 0) && Hace_privados_los_montajes();
}

Montaje_de_prueba::~Montaje_de_prueba() {
  if (montada_) ::umount2(carpeta_.constData(), MNT_DETACH);
}

bool Montaje_de_prueba::Sin_poder() const { return Es_falta_de_poder(error_); }

std::string Montaje_de_prueba::Motivo() const {
  if (error_ == 0) return {};
  return std::string("could not ") + paso_ + ": " + Texto_de_error(error_).toStdString();
}

bool Montaje_de_prueba::Logra(const char* paso, bool logrado) {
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
bool Montaje_de_prueba::Hace_privados_los_montajes() {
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

bool Sin_poder_montar(int error, const std::string& caso) {
  if (!Es_falta_de_poder(error)) return false;
  std::cout << "Not tried here, for want of the power to mount (" << Texto_de_error(error).toStdString()
            << "): " << caso << "\n";
  return true;
}
