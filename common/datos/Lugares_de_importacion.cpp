#include "datos/Lugares_de_importacion.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "datos/Archivador.h"

QString Ruta_resguardo(const QString& carpeta_datos) {
  return QDir::cleanPath(QFileInfo(carpeta_datos + "../data_BAK.7z").absoluteFilePath());
}

QString Ruta_del_diario(const QString& carpeta_datos) {
  QString carpeta = carpeta_datos;
  while (carpeta.endsWith('/')) carpeta.chop(1);
  return carpeta + ".importacion";
}

QString Carpeta_padre_de_los_datos(const QString& carpeta_datos) {
  return QFileInfo(QDir::cleanPath(carpeta_datos)).path();
}

QString Prefijo_provisional(const QString& carpeta_datos) {
  return QFileInfo(QDir::cleanPath(carpeta_datos)).fileName() + ".provisional-";
}

QString Archivos_provisionales(const QString& provisional) {
  return provisional + subcarpeta_de_nuevos + "/";
}

bool Nombre_de_archivo_de_datos(const QString& nombre) {
  if (nombre.isEmpty() || nombre.contains('/') || nombre.contains(QChar(0))) return false;
  for (const QString& parte : nombre.split('\\'))
    if (parte == "." || parte == "..") return false;
  return QFile::decodeName(QFile::encodeName(nombre)) == nombre;
}

bool Entrada_de_datos(const Entrada_del_comprimido& entrada) {
  return !entrada.Carpeta && !entrada.Especial && entrada.Tamanio >= 0 && Nombre_de_archivo_de_datos(entrada.Ruta);
}
