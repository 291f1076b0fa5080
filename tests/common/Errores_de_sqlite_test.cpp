#include "datos/Errores_de_sqlite.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cerrno>

#include "base/Errores_del_sistema.h"

namespace {

// The suite's words for the codes that reach its boxes; the system's reason
// where SQLite knows one; SQLite's text after them only when it says more
// than the code, and alone for what the suite does not word.
TEST(Errores_de_sqlite, LosCodigosComunesSeDicenEnCastellano) {
  const QString disco = Texto_de_error(EIO);
  const struct {
    int resultado;
    const char* mensaje;
    int error;
    QString motivo;
  } casos[] = {
      {SQLITE_BUSY, "database is locked", 0, QString::fromUtf8("La base de datos está ocupada por otro programa")},
      {SQLITE_LOCKED, "database table is locked: Entidades", 0,
       QString::fromUtf8("La base de datos está bloqueada (database table is locked: Entidades)")},
      {SQLITE_READONLY_ROLLBACK, "attempt to write a readonly database", 0, "La base de datos es de solo lectura"},
      {SQLITE_FULL, "database or disk is full", 0, Texto_de_error(ENOSPC)},
      {SQLITE_CORRUPT, "database disk image is malformed", 0, QString::fromUtf8("La base de datos está dañada")},
      {SQLITE_NOTADB, "file is not a database", 0, "El archivo no es una base de datos"},
      {SQLITE_IOERR_WRITE, "disk I/O error", EACCES, disco + ": " + Texto_de_error(EACCES)},
      {SQLITE_IOERR_READ, "disk I/O error", EIO, disco},
      {SQLITE_CANTOPEN, "unable to open database file", ENOENT,
       "No se puede abrir el archivo de la base de datos: " + Texto_de_error(ENOENT)},
      {SQLITE_CANTOPEN, "unable to open database file", 0, "No se puede abrir el archivo de la base de datos"},
      {SQLITE_ERROR, "no such table: Clientes", 0, "no such table: Clientes"},
      {SQLITE_CONSTRAINT_UNIQUE, "UNIQUE constraint failed: t.a", 0, "UNIQUE constraint failed: t.a"},
  };
  for (const auto& caso : casos)
    EXPECT_EQ(Motivo_de_sqlite(caso.resultado, QString::fromUtf8(caso.mensaje), caso.error), caso.motivo)
        << caso.mensaje;
  EXPECT_EQ(Motivo_de_sqlite(nullptr, SQLITE_NOMEM), Texto_de_error(ENOMEM));
}

}  // namespace
