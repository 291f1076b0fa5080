#include "Base_importada.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <string>

#include "Copia_de_datos.h"
#include "Datos_de_prueba.h"
#include "apoyo/Diario_a_medias.h"
#include "apoyo/Entorno_de_prueba.h"

namespace {

// The path SQLite reaches a staged database by: through a descriptor of
// the staging folder, as the import opens it, or plainly.
class Ruta_de_la_base {
public:
  Ruta_de_la_base(const QString& carpeta, bool por_descriptor)
      : descriptor_(por_descriptor
                        ? ::open(QFile::encodeName(carpeta).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)
                        : -1),
        ruta_(por_descriptor ? QString("/proc/self/fd/%1/").arg(descriptor_) : carpeta) {}
  ~Ruta_de_la_base() {
    if (descriptor_ >= 0) ::close(descriptor_);
  }
  Ruta_de_la_base(const Ruta_de_la_base&) = delete;
  Ruta_de_la_base& operator=(const Ruta_de_la_base&) = delete;
  QString operator*() const { return ruta_ + "orvanta.sqlite"; }

private:
  int descriptor_;
  QString ruta_;
};

// The staged database made by the SQL on the template with a few companies,
// on a connection that knows the function mifuncion and the collation
// miorden, as another program's might.
void Base_hecha_con(const QString& carpeta, const std::string& sql) {
  Crea_base(carpeta + "orvanta.sqlite", "importada", 3);
  sqlite3* base = nullptr;
  ASSERT_EQ(sqlite3_open(QFile::encodeName(carpeta + "orvanta.sqlite").constData(), &base), SQLITE_OK);
  const auto una = [](sqlite3_context* contexto, int, sqlite3_value**) { sqlite3_result_int(contexto, 1); };
  sqlite3_create_function(base, "mifuncion", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, una, nullptr, nullptr);
  sqlite3_create_collation(base, "miorden", SQLITE_UTF8, nullptr,
                           [](void*, int, const void*, int, const void*) { return 0; });
  EXPECT_EQ(sqlite3_exec(base, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(base);
  sqlite3_close(base);
}

const char* const borra_contactos =
    "CREATE TRIGGER Borra_contactos AFTER INSERT ON Entidades BEGIN DELETE FROM Personas; END;"
    "PRAGMA writable_schema = ON;";

// A journal that names another file: nothing is opened, so SQLite neither
// rolls it back nor deletes the file. The export says why it copies nothing;
// the import refuses the archive with its own text, by either path to the
// staged database; the file, the database and its journal stay byte for
// byte.
TEST(Base_importada, ADatabaseWhoseJournalNamesAnotherFileIsNeitherCopiedNorImported) {
  Carpeta_de_prueba carpeta;
  for (const bool relativa : {false, true}) {
    SCOPED_TRACE(relativa ? "relative" : "absolute");
    const QString caso = carpeta.Ruta(relativa ? "relativa/" : "absoluta/");
    const QString datos = caso + "datos/";
    Deja_transaccion_a_medias(datos, "a medias");
    const QString victima = caso + "trabajo/cliente.qf";
    Escribe(victima, "<empresa>Frigorífico del Sur\n");
    const Carpeta_actual_de_prueba actual(caso + "trabajo");
    const QByteArray nombre = relativa ? QByteArray("cliente.qf") : QFile::encodeName(victima);
    Agrega_al_final(datos + "orvanta.sqlite-journal", Cola_de_superdiario(nombre));
    const Contenido antes = Contenido_de(datos);
    const QString motivo = QString::fromUtf8(
                               "su diario \"%1\" nombra otro archivo, \"%2\", que se borraría al deshacer la "
                               "transacción que quedó a medias")
                               .arg("%1", QFile::decodeName(nombre));
    const QString base = QFileInfo(datos + "orvanta.sqlite").canonicalFilePath();
    QDir().mkpath(caso + "copia");

    EXPECT_EQ(Copia_base_de_datos(datos + "orvanta.sqlite", caso + "copia/orvanta.sqlite"),
              QString::fromUtf8("La base de datos \"%1\" no se abre: ").arg(base) + motivo.arg(base + "-journal"));
    for (const bool por_descriptor : {false, true}) {
      const Ruta_de_la_base ruta(datos, por_descriptor);
      EXPECT_EQ(Defecto_de_la_base(*ruta), motivo.arg("orvanta.sqlite-journal"));
      EXPECT_EQ(Rechazo_por_superdiario(*ruta), "El archivo elegido no se puede importar: " +
                                                    motivo.arg("orvanta.sqlite-journal") +
                                                    ".\nLos datos no se han modificado.");
    }

    EXPECT_EQ(Lee(victima), "<empresa>Frigorífico del Sur\n");
    EXPECT_EQ(Contenido_de(datos), antes);
    EXPECT_EQ(Contenido_de(caso + "copia/"), Contenido());
  }
}

// What SQLite loads without complaint may still not be the directory's, or
// refuse what the programs do with it: each is refused with its reason, in
// the suite's words where SQLite's are not the point, and the staged files
// stay byte for byte.
TEST(Base_importada, ADirectoryThatHidesWhatItIsOrRefusesTheProgramsIsRefused) {
  Carpeta_de_prueba carpeta;
  const QString desconocida =
      QString::fromUtf8("la base de datos usa la función \"mifuncion\", que los programas no conocen");
  const QString orden =
      QString::fromUtf8("la base de datos usa la regla de orden \"miorden\", que los programas no conocen");
  // A virtual table whose SQL begins otherwise than SQLite writes it, yet
  // is read by SQLite as the same words.
  const auto virtual_tras = [](const std::string& comienzo) {
    return "CREATE VIRTUAL TABLE Clientes USING fts5(nombre); PRAGMA writable_schema = ON;"
           "UPDATE sqlite_schema SET sql = replace(sql, 'CREATE VIRTUAL', " +
           comienzo + ") WHERE name = 'Clientes';";
  };
  const struct {
    const char* caso;
    std::string sql;
    QString motivo;
  } casos[] = {
      {"a trigger whose row says TRIGGER",
       std::string(borra_contactos) + "UPDATE sqlite_schema SET type = 'TRIGGER' WHERE name = 'Borra_contactos';",
       "tiene el disparador Borra_contactos"},
      {"a table's row holding a trigger, which SQLite refuses to load",
       std::string(borra_contactos) + "UPDATE sqlite_schema SET type = 'table' WHERE name = 'Borra_contactos';",
       QString::fromUtf8("la base de datos está dañada (malformed database schema (Borra_contactos))")},
      {"a virtual table behind a comment", virtual_tras("'CREATE /**/ VIRTUAL'"), "tiene la tabla virtual Clientes"},
      {"a virtual table behind a line's comment", virtual_tras("'create -- tabla' || char(10) || 'virtual'"),
       "tiene la tabla virtual Clientes"},
      {"a virtual table behind a vertical tab", virtual_tras("'CREATE ' || char(11) || 'Virtual'"),
       "tiene la tabla virtual Clientes"},
      {"a table's row that says nothing SQLite runs",
       "PRAGMA writable_schema = ON; UPDATE sqlite_schema SET type = 'TABLE' WHERE name = 'Roles';",
       QString::fromUtf8("su esquema tiene \"Roles\", que no es una tabla ni un índice")},
      {"an index on a function the programs lack", "CREATE INDEX por_funcion ON Entidades (mifuncion(nombre));",
       "los programas no podrían usarlo: " + desconocida},
      {"an index in an order the programs lack", "CREATE INDEX por_orden ON Entidades (nombre COLLATE miorden);",
       orden},
      {"names in an order the programs lack",
       "ALTER TABLE Entidades RENAME TO Anteriores;"
       "CREATE TABLE Entidades (id INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL UNIQUE DEFAULT 1,"
       " nombre VARCHAR(128) NOT NULL COLLATE miorden, rol INT NOT NULL, CUIT VARCHAR DEFAULT(''));",
       "los programas no podrían usarlo: " + orden},
      {"one contact a company kept, the others dropped without a word",
       "ALTER TABLE Personas RENAME TO Anteriores;"
       "CREATE TABLE Personas (id INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL UNIQUE DEFAULT 1,"
       " entidad INT UNIQUE ON CONFLICT IGNORE, apellido VARCHAR(100) DEFAULT (''), nombre VARCHAR(100) DEFAULT (''),"
       " Notas VARCHAR DEFAULT(''));",
       QString::fromUtf8("los programas no podrían usarlo: una empresa guardada en él no se lee tal como se guardó")},
      {"a constraint the programs' writes break",
       "ALTER TABLE Personas RENAME TO Anteriores;"
       "CREATE TABLE Personas (id INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL UNIQUE DEFAULT 1,"
       " entidad INT DEFAULT (0), apellido VARCHAR(100) NOT NULL CHECK (apellido <> ''),"
       " nombre VARCHAR(100) DEFAULT (''), Notas VARCHAR DEFAULT(''));",
       "los programas no podrían usarlo: CHECK constraint failed: apellido <> ''"},
  };
  int vuelta = 0;
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.caso);
    const QString datos = carpeta.Ruta(QString::number(++vuelta) + "/");
    Base_hecha_con(datos, caso.sql);
    const Contenido antes = Contenido_de(datos);

    EXPECT_EQ(Defecto_de_la_base(datos + "orvanta.sqlite"), caso.motivo);
    EXPECT_EQ(Contenido_de(datos), antes);
  }
}

// The template's directory and one of the earlier version (without the
// columns the set-up adds), reached plainly or through a descriptor, pass:
// everything the programs do with them was tried and rolled back, so the
// file is byte for byte as it came, with nothing beside it.
TEST(Base_importada, TheProgramsDirectoriesPassAndTheTrialLeavesThemAsTheyCame) {
  Carpeta_de_prueba carpeta;
  const struct {
    const char* caso;
    std::string sql;
  } casos[] = {
      {"the template's", ""},
      {"version 0", "ALTER TABLE Entidades DROP COLUMN CUIT; ALTER TABLE Personas DROP COLUMN Notas;"
                    "PRAGMA user_version = 0;"},
      {"version 1", "ALTER TABLE Entidades DROP COLUMN CUIT; ALTER TABLE Personas DROP COLUMN Notas;"
                    "PRAGMA user_version = 1;"},
  };
  int vuelta = 0;
  for (const auto& caso : casos) {
    for (const bool por_descriptor : {false, true}) {
      SCOPED_TRACE(std::string(caso.caso) + (por_descriptor ? ", through a descriptor" : ""));
      const QString datos = carpeta.Ruta(QString::number(++vuelta) + "/");
      Base_hecha_con(datos, caso.sql);
      const Contenido antes = Contenido_de(datos);

      EXPECT_EQ(Defecto_de_la_base(*Ruta_de_la_base(datos, por_descriptor)), QString());
      EXPECT_EQ(Contenido_de(datos), antes);
    }
  }
}

}  // namespace
