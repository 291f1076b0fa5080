#include "Montaje_de_solo_lectura.h"

#include <sys/mount.h>
#include <sys/statvfs.h>

#include <utility>

namespace {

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

Montaje_de_solo_lectura::Montaje_de_solo_lectura(const QString& carpeta) : Montaje_de_prueba(carpeta) {
  montada_ =
      En_espacio_propio() && Logra("mount the folder over itself",
                                   ::mount(carpeta_.constData(), carpeta_.constData(), nullptr, MS_BIND, nullptr) == 0);
  // A bind mount takes "read-only" only as a change of one already made.
  if (montada_)
    Logra("make the mount read-only",
          ::mount(nullptr, carpeta_.constData(), nullptr,
                  MS_REMOUNT | MS_BIND | MS_RDONLY | Banderas_de_montaje(carpeta_), nullptr) == 0);
}
