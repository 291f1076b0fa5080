#include "datos/Basededatos.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <cerrno>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "apoyo/Diario_a_medias.h"
#include "apoyo/Enlaces_rechazados.h"
#include "apoyo/Entorno_de_prueba.h"
#include "apoyo/Montaje_de_solo_lectura.h"
#include "apoyo/Permisos_de_este_hilo.h"
#include "base/Carpetas.h"
#include "base/Excepciones.h"
#include "datos/Plantilla.h"
#include "datos/Velsqlite.h"

namespace {

using Filas = std::vector<std::vector<std::string>>;

// Entidades without CUIT and with one stored row, so upgrade tests can check that the rows already
// there get the new column's default; the version it reports is whatever Crea_base_anterior is
// given.
const char* const esquema_anterior =
    "CREATE TABLE Entidades (id INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL UNIQUE DEFAULT 1,"
    " nombre VARCHAR(128) NOT NULL, rol INT NOT NULL);"
    "INSERT INTO Entidades (nombre, rol) VALUES ('Matafuegos del Sur S.A.', 1);";
const char* const personas_anterior =
    "CREATE TABLE Personas (id INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL UNIQUE DEFAULT 1,"
    " entidad INT DEFAULT (0), apellido VARCHAR(100) DEFAULT (''), nombre VARCHAR(100) DEFAULT (''));"
    "INSERT INTO Personas (entidad, apellido, nombre) VALUES (1, 'Gim\xE9nez', 'Ana');";

// Tests compare the created file byte for byte with these bytes, which shows the file was copied
// rather than rebuilt and that opening or upgrading it later wrote nothing.
QByteArray Plantilla() {
  return QByteArray(reinterpret_cast<const char*>(Plantilla_orvanta), Plantilla_orvanta_tamano);
}

// Any path that cannot be opened reads as an empty array, so a missing path compares equal to an
// empty file in the before-and-after checks.
QByteArray Contenido(const QString& ruta) {
  QFile archivo(ruta);
  return archivo.open(QIODevice::ReadOnly) ? archivo.readAll() : QByteArray();
}

// ASSERT_TRUE in a void helper returns only from this helper, not from the calling test, so the
// test goes on after a failed open.
void Escribe(const QString& ruta, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(ruta).path());
  QFile archivo(ruta);
  ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
  archivo.write(bytes);
}

// A database as the suite's older versions left it in the data folder.
void Crea_base_anterior(const std::string& version, const std::string& sql) {
  // SQLite opens an empty file as an empty database, so the SQL that follows builds the old schema
  // in the real database path.
  Escribe(Ruta_base_de_datos(), {});
  Velsqlite base(URI_base_de_datos());
  // The version is set in the same batch, so each case chooses what user_version the upgrade will
  // find, including ones above 2.
  base.Ejecuta(sql + "PRAGMA user_version = " + version + ";");
}

// Velsqlite keeps the rows of its last Ejecuta in Filas, each value as a string; they are copied
// out here before the next query replaces them.
Filas Consulta(Velsqlite& base, const std::string& sql) {
  base.Ejecuta(sql);
  return base.Filas;
}

// Name, declared type and default of the column, or nothing when missing.
Filas Columna(Velsqlite& base, const std::string& tabla, const std::string& columna) {
  base.Ejecuta("SELECT name, type, dflt_value FROM pragma_table_info(?) WHERE name = ?;", {tabla, columna});
  return base.Filas;
}

// Hidden and system entries are listed too, so a leftover temporary, lock or journal file beside
// the database makes the comparisons with {"orvanta.sqlite"} fail.
QStringList Contenido_de_carpeta(const QString& carpeta) {
  return QDir(carpeta).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

class BasededatosTest : public ::testing::Test {
protected:
  Carpeta_de_prueba carpeta;
};

TEST_F(BasededatosTest, TheDataFolderLiesInTheCommonDataFolder) {
  EXPECT_EQ(Ruta_de_datos(), carpeta.Ruta("PROGRAMDATA/Velmora/Deveraz i Rarovirad/"));
  EXPECT_EQ(Ruta_base_de_datos(), carpeta.Ruta("PROGRAMDATA/Velmora/Deveraz i Rarovirad/orvanta.sqlite"));
}

TEST_F(BasededatosTest, TheUriIsAbsoluteUtf8AndEncodesEverythingButUnreservedCharacters) {
  // Every URI-reserved character, the space and the multibyte bytes must be percent-encoded, while
  // letters, digits and "-._~" stay as they are; for example '?' becomes %3F and '%' becomes %25,
  // so SQLite reads neither a query string nor an escape that was never there.
  qputenv("PROGRAMDATA", "/datos comunes/a?b#c%d&e=f+g;h/\xCE\xA9mega/\xC3\xB1-._~9Z");
  EXPECT_EQ(URI_base_de_datos(), "file:///datos%20comunes/a%3Fb%23c%25d%26e%3Df%2Bg%3Bh/%CE%A9mega/%C3%B1-._~9Z"
                                 "/Velmora/Deveraz%20i%20Rarovirad/orvanta.sqlite");
}

TEST_F(BasededatosTest, WithoutADataFolderNothingIsWritten) {
  // Once all three variables are gone there is no data folder; moving into the test folder shows
  // that an empty path is not resolved against the working directory, which would leave
  // orvanta.sqlite there.
  for (const char* variable : {"PROGRAMDATA", "XDG_DATA_HOME", "HOME"}) qunsetenv(variable);
  ASSERT_EQ(Ruta_de_datos(), "");
  const QString previa = QDir::currentPath();
  QDir::setCurrent(carpeta.Ruta());

  EXPECT_FALSE(Crea_base_de_datos());

  EXPECT_FALSE(QFileInfo::exists(carpeta.Ruta("orvanta.sqlite")));
  QDir::setCurrent(previa);
}

TEST_F(BasededatosTest, AMissingFolderGetsTheTemplateWhichOpensAtVersion2Untouched) {
  ASSERT_FALSE(QFileInfo::exists(carpeta.Ruta("PROGRAMDATA/Velmora")));

  ASSERT_TRUE(Crea_base_de_datos());

  // Equal bytes plus a folder holding only the database show that the copy left no temporary file
  // behind.
  EXPECT_EQ(Contenido(Ruta_base_de_datos()), Plantilla());
  EXPECT_EQ(Contenido_de_carpeta(Ruta_de_datos()), QStringList{"orvanta.sqlite"});
  {
    Velsqlite base(URI_base_de_datos());
    Actualiza_base_de_datos(base);
    EXPECT_EQ(Consulta(base, "PRAGMA user_version;"), (Filas{{"2"}}));
  }
  EXPECT_EQ(Contenido(Ruta_base_de_datos()), Plantilla());
}

TEST_F(BasededatosTest, AFileSystemWithoutHardLinksStillGetsTheTemplate) {
  // Hard links are refused with EPERM here; the test expects exactly one refusal and still a whole
  // template with nothing else beside it.
  Enlaces_rechazados memoria_fat(EPERM);

  ASSERT_TRUE(Crea_base_de_datos());

  EXPECT_EQ(memoria_fat.Rechazados(), 1);
  EXPECT_EQ(Contenido(Ruta_base_de_datos()), Plantilla());
  EXPECT_EQ(Contenido_de_carpeta(Ruta_de_datos()), QStringList{"orvanta.sqlite"});
  Velsqlite base(URI_base_de_datos());
  EXPECT_EQ(Consulta(base, "SELECT nombre FROM Roles ORDER BY id;"), (Filas{{"Cliente"}, {"Proveedor"}, {"Otro"}}));
}

// Other users of a shared data folder must be able to open the database.
TEST_F(BasededatosTest, TheTemplateGetsThePermissionsTheUmaskAllows) {
  // With umask 027 a file made with mode 0666 gets 0666 & ~027 = 0640; the previous umask is
  // restored before the ASSERT, so a failure cannot leave it for later tests.
  const mode_t previa = umask(027);
  const bool creada = Crea_base_de_datos();
  umask(previa);
  ASSERT_TRUE(creada);
  struct stat datos {};
  ASSERT_EQ(stat(QFile::encodeName(Ruta_base_de_datos()).constData(), &datos), 0);
  EXPECT_EQ(datos.st_mode & 0777, 0640u);
}

// Each case starts from an empty PROGRAMDATA; Crea_base_de_datos must still return true while the
// path's kind, link target and bytes stay the same, and the dangling link's target must not be
// created through it.
TEST_F(BasededatosTest, WhateverIsAtTheDatabasePathIsNeverReplaced) {
  const QString ruta = Ruta_base_de_datos();
  const struct {
    const char* caso;
    std::function<void()> prepara;
  } casos[] = {
      {"a database with companies", [] { Crea_base_anterior("2", esquema_anterior); }},
      {"an empty file", [&] { Escribe(ruta, {}); }},
      {"a file that is no database", [&] { Escribe(ruta, QByteArray(2048, 'x')); }},
      {"a folder", [&] { QDir().mkpath(ruta); }},
      {"a dangling link",
       [&] {
         QDir().mkpath(Ruta_de_datos());
         QFile::link(carpeta.Ruta("ninguna.sqlite"), ruta);
       }},
  };
  for (const auto& caso : casos) {
    QDir(carpeta.Ruta("PROGRAMDATA")).removeRecursively();
    caso.prepara();
    const QFileInfo antes(ruta);
    const QByteArray contenido = Contenido(ruta);

    EXPECT_TRUE(Crea_base_de_datos()) << caso.caso;

    const QFileInfo despues(ruta);
    EXPECT_EQ(despues.isDir(), antes.isDir()) << caso.caso;
    EXPECT_EQ(despues.symLinkTarget(), antes.symLinkTarget()) << caso.caso;
    EXPECT_EQ(Contenido(ruta), contenido) << caso.caso;
    EXPECT_FALSE(QFileInfo::exists(carpeta.Ruta("ninguna.sqlite"))) << caso.caso;
    // In the folder case the database path is itself the folder, which is why the data folder
    // still lists just that one name.
    EXPECT_EQ(Contenido_de_carpeta(Ruta_de_datos()), QStringList{"orvanta.sqlite"}) << caso.caso;
  }
}

TEST_F(BasededatosTest, AFileThatIsNoDatabaseFailsWithTheReasonInSpanish) {
  Escribe(Ruta_base_de_datos(), QByteArray("Carta al cliente: no es una base de datos.\n").repeated(40));

  // The junk file counts as a database that already exists; the failure only shows when it is
  // opened, and Mensaje_de returns the text of what was thrown.
  EXPECT_TRUE(Crea_base_de_datos());
  EXPECT_EQ(Mensaje_de([] {
              Velsqlite base(URI_base_de_datos());
              Actualiza_base_de_datos(base);
            }),
            "El archivo no es una base de datos");
}

// The directory's journal names another file, which SQLite would delete on
// rolling the journal back: a program's start opens nothing and, after
// why, says that the program closes and what gives the data back. The file
// stays as it was.
TEST_F(BasededatosTest, AStartWhoseJournalNamesAnotherFileSaysTheProgramClosesAndWhatToDo) {
  ASSERT_TRUE(Crea_base_de_datos());
  const QString estudio = carpeta.Ruta("Documentos/cliente.qf");
  Escribe(estudio, "<empresa>Matafuegos del Sur S.A.\r\n");
  // The journal beside the database names estudio; the test expects Prepara_base_de_datos to
  // throw, leave base.Conexion null and leave estudio's bytes as they were.
  Escribe(Ruta_base_de_datos() + "-journal", "\x01" + Cola_de_superdiario(QFile::encodeName(estudio)));
  Velsqlite base;

  EXPECT_EQ(QString::fromUtf8(Mensaje_de([&] { Prepara_base_de_datos(base); })),
            QString::fromUtf8("La base de datos \"%1\" no se abre: su diario \"%1-journal\" nombra otro archivo, "
                              "\"%2\", que se borraría al deshacer la transacción que quedó a medias.\nEl programa "
                              "se cierra.\n\nPara volver a usar los datos, importe con Sutelo (\"Datos > Sincronizar > "
                              "Importar\") un archivo de datos en buen estado, o la copia de resguardo \"%3\".")
                .arg(Ruta_base_de_datos(), estudio, carpeta.Ruta("PROGRAMDATA/Velmora/data_BAK.7z")));
  EXPECT_EQ(base.Conexion, nullptr);
  EXPECT_EQ(Contenido(estudio), "<empresa>Matafuegos del Sur S.A.\r\n");
}

TEST_F(BasededatosTest, AFolderThatCannotBeMadeGivesFalse) {
  // A plain file where the Velmora folder should go makes creating the data folder fail, so no
  // database path can come into being.
  Escribe(carpeta.Ruta("PROGRAMDATA/Velmora"), "un archivo donde va la carpeta");

  EXPECT_FALSE(Crea_base_de_datos());
  EXPECT_FALSE(QFileInfo::exists(Ruta_base_de_datos()));
}

// Firmario shows why its database could not be made: each failure carries
// its reason, and none leaves a file or a folder at the root behind.
TEST_F(BasededatosTest, EveryFailureToMakeTheDatabaseSaysWhy) {
  const QString previa = QDir::currentPath();
  // The cases run in order and build on each other: the second sets PROGRAMDATA again after the
  // first unset it, and the third removes the second's file before taking write permission away.
  QDir::setCurrent(carpeta.Ruta());
  const struct {
    const char* caso;
    std::function<void()> prepara;
    QString mensaje;
  } casos[] = {
      {"no data folder",
       [] {
         for (const char* variable : {"PROGRAMDATA", "XDG_DATA_HOME", "HOME"}) qunsetenv(variable);
       },
       "No se puede determinar la carpeta de datos: no hay ni PROGRAMDATA, ni XDG_DATA_HOME, ni carpeta personal "
       "(HOME)."},
      {"a file where the folder goes",
       [&] {
         // PROGRAMDATA has to be set again because the first case unset it.
         qputenv("PROGRAMDATA", carpeta.Ruta("PROGRAMDATA").toUtf8());
         Escribe(carpeta.Ruta("PROGRAMDATA/Velmora"), "un archivo donde va la carpeta");
       },
       QString::fromUtf8("No se pudo crear la carpeta de datos \"%1\": en el lugar de la carpeta \"%2\" hay algo "
                         "que no es una carpeta.\nCámbiele el nombre o muévalo a otra carpeta, e inténtelo nuevamente.")
           .arg(carpeta.Ruta("PROGRAMDATA/Velmora/Deveraz i Rarovirad/"), carpeta.Ruta("PROGRAMDATA/Velmora"))},
      {"a folder the user may not write in",
       [&] {
         // With the blocking file gone, only the 0555 mode of PROGRAMDATA stops Velmora from being
         // created, so the reason given is the missing permission.
         QFile::remove(carpeta.Ruta("PROGRAMDATA/Velmora"));
         ::chmod(QFile::encodeName(carpeta.Ruta("PROGRAMDATA")).constData(), 0555);
         Sin_privilegios_en_este_hilo();
       },
       QString::fromUtf8("No se pudo crear la carpeta de datos \"%1\": su usuario no tiene permiso para crear la "
                         "carpeta \"%2\".\nCompruebe que su usuario pueda escribir en la carpeta \"%3\" e "
                         "inténtelo nuevamente.")
           .arg(carpeta.Ruta("PROGRAMDATA/Velmora/Deveraz i Rarovirad/"), carpeta.Ruta("PROGRAMDATA/Velmora"),
                carpeta.Ruta("PROGRAMDATA"))},
  };
  for (const auto& caso : casos) {
    caso.prepara();
    try {
      Asegura_base_de_datos();
      ADD_FAILURE() << caso.caso << ": nothing thrown";
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message, caso.mensaje) << caso.caso;
    }
    // Both entry points must agree: the setup that made Asegura_base_de_datos throw also makes
    // Crea_base_de_datos return false.
    EXPECT_FALSE(Crea_base_de_datos()) << caso.caso;
    EXPECT_FALSE(QFileInfo::exists(Ruta_base_de_datos())) << caso.caso;
    // The working directory is the test folder, so this listing shows that no failure left a file
    // or folder there.
    EXPECT_EQ(Contenido_de_carpeta(carpeta.Ruta()), QStringList({"HOME", "PROGRAMDATA", "TMPDIR", "XDG_DATA_HOME"}))
        << caso.caso;
  }
  // The mode goes back to 0755 so the read-only mount and the size limit that follow can create
  // the data folder.
  QDir::setCurrent(previa);
  ::chmod(QFile::encodeName(carpeta.Ruta("PROGRAMDATA")).constData(), 0755);

  // On a disk that takes no changes: what the disk did, and what to do.
  {
    const Montaje_de_solo_lectura disco(carpeta.Ruta("PROGRAMDATA"));
    // When Sin_poder_montar returns false the mount must also report no error before the read-only
    // case is checked.
    if (!Sin_poder_montar(disco.Error(), "a data folder to make on a disk mounted read-only")) {
      ASSERT_EQ(disco.Error(), 0) << disco.Motivo();
      try {
        Asegura_base_de_datos();
        ADD_FAILURE() << "a read-only disk: nothing thrown";
      } catch (const Exception& e) {
        EXPECT_EQ(e.Message,
                  QString::fromUtf8("No se pudo crear la carpeta de datos \"%1\": el disco de la carpeta \"%2\" no "
                                    "admite cambios (es de solo lectura).\nSi ese disco debería admitir cambios, puede "
                                    "estar fallando: hágalo revisar o reemplazar, o copie sus datos a otro disco, y "
                                    "muestre este mensaje a quien le da soporte.")
                      .arg(carpeta.Ruta("PROGRAMDATA/Velmora/Deveraz i Rarovirad/"), carpeta.Ruta("PROGRAMDATA")));
      }
    }
  }

  // A file past the size limit: the template is not there, and the box
  // says what the user can do.
  Limite_de_archivos disco_lleno(1000);
  // With the file size limit in place the template copy fails partway, and the thrown message
  // names the database path.
  try {
    Asegura_base_de_datos();
    ADD_FAILURE() << "a file past the size limit: nothing thrown";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message, QString::fromUtf8("No se pudo escribir el archivo \"%1\": se llegó al tamaño máximo de "
                                           "archivo que admiten el disco o el sistema; el archivo no se creó.\n"
                                           "Muestre este mensaje a quien le da soporte.")
                             .arg(Ruta_base_de_datos()));
  }
  // The data folder was made but stays empty: the partial copy does not remain.
  EXPECT_EQ(Contenido_de_carpeta(Ruta_de_datos()), QStringList());
}

TEST_F(BasededatosTest, AFolderOutsideLatin1WithUriSpecialCharactersWorksEndToEnd) {
  // The folder name holds '#', '?' and a literal "%20"; unencoded, the first two would cut the
  // path short and "%20" would be read as a space.
  const QString comun = carpeta.Ruta(QString::fromUtf8("\xCE\xA9mega #1?%20 a\xC3\xB1o"));
  qputenv("PROGRAMDATA", comun.toUtf8());

  ASSERT_TRUE(Crea_base_de_datos());
  ASSERT_TRUE(QFileInfo(comun + "/Velmora/Deveraz i Rarovirad/orvanta.sqlite").isFile());
  Velsqlite base(URI_base_de_datos());
  Actualiza_base_de_datos(base);

  // sqlite3_db_filename shows that SQLite decoded the URI back to exactly the file system path.
  EXPECT_EQ(std::string(sqlite3_db_filename(base.Conexion, "main")),
            QFile::encodeName(Ruta_base_de_datos()).toStdString());
  // Writing on one connection and reading on a second opened from the same URI shows that both
  // reach the same file.
  base.Ejecuta("INSERT INTO Entidades (nombre, rol, CUIT) VALUES (?, 1, ?);", {"Hidrantes S.A.", "30-71234567-9"});
  Velsqlite otra(URI_base_de_datos());
  EXPECT_EQ(Consulta(otra, "SELECT nombre, CUIT FROM Entidades;"), (Filas{{"Hidrantes S.A.", "30-71234567-9"}}));
}

// Versions 0 and 1 are upgraded to 2; version 2 is left alone, and version 3 is neither upgraded
// nor lowered.
TEST_F(BasededatosTest, VersionsBefore2GetBothColumnsAndOthersAreLeftAlone) {
  const struct {
    const char* version;
    bool se_actualiza;
  } casos[] = {{"0", true}, {"1", true}, {"2", false}, {"3", false}};
  for (const auto& caso : casos) {
    QFile::remove(Ruta_base_de_datos());
    Crea_base_anterior(caso.version, std::string(esquema_anterior) + personas_anterior);
    Velsqlite base(URI_base_de_datos());

    Actualiza_base_de_datos(base);

    // dflt_value holds the default's SQL text, which is why the empty-string default reads as two
    // quote characters.
    const Filas cuit = caso.se_actualiza ? Filas{{"CUIT", "VARCHAR", "''"}} : Filas{};
    const Filas notas = caso.se_actualiza ? Filas{{"Notas", "VARCHAR", "''"}} : Filas{};
    EXPECT_EQ(Columna(base, "Entidades", "CUIT"), cuit) << caso.version;
    EXPECT_EQ(Columna(base, "Personas", "Notas"), notas) << caso.version;
    EXPECT_EQ(Consulta(base, "PRAGMA user_version;"), (Filas{{caso.se_actualiza ? "2" : caso.version}}))
        << caso.version;
    if (caso.se_actualiza) {
      // Rows stored before the upgrade read the empty default, not NULL.
      EXPECT_EQ(Consulta(base, "SELECT typeof(CUIT), CUIT FROM Entidades;"), (Filas{{"text", ""}}));
      EXPECT_EQ(Consulta(base, "SELECT apellido, typeof(Notas) FROM Personas;"), (Filas{{"Gim\xE9nez", "text"}}));
    }
  }
}

// SQLite refuses to add a column whose name is already there, in any letter case, so the upgrade
// must skip columns that already exist, including "cuit".
TEST_F(BasededatosTest, AHalfUpgradedDatabaseGetsOnlyWhatIsMissing) {
  const struct {
    const char* caso;
    std::string sql;
  } casos[] = {
      {"CUIT already there", std::string(esquema_anterior) + personas_anterior +
                                 "ALTER TABLE Entidades ADD COLUMN \"CUIT\" VARCHAR DEFAULT('');"},
      {"cuit in other letters", std::string(esquema_anterior) + personas_anterior +
                                    "ALTER TABLE Entidades ADD COLUMN cuit VARCHAR DEFAULT('');"},
      {"both there", std::string(esquema_anterior) + personas_anterior +
                         "ALTER TABLE Entidades ADD COLUMN \"CUIT\" VARCHAR DEFAULT('');"
                         "ALTER TABLE Personas ADD COLUMN \"Notas\" VARCHAR DEFAULT('');"},
  };
  for (const auto& caso : casos) {
    QFile::remove(Ruta_base_de_datos());
    Crea_base_anterior("0", caso.sql);
    Velsqlite base(URI_base_de_datos());

    ASSERT_NO_THROW(Actualiza_base_de_datos(base)) << caso.caso;

    // COLLATE NOCASE counts "cuit" and "CUIT" together; a count of 1 shows that no second column
    // was added.
    EXPECT_EQ(Consulta(base, "SELECT count(*) FROM pragma_table_info('Entidades') WHERE name = 'CUIT' COLLATE NOCASE;"),
              (Filas{{"1"}}))
        << caso.caso;
    EXPECT_EQ(Columna(base, "Personas", "Notas"), (Filas{{"Notas", "VARCHAR", "''"}})) << caso.caso;
    EXPECT_EQ(Consulta(base, "PRAGMA user_version;"), (Filas{{"2"}})) << caso.caso;
  }
}

TEST_F(BasededatosTest, AFailingUpgradeRollsBackAndReportsSqlitesMessage) {
  Crea_base_anterior("1", esquema_anterior);  // no Personas table
  Velsqlite base(URI_base_de_datos());

  EXPECT_EQ(Mensaje_de([&] { Actualiza_base_de_datos(base); }), "no such table: Personas");

  EXPECT_NE(sqlite3_get_autocommit(base.Conexion), 0) << "a transaction was left open";
  EXPECT_EQ(Columna(base, "Entidades", "CUIT"), Filas{});
  EXPECT_EQ(Consulta(base, "PRAGMA user_version;"), (Filas{{"1"}}));
}

// Two programs started together both find no database and both upgrade.
TEST_F(BasededatosTest, ProgramsStartingTogetherShareOneDatabase) {
  for (int vuelta = 0; vuelta < 10; ++vuelta) {
    // Each round gets its own data folder, so all six threads race to create the database from
    // nothing.
    qputenv("PROGRAMDATA", carpeta.Ruta("vuelta" + QString::number(vuelta)).toUtf8());
    // The vector holds char rather than bool because threads write separate elements at once, and
    // std::vector<bool> packs elements into shared bits.
    std::vector<char> creada(6, false);
    std::vector<std::thread> programas;
    for (std::size_t i = 0; i < creada.size(); ++i)
      programas.emplace_back([&creada, i] { creada[i] = Crea_base_de_datos(); });
    for (auto& programa : programas) programa.join();

    EXPECT_EQ(creada, std::vector<char>(creada.size(), true)) << vuelta;
    EXPECT_EQ(Contenido(Ruta_base_de_datos()), Plantilla()) << vuelta;
    EXPECT_EQ(Contenido_de_carpeta(Ruta_de_datos()), QStringList{"orvanta.sqlite"}) << vuelta;

    QFile::remove(Ruta_base_de_datos());
    // Four threads then upgrade the same version-0 database at once; none may throw, and Notas
    // must come out as a single column.
    Crea_base_anterior("0", std::string(esquema_anterior) + personas_anterior);
    std::vector<std::string> fallos(4);
    programas.clear();
    for (std::size_t i = 0; i < fallos.size(); ++i)
      programas.emplace_back([&fallos, i] {
        fallos[i] = Mensaje_de([] {
          Velsqlite base(URI_base_de_datos());
          Actualiza_base_de_datos(base);
        });
      });
    for (auto& programa : programas) programa.join();

    EXPECT_EQ(fallos, std::vector<std::string>(fallos.size(), "(nothing thrown)")) << vuelta;
    Velsqlite base(URI_base_de_datos());
    EXPECT_EQ(Columna(base, "Personas", "Notas"), (Filas{{"Notas", "VARCHAR", "''"}}));
  }
}

}  // namespace
