#include "Carpeta_de_trabajo.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstdlib>

#include "base/Carpetas.h"
#include "base/Errores_del_sistema.h"
#include "base/Excepciones.h"

namespace {

const char* const prefijo = "Daduvorez_u_Zezorer-";

[[noreturn]] void No_se_pudo_crear(const QString& carpeta, int error) {
  throw Exception(
      QString::fromUtf8("No se pudo crear la carpeta de trabajo \"%1\": %2").arg(carpeta, Texto_de_error(error)));
}

}  // namespace

Carpeta_de_trabajo::Carpeta_de_trabajo() {
  const QString temporal = Carpeta_temporal();
  ForceDirectories(temporal);
  QByteArray plantilla = QFile::encodeName(temporal + "/" + prefijo + "XXXXXX");
  if (!::mkdtemp(plantilla.data())) No_se_pudo_crear(QFile::decodeName(plantilla), errno);
  ruta_ = QFile::decodeName(plantilla) + "/";
}

Carpeta_de_trabajo::~Carpeta_de_trabajo() { QDir(ruta_).removeRecursively(); }

QString Carpeta_de_trabajo::Subcarpeta(const QString& nombre) const {
  const QString carpeta = ruta_ + nombre + "/";
  if (::mkdir(QFile::encodeName(carpeta).constData(), 0700) != 0) No_se_pudo_crear(carpeta, errno);
  return carpeta;
}
