/*
 * Checks that Motivo_de_sqlite turns a SQLite result code, its message and the system error number
 * into the Spanish reason the suite shows, and that statements run through Velsqlite fail with
 * those same reasons. The first test runs a table of code, message and errno cases. The second
 * writes a database file whose schema needs a function and a collation that exist only on the
 * connection that made it. It then reopens the file through Velsqlite, which lacks both, and
 * compares the message of each failing statement.
 */
#include "datos/Errores_de_sqlite.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QFile>
#include <cerrno>

#include "apoyo/Entorno_de_prueba.h"
#include "base/Codificacion.h"
#include "base/Errores_del_sistema.h"
#include "datos/Velsqlite.h"

namespace {

// The suite's words for the codes that reach its boxes; the system's reason
// where SQLite knows one; SQLite's text after them only when it says more
// than the code, and alone for what the suite does not word.
TEST(Errores_de_sqlite, LosCodigosComunesSeDicenEnCastellano) {
  // The system's text for EIO: alone when the errno is EIO, and as the prefix before another
  // errno's text, as in the EACCES case.
  const QString disco = Texto_de_error(EIO);
  const struct {
    int resultado;
    const char* mensaje;
    // The system error number that comes with the code, 0 when there is none.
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
  // Even with nullptr given, SQLITE_NOMEM is worded as the system's ENOMEM text.
  EXPECT_EQ(Motivo_de_sqlite(nullptr, SQLITE_NOMEM), Texto_de_error(ENOMEM));
}

// A function or a collation a database asks for and the programs lack is
// named in the suite's words, as SQLite's statements, its schema's loader
// and its checks meet it; SQLite's text follows only where it says more.
TEST(Errores_de_sqlite, LoQueLaBaseDeDatosPideYLosProgramasNoTienenSeNombraEnCastellano) {
  Carpeta_de_prueba carpeta;
  // Encoded with QFile::encodeName because sqlite3_open takes a char path.
  const std::string ruta = QFile::encodeName(carpeta.Ruta("ajena.sqlite")).toStdString();
  {
    // A bare connection, so the function and the collation can be registered before the schema
    // that names them is written.
    sqlite3* ajena = nullptr;
    ASSERT_EQ(sqlite3_open(ruta.c_str(), &ajena), SQLITE_OK);
    // SQLITE_DETERMINISTIC is required because SQLite only lets deterministic functions into an
    // index expression.
    const auto una = [](sqlite3_context* contexto, int, sqlite3_value**) { sqlite3_result_int(contexto, 1); };
    sqlite3_create_function(ajena, "mifuncion", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, una, nullptr,
                            nullptr);
    // Every pair compares equal: only the collation's name, kept in the schema, matters.
    sqlite3_create_collation(ajena, "miorden", SQLITE_UTF8, nullptr,
                             [](void*, int, const void*, int, const void*) { return 0; });
    // The index makes every insert into t call mifuncion, and the column's collation makes sorting
    // u need miorden.
    ASSERT_EQ(sqlite3_exec(ajena,
                           "CREATE TABLE t (a); CREATE INDEX por_funcion ON t (mifuncion(a));"
                           "CREATE TABLE u (b COLLATE miorden);",
                           nullptr, nullptr, nullptr),
              SQLITE_OK)
        << sqlite3_errmsg(ajena);
    // Once this connection closes, only the names remain in the file.
    sqlite3_close(ajena);
  }
  const QString funcion = QString::fromUtf8("La base de datos usa la función \"mifuncion\", que los programas no conocen");
  const QString orden = QString::fromUtf8("La base de datos usa la regla de orden \"miorden\", que los programas no conocen");
  // The INSERT meets the function through the index on t, not through its own text, and still gets
  // the same words.
  const struct {
    const char* sql;
    QString motivo;
  } casos[] = {
      {"SELECT mifuncion(1);", funcion},
      {"INSERT INTO t VALUES (1);", funcion},
      {"SELECT b FROM u ORDER BY b;", orden},
  };
  // Opened without mifuncion or miorden.
  Velsqlite base(ruta);
  // Each Ejecuta is expected to throw, and its message, run through Desde_1252, is compared.
  for (const auto& caso : casos)
    EXPECT_EQ(Desde_1252(Mensaje_de([&] { base.Ejecuta(caso.sql); })), caso.motivo) << caso.sql;

  // The function's name is taken from "unsafe use of contiene()" as "contiene", and SQLite's text
  // follows in parentheses.
  EXPECT_EQ(Motivo_de_sqlite(SQLITE_CORRUPT, "malformed database schema (t) - unsafe use of contiene()"),
            QString::fromUtf8("La base de datos usa en su esquema la función \"contiene\", que allí no se permite "
                              "(malformed database schema (t) - unsafe use of contiene())"));
  // Here SQLite's text adds nothing to the words for the collation, so it is left out.
  EXPECT_EQ(Motivo_de_sqlite(SQLITE_ERROR, "no such collation sequence: miorden"), orden);
}

}  // namespace
