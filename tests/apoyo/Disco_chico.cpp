#include "Disco_chico.h"

#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>

#include <QFile>
#include <cerrno>
#include <iostream>

#include "base/Errores_del_sistema.h"

Disco_chico::Disco_chico(const QString& carpeta, qint64 bytes) : carpeta_(QFile::encodeName(carpeta)) {
  // Mounts made under a shared mount would show in the namespace the
  // thread came from, and in every other that shares it.
  const QByteArray tamanio = "size=" + QByteArray::number(bytes);
  montada_ = ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
             ::mount("tmpfs", carpeta_.constData(), "tmpfs", MS_NOSUID | MS_NODEV, tamanio.constData()) == 0;
  if (!montada_) error_ = errno;
}

// Lazily: what the test still holds open on the folder keeps it busy.
Disco_chico::~Disco_chico() {
  if (montada_) ::umount2(carpeta_.constData(), MNT_DETACH);
}

void Disco_chico::Llena(const QString& relleno) const {
  QFile archivo(relleno);
  ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
  const QByteArray bloque(4096, 'x');
  while (archivo.write(bloque) == bloque.size() && archivo.flush()) {
  }
}

bool Sin_poder_montar(int error, const std::string& caso) {
  if (error != EPERM && error != EINVAL) return false;
  std::cout << "Not tried here, for want of the power to mount (" << Texto_de_error(error).toStdString()
            << "): " << caso << "\n";
  return true;
}
