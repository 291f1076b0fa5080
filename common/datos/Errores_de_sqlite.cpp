#include "datos/Errores_de_sqlite.h"

#include <sqlite3.h>

#include <cerrno>

#include "base/Errores_del_sistema.h"

namespace {

// A reason the system's error numbers also have is worded by their table,
// so that a full disk reads the same whoever met it.
struct Motivo {
  int resultado;
  int error;
  const char* texto;
};

constexpr Motivo motivos[] = {
    {SQLITE_BUSY, 0, "La base de datos está ocupada por otro programa"},
    {SQLITE_LOCKED, 0, "La base de datos está bloqueada"},
    {SQLITE_READONLY, 0, "La base de datos es de solo lectura"},
    {SQLITE_FULL, ENOSPC, nullptr},
    {SQLITE_CORRUPT, 0, "La base de datos está dañada"},
    {SQLITE_NOTADB, 0, "El archivo no es una base de datos"},
    {SQLITE_IOERR, EIO, nullptr},
    {SQLITE_NOMEM, ENOMEM, nullptr},
    {SQLITE_CANTOPEN, 0, "No se puede abrir el archivo de la base de datos"},
};

}  // namespace

QString Motivo_de_sqlite(int resultado, const QString& mensaje, int error_del_sistema) {
  const int primario = resultado & 0xff;
  for (const Motivo& motivo : motivos) {
    if (motivo.resultado != primario) continue;
    QString texto = motivo.texto ? QString::fromUtf8(motivo.texto) : Texto_de_error(motivo.error);
    // Which file is missing, or which permission: the system knows.
    const bool con_causa = primario == SQLITE_CANTOPEN || primario == SQLITE_IOERR;
    if (con_causa && error_del_sistema != 0 && Texto_de_error(error_del_sistema) != texto)
      texto += ": " + Texto_de_error(error_del_sistema);
    // SQLite's generic text for the code says nothing the suite's does not.
    if (!mensaje.isEmpty() && mensaje != QString::fromUtf8(sqlite3_errstr(resultado))) texto += " (" + mensaje + ")";
    return texto;
  }
  return mensaje;
}

QString Motivo_de_sqlite(sqlite3* conexion, int resultado) {
  if (!conexion) return Motivo_de_sqlite(resultado, QString::fromUtf8(sqlite3_errstr(resultado)));
  return Motivo_de_sqlite(resultado, QString::fromUtf8(sqlite3_errmsg(conexion)), sqlite3_system_errno(conexion));
}
