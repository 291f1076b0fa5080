#include "datos/Errores_de_sqlite.h"

#include <sqlite3.h>

#include <QRegularExpression>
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

// What a database asks of the programs that they do not have, named by
// SQLite at the end of its message, whatever the code: the schema's loader
// words it as damage.
struct Ausente {
  const char* patron;
  const char* texto;
};

const char* const funcion_desconocida = "La base de datos usa la función \"%1\", que los programas no conocen";

const Ausente ausentes[] = {
    {"no such function: (.+)$", funcion_desconocida},
    {"unknown function: (.+)\\(\\)$", funcion_desconocida},
    {"no such collation sequence: (.+)$",
     "La base de datos usa la regla de orden \"%1\", que los programas no conocen"},
    {"unsafe use of (.+)\\(\\)$", "La base de datos usa en su esquema la función \"%1\", que allí no se permite"},
};

// The suite's text when the message names such a thing, followed by the
// message when it says more; empty otherwise.
QString Motivo_de_lo_ausente(const QString& mensaje) {
  for (const Ausente& ausente : ausentes) {
    const QRegularExpressionMatch encontrado = QRegularExpression(ausente.patron).match(mensaje);
    if (!encontrado.hasMatch()) continue;
    QString texto = QString::fromUtf8(ausente.texto).arg(encontrado.captured(1));
    if (encontrado.capturedStart() > 0) texto += " (" + mensaje + ")";
    return texto;
  }
  return {};
}

}  // namespace

QString Motivo_de_sqlite(int resultado, const QString& mensaje, int error_del_sistema) {
  if (const QString ausente = Motivo_de_lo_ausente(mensaje); !ausente.isEmpty()) return ausente;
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

int Error_de_disco_de_sqlite(int resultado, int error_del_sistema) {
  const int primario = resultado & 0xff;
  const bool de_archivo = primario == SQLITE_IOERR || primario == SQLITE_CANTOPEN || primario == SQLITE_FULL ||
                          primario == SQLITE_READONLY;
  return de_archivo && Es_error_de_disco(error_del_sistema) ? error_del_sistema : 0;
}
