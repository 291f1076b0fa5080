/*
 * Lists the backup beside the data folder into a map from file name to size and CRC-32, and checks
 * a data file against that map by reading its bytes. The backup is opened first and passed to the
 * archiver by descriptor, so the listing is of the file just opened.
 */
#include "importacion/Contenido_del_resguardo.h"

#include <unistd.h>
#include <zlib.h>

#include "base/Carpetas.h"
#include "base/Procesos.h"
#include "datos/Archivador.h"
#include "datos/Carpeta_abierta.h"
#include "datos/Lugares_de_importacion.h"

Contenido_del_resguardo Contenido_listado(const QByteArray& listado) {
  Contenido_del_resguardo contenido;
  // Folders, special entries and entries of negative size are left out; a later entry with the
  // same path replaces an earlier one.
  for (const Entrada_del_comprimido& entrada : Entradas_listadas(listado))
    if (!entrada.Carpeta && !entrada.Especial && entrada.Tamanio >= 0)
      contenido[entrada.Ruta] = {entrada.Tamanio, entrada.Crc};
  return contenido;
}

std::optional<Contenido_del_resguardo> Lista_el_resguardo(const Carpeta_abierta& carpeta) {
  struct stat datos {};
  const int resguardo = Abre_archivo_comun(carpeta, nombre_del_resguardo, datos);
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
  // The CRC-32 is built block by block as the file is read, so a file of any size is checked
  // without being held whole.
  uLong crc = ::crc32(0L, Z_NULL, 0);
  qint64 leidos = 0;
  const int error = Lee_por_bloques(archivo, [&](const char* bloque, qsizetype largo) {
    crc = ::crc32(crc, reinterpret_cast<const Bytef*>(bloque), static_cast<uInt>(largo));
    leidos += largo;
    return 0;
  });
  ::close(archivo);
  // A read error, or a size that differs from the listed one, fails before the CRC is looked at.
  if (error != 0 || leidos != resguardado->second.Tamanio) return false;
  // The archive gives no CRC for an empty file.
  return leidos == 0 || resguardado->second.Crc == quint32(crc);
}
