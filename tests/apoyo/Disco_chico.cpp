/*
 * Mounts a tmpfs of the given size over the folder, in the thread's own mount namespace, and
 * writes a file on it until a write fails.
 */
#include "Disco_chico.h"

#include <gtest/gtest.h>
#include <sys/mount.h>

#include <QFile>

Disco_chico::Disco_chico(const QString& carpeta, qint64 bytes) : Montaje_de_prueba(carpeta) {
  const QByteArray tamanio = "size=" + QByteArray::number(bytes);
  // The mount is attempted only when the namespace was obtained, and montada_ records whether it
  // succeeded.
  montada_ = En_espacio_propio() &&
             Logra("mount a small disk on the folder",
                   ::mount("tmpfs", carpeta_.constData(), "tmpfs", MS_NOSUID | MS_NODEV, tamanio.constData()) == 0);
}

void Disco_chico::Llena(const QString& relleno) const {
  QFile archivo(relleno);
  ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
  const QByteArray bloque(4096, 'x');
  // Flushing each block makes a full disk show up here; the loop stops at the first short write or
  // failed flush.
  while (archivo.write(bloque) == bloque.size() && archivo.flush()) {
  }
}
