/*
 * Exercises Velsqlite on scratch databases. Abre or the constructor opens an existing file or URI
 * and never creates one. Ejecuta runs one or more statements; it leaves every result row as text
 * in Filas, the first row-giving statement's column map in Columnas and Fila_actual at 0, and
 * throws with SQLite's message or a Spanish one. The form with bound values takes exactly one
 * statement. The connection also refuses triggers, views, schema writes and unsafe schema
 * functions, and waits out another connection's lock.
 */
#include "datos/Velsqlite.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QFile>
#include <chrono>
#include <functional>
#include <semaphore>
#include <stdexcept>
#include <string>
#include <thread>

#include "apoyo/Entorno_de_prueba.h"
#include "base/Codificacion.h"
#include "datos/Busqueda.h"

namespace {

using Filas = std::vector<std::vector<std::string>>;

// An empty file is a valid, empty SQLite database, and Abre never creates one.
std::string Base_vacia(const Carpeta_de_prueba& carpeta) {
  // Opening for writing leaves an empty file; the QFile closes it when the function returns,
  // before the path reaches Abre.
  QFile archivo(carpeta.Ruta("prueba.sqlite"));
  archivo.open(QIODevice::WriteOnly);
  return QFile::encodeName(archivo.fileName()).toStdString();
}

class VelsqliteTest : public ::testing::Test {
protected:
  Carpeta_de_prueba carpeta;
  Velsqlite base;
  void SetUp() override { base.Abre(Base_vacia(carpeta)); }
};

TEST_F(VelsqliteTest, ValuesArriveAsTextWithNullAsEmptyAndTheColumnMapFromTheFirstRow) {
  base.Ejecuta(
      "CREATE TABLE t (n INTEGER, r REAL, x TEXT, nada TEXT);"
      "INSERT INTO t VALUES (7, 2.5, 'uno', NULL), (-3, 0.125, '', 'algo');");
  // Set off zero so the test proves Ejecuta puts it back to the first row.
  base.Fila_actual = 1;

  base.Ejecuta("SELECT n, r, x, nada FROM t ORDER BY rowid;");

  // 2.5 and 0.125 are exact in binary, so their text has no rounding digits; the NULL in nada
  // becomes "", like the empty string in x.
  EXPECT_EQ(base.Filas, (Filas{{"7", "2.5", "uno", ""}, {"-3", "0.125", "", "algo"}}));
  EXPECT_EQ(base.Columnas, (std::map<std::string, int>{{"n", 0}, {"r", 1}, {"x", 2}, {"nada", 3}}));
  EXPECT_EQ(base.Fila_actual, 0u);
}

TEST_F(VelsqliteTest, ATextWithoutRowsLeavesNoTraceOfThePreviousResult) {
  // Each case follows a query that did give a row, so stale Filas or Columnas would show; the
  // empty text runs no statement at all.
  for (const char* sql : {"SELECT 1 WHERE 0;", "CREATE TABLE t (a);", "PRAGMA user_version = 4;", ""}) {
    base.Ejecuta("SELECT 1 AS a;");
    base.Ejecuta(sql);
    EXPECT_TRUE(base.Filas.empty()) << sql;
    EXPECT_TRUE(base.Columnas.empty()) << sql;
  }
}

TEST_F(VelsqliteTest, SeveralStatementsDeliverTheRowsOfAllInOrder) {
  base.Ejecuta("SELECT 1 AS a; CREATE TABLE t (b); SELECT 2 AS b, 3 AS c UNION ALL SELECT 4, 5;");

  // Rows of different widths from different statements are appended in order, while Columnas stays
  // that of the first statement giving rows: "a", not "b" and "c".
  EXPECT_EQ(base.Filas, (Filas{{"1"}, {"2", "3"}, {"4", "5"}}));
  EXPECT_EQ(base.Columnas, (std::map<std::string, int>{{"a", 0}}));
}

TEST_F(VelsqliteTest, ColumnsSharingANameMapToTheFirst) {
  base.Ejecuta("SELECT 1 AS id, 2 AS id, 3 AS otra;");
  // The second id, at index 1, does not replace the first one's 0; otra keeps index 2.
  EXPECT_EQ(base.Columnas, (std::map<std::string, int>{{"id", 0}, {"otra", 2}}));
}

TEST_F(VelsqliteTest, AFailureCarriesSqlitesMessageAndKeepsWhatRanBefore) {
  base.Ejecuta("CREATE TABLE t (a);");

  const std::string mensaje = Mensaje_de([&] {
    // The INSERT runs in autocommit, so it stays done after the third statement fails, and Filas
    // keeps the rows of the SELECT before the failure.
    base.Ejecuta("INSERT INTO t VALUES ('hecho'); SELECT 'x' UNION ALL SELECT 'y'; SELECT * FROM no_existe;");
  });

  EXPECT_EQ(mensaje, "no such table: no_existe");
  EXPECT_EQ(base.Filas, (Filas{{"x"}, {"y"}}));
  base.Ejecuta("SELECT a FROM t;");
  EXPECT_EQ(base.Filas, (Filas{{"hecho"}}));
}

TEST_F(VelsqliteTest, AStatementFailingHalfwayKeepsItsEarlierRows) {
  base.Ejecuta("CREATE TABLE t (v); INSERT INTO t VALUES (1), (2);");

  const std::string mensaje = Mensaje_de([&] {
    // abs of the smallest 64-bit integer overflows, so only the second row fails; the first row,
    // already read, stays in Filas.
    base.Ejecuta("SELECT CASE WHEN v = 2 THEN abs(-9223372036854775807 - 1) ELSE v END FROM t;");
  });

  EXPECT_EQ(mensaje, "integer overflow");
  EXPECT_EQ(base.Filas, (Filas{{"1"}}));
}

TEST_F(VelsqliteTest, BoundValuesAreStoredLiterallyWhateverTheyHold) {
  base.Ejecuta("CREATE TABLE t (id INTEGER PRIMARY KEY, nombre TEXT, nota TEXT);");
  const std::string comilla = "O'Higgins \"el Libertador\"";
  const std::string inyeccion = "x'); DROP TABLE t; --";
  // The raw byte 0xF3 and a question mark inside a value are stored as given; a '?' in a bound
  // value is no placeholder.
  const std::string latin1 = "Cami\xF3n ?";

  base.Ejecuta("INSERT INTO t (nombre, nota) VALUES (?, ?);", {comilla, inyeccion});
  base.Ejecuta("INSERT INTO t (nombre, nota) VALUES (?, ?);", {latin1, ""});
  base.Ejecuta("SELECT id, nombre, nota FROM t WHERE nombre = ? OR nota = ? ORDER BY id;", {latin1, inyeccion});

  EXPECT_EQ(base.Filas, (Filas{{"1", comilla, inyeccion}, {"2", latin1, ""}}));
  EXPECT_EQ(base.Columnas, (std::map<std::string, int>{{"id", 0}, {"nombre", 1}, {"nota", 2}}));
}

TEST_F(VelsqliteTest, BoundStatementsRefuseWhatWouldRunUnchecked) {
  base.Ejecuta("CREATE TABLE t (a UNIQUE);");
  struct Caso {
    const char* sql;
    std::vector<std::string> valores;
  };
  // In turn: too few values, too many, a second statement after a placeholder, a second statement
  // with an empty value list, and an unfinished statement. Passing a value list, even empty, picks
  // the single-statement form, so no part of any case may run: the count stays 0.
  const Caso casos[] = {
      {"INSERT INTO t VALUES (?);", {}},
      {"INSERT INTO t VALUES (?);", {"1", "2"}},
      {"INSERT INTO t VALUES (?); DROP TABLE t;", {"1"}},
      {"INSERT INTO t VALUES (1); DROP TABLE t;", {}},
      {"INSERT INTO t VALUES (?", {"1"}},
  };
  for (const Caso& caso : casos) {
    EXPECT_THROW(base.Ejecuta(caso.sql, caso.valores), std::runtime_error) << caso.sql;
    base.Ejecuta("SELECT count(*) FROM t;");
    EXPECT_EQ(base.Filas, (Filas{{"0"}})) << caso.sql;
  }
}

TEST_F(VelsqliteTest, BoundStatementsAcceptTrailingBlanksAndReportSqlitesFailures) {
  base.Ejecuta("CREATE TABLE t (a UNIQUE);");
  // Blanks after the one statement do not count as a second one.
  base.Ejecuta("INSERT INTO t VALUES (?);  \n\t", {"uno"});

  EXPECT_EQ(Mensaje_de([&] { base.Ejecuta("INSERT INTO t VALUES (?);", {"uno"}); }),
            "UNIQUE constraint failed: t.a");
  EXPECT_EQ(Mensaje_de([&] { base.Ejecuta("SELECT * FROM no_existe WHERE a = ?;", {"uno"}); }),
            "no such table: no_existe");
}

TEST_F(VelsqliteTest, UltimoIdFollowsTheNewestInsertWithoutTouchingTheResult) {
  EXPECT_EQ(base.Ultimo_id(), 0);
  // Seeding sqlite_sequence with 41 makes the next AUTOINCREMENT id 42. The SELECT after the
  // INSERT shows Ultimo_id reads the connection, not Filas.
  base.Ejecuta("CREATE TABLE t (id INTEGER PRIMARY KEY AUTOINCREMENT, a);"
               "INSERT INTO sqlite_sequence (name, seq) VALUES ('t', 41);");
  base.Ejecuta("INSERT INTO t (a) VALUES ('x'); SELECT 'fila';");
  EXPECT_EQ(base.Ultimo_id(), 42);
  EXPECT_EQ(base.Filas, (Filas{{"fila"}}));

  base.Ejecuta("INSERT INTO t (a) VALUES (?);", {"y"});
  EXPECT_EQ(base.Ultimo_id(), 43);
  // id 43 already exists, so the insert fails and the last id stays 43.
  EXPECT_THROW(base.Ejecuta("INSERT INTO t (id, a) VALUES (43, 'repetido');"), std::runtime_error);
  EXPECT_EQ(base.Ultimo_id(), 43);

  EXPECT_EQ(Velsqlite().Ultimo_id(), 0);
}

TEST(Velsqlite, OpeningAMissingFileFailsAndCreatesNothing) {
  Carpeta_de_prueba carpeta;
  const std::string ruta = QFile::encodeName(carpeta.Ruta("falta.sqlite")).toStdString();
  const std::string falta = "No se puede abrir el archivo de la base de datos: No existe el archivo o la carpeta";
  const struct {
    std::string nombre;
    std::string mensaje;
  } casos[] = {
      {ruta, falta},
      {"file://" + ruta, falta},
      {"file:" + ruta + "?mode=rwc", "access mode not allowed: rwc"},
  };
  for (const auto& caso : casos) {
    Velsqlite base;
    EXPECT_EQ(Mensaje_de([&] { base.Abre(caso.nombre); }), caso.mensaje) << caso.nombre;
    // A failed opening still leaves a connection object in Conexion.
    EXPECT_NE(base.Conexion, nullptr);
    EXPECT_EQ(Mensaje_de([&] { Velsqlite abierta(caso.nombre); }), caso.mensaje) << caso.nombre;
    EXPECT_FALSE(QFile::exists(carpeta.Ruta("falta.sqlite"))) << caso.nombre;
  }
}

TEST(Velsqlite, TheConstructorWithAUriOpensAtOnce) {
  Carpeta_de_prueba carpeta;
  Velsqlite base("file://" + Base_vacia(carpeta));
  base.Ejecuta("CREATE TABLE t (a); INSERT INTO t VALUES (1); SELECT a FROM t;");
  EXPECT_EQ(base.Filas, (Filas{{"1"}}));
}

// The programs show the reason in their boxes, which read the wrapper's
// texts as Windows-1252.
TEST(Velsqlite, TheCommonFailuresAreToldInSpanish) {
  Carpeta_de_prueba carpeta;
  const std::string ruta = Base_vacia(carpeta);
  // The temporary Velsqlite is gone once this statement ends, before the file is copied.
  Velsqlite(ruta).Ejecuta("CREATE TABLE t (a); INSERT INTO t VALUES (zeroblob(20000));");
  // The table's first page overwritten.
  const std::string danada = QFile::encodeName(carpeta.Ruta("dañada.sqlite")).toStdString();
  ASSERT_TRUE(QFile::copy(QString::fromStdString(ruta), QString::fromStdString(danada)));
  {
    // The inner braces close the QFile before SQLite opens the damaged copy.
    QFile archivo(QString::fromStdString(danada));
    ASSERT_TRUE(archivo.open(QIODevice::ReadWrite));
    archivo.seek(4096);
    archivo.write(QByteArray(4096, '\x5a'));
  }
  const std::string no_base = QFile::encodeName(carpeta.Ruta("carta.sqlite")).toStdString();
  Escribe_archivo(QString::fromStdString(no_base), QByteArray("Carta al cliente.\n").repeated(100));

  const struct {
    std::string uri;
    const char* sql;
    const char* motivo;
  } casos[] = {
      {"file:" + ruta + "?mode=ro", "INSERT INTO t VALUES (1);", "La base de datos es de solo lectura"},
      {danada, "SELECT count(*) FROM t;", "La base de datos está dañada"},
      {no_base, "SELECT 1 FROM sqlite_master;", "El archivo no es una base de datos"},
  };
  for (const auto& caso : casos) {
    Velsqlite base(caso.uri);
    // Both Ejecuta forms are checked, the second with an empty value list, so each path gives the
    // same message; Desde_1252 decodes it from Windows-1252 before comparing.
    EXPECT_EQ(Desde_1252(Mensaje_de([&] { base.Ejecuta(caso.sql); })), QString::fromUtf8(caso.motivo)) << caso.uri;
    EXPECT_EQ(Desde_1252(Mensaje_de([&] { base.Ejecuta(caso.sql, {}); })), QString::fromUtf8(caso.motivo))
        << caso.uri;
  }
}

// The programs show the message in their error boxes.
TEST(Velsqlite, AStatementWithoutAConnectionThrowsAClearMessage) {
  Velsqlite base;
  EXPECT_EQ(Mensaje_de([&] { base.Ejecuta("SELECT 1;"); }), "No hay ninguna base de datos abierta.");
  EXPECT_EQ(Mensaje_de([&] { base.Ejecuta("SELECT ?;", {"1"}); }), "No hay ninguna base de datos abierta.");
  // Without a connection, En_transaccion answers false rather than throwing.
  EXPECT_FALSE(base.En_transaccion());
}

TEST_F(VelsqliteTest, EnTransaccionTellsWhetherARollbackHasSomethingToUndo) {
  base.Ejecuta("CREATE TABLE t (a UNIQUE);");
  EXPECT_FALSE(base.En_transaccion());
  base.Ejecuta("BEGIN;");
  EXPECT_TRUE(base.En_transaccion());
  base.Ejecuta("INSERT INTO t VALUES (1);");
  EXPECT_THROW(base.Ejecuta("INSERT INTO t VALUES (1);"), std::runtime_error);
  EXPECT_TRUE(base.En_transaccion());  // a failed statement leaves it open
  base.Ejecuta("ROLLBACK;");
  EXPECT_FALSE(base.En_transaccion());
}

// A database from elsewhere may hold what the programs never made: on their
// connections none of it runs by itself or rewrites the schema. A trigger
// does not fire, also one whose schema row says "TRIGGER"; a view is not
// read; the schema cannot be made writable; a function the schema calls
// runs only where SQLite knows it to be harmless (the search rule is the
// programs' alone).
TEST(Velsqlite, NothingInADatabaseFromElsewhereRunsByItself) {
  Carpeta_de_prueba carpeta;
  const std::string ruta = Base_vacia(carpeta);
  const std::string buscada = QFile::encodeName(carpeta.Ruta("buscada.sqlite")).toStdString();
  for (const auto& [base_de_datos, sql] : {
           // Through writable_schema, the UPDATE writes the second trigger's type in capitals, a
           // row the programs' connections must also not fire.
           std::pair{ruta,
                     "CREATE TABLE t (a); CREATE TABLE registro (quien);"
                     "CREATE TRIGGER minusculas AFTER INSERT ON t BEGIN INSERT INTO registro VALUES ('trigger'); END;"
                     "CREATE TRIGGER mayusculas AFTER INSERT ON t BEGIN INSERT INTO registro VALUES ('TRIGGER'); END;"
                     "CREATE VIEW v AS SELECT a FROM t;"
                     "PRAGMA writable_schema = ON;"
                     "UPDATE sqlite_schema SET type = 'TRIGGER' WHERE name = 'mayusculas';"},
           std::pair{buscada, "CREATE TABLE t (a CHECK (contiene(a, 'x')));"},
       }) {
    // The database is built on a raw sqlite3 connection without the programs' restrictions;
    // Registra_busqueda gives it contiene, so the CHECK can be created.
    sqlite3* otra = nullptr;
    ASSERT_EQ(sqlite3_open(base_de_datos.c_str(), &otra), SQLITE_OK);
    Registra_busqueda(otra);
    EXPECT_EQ(sqlite3_exec(otra, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(otra);
    sqlite3_close(otra);
  }
  Velsqlite base(ruta);
  base.Ejecuta("SELECT type, name FROM sqlite_schema ORDER BY rowid;");
  const Filas esquema = base.Filas;

  // Either trigger would add a row to registro; a count of 0 shows neither fired.
  base.Ejecuta("INSERT INTO t VALUES ('x'); SELECT count(*) FROM registro;");
  EXPECT_EQ(base.Filas, (Filas{{"0"}}));
  EXPECT_EQ(Mensaje_de([&] { base.Ejecuta("SELECT a FROM v;"); }), "access to view \"v\" prohibited");
  EXPECT_EQ(Mensaje_de([&] {
              // writable_schema does not take effect on this connection, so the UPDATE meets a
              // read-only sqlite_master.
              base.Ejecuta("PRAGMA writable_schema = ON; UPDATE sqlite_schema SET type = 'table' WHERE name = 'v';");
            }),
            "table sqlite_master may not be modified");
  base.Ejecuta("SELECT type, name FROM sqlite_schema ORDER BY rowid;");
  EXPECT_EQ(base.Filas, esquema);
  // The CHECK calls contiene on insert; the Spanish text names the function and carries SQLite's
  // message in parentheses.
  EXPECT_EQ(Desde_1252(Mensaje_de([&] { Velsqlite(buscada).Ejecuta("INSERT INTO t VALUES ('x');"); })),
            QString::fromUtf8("La base de datos usa en su esquema la función \"contiene\", que allí no se permite "
                              "(malformed database schema (t) - unsafe use of contiene())"));
}

// The four programs share the file: a write lock held briefly by one of them
// must be waited for, not fail the other's statement at once.
TEST(Velsqlite, ALockHeldByAnotherConnectionIsWaitedFor) {
  Carpeta_de_prueba carpeta;
  const std::string ruta = Base_vacia(carpeta);
  Velsqlite otro_programa(ruta);
  Velsqlite base(ruta);
  base.Ejecuta("CREATE TABLE t (a);");

  // EXCLUSIVE with an uncommitted INSERT holds the write lock until COMMIT.
  otro_programa.Ejecuta("BEGIN EXCLUSIVE; INSERT INTO t VALUES ('otro');");
  // The other program lets go only once this one's statement has begun,
  // which meets the lock at once.
  std::counting_semaphore<> empezada(0);
  // SQLITE_TRACE_STMT calls back as a statement starts running; base has only the INSERT left to
  // run, so the release marks its start.
  sqlite3_trace_v2(
      base.Conexion, SQLITE_TRACE_STMT,
      [](unsigned, void* semaforo, void*, void*) {
        static_cast<std::counting_semaphore<>*>(semaforo)->release();
        return 0;
      },
      &empezada);
  std::thread suelta([&] {
    // If the INSERT never starts within ten seconds, the lock is let go anyway, so the test fails
    // instead of hanging.
    EXPECT_TRUE(empezada.try_acquire_for(std::chrono::seconds(10))) << "the statement never began";
    otro_programa.Ejecuta("COMMIT;");
  });
  EXPECT_NO_THROW(base.Ejecuta("INSERT INTO t VALUES ('este');"));
  suelta.join();

  base.Ejecuta("SELECT a FROM t ORDER BY rowid;");
  // The other program's row, committed first, comes before this one.
  EXPECT_EQ(base.Filas, (Filas{{"otro"}, {"este"}}));
}

}  // namespace
