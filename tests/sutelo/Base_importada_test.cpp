#include "Base_importada.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>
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
  const std::vector<Base_de_prueba> casos = {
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
       "la tabla Entidades no es como la crean los programas"},
      {"one contact a company kept, the others dropped without a word",
       "ALTER TABLE Personas RENAME TO Anteriores;"
       "CREATE TABLE Personas (id INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL UNIQUE DEFAULT 1,"
       " entidad INT UNIQUE ON CONFLICT IGNORE, apellido VARCHAR(100) DEFAULT (''), nombre VARCHAR(100) DEFAULT (''),"
       " Notas VARCHAR DEFAULT(''));",
       "la tabla Personas no es como la crean los programas"},
      {"a constraint the programs' writes break",
       "ALTER TABLE Personas RENAME TO Anteriores;"
       "CREATE TABLE Personas (id INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL UNIQUE DEFAULT 1,"
       " entidad INT DEFAULT (0), apellido VARCHAR(100) NOT NULL CHECK (apellido <> ''),"
       " nombre VARCHAR(100) DEFAULT (''), Notas VARCHAR DEFAULT(''));",
       "la tabla Personas no es como la crean los programas"},
  };
  Comprueba_bases(carpeta.Ruta(), casos, Defecto_de_la_base);
}

// A table the programs write in any other shape than the set-up's is
// refused, naming it: a conflict clause, a constraint or a column of its
// own would make a program's save replace, drop or refuse rows; so would a
// unique index of its own. The staged files stay byte for byte.
TEST(Base_importada, ATableTheProgramsWriteIsTakenOnlyInTheSetUpsShape) {
  Carpeta_de_prueba carpeta;
  const QString forma = QString::fromUtf8("la tabla %1 no es como la crean los programas");
  const QString indice = QString::fromUtf8("la tabla %1 tiene el índice único %2, que los programas no crean");
  const Tablas_que_reemplazan reemplaza;
  const std::vector<Base_de_prueba> casos = {
      {"a company whose name replaces another's", reemplaza.nombre, forma.arg("Entidades")},
      {"a company whose tax identification replaces another's", reemplaza.CUIT, forma.arg("Entidades")},
      {"a contact whose surname replaces another's", reemplaza.apellido, forma.arg("Personas")},
      {"an address whose city replaces another's", reemplaza.ciudad, forma.arg("Domicilios")},
      {"a contact dropped for its surname",
       Tabla_cambiada("Personas", "Notas VARCHAR DEFAULT('')",
                      "Notas VARCHAR DEFAULT(''), UNIQUE(apellido) ON CONFLICT IGNORE"),
       forma.arg("Personas")},
      {"a company dropped for a missing name",
       Tabla_cambiada("Entidades", "nombre VARCHAR(128) NOT NULL", "nombre VARCHAR(128) NOT NULL ON CONFLICT IGNORE"),
       forma.arg("Entidades")},
      {"an id that replaces",
       Tabla_cambiada("Domicilios", "PRIMARY KEY AUTOINCREMENT", "PRIMARY KEY ON CONFLICT REPLACE AUTOINCREMENT"),
       forma.arg("Domicilios")},
      {"a column more", Tabla_cambiada("Domicilios", "ciudad VARCHAR(60)", "ciudad VARCHAR(60), barrio VARCHAR(60)"),
       forma.arg("Domicilios")},
      {"a column less", Tabla_cambiada("Domicilios", ", ciudad VARCHAR(60)", ""), forma.arg("Domicilios")},
      {"a column renamed", Tabla_cambiada("Personas", "apellido VARCHAR(100)", "apellidos VARCHAR(100)"),
       forma.arg("Personas")},
      {"a text where the template has no value",
       Tabla_cambiada("Domicilios", "pais VARCHAR(60) DEFAULT (null)", "pais VARCHAR(60) DEFAULT ('null')"),
       forma.arg("Domicilios")},
      {"a clause between texts that hold a comment's ends",
       Tabla_cambiada("Entidades", "CUIT VARCHAR DEFAULT('')",
                      "CUIT VARCHAR DEFAULT('/*') UNIQUE ON CONFLICT REPLACE, Otra VARCHAR DEFAULT('*/')"),
       forma.arg("Entidades")},
      {"version 2 without a column of version 2", "ALTER TABLE Personas DROP COLUMN Notas;", forma.arg("Personas")},
      {"a unique index", "CREATE UNIQUE INDEX por_nombre ON Entidades (nombre);", indice.arg("Entidades", "por_nombre")},
      {"a unique index written otherwise", "create /* de nuevo */ UNIQUE\nindex [Por ciudad] on domicilios (ciudad);",
       indice.arg("Domicilios", "Por ciudad")},
  };
  Comprueba_bases(carpeta.Ruta(), casos, Defecto_de_la_base);
}

// What SQLite's quick check finds is refused, though nothing else the
// import checks would see it: a page that no table holds, a row without a
// value its column requires.
TEST(Base_importada, WhatTheQuickCheckFindsIsRefused) {
  Carpeta_de_prueba carpeta;
  const auto ejecuta = [](const QString& ruta, const QString& sql) {
    sqlite3* base = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(ruta).constData(), &base), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(base, sql.toUtf8().constData(), nullptr, nullptr, nullptr), SQLITE_OK)
        << sqlite3_errmsg(base);
    sqlite3_close(base);
  };
  const QString daniada = QString::fromUtf8("la base de datos está dañada (%1)");
  // Each damages the database and says what the quick check finds.
  const struct {
    const char* caso;
    std::function<QString(const QString& ruta)> dania;
  } casos[] = {
      {"a page no table holds",
       [&](const QString& ruta) {
         // One blank page more, counted in the header's page count.
         QByteArray bytes = Lee(ruta);
         const int pagina = (quint8(bytes[16]) << 8) | quint8(bytes[17]);
         const quint32 paginas = quint32(bytes.size() / pagina) + 1;
         for (int i = 0; i < 4; ++i) bytes[28 + i] = char(paginas >> (8 * (3 - i)));
         Escribe(ruta, bytes + QByteArray(pagina, '\0'));
         return daniada.arg(QString("Page %1 is never used").arg(paginas));
       }},
      {"a company without a name",
       [&](const QString& ruta) {
         // Written while its table's SQL says nothing of it.
         const QString esquema =
             "PRAGMA writable_schema = ON; UPDATE sqlite_schema SET sql = replace(sql, '%1', '%2') WHERE name = "
             "'Entidades';";
         ejecuta(ruta, esquema.arg("(128) NOT NULL", "(128)"));
         ejecuta(ruta, "INSERT INTO Entidades (nombre, rol) VALUES (NULL, 1);");
         ejecuta(ruta, esquema.arg("(128)", "(128) NOT NULL"));
         return daniada.arg("NULL value in Entidades.nombre");
       }},
  };
  int vuelta = 0;
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.caso);
    const QString datos = carpeta.Ruta(QString::number(++vuelta) + "/");
    Base_hecha_con(datos, "");
    const QString motivo = caso.dania(datos + "orvanta.sqlite");
    const Contenido antes = Contenido_de(datos);

    EXPECT_EQ(Defecto_de_la_base(datos + "orvanta.sqlite"), motivo);
    EXPECT_EQ(Contenido_de(datos), antes);
  }
}

// The directories the set-up leaves, reached plainly or through a
// descriptor, pass: the template's; one of the earlier version, without
// the columns the set-up adds, or with those an earlier set-up added
// before it wrote the version; one brought up by the upgrade's statements;
// any of them written otherwise, as SQLite reads alike; and with plain
// indexes of their own. Everything the programs do with them was tried and
// rolled back, so the file is byte for byte as it came, with nothing
// beside it.
TEST(Base_importada, TheProgramsDirectoriesPassAndTheTrialLeavesThemAsTheyCame) {
  Carpeta_de_prueba carpeta;
  const std::string sin_columnas = "ALTER TABLE Entidades DROP COLUMN CUIT; ALTER TABLE Personas DROP COLUMN Notas;";
  const struct {
    const char* caso;
    std::string sql;
  } casos[] = {
      {"the template's", ""},
      {"version 0", sin_columnas + "PRAGMA user_version = 0;"},
      {"version 1", sin_columnas + "PRAGMA user_version = 1;"},
      {"version 1 with one column of version 2", "ALTER TABLE Personas DROP COLUMN Notas; PRAGMA user_version = 1;"},
      {"version 1 brought up by the upgrade",
       sin_columnas + "PRAGMA user_version = 1; ALTER TABLE Entidades ADD COLUMN \"CUIT\" VARCHAR DEFAULT('');"
                      "ALTER TABLE Personas ADD COLUMN \"Notas\" VARCHAR DEFAULT(''); PRAGMA user_version = 2;"},
      {"written otherwise",
       "ALTER TABLE Entidades RENAME TO Anterior; create  table [ENTIDADES]\n(`Id` integer primary key autoincrement"
       " not null unique default 1, -- la empresa\n\"NOMBRE\" varchar ( 128 ) not null,/* su rol */Rol Int Not Null\n"
       ", \"cuit\" VarChar Default ( '' ) );"},
      {"with plain indexes", "CREATE INDEX por_nombre ON Entidades (nombre);"
                             "CREATE INDEX por_empresa ON Personas (entidad, apellido);"},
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

// A directory whose texts SQLite keeps in UTF-16, with every table in the
// set-up's shape: the programs' Windows-1252 bytes would be turned into
// other characters on the way in, so a company saved in it does not read
// back as it was saved, and it is refused; the file stays as it came.
TEST(Base_importada, ADirectoryThatDoesNotGiveBackTheProgramsTextsIsRefused) {
  Carpeta_de_prueba carpeta;
  const QString datos = carpeta.Ruta("utf16/");
  Base_hecha_con(carpeta.Ruta("plantilla/"), "");
  ASSERT_TRUE(QDir().mkpath(datos));
  sqlite3* plantilla = nullptr;
  sqlite3* base = nullptr;
  ASSERT_EQ(sqlite3_open(QFile::encodeName(carpeta.Ruta("plantilla/orvanta.sqlite")).constData(), &plantilla),
            SQLITE_OK);
  ASSERT_EQ(sqlite3_open(QFile::encodeName(datos + "orvanta.sqlite").constData(), &base), SQLITE_OK);
  std::string esquema = "PRAGMA encoding = 'UTF-16le'; PRAGMA user_version = 2;";
  sqlite3_stmt* tablas = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(plantilla, "SELECT sql FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE 'sqlite%';",
                               -1, &tablas, nullptr),
            SQLITE_OK);
  while (sqlite3_step(tablas) == SQLITE_ROW)
    esquema += std::string(reinterpret_cast<const char*>(sqlite3_column_text(tablas, 0))) + ";";
  sqlite3_finalize(tablas);
  EXPECT_EQ(sqlite3_exec(base, esquema.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(base);
  sqlite3_close(base);
  sqlite3_close(plantilla);
  const Contenido antes = Contenido_de(datos);

  EXPECT_EQ(Defecto_de_la_base(datos + "orvanta.sqlite"),
            QString::fromUtf8("los programas no podrían usarlo: una empresa guardada en él no se lee tal como se guardó"));
  EXPECT_EQ(Contenido_de(datos), antes);
}

}  // namespace
