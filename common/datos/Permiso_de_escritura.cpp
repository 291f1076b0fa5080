#include "datos/Permiso_de_escritura.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <cerrno>

namespace {

// The system's reason for refusing this access to the effective user, as
// it would refuse the open or the write itself; 0 when it grants it.
int Error_de_acceso(const QString& ruta, int acceso) {
  return ::faccessat(AT_FDCWD, QFile::encodeName(ruta).constData(), acceso, AT_EACCESS) == 0 ? 0 : errno;
}

}  // namespace

std::optional<Escritura_impedida> Lo_que_impide_escribir(sqlite3* conexion) {
  // The path SQLite writes, however the connection named it.
  const QFileInfo base(QFile::decodeName(sqlite3_db_filename(conexion, "main")));
  if (const int error = Error_de_acceso(base.absolutePath(), W_OK))
    return Escritura_impedida{base.absolutePath(), {}, error};
  if (const int error = Error_de_acceso(base.absoluteFilePath(), W_OK))
    return Escritura_impedida{base.absolutePath(), base.fileName(), error};
  return std::nullopt;
}
