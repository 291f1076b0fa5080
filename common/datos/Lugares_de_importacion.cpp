/*
 * Derives, from the data folder's path, the names and paths an import uses beside it, and judges
 * which names a data file may take. Paths are cleaned before they are split, so a trailing "/"
 * changes neither the parent nor the name.
 */
#include "datos/Lugares_de_importacion.h"

#include <QDir>
#include <QFileInfo>

#include "datos/Archivador.h"

QString Ruta_resguardo(const QString& carpeta_datos) {
  // With a trailing "/", "../" climbs to the parent: "/h/u/data/" gives "/h/u/data_BAK.7z".
  return QDir::cleanPath(QFileInfo(carpeta_datos + "../" + nombre_del_resguardo).absoluteFilePath());
}

QString Carpeta_padre_de_los_datos(const QString& carpeta_datos) {
  // "/h/u/data/" is cleaned to "/h/u/data", whose path is "/h/u" and whose file name is "data".
  return QFileInfo(QDir::cleanPath(carpeta_datos)).path();
}

QString Nombre_de_la_carpeta_de_datos(const QString& carpeta_datos) {
  return QFileInfo(QDir::cleanPath(carpeta_datos)).fileName();
}

QString Prefijo_provisional(const QString& carpeta_datos) {
  // For "/h/u/data" this is "data.provisional-".
  return Nombre_de_la_carpeta_de_datos(carpeta_datos) + ".provisional-";
}

bool Nombre_con_prefijo_al_azar(const QString& nombre, const QString& prefijo) {
  // Exactly six characters after the prefix: "data.provisional-a1B2c3" passes, five or seven fail.
  if (!nombre.startsWith(prefijo) || nombre.size() != prefijo.size() + 6) return false;
  // Only ASCII letters and digits count, so an accented letter fails.
  for (const QChar letra : nombre.mid(prefijo.size()))
    if (!(letra >= 'a' && letra <= 'z') && !(letra >= 'A' && letra <= 'Z') && !(letra >= '0' && letra <= '9'))
      return false;
  return true;
}

bool Es_nombre_provisional(const QString& carpeta_datos, const QString& nombre) {
  return Nombre_con_prefijo_al_azar(nombre, Prefijo_provisional(carpeta_datos));
}

bool Nombre_de_archivo_de_datos(const QString& nombre) {
  if (nombre.isEmpty() || nombre.contains('/') || nombre.contains(QChar(0))) return false;
  // A backslash separates folders on Windows, so each part between them is checked: "a\..\b"
  // fails, "a..b" passes.
  for (const QString& parte : nombre.split('\\'))
    if (parte == "." || parte == "..") return false;
  return true;
}

bool Entrada_de_datos(const Entrada_del_comprimido& entrada) {
  return !entrada.Carpeta && !entrada.Especial && entrada.Tamanio >= 0 && Nombre_de_archivo_de_datos(entrada.Ruta);
}

// A name with several faults gets the first reason in this order.
QString Motivo_de_nombre_no_archivable(const QString& nombre) {
  if (nombre.contains('\n')) return QString::fromUtf8("tiene un salto de línea");
  if (nombre.endsWith('\r')) return QString::fromUtf8("termina en un retorno de carro");
  if (!Nombre_de_archivo_de_datos(nombre))
    return QString::fromUtf8("tiene \".\" o \"..\" entre barras \"\\\", que en Windows nombran carpetas");
  return {};
}
