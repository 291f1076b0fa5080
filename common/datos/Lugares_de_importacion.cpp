#include "datos/Lugares_de_importacion.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "datos/Archivador.h"

namespace {

// What mkdtemp puts in place of "XXXXXX", then the final "/".
bool Letras_de_mkdtemp(const QString& texto) {
  if (texto.size() != 7 || !texto.endsWith('/')) return false;
  for (const QChar letra : texto.first(6))
    if (!(letra >= 'a' && letra <= 'z') && !(letra >= 'A' && letra <= 'Z') && !(letra >= '0' && letra <= '9'))
      return false;
  return true;
}

}  // namespace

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

bool Es_carpeta_provisional(const QString& carpeta_datos, const QString& ruta) {
  const QString principio = Carpeta_padre_de_los_datos(carpeta_datos) + "/" + Prefijo_provisional(carpeta_datos);
  return ruta.startsWith(principio) && Letras_de_mkdtemp(ruta.mid(principio.size()));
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
