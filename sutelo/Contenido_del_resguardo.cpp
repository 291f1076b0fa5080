/*
 * Reads the listing of the backup archive through the archiver and checks a data file against it
 * by size and CRC-32. Lista_el_resguardo passes the backup's descriptor to the archiver's
 * technical listing ("l -slt") and keeps only files of known size. Esta_en_el_resguardo looks up a
 * name in that content and reads the file in 64 KiB blocks, folding each block into zlib's crc32.
 */
#include "Contenido_del_resguardo.h"

#include <unistd.h>
#include <zlib.h>

#include <cerrno>

#include "datos/Archivador.h"
#include "datos/Carpeta_abierta.h"
#include "datos/Lugares_de_importacion.h"
#include "base/Procesos.h"

Contenido_del_resguardo Contenido_listado(const QByteArray& listado) {
  Contenido_del_resguardo contenido;
  // Folders, special entries and entries of unknown (negative) size are dropped.
  for (const Entrada_del_comprimido& entrada : Entradas_listadas(listado))
    if (!entrada.Carpeta && !entrada.Especial && entrada.Tamanio >= 0)
      contenido[entrada.Ruta] = {entrada.Tamanio, entrada.Crc};
  return contenido;
}

std::optional<Contenido_del_resguardo> Lista_el_resguardo(const Carpeta_abierta& carpeta) {
  struct stat datos {};
  const int resguardo = Abre_archivo_comun(carpeta, nombre_del_resguardo, datos);
  // A backup that cannot be opened gives nullopt, as a failed listing does, so a caller can tell
  // it apart from an archive with no files.
  if (resguardo < 0) return std::nullopt;
  const Resultado_del_archivador listado = Ejecuta_archivador({"l", "-slt", Ruta_heredada(0)}, {}, {resguardo});
  ::close(resguardo);
  if (!listado.Exito()) return std::nullopt;
  return Contenido_listado(listado.Salida);
}

bool Esta_en_el_resguardo(const Carpeta_abierta& carpeta, const QString& nombre,
                          const Contenido_del_resguardo& resguardo) {
  const auto resguardado = resguardo.find(nombre);
  if (resguardado == resguardo.end()) return false;
  struct stat datos {};
  const int archivo = Abre_archivo_comun(carpeta, nombre, datos);
  if (archivo < 0) return false;
  // crc32 with a null buffer gives the starting value.
  uLong crc = ::crc32(0L, Z_NULL, 0);
  qint64 leidos = 0;
  bool leido = true;
  unsigned char bloque[65536];
  for (;;) {
    const ssize_t parte = ::read(archivo, bloque, sizeof bloque);
    // A read interrupted by a signal is retried; any other error ends the loop with leido false,
    // and end of file ends it with leido true.
    if (parte < 0 && errno == EINTR) continue;
    if (parte <= 0) {
      leido = parte == 0;
      break;
    }
    crc = ::crc32(crc, bloque, static_cast<uInt>(parte));
    leidos += parte;
  }
  ::close(archivo);
  // Size is compared first: a 10-byte file against an entry of 12 bytes is refused before the CRC
  // is looked at.
  if (!leido || leidos != resguardado->second.Tamanio) return false;
  // The archive gives no CRC for an empty file.
  return leidos == 0 || resguardado->second.Crc == quint32(crc);
}
