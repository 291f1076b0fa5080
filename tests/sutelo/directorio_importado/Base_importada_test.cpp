#include "directorio_importado/Base_importada.h"

#include <fcntl.h>
#include <sys/syscall.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRandomGenerator>
#include <cerrno>
#include <functional>
#include <map>
#include <string>

#include "pasos/Copia_de_datos.h"
#include "Datos_de_prueba.h"
#include "Error_de_disco_en_un_hilo.h"
#include "pasos/Espacio_libre.h"
#include "directorio_importado/Filas_importadas.h"
#include "apoyo/Diario_a_medias.h"
#include "apoyo/Entorno_de_prueba.h"
#include "datos/Carpeta_abierta.h"
#include "datos/Velsqlite.h"
#include "directorio/Directorio.h"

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

// A refusal as the tests compare it: what is wrong, and who can mend it;
// empty when there is none. The import's words around it are its own
// tests' concern.
QString No_se_importa(const Rechazo_de_directorio& rechazo) {
  if (rechazo.Motivo.isEmpty()) return {};
  const std::map<Remedio, QString> remedios = {
      {Remedio::firmario, "Firmario"}, {Remedio::soporte, "soporte"}, {Remedio::memoria, "memoria"}};
  return rechazo.Motivo + " [" + remedios.at(rechazo.Que_hacer) + "]";
}

// The directory written for the staged database of the folder, into its
// sub-folder "nueva": the refusal, empty when it was written.
QString Escribe_para(const QString& datos, bool por_descriptor = false) {
  QDir().mkpath(datos + "nueva");
  const Carpeta_abierta nueva = Carpeta_abierta::Abre(datos + "nueva");
  return No_se_importa(Escribe_el_directorio_importado(*Ruta_de_la_base(datos, por_descriptor), nueva, "orvanta.sqlite"));
}

QString Base_no_valida(const QString& motivo) {
  return No_se_importa(
      {QString::fromUtf8("su \"orvanta.sqlite\" no es la base de datos de un directorio de empresas (%1)")
           .arg(motivo)});
}

void Ejecuta(const QString& ruta, const std::string& sql) {
  sqlite3* base = nullptr;
  ASSERT_EQ(sqlite3_open(QFile::encodeName(ruta).constData(), &base), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(base, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(base);
  sqlite3_close(base);
}

// A refused database stays as it came, and nothing is written for it; its
// judgement alone says the same, and writes nothing either.
void Comprueba_rechazos(const QString& carpeta, const std::vector<Base_de_prueba>& casos) {
  Comprueba_bases(carpeta, casos, [](const QString& ruta) {
    const QString datos = QFileInfo(ruta).path() + "/";
    const QString rechazo = Escribe_para(datos);
    EXPECT_EQ(QDir(datos + "nueva").entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    QDir().mkpath(datos + "trabajo");
    EXPECT_EQ(No_se_importa(Juzga_el_directorio(ruta, Carpeta_abierta::Abre(datos + "trabajo"))), rechazo);
    EXPECT_EQ(QDir(datos + "trabajo").entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList());
    return rechazo;
  });
}

// The directory written is the template's, as the set-up writes it, with
// the rows `filas`.
void Es_la_plantilla_con(const QString& nueva, const std::map<QString, QStringList>& filas) {
  const QString plantilla = QFileInfo(nueva).path() + "/plantilla.sqlite";
  Escribe_plantilla(plantilla);
  EXPECT_EQ(Esquema_de(nueva), Esquema_de(plantilla));
  for (const char* pragma : {"PRAGMA page_size;", "PRAGMA encoding;", "PRAGMA user_version;", "PRAGMA auto_vacuum;"})
    EXPECT_EQ(Consulta_en(nueva, pragma), Consulta_en(plantilla, pragma)) << pragma;
  EXPECT_EQ(Consulta_en(nueva, "PRAGMA integrity_check;"), QStringList{"ok"});
  EXPECT_EQ(Filas_del_directorio(nueva), filas);
  QFile::remove(plantilla);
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
    for (const bool por_descriptor : {false, true})
      EXPECT_EQ(Escribe_para(datos, por_descriptor), motivo.arg("orvanta.sqlite-journal") + " [soporte]");

    EXPECT_EQ(Lee(victima), "<empresa>Frigorífico del Sur\n");
    EXPECT_EQ(Contenido_de(datos), antes);
    EXPECT_EQ(Contenido_de(datos + "nueva/"), Contenido());
    EXPECT_EQ(Contenido_de(caso + "copia/"), Contenido());
  }
}

// A directory of any shape whose rows the programs can have written comes
// whole, every row of every table, into a directory written as the set-up
// writes the template: no conflict clause, constraint, collation, index,
// trigger or view of the archive's comes along, and the archive's file
// stays as it came. An earlier version's lacks the columns the set-up adds,
// which take their default.
TEST(Base_importada, TheProgramsRowsComeInTheTemplatesShapeWhateverTheArchivesShape) {
  Carpeta_de_prueba carpeta;
  const std::string sin_columnas = "ALTER TABLE Entidades DROP COLUMN CUIT; ALTER TABLE Personas DROP COLUMN Notas;";
  const std::string con_personas =
      "INSERT INTO Personas (entidad, apellido, nombre, Notas) VALUES (7, 'Pérez', 'Ana', 'Línea 1' || char(13, 10) "
      "|| 'Línea 2'), (9, 'Gómez', '', ''); INSERT INTO Domicilios (pais, provincia, codigopostal, calle, entidad, "
      "ciudad) VALUES ('Argentina', 'Córdoba', '5000', 'Av. Colón 1', 8, 'Córdoba');";
  const Tablas_que_reemplazan reemplaza;
  const struct {
    const char* caso;
    std::string sql;
  } casos[] = {
      {"the template's", con_personas},
      {"version 0", "ALTER TABLE Entidades DROP COLUMN CUIT; PRAGMA user_version = 0;"},
      {"version 1", sin_columnas + "PRAGMA user_version = 1;"},
      {"version 1 with one column of version 2", "ALTER TABLE Personas DROP COLUMN Notas; PRAGMA user_version = 1;"},
      {"version 1 brought up by the upgrade",
       sin_columnas + "PRAGMA user_version = 1; ALTER TABLE Entidades ADD COLUMN \"CUIT\" VARCHAR DEFAULT('');"
                      "ALTER TABLE Personas ADD COLUMN \"Notas\" VARCHAR DEFAULT(''); PRAGMA user_version = 2;" +
           con_personas},
      {"written otherwise",
       "ALTER TABLE Entidades RENAME TO Anterior; create  table [ENTIDADES]\n(`Id` integer primary key autoincrement"
       " not null unique default 1, -- la empresa\n\"NOMBRE\" varchar ( 128 ) not null,/* su rol */Rol Int Not Null\n"
       ", \"cuit\" VarChar Default ( '' ) ); INSERT INTO Entidades SELECT * FROM Anterior; DROP TABLE Anterior;"},
      {"with indexes, a trigger and a view of its own",
       "CREATE INDEX por_nombre ON Entidades (nombre); CREATE UNIQUE INDEX por_apellido ON Personas (apellido);"
       "CREATE INDEX por_funcion ON Entidades (mifuncion(nombre)); CREATE TRIGGER Borra_contactos AFTER INSERT ON "
       "Entidades BEGIN DELETE FROM Personas; END; CREATE VIEW Clientes AS SELECT nombre FROM Entidades;" +
           con_personas},
      {"with tables that replace rows on a save",
       reemplaza.nombre + "INSERT INTO Entidades SELECT * FROM Anterior_Entidades; DROP TABLE Anterior_Entidades;" +
           reemplaza.apellido + "DROP TABLE Anterior_Personas;" + con_personas},
      {"with a constraint and an order the programs lack",
       Tabla_cambiada("Domicilios", "ciudad VARCHAR(60)",
                      "ciudad VARCHAR(60) COLLATE miorden, CHECK (length(codigopostal) < 9)") +
           "DROP TABLE Anterior_Domicilios;" + con_personas},
      {"with statistics", con_personas + "ANALYZE;"},
  };
  int vuelta = 0;
  for (const auto& caso : casos) {
    for (const bool por_descriptor : {false, true}) {
      SCOPED_TRACE(std::string(caso.caso) + (por_descriptor ? ", through a descriptor" : ""));
      const QString datos = carpeta.Ruta(QString::number(++vuelta) + "/");
      Base_hecha_con(datos, caso.sql);
      const Contenido antes = Contenido_de(datos);
      const std::map<QString, QStringList> filas = Filas_del_directorio(datos + "orvanta.sqlite");
      ASSERT_EQ(filas.at("Entidades").size(), 3);

      EXPECT_EQ(Escribe_para(datos, por_descriptor), QString());
      Es_la_plantilla_con(datos + "nueva/orvanta.sqlite", filas);
      EXPECT_EQ(Contenido_de(datos), antes);
    }
  }
}

// A directory after years of Firmario's saves and deletes, with texts as
// long as its fields take, comes whole, and Firmario reads the same
// companies from it.
TEST(Base_importada, ADirectoryAfterManyOfFirmariosSavesAndDeletesComesWhole) {
  Carpeta_de_prueba carpeta;
  const QString datos = carpeta.Ruta("firmario/");
  Escribe_plantilla(datos + "orvanta.sqlite");
  QRandomGenerator azar(1979);
  {
    Velsqlite base(QFile::encodeName(datos + "orvanta.sqlite").toStdString());
    QStringList ids;
    for (int vez = 0; vez < 300; ++vez) {
      Empresa_a_guardar empresa;
      const int que = ids.isEmpty() ? 0 : int(azar.bounded(3));
      if (que == 2) {
        Elimina_empresa(base, ids.takeAt(int(azar.bounded(ids.size()))));
        continue;
      }
      if (que == 1) {
        empresa.id = ids[int(azar.bounded(ids.size()))];
        empresa.datos_cambiados = true;
      }
      empresa.nombre = QString::fromUtf8("Matafuegos Ñandú %1").arg(vez);
      if (vez == 17) empresa.nombre = QString(largo_maximo_de_texto, QChar(0xE9));
      empresa.CUIT = QString("30-%1-9").arg(vez);
      empresa.rol = int(azar.bounded(4));
      empresa.contactos = std::vector<DatosContacto>(azar.bounded(3), {"Ana", QString::fromUtf8("Pérez"), "Notas\r\n"});
      empresa.domicilios = std::vector<DatosDomicilio>(azar.bounded(3), {"Calle 1", "Salta", "4400", "Salta", "AR"});
      const QString id = Escribe_empresa(base, empresa);
      if (que == 0) ids << id;
    }
  }
  const std::map<QString, QStringList> filas = Filas_del_directorio(datos + "orvanta.sqlite");
  ASSERT_GT(filas.at("Personas").size(), 10);

  EXPECT_EQ(Escribe_para(datos), QString());
  Es_la_plantilla_con(datos + "nueva/orvanta.sqlite", filas);
  Velsqlite antes(QFile::encodeName(datos + "orvanta.sqlite").toStdString());
  Velsqlite despues(QFile::encodeName(datos + "nueva/orvanta.sqlite").toStdString());
  EXPECT_EQ(Empresas_del_directorio(despues), Empresas_del_directorio(antes));
}

// An index that does not agree with its table, one of the archive's own or
// SQLite's own for a UNIQUE column, is neither read nor carried: every
// row comes, and the new directory's indexes hold them all; also when the
// archive's statistics make SQLite prefer the index for reading the whole
// table, and the quick check finds nothing wrong with it.
TEST(Base_importada, AStaleIndexHidesNoRowAndStaysBehind) {
  Carpeta_de_prueba carpeta;
  // Each index made stale by exchanging its pages with those of an index of
  // an empty table: neither then agrees with its table.
  const auto intercambia = [](const std::string& uno, const std::string& otro) {
    return "PRAGMA writable_schema = ON; CREATE TEMP TABLE Raices AS SELECT name, rootpage FROM main.sqlite_schema;"
           "UPDATE main.sqlite_schema SET rootpage = (SELECT rootpage FROM Raices WHERE name = '" + otro +
           "') WHERE name = '" + uno + "'; UPDATE main.sqlite_schema SET rootpage = (SELECT rootpage FROM Raices "
           "WHERE name = '" + uno + "') WHERE name = '" + otro + "';";
  };
  const std::string contactos =
      "INSERT INTO Personas (entidad, apellido, nombre, Notas) VALUES (7, 'Perez', 'Ana', 'x'), (8, 'Gomez', '', '');";
  const struct {
    const char* caso;
    std::string filas;
    std::string estropea;
    // A plain read of the table, which the stale index answers: none.
    const char* lectura_oculta;
  } casos[] = {
      {"an index of its own on the contacts' company", contactos,
       "CREATE INDEX por_empresa ON Personas (entidad); CREATE INDEX vacio ON Informes (id_membrete);" +
           intercambia("por_empresa", "vacio"),
       nullptr},
      {"SQLite's own index of the companies' ids", "DELETE FROM Roles;",
       intercambia("sqlite_autoindex_Entidades_1", "sqlite_autoindex_Roles_1"), nullptr},
      {"an index holding every column of the contacts, which the statistics make cheaper than the table",
       contactos,
       "CREATE INDEX cubre ON Personas (entidad, apellido, nombre, Notas, id); CREATE INDEX vacio ON Informes "
       "(id_membrete); ANALYZE sqlite_schema; INSERT INTO sqlite_stat1 VALUES ('Personas', 'cubre', '1000000 1 1 1 1 "
       "1 sz=2'), ('Personas', NULL, '1000000 sz=500');" +
           intercambia("cubre", "vacio"),
       "SELECT apellido FROM Personas;"},
  };
  int vuelta = 0;
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.caso);
    const QString datos = carpeta.Ruta(QString::number(++vuelta) + "/");
    Base_hecha_con(datos, caso.filas);
    const std::map<QString, QStringList> filas = Filas_del_directorio(datos + "orvanta.sqlite");
    Ejecuta(datos + "orvanta.sqlite", caso.estropea);
    ASSERT_NE(Consulta_en(datos + "orvanta.sqlite", "PRAGMA integrity_check;"), QStringList{"ok"})
        << "the index is not stale";
    ASSERT_EQ(Consulta_en(datos + "orvanta.sqlite", "PRAGMA quick_check;"), QStringList{"ok"});
    if (caso.lectura_oculta) {
      ASSERT_EQ(Consulta_en(datos + "orvanta.sqlite", caso.lectura_oculta), QStringList())
          << "SQLite does not read the table through the stale index";
    }

    EXPECT_EQ(Escribe_para(datos), QString());
    Es_la_plantilla_con(datos + "nueva/orvanta.sqlite", filas);
    EXPECT_EQ(Consulta_en(datos + "nueva/orvanta.sqlite", "SELECT count(*) FROM Entidades WHERE id = 8;"),
              QStringList{"1"});
  }
}

// A database the programs could not read as a directory is refused with
// what is wrong, in the suite's words, the table named; its file stays as
// it came and nothing is written for it.
TEST(Base_importada, ADatabaseThatIsNoDirectoryIsRefusedSayingWhy) {
  Carpeta_de_prueba carpeta;
  const std::vector<Base_de_prueba> casos = {
      {"a table's row holding a trigger, which SQLite refuses to load",
       std::string(borra_contactos) + "UPDATE sqlite_schema SET type = 'table' WHERE name = 'Borra_contactos';",
       Base_no_valida(QString::fromUtf8("la base de datos está dañada (malformed database schema (Borra_contactos))"))},
      {"a virtual table", "CREATE VIRTUAL TABLE Clientes USING fts5(nombre);",
       Base_no_valida("tiene la tabla virtual Clientes, que los programas no crean")},
      {"a table of its own", "CREATE TABLE Clientes (nombre TEXT);",
       Base_no_valida("tiene la tabla Clientes, que los programas no crean")},
      {"a table missing", "DROP TABLE Bandas;", Base_no_valida("falta la tabla Bandas")},
      {"a view in a table's place", "DROP TABLE Roles; CREATE VIEW Roles AS SELECT 1 AS id, 'Cliente' AS nombre;",
       Base_no_valida("Roles no es una tabla")},
      {"a column more",
       Tabla_cambiada("Domicilios", "ciudad VARCHAR(60)", "ciudad VARCHAR(60), barrio VARCHAR(60)") +
           "DROP TABLE Anterior_Domicilios;",
       Base_no_valida("la tabla Domicilios tiene la columna barrio, que los programas no crean")},
      {"a column computed", "ALTER TABLE Entidades ADD COLUMN grande AS (upper(nombre));",
       Base_no_valida("la tabla Entidades tiene la columna grande, que los programas no crean")},
      {"a column less", Tabla_cambiada("Domicilios", ", ciudad VARCHAR(60)", "") + "DROP TABLE Anterior_Domicilios;",
       Base_no_valida("la tabla Domicilios no tiene la columna ciudad")},
      {"a column of another table less", "ALTER TABLE Presupuestos DROP COLUMN firma;",
       Base_no_valida("la tabla Presupuestos no tiene la columna firma")},
      {"version 2 without a column of version 2", "ALTER TABLE Personas DROP COLUMN Notas;",
       Base_no_valida("la tabla Personas no tiene la columna Notas")},
      {"a constraint the quick check cannot try",
       Tabla_cambiada("Domicilios", "ciudad VARCHAR(60)", "ciudad VARCHAR(60) CHECK (ciudad COLLATE miorden <> '')") +
           "DROP TABLE Anterior_Domicilios;",
       Base_no_valida(QString::fromUtf8(
           "la base de datos usa la regla de orden \"miorden\", que los programas no conocen"))},
      {"a version the programs do not know", "PRAGMA user_version = 3;",
       Base_no_valida(QString::fromUtf8("es de la versión 3, y los programas conocen las versiones 0, 1 y 2"))},
  };
  Comprueba_rechazos(carpeta.Ruta(), casos);
}

// Each value the programs could not have written, in a table they write, is
// refused naming the company, contact or address as Firmario lists it,
// what is wrong, and its table and id; the box says how to mend what
// Firmario mends, and to show the rest to whoever gives support. So is a
// row another program's table cannot hold, and a counter that does not
// agree with the ids or leaves no room above them.
TEST(Base_importada, ARowTheProgramsCannotHaveWrittenIsRefusedNamingItsTableAndId) {
  Carpeta_de_prueba carpeta;
  const auto fila = [](const char* motivo, Remedio remedio = Remedio::soporte) {
    return No_se_importa({QString::fromUtf8(motivo), remedio});
  };
  const auto rol = [](const char* caso, const char* sql, const char* valor) {
    return Base_de_prueba{
        caso, std::string("UPDATE Entidades SET rol = ") + sql + " WHERE id = 9;",
        No_se_importa({QString::fromUtf8("la empresa \"Empresa importada 2\" tiene como rol %1, que Firmario no "
                                         "guarda (tabla Entidades, id 9)")
                           .arg(QString::fromUtf8(valor)),
                       Remedio::firmario})};
  };
  const auto contador = [](const char* defecto) {
    return No_se_importa({QString::fromUtf8("el contador con que los programas numeran las empresas %1 (tabla "
                                            "sqlite_sequence, fila Entidades)")
                              .arg(QString::fromUtf8(defecto))});
  };
  const char* const id_fuera = "tiene un id que los programas no dan: los suyos son números enteros del 1 al "
                               "9.007.199.254.740.991";
  // A table whose column has no type, so that SQLite keeps a number as a
  // number there.
  const auto sin_tipo = [](const std::string& tabla, const std::string& columna) {
    return Tabla_cambiada(tabla, columna + " VARCHAR", columna + " ") + "INSERT INTO " + tabla + " SELECT * FROM Anterior_" +
           tabla + "; DROP TABLE Anterior_" + tabla + ";";
  };
  // Texts of 1,000,001 bytes as stored: ASCII, line breaks of two bytes
  // each, Windows-1252 letters of one.
  const std::string ascii = "hex(zeroblob(500000)) || 'x'";
  const std::string saltos = "replace(hex(zeroblob(500000)), '00', char(13, 10)) || 'x'";
  const std::string letras = "replace(hex(zeroblob(500000)), '0', X'E9') || X'E9'";
  const QString mas_de_un_millon =
      QString::fromUtf8("de 1.000.001 caracteres, y los programas guardan a lo sumo 1.000.000");
  const std::vector<Base_de_prueba> casos = {
      {"a company of id 0", "UPDATE Entidades SET id = 0 WHERE id = 8;",
       fila((std::string("la empresa \"Empresa importada 1\" ") + id_fuera + " (tabla Entidades, id 0)").c_str())},
      {"a company of a negative id", "UPDATE Entidades SET id = -3 WHERE id = 8;",
       fila((std::string("la empresa \"Empresa importada 1\" ") + id_fuera + " (tabla Entidades, id -3)").c_str())},
      {"an id with no room above it", "UPDATE Entidades SET id = 9007199254740992 WHERE id = 8;",
       fila((std::string("la empresa \"Empresa importada 1\" ") + id_fuera +
             " (tabla Entidades, id 9007199254740992)")
                .c_str())},
      {"a contact's id out of range", "INSERT INTO Personas (id, entidad) VALUES (-1, 7);",
       fila((std::string("un contacto sin nombre ni apellido de la empresa \"Empresa importada 0\" ") + id_fuera +
             " (tabla Personas, id -1)")
                .c_str())},
      {"a name as binary data", "UPDATE Entidades SET nombre = X'41004200' WHERE id = 8;",
       fila("una empresa tiene como nombre datos binarios, no un texto (tabla Entidades, id 8)", Remedio::firmario)},
      {"a company without a name",
       Tabla_cambiada("Entidades", "nombre VARCHAR(128) NOT NULL", "nombre VARCHAR(128)") +
           "INSERT INTO Entidades SELECT * FROM Anterior_Entidades; DROP TABLE Anterior_Entidades;"
           "INSERT INTO Entidades (nombre, rol) VALUES (NULL, 1);",
       fila("una empresa no tiene nombre (tabla Entidades, id 10)", Remedio::firmario)},
      {"a name just over what the programs keep", "UPDATE Entidades SET nombre = " + ascii + " WHERE id = 8;",
       No_se_importa({"la empresa \"" + QString(60, '0') + QString::fromUtf8("…\" tiene un nombre ") +
                          mas_de_un_millon + " (tabla Entidades, id 8)",
                      Remedio::firmario})},
      {"notes just over what the programs keep",
       "INSERT INTO Personas (id, entidad, apellido, nombre, Notas) VALUES (12, 7, 'Gomez', 'Ana', " + ascii + ");",
       No_se_importa({QString::fromUtf8("el contacto \"Ana Gomez\" de la empresa \"Empresa importada 0\" tiene unas "
                                        "notas ") +
                          mas_de_un_millon + " (tabla Personas, id 12)",
                      Remedio::firmario})},
      {"notes of line breaks just over what the programs keep",
       "INSERT INTO Personas (id, entidad, apellido, nombre, Notas) VALUES (12, 8, 'Gomez', 'Ana', " + saltos + ");",
       No_se_importa({QString::fromUtf8("el contacto \"Ana Gomez\" de la empresa \"Empresa importada 1\" tiene unas "
                                        "notas ") +
                          mas_de_un_millon + " (tabla Personas, id 12)",
                      Remedio::firmario})},
      {"a city of accented letters just over what the programs keep",
       "INSERT INTO Domicilios (calle, ciudad, entidad) VALUES ('Calle 1', " + letras + ", 8);",
       No_se_importa({"el domicilio \"Calle 1 - " + QString(50, QChar(0xE9)) +
                          QString::fromUtf8("…\" de la empresa \"Empresa importada 1\" tiene una ciudad ") +
                          mas_de_un_millon + " (tabla Domicilios, id 6)",
                      Remedio::firmario})},
      {"a text with a NUL", "UPDATE Entidades SET CUIT = CAST(X'3230002D31' AS TEXT) WHERE id = 9;",
       fila("la empresa \"Empresa importada 2\" tiene un carácter nulo en su CUIT, que los programas no guardan (tabla "
            "Entidades, id 9)",
            Remedio::firmario)},
      {"a tax identification as a number", sin_tipo("Entidades", "CUIT") + "UPDATE Entidades SET CUIT = 20123 WHERE id = 7;",
       fila("la empresa \"Empresa importada 0\" tiene como CUIT el número 20123, no un texto (tabla Entidades, id 7)",
            Remedio::firmario)},
      rol("a role above the programs'", "7", "el número 7"),
      rol("a role below the programs'", "-1", "el número -1"),
      rol("a role between two of the programs'", "2.5", "el número 2,5"),
      rol("a role as a text", "'x'", "el texto \"x\""),
      {"a contact's company as a text",
       "INSERT INTO Personas (entidad, apellido) VALUES ('abc', CAST(X'50E972657A' AS TEXT));",
       fila("el contacto \"Pérez\" tiene como empresa el texto \"abc\", no el número de una (tabla Personas, id 11)")},
      {"a contact of a company number not given yet",
       "INSERT INTO Personas (entidad, apellido) VALUES (10, CAST(X'50E972657A' AS TEXT));",
       fila("el contacto \"Pérez\" pertenece a una empresa que todavía no existe, la número 10, y pasaría a la primera "
            "empresa nueva que se guarde (tabla Personas, id 11)")},
      {"an address of a company number not given yet",
       "INSERT INTO Domicilios (calle, entidad) VALUES ('Calle 1', 11);",
       fila("el domicilio \"Calle 1\" pertenece a una empresa que todavía no existe, la número 11, y pasaría a la "
            "primera empresa nueva que se guarde (tabla Domicilios, id 6)")},
      {"a contact of a company deleted long ago, which Firmario does not show",
       "INSERT INTO Personas (entidad, nombre, apellido, Notas) VALUES (3, 'Ana' || char(13, 10) || 'Maria', 'Perez', "
       "X'00');",
       fila("el contacto \"Ana⏎⏎Maria Perez\" de una empresa borrada tiene como notas datos binarios, no un texto "
            "(tabla Personas, id 11)")},
      {"a counter one below SQLite's top", "UPDATE sqlite_sequence SET seq = 9223372036854775806 WHERE name = 'Entidades';",
       contador("está en 9223372036854775806, y los programas cuentan con números enteros del 0 al "
                "9.007.199.254.740.991")},
      {"a counter below the ids", "UPDATE sqlite_sequence SET seq = 1 WHERE name = 'Entidades';",
       contador("está en 1, por debajo del id más alto de la tabla, 9, que volverían a dar")},
      {"a counter twice", "INSERT INTO sqlite_sequence (name, seq) VALUES ('ENTIDADES', 50);",
       contador("está dos veces")},
      {"an id twice",
       Tabla_cambiada("Entidades", "id INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL UNIQUE DEFAULT 1", "id INTEGER") +
           "INSERT INTO Entidades SELECT * FROM Anterior_Entidades; DROP TABLE Anterior_Entidades;"
           "INSERT INTO Entidades (id, nombre, rol) VALUES (8, 'Otra', 1);",
       fila("la empresa \"Otra\" tiene el mismo id que otra fila de la tabla (tabla Entidades, id 8)")},
      {"a row another program's table cannot hold",
       "ALTER TABLE Moneda RENAME TO Anterior; CREATE TABLE Moneda (id INTEGER PRIMARY KEY, signo CHAR, nombre "
       "CHAR); INSERT INTO Moneda SELECT * FROM Anterior; DROP TABLE Anterior; INSERT INTO Moneda VALUES (3, NULL, "
       "'real');",
       fila("una fila de otro programa no tiene valor en su columna signo, y los programas guardan uno (tabla Moneda, "
            "id 3)")},
      {"a row of another program's table whose id is no number",
       "ALTER TABLE Moneda RENAME TO Anterior; CREATE TABLE Moneda (id, signo CHAR NOT NULL, nombre CHAR NOT NULL);"
       "INSERT INTO Moneda SELECT * FROM Anterior; DROP TABLE Anterior; INSERT INTO Moneda VALUES ('real', 'R$', "
       "'real');",
       fila("una fila de otro programa tiene un id que no es un número entero (tabla Moneda, id \"real\")")},
  };
  Comprueba_rechazos(carpeta.Ruta(), casos);
}

// What an earlier program could have left behind comes along, as long as
// no later save can give it to a company the user makes: a contact and an
// address of companies deleted long ago, of the company deleted last (its
// id above every company's left, and no higher than the counter), of no
// company, texts with nothing in them, the longest texts the programs keep
// (counted in bytes as stored: Windows-1252 letters, line breaks of two);
// another program's rows come with any value; counters below the
// template's stay, and one of a table the template does not count stays
// behind.
TEST(Base_importada, WhatAnEarlierProgramCouldLeaveComesAlong) {
  Carpeta_de_prueba carpeta;
  const QString datos = carpeta.Ruta("anterior/");
  Base_hecha_con(datos,
                 "INSERT INTO Personas (entidad, apellido, nombre, Notas) VALUES (3, 'De una empresa borrada', NULL, "
                 "NULL), (0, 'De ninguna', '', ''), (-4, NULL, NULL, NULL), (9, hex(zeroblob(500000)), '', "
                 "replace(hex(zeroblob(500000)), '00', char(13, 10)));"
                 "INSERT INTO Entidades (nombre, rol) VALUES ('Borrada al final', 1);"
                 "INSERT INTO Personas (entidad, apellido) VALUES (10, 'De la empresa borrada al final');"
                 "INSERT INTO Domicilios (entidad, calle) VALUES (10, 'De la empresa borrada al final');"
                 "DELETE FROM Entidades WHERE id = 10;"
                 "INSERT INTO Domicilios (entidad, calle, ciudad) VALUES (5, 'De una empresa borrada', NULL), "
                 "(9, NULL, replace(hex(zeroblob(500000)), '0', X'E9'));"
                 "UPDATE Entidades SET nombre = '' WHERE id = 8;"
                 "INSERT INTO Bandas (id, tipo, titulo, contenido) VALUES (3, 2, X'00FF', 3.5);"
                 "INSERT INTO Logotipo (nombre) VALUES (hex(zeroblob(50000)));"
                 "UPDATE sqlite_sequence SET seq = 40 WHERE name = 'Bandas';"
                 "INSERT INTO sqlite_sequence (name, seq) VALUES ('Presupuestos', 12), ('Ajena', 99);");
  std::map<QString, QStringList> filas = Filas_del_directorio(datos + "orvanta.sqlite");

  EXPECT_EQ(Escribe_para(datos), QString());
  filas["sqlite_sequence"].removeAll("ajena|99");
  filas["sqlite_sequence"].removeAll("presupuestos|12");
  Es_la_plantilla_con(datos + "nueva/orvanta.sqlite", filas);
}

// What SQLite's quick check finds is refused, though nothing else the
// import checks would see it: a page that no table holds (rows a damaged
// file could have lost), a row without a value its column requires.
TEST(Base_importada, WhatTheQuickCheckFindsIsRefused) {
  Carpeta_de_prueba carpeta;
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
         const std::string esquema =
             "PRAGMA writable_schema = ON; UPDATE sqlite_schema SET sql = replace(sql, '%1', '%2') WHERE name = "
             "'Entidades';";
         Ejecuta(ruta, QString::fromStdString(esquema).arg("(128) NOT NULL", "(128)").toStdString());
         Ejecuta(ruta, "INSERT INTO Entidades (nombre, rol) VALUES (NULL, 1);");
         Ejecuta(ruta, QString::fromStdString(esquema).arg("(128)", "(128) NOT NULL").toStdString());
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

    EXPECT_EQ(Escribe_para(datos), Base_no_valida(motivo));
    EXPECT_EQ(Contenido_de(datos), antes);
  }
}

// A directory whose texts SQLite keeps in UTF-16, with every table in the
// set-up's shape: the programs' Windows-1252 bytes would have turned into
// other characters on the way in, so it is refused; the file stays as it
// came.
TEST(Base_importada, ADirectoryThatDoesNotKeepTheProgramsTextsIsRefused) {
  Carpeta_de_prueba carpeta;
  const QString datos = carpeta.Ruta("utf16/");
  Base_hecha_con(carpeta.Ruta("plantilla/"), "");
  ASSERT_TRUE(QDir().mkpath(datos));
  std::string esquema = "PRAGMA encoding = 'UTF-16le'; PRAGMA user_version = 2;";
  for (const QString& tabla :
       Consulta_en(carpeta.Ruta("plantilla/orvanta.sqlite"),
                   "SELECT sql FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE 'sqlite%';"))
    esquema += tabla.toStdString() + ";";
  Ejecuta(datos + "orvanta.sqlite", esquema);
  const Contenido antes = Contenido_de(datos);

  EXPECT_EQ(Escribe_para(datos),
            Base_no_valida("guarda sus textos en UTF-16le, y los programas los guardan en UTF-8"));
  EXPECT_EQ(Contenido_de(datos), antes);
}

// A directory larger than SQLite's databases in memory can grow (another
// program's table holds pictures in it) is built in a file beside where it
// goes, and comes whole, in the template's shape. That file is removed when
// the disk fails while it is written, and when a row is refused, also when
// the directory is only judged.
TEST(Base_importada, ADirectoryLargerThanMemoryTakesIsWrittenThroughAFile) {
  Carpeta_de_prueba carpeta;
  // 1.75 GiB: SQLite's databases in memory double their buffer up to some
  // 1.6 GiB, and allocate no block of 2 GiB.
  constexpr qint64 imagen = 64 << 20;
  constexpr int imagenes = 28;
  // The archive's database and the directory written anew, with room to
  // spare.
  if (const qint64 libre = Espacio_libre(carpeta.Ruta()); libre < 2 * imagenes * imagen + (512 << 20))
    GTEST_SKIP() << "the temporary folder has " << libre / (1 << 20) << " MiB free, and the test needs "
                 << (2 * imagenes * imagen + (512 << 20)) / (1 << 20);
  const QString datos = carpeta.Ruta("grande/");
  // Large pages, so that the pictures are written at once.
  Base_hecha_con(datos, "PRAGMA page_size = 65536; VACUUM; WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 "
                        "FROM n WHERE i < " + std::to_string(imagenes) +
                            ") INSERT INTO Logotipo (nombre) SELECT zeroblob(" + std::to_string(imagen) + ") FROM n;");
  const auto vacia = [](const QString& carpeta) {
    return QDir(carpeta).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
  };

  EXPECT_EQ(Escribe_para(datos), QString());
  const QString nueva = datos + "nueva/orvanta.sqlite";
  EXPECT_EQ(vacia(datos + "nueva"), QStringList{"orvanta.sqlite"});
  EXPECT_EQ(Consulta_en(nueva, "SELECT count(*) || ' ' || sum(length(nombre)) FROM Logotipo;"),
            QStringList{QString("%1 %2").arg(imagenes).arg(imagenes * imagen)});
  EXPECT_EQ(Empresas_en(nueva), Empresas_en(datos + "orvanta.sqlite"));
  const QString plantilla = datos + "plantilla.sqlite";
  Escribe_plantilla(plantilla);
  EXPECT_EQ(Esquema_de(nueva), Esquema_de(plantilla));
  EXPECT_EQ(Consulta_en(nueva, "PRAGMA page_size;"), QStringList{"1024"});
  QFile::remove(nueva);

  {
    const Limite_de_archivos limite(imagenes * imagen / 4);
    int dicho = 0;
    try {
      Escribe_para(datos);
    } catch (const Error_de_disco& fallo) {
      dicho = fallo.Error;
    }
    EXPECT_EQ(dicho, EFBIG);
    EXPECT_EQ(vacia(datos + "nueva"), QStringList());
  }

  Ejecuta(datos + "orvanta.sqlite", "UPDATE Entidades SET rol = 7 WHERE id = 9;");
  const Rechazo_de_directorio rechazo{
      QString::fromUtf8("la empresa \"Empresa importada 2\" tiene como rol el número 7, que Firmario no guarda (tabla "
                        "Entidades, id 9)"),
      Remedio::firmario};
  EXPECT_EQ(Escribe_para(datos), No_se_importa(rechazo));
  EXPECT_EQ(vacia(datos + "nueva"), QStringList());
  QDir().mkpath(datos + "trabajo");
  const Rechazo_de_directorio juzgado =
      Juzga_el_directorio(datos + "orvanta.sqlite", Carpeta_abierta::Abre(datos + "trabajo"));
  EXPECT_EQ(juzgado.Motivo, rechazo.Motivo);
  EXPECT_EQ(juzgado.Que_hacer, Remedio::firmario);
  EXPECT_EQ(vacia(datos + "trabajo"), QStringList());
}

// A directory the machine's memory cannot take is refused as too large,
// with its size, never as a database that is no directory.
TEST(Base_importada, ADirectoryTheMemoryCannotTakeIsRefusedAsTooLarge) {
  Carpeta_de_prueba carpeta;
  const QString datos = carpeta.Ruta("grande/");
  Base_hecha_con(datos, "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 16) INSERT INTO "
                        "Logotipo (nombre) SELECT zeroblob(1000000) FROM n;");
  const QString megabytes =
      QLocale(QLocale::Spanish, QLocale::Argentina).toString(QFileInfo(datos + "orvanta.sqlite").size() / 1e6, 'f', 1);
  const sqlite3_int64 previo = sqlite3_hard_heap_limit64(-1);
  sqlite3_hard_heap_limit64(8 << 20);
  const QString rechazo = Escribe_para(datos);
  sqlite3_hard_heap_limit64(previo);

  EXPECT_EQ(rechazo, No_se_importa({QString::fromUtf8("su directorio de empresas, de %1 MB, es demasiado grande "
                                                      "para la memoria de esta computadora")
                                        .arg(megabytes),
                                    Remedio::memoria}));
  EXPECT_EQ(QDir(datos + "nueva").entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
}

// The disk fails while the new directory is written: full, or a device
// error. It is said as such, never as a directory that is not one, and
// nothing is left of the new file.
TEST(Base_importada, ADiskThatFailsWhileTheDirectoryIsWrittenIsToldAsSuch) {
  Carpeta_de_prueba carpeta;
  for (const int error : {ENOSPC, EDQUOT, EIO, EFBIG}) {
    SCOPED_TRACE(error);
    const QString datos = carpeta.Ruta(QString::number(error) + "/");
    Base_hecha_con(datos, "");
    const int dicho = Error_de_disco_en_un_hilo([&] { Escribe_para(datos); }, {__NR_pwrite64}, error);
    EXPECT_EQ(dicho, error);
    EXPECT_EQ(QDir(datos + "nueva").entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
  }
}

}  // namespace
