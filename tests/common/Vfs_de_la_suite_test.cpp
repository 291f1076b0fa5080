#include "datos/Vfs_de_la_suite.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <optional>
#include <string>
#include <vector>

#include "apoyo/Diario_a_medias.h"
#include "apoyo/Entorno_de_prueba.h"
#include "base/Codificacion.h"
#include "datos/Carpeta_abierta.h"
#include "datos/Superdiario.h"
#include "datos/Velsqlite.h"

namespace {

using Filas = std::vector<std::vector<std::string>>;

QByteArray Lee(const QString& ruta) {
  QFile archivo(ruta);
  return archivo.open(QIODevice::ReadOnly) ? archivo.readAll() : QByteArray("(no está)");
}

std::string Nombre(const QString& ruta) { return QFile::encodeName(ruta).toStdString(); }

// A database of 200 rows marked by `marca` in the folder (ending in "/"),
// with the hot journal of a transaction that replaced them, as a crash
// leaves them. Rolled back, it holds the 200 rows. Returns its path.
QString Base_a_medias(const QString& carpeta, const std::string& marca = "fila") {
  QDir().mkpath(carpeta);
  const QString origen = carpeta + "origen.sqlite";
  sqlite3* base = nullptr;
  EXPECT_EQ(sqlite3_open(QFile::encodeName(origen).constData(), &base), SQLITE_OK);
  const std::string filas = "CREATE TABLE t (a);"
                            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 200)"
                            " INSERT INTO t SELECT '" + marca + " ' || i FROM n;";
  EXPECT_EQ(sqlite3_exec(base, filas.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(base);
  Copia_a_medio_escribir(origen, carpeta + "base.sqlite",
                         "DELETE FROM t; WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000)"
                         " INSERT INTO t SELECT randomblob(200) FROM n;");
  QFile::remove(origen);
  return carpeta + "base.sqlite";
}

// What plain SQLite, with its default file layer and nothing guarded, makes
// of the database: the count of its rows, or its failure.
std::string Lee_sin_guarda(const QString& ruta) {
  sqlite3* base = nullptr;
  sqlite3_open_v2(QFile::encodeName(ruta).constData(), &base, SQLITE_OPEN_READWRITE, nullptr);
  std::string leido;
  const int resultado = sqlite3_exec(
      base, "SELECT count(*) FROM t;",
      [](void* destino, int, char** valores, char**) {
        *static_cast<std::string*>(destino) = valores[0];
        return 0;
      },
      &leido, nullptr);
  if (resultado != SQLITE_OK) leido = sqlite3_errmsg(base);
  sqlite3_close(base);
  return leido;
}

// The file at the path with the bytes, its folder made first.
QString Escribe_en_su_carpeta(const QString& ruta, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(ruta).path());
  return Escribe_archivo(ruta, bytes);
}

// A user's study in the process's working folder, and a database whose hot
// journal names it as its super-journal, by its absolute path or relative
// to that folder.
class Escena {
public:
  Escena(const Carpeta_de_prueba& carpeta, bool relativa)
      : base(Base_a_medias(carpeta.Ruta(relativa ? "relativa/datos/" : "absoluta/datos/"))),
        victima(Escribe_en_su_carpeta(carpeta.Ruta(relativa ? "relativa/trabajo/cliente.qf" : "absoluta/trabajo/cliente.qf"),
                                      estudio)),
        nombre(relativa ? QByteArray("cliente.qf") : QFile::encodeName(victima)),
        actual(QFileInfo(victima).path()) {
    Agrega_al_final(base + "-journal", Cola_de_superdiario(nombre));
    diario = Lee(base + "-journal");
  }

  const QByteArray estudio = "<empresa>Frigorífico del Sur\n";
  const QString base;
  const QString victima;
  const QByteArray nombre;
  QByteArray diario;

private:
  Carpeta_actual_de_prueba actual;
};

// The journal is real: SQLite, unguarded, rolls it back and deletes the file
// it names, by either path.
TEST(Superdiario, PlainSqliteDeletesTheFileAHotJournalNames) {
  Carpeta_de_prueba carpeta;
  for (const bool relativa : {false, true}) {
    SCOPED_TRACE(relativa ? "relative" : "absolute");
    const Escena escena(carpeta, relativa);
    EXPECT_EQ(Lee_sin_guarda(escena.base), "200");
    EXPECT_FALSE(QFile::exists(escena.victima));
  }
}

// The programs say why they do not open such a database, and SQLite reads
// nothing of it: the journal stays as it came, the named file as it was.
// Opened through its folder's descriptor, the database is named by its own
// path all the same.
TEST(Superdiario, VelsqliteRefusesADatabaseWhoseJournalNamesAnotherFile) {
  Carpeta_de_prueba carpeta;
  for (const bool relativa : {false, true}) {
    SCOPED_TRACE(relativa ? "relative" : "absolute");
    const Escena escena(carpeta, relativa);
    const QString base = QFileInfo(escena.base).canonicalFilePath();
    Velsqlite abierta;
    const Carpeta_abierta suya = Carpeta_abierta::Abre(QFileInfo(escena.base).path());

    const QString mensaje = Desde_1252(Mensaje_de([&] { abierta.Abre(Nombre(escena.base)); }));
    EXPECT_EQ(Desde_1252(Mensaje_de([&] { abierta.Abre(Nombre(suya.Ruta_propia() + "base.sqlite")); })), mensaje);

    EXPECT_EQ(mensaje, QString::fromUtf8("La base de datos \"%1\" no se abre: su diario \"%1-journal\" nombra otro "
                                         "archivo, \"%2\", que se borraría al deshacer la transacción que quedó a "
                                         "medias")
                           .arg(base, QFile::decodeName(escena.nombre)));
    EXPECT_EQ(abierta.Conexion, nullptr);
    EXPECT_EQ(Mensaje_de([&] { abierta.Ejecuta("SELECT count(*) FROM t;"); }), "No hay ninguna base de datos abierta.");
    EXPECT_EQ(Lee(escena.victima), escena.estudio);
    EXPECT_EQ(Lee(escena.base + "-journal"), escena.diario);
  }
}

// The file layer guards on its own, whoever reads the journal: a
// connection through it that skips the journal's reading fails instead of
// touching the named file.
TEST(Superdiario, TheSuitesFileLayerAloneDeletesNothingAJournalNames) {
  Carpeta_de_prueba carpeta;
  for (const bool relativa : {false, true}) {
    SCOPED_TRACE(relativa ? "relative" : "absolute");
    const Escena escena(carpeta, relativa);
    sqlite3* base = nullptr;
    ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(escena.base).constData(), &base, SQLITE_OPEN_READWRITE,
                              Vfs_de_la_suite()),
              SQLITE_OK);

    EXPECT_EQ(sqlite3_exec(base, "SELECT count(*) FROM t;", nullptr, nullptr, nullptr), SQLITE_IOERR);
    EXPECT_EQ(sqlite3_extended_errcode(base), SQLITE_IOERR_ACCESS);
    sqlite3_close(base);

    EXPECT_EQ(Lee(escena.victima), escena.estudio);
  }
}

// Whatever a journal ends with, the reader names a file exactly when plain
// SQLite would delete it.
TEST(Superdiario, TheReaderNamesWhatSqliteWouldDeleteAndNothingElse) {
  Carpeta_de_prueba carpeta;
  // Bytes above ASCII: SQLite sums the name as signed chars.
  const QString victima = carpeta.Ruta("víctima.qf");
  const QByteArray nombre = QFile::encodeName(victima);
  const int lugar = sqlite3_vfs_find(nullptr)->mxPathname;
  const auto rellenado = [&](int largo) { return nombre + QByteArray(largo - nombre.size(), '\0'); };
  const auto cambiada = [](QByteArray cola, int desde_el_final) {
    cola[cola.size() - desde_el_final] = char(cola[cola.size() - desde_el_final] + 1);
    return cola;
  };
  const struct {
    const char* caso;
    QByteArray cola;
    bool primer_byte_en_cero;
    bool nombrado;
  } casos[] = {
      {"a name", Cola_de_superdiario(nombre), false, true},
      {"a name up to its NUL, as long as SQLite takes", Cola_de_superdiario(rellenado(lugar)), false, true},
      {"a name longer than SQLite takes", Cola_de_superdiario(rellenado(lugar + 1)), false, false},
      {"a wrong checksum", cambiada(Cola_de_superdiario(nombre), 9), false, false},
      {"another magic number", cambiada(Cola_de_superdiario(nombre), 1), false, false},
      {"an empty name", Cola_de_superdiario(QByteArray()), false, false},
      {"a journal SQLite does not take as hot", Cola_de_superdiario(nombre), true, false},
  };
  int vuelta = 0;
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.caso);
    const QString base = Base_a_medias(carpeta.Ruta("caso " + QString::number(++vuelta) + "/"));
    Agrega_al_final(base + "-journal", caso.cola);
    if (caso.primer_byte_en_cero) {
      QFile diario(base + "-journal");
      ASSERT_TRUE(diario.open(QIODevice::ReadWrite));
      diario.write(QByteArray(1, '\0'));
    }
    Escribe_archivo(victima, "estudio");

    EXPECT_EQ(Superdiario_nombrado(Nombre(base)),
              caso.nombrado ? std::optional<std::string>(nombre.toStdString()) : std::nullopt);
    Lee_sin_guarda(base);
    EXPECT_EQ(QFile::exists(victima), !caso.nombrado);
  }
}

// Only the layer's databases and their own journals are opened, looked for
// or deleted; SQLite's temporary files, which have no name, are made.
TEST(Vfs_de_la_suite, OnlyItsDatabasesAndTheirJournalsAreTouched) {
  Carpeta_de_prueba carpeta;
  const QString victima = Escribe_archivo(carpeta.Ruta("cliente.qf"), "estudio");
  Escribe_archivo(carpeta.Ruta("base.sqlite"), {});
  Velsqlite abierta(Nombre(carpeta.Ruta("base.sqlite")));
  const std::string base = sqlite3_db_filename(abierta.Conexion, "main");
  // A write-ahead log that is no regular file: reading it would hang.
  ASSERT_EQ(::mkfifo((base + "-wal").c_str(), 0600), 0);
  sqlite3_vfs* capa = sqlite3_vfs_find(Vfs_de_la_suite());
  ASSERT_NE(capa, nullptr);
  EXPECT_NE(capa, sqlite3_vfs_find(nullptr)) << "the layer is not the default";

  const struct {
    const char* caso;
    std::optional<std::string> nombre;
    int banderas;
    int resultado;
  } aperturas[] = {
      {"a super-journal", Nombre(victima), SQLITE_OPEN_READONLY | SQLITE_OPEN_SUPER_JOURNAL, SQLITE_CANTOPEN},
      {"another file as a journal", Nombre(victima), SQLITE_OPEN_READWRITE | SQLITE_OPEN_MAIN_JOURNAL,
       SQLITE_CANTOPEN},
      {"the journal of a database not opened", Nombre(victima) + "-journal",
       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_MAIN_JOURNAL, SQLITE_CANTOPEN},
      {"a log that is a FIFO", base + "-wal", SQLITE_OPEN_READWRITE | SQLITE_OPEN_WAL, SQLITE_CANTOPEN},
      {"the database's journal", base + "-journal",
       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_MAIN_JOURNAL, SQLITE_OK},
      {"a temporary file", std::nullopt,
       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_DELETEONCLOSE | SQLITE_OPEN_TEMP_JOURNAL, SQLITE_OK},
  };
  std::vector<char> memoria(capa->szOsFile);
  auto* archivo = reinterpret_cast<sqlite3_file*>(memoria.data());
  for (const auto& apertura : aperturas) {
    SCOPED_TRACE(apertura.caso);
    archivo->pMethods = reinterpret_cast<const sqlite3_io_methods*>(&memoria);
    EXPECT_EQ(capa->xOpen(capa, apertura.nombre ? apertura.nombre->c_str() : nullptr, archivo, apertura.banderas,
                          nullptr),
              apertura.resultado);
    if (apertura.resultado == SQLITE_OK)
      archivo->pMethods->xClose(archivo);
    else
      EXPECT_EQ(archivo->pMethods, nullptr) << "SQLite would close what was never opened";
  }

  int existe = -1;
  EXPECT_EQ(capa->xAccess(capa, Nombre(victima).c_str(), SQLITE_ACCESS_EXISTS, &existe), SQLITE_IOERR_ACCESS);
  EXPECT_EQ(capa->xDelete(capa, Nombre(victima).c_str(), 0), SQLITE_IOERR_DELETE);
  EXPECT_EQ(Lee(victima), "estudio");
  EXPECT_EQ(capa->xAccess(capa, (base + "-journal").c_str(), SQLITE_ACCESS_READWRITE, &existe), SQLITE_OK);
  EXPECT_EQ(existe, 1);
  EXPECT_EQ(capa->xDelete(capa, (base + "-journal").c_str(), 0), SQLITE_OK);
  EXPECT_FALSE(QFile::exists(QString::fromStdString(base + "-journal")));
}

// A database opened through a descriptor of its folder keeps that folder,
// also when someone puts another folder at its path meanwhile: its journal
// is the one beside it, and the other folder's is left alone.
TEST(Vfs_de_la_suite, ADatabaseReachedThroughItsFoldersDescriptorStaysInThatFolder) {
  Carpeta_de_prueba carpeta;
  const QString propia = carpeta.Ruta("propia/");
  Base_a_medias(propia);
  const int descriptor = ::open(QFile::encodeName(propia).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(descriptor, 0);
  const std::string por_descriptor = "/proc/self/fd/" + std::to_string(descriptor) + "/base.sqlite";
  {
    Velsqlite abierta(por_descriptor);
    EXPECT_EQ(std::string(sqlite3_db_filename(abierta.Conexion, "main")), por_descriptor);

    ASSERT_TRUE(QDir().rename(propia, carpeta.Ruta("apartada/")));
    const QString ajena = Base_a_medias(propia, "ajena");
    const QByteArray base_ajena = Lee(ajena), diario_ajeno = Lee(ajena + "-journal");

    abierta.Ejecuta("SELECT count(*), min(a) FROM t;");
    EXPECT_EQ(abierta.Filas, (Filas{{"200", "fila 1"}}));
    EXPECT_FALSE(QFile::exists(carpeta.Ruta("apartada/base.sqlite-journal")));
    EXPECT_EQ(Lee(ajena), base_ajena);
    EXPECT_EQ(Lee(ajena + "-journal"), diario_ajeno);
  }
  ::close(descriptor);
}

}  // namespace
