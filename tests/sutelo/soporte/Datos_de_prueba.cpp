/*
 * Builds, reads and compares the data folders, company directories and archives that the export
 * and import tests work on. File names go through Bytes_del_nombre and Nombre_desde_bytes with
 * POSIX calls, so a name that is not UTF-8 reaches the disk as its own bytes. Databases are made
 * from the embedded template with the SQLite C API and read back through Primera_columna, opened
 * read-only. Archives are listed, unpacked and packed by Ejecuta_archivador. Folder paths given to
 * these helpers are joined to names directly, so they must end in "/".
 */
#include "Datos_de_prueba.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <optional>

#include "apoyo/Diario_a_medias.h"
#include "base/Carpetas.h"
#include "base/Codificacion.h"
#include "base/Nombres_de_archivo.h"
#include "datos/Archivador.h"
#include "datos/Plantilla.h"

namespace {

// The whole file, by the bytes of its path; none when it cannot be read.
std::optional<QByteArray> Bytes_de(const QString& ruta) {
  // The path's bytes are opened directly, so a name that is not UTF-8 reaches the right file.
  // O_CLOEXEC keeps the descriptor out of any process started meanwhile, such as the archiver.
  const int archivo = ::open(Bytes_del_nombre(ruta).constData(), O_RDONLY | O_CLOEXEC);
  if (archivo < 0) return std::nullopt;
  QFile lectura;
  // With AutoCloseHandle the QFile owns the descriptor and closes it when it goes, on both return
  // paths below.
  lectura.open(archivo, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
  const QByteArray bytes = lectura.readAll();
  // A read error gives none rather than the bytes read so far, so Contenido_de marks the file
  // "(ilegible)" instead of showing half of it.
  if (lectura.error() != QFileDevice::NoError) return std::nullopt;
  return bytes;
}

}  // namespace

// Names read as their bytes: QDir and QFile would take a name that is not
// UTF-8 for another.
Contenido Contenido_de(const QString& carpeta) {
  Contenido contenido;
  DIR* lista = ::opendir(Bytes_del_nombre(carpeta).constData());
  // A folder that cannot be opened gives an empty map, the same as an empty folder.
  if (!lista) return contenido;
  while (const dirent* entrada = ::readdir(lista)) {
    const QString nombre = Nombre_desde_bytes(entrada->d_name);
    // stat follows links, so a link to a plain file is listed with its target's bytes. Folders
    // fail S_ISREG and are skipped, which is why sub-folders are not entered.
    struct stat datos {};
    if (nombre == "." || nombre == ".." || ::stat(Bytes_del_nombre(carpeta + nombre).constData(), &datos) != 0 ||
        !S_ISREG(datos.st_mode))
      continue;
    contenido[nombre] = Bytes_de(carpeta + nombre).value_or("(ilegible)");
  }
  ::closedir(lista);
  return contenido;
}

void Escribe(const QString& ruta, const QByteArray& bytes) {
  const QByteArray destino = Bytes_del_nombre(ruta);
  // Makes every folder on the way, one prefix per slash, starting past index 0 so the root is not
  // tried. For "/t/a/b.txt" it makes "/t" and then "/t/a". A folder that already exists only makes
  // mkdir fail, which is ignored.
  for (qsizetype barra = destino.indexOf('/', 1); barra > 0; barra = destino.indexOf('/', barra + 1))
    ::mkdir(destino.left(barra).constData(), 0777);
  const int archivo = ::open(destino.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  // A fatal assertion returns only from Escribe. The calling test goes on, marked failed.
  ASSERT_GE(archivo, 0) << destino.toStdString();
  QFile escritura;
  escritura.open(archivo, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle);
  ASSERT_EQ(escritura.write(bytes), bytes.size()) << destino.toStdString();
}

// Paths changed or gone are listed first, in key order, then paths only in despues. Example: antes
// {a:1, b:2} and despues {b:3, c:4} give [a, b, c].
QStringList Cambios(const std::map<QString, QByteArray>& antes, const std::map<QString, QByteArray>& despues) {
  QStringList cambios;
  for (const auto& [ruta, contenido] : antes)
    if (!despues.count(ruta) || despues.at(ruta) != contenido) cambios << ruta;
  for (const auto& [ruta, contenido] : despues)
    if (!antes.count(ruta)) cambios << ruta;
  return cambios;
}

// An unreadable file and an empty one both come back empty.
QByteArray Lee(const QString& ruta) { return Bytes_de(ruta).value_or(QByteArray()); }

void Escribe_plantilla(const QString& ruta) {
  Escribe(ruta, QByteArray(reinterpret_cast<const char*>(Plantilla_orvanta), Plantilla_orvanta_tamano));
}

// Writes the template, then inserts every company in one transaction. Names run "Empresa <marca>
// 0" up to empresas-1, all with rol 1.
void Crea_base(const QString& ruta, const QByteArray& marca, int empresas) {
  Escribe_plantilla(ruta);
  sqlite3* base = nullptr;
  ASSERT_EQ(sqlite3_open(QFile::encodeName(ruta).constData(), &base), SQLITE_OK);
  std::string sql = "BEGIN;";
  for (int i = 0; i < empresas; ++i)
    sql += "INSERT INTO Entidades (nombre, rol) VALUES ('Empresa " + marca.toStdString() + " " + std::to_string(i) +
           "', 1);";
  sql += "COMMIT;";
  EXPECT_EQ(sqlite3_exec(base, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(base);
  sqlite3_close(base);
}

void Base_hecha_con(const QString& carpeta, const std::string& sql) {
  // The three companies "Empresa importada 0" to "2" are inserted first. The SQL then runs on a
  // new connection.
  Crea_base(carpeta + "orvanta.sqlite", "importada", 3);
  sqlite3* base = nullptr;
  ASSERT_EQ(sqlite3_open(QFile::encodeName(carpeta + "orvanta.sqlite").constData(), &base), SQLITE_OK);
  // A lambda without captures converts to the plain function pointer SQLite expects. mifuncion
  // answers 1 for any argument, and miorden calls every pair equal, so the SQL can define objects
  // that use them.
  const auto una = [](sqlite3_context* contexto, int, sqlite3_value**) { sqlite3_result_int(contexto, 1); };
  sqlite3_create_function(base, "mifuncion", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, una, nullptr, nullptr);
  sqlite3_create_collation(base, "miorden", SQLITE_UTF8, nullptr,
                           [](void*, int, const void*, int, const void*) { return 0; });
  EXPECT_EQ(sqlite3_exec(base, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(base);
  sqlite3_close(base);
}

std::string Tabla_cambiada(const std::string& tabla, const std::string& de, const std::string& a) {
  const std::map<std::string, std::string> de_la_plantilla = {
      {"Entidades",
       "CREATE TABLE Entidades (id INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL UNIQUE DEFAULT 1, nombre VARCHAR(128) "
       "NOT NULL, rol INT NOT NULL, CUIT VARCHAR DEFAULT(''))"},
      {"Personas",
       "CREATE TABLE Personas (id INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL UNIQUE DEFAULT 1, entidad INT DEFAULT "
       "(0), apellido VARCHAR(100) DEFAULT (''), nombre VARCHAR(100) DEFAULT (''), Notas VARCHAR DEFAULT(''))"},
      {"Domicilios",
       "CREATE TABLE Domicilios (id INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL UNIQUE DEFAULT 1, pais VARCHAR(60) "
       "DEFAULT (null), provincia VARCHAR(60) DEFAULT (null), codigopostal VARCHAR(16) DEFAULT (''), calle "
       "VARCHAR(80) DEFAULT (null), entidad INT, ciudad VARCHAR(60))"},
  };
  // at throws std::out_of_range for any table other than these three.
  std::string crea = de_la_plantilla.at(tabla);
  const std::size_t donde = crea.find(de);
  // Text that is missing fails the test and yields empty SQL, so the case goes on with nothing
  // changed.
  if (donde == std::string::npos) {
    ADD_FAILURE() << "\"" << de << "\" is not in " << tabla;
    return {};
  }
  crea.replace(donde, de.size(), a);
  // Only the first occurrence is replaced. For "Domicilios" the result begins "ALTER TABLE
  // Domicilios RENAME TO Anterior_Domicilios; CREATE TABLE Domicilios (".
  return "ALTER TABLE " + tabla + " RENAME TO Anterior_" + tabla + "; " + crea + ";";
}

void Comprueba_bases(const QString& carpeta, const std::vector<Base_de_prueba>& casos,
                     const std::function<QString(const QString& ruta)>& juicio) {
  int vuelta = 0;
  for (const Base_de_prueba& caso : casos) {
    SCOPED_TRACE(caso.caso);
    // The cases get folders 1, 2, 3 and so on.
    const QString datos = carpeta + "/" + QString::number(++vuelta) + "/";
    Base_hecha_con(datos, caso.sql);
    // The snapshot is taken after the database is built. Map equality then catches any file that
    // juicio writes, changes or leaves behind, such as a journal.
    const Contenido antes = Contenido_de(datos);

    EXPECT_EQ(juicio(datos + "orvanta.sqlite"), caso.motivo);
    EXPECT_EQ(Contenido_de(datos), antes);
  }
}

namespace {

// The first column of the rows of the statement on the database, opened
// read-only, each value's bytes read by `lee`; none when it cannot be read.
QStringList Primera_columna(const QString& ruta, const char* sql, QString (*lee)(QByteArrayView bytes)) {
  QStringList filas;
  sqlite3* base = nullptr;
  sqlite3_stmt* consulta = nullptr;
  // If open or prepare fails, no rows come back. An error partway through stepping keeps the rows
  // read so far. finalize and close accept the null handles left by a failed call.
  if (sqlite3_open_v2(QFile::encodeName(ruta).constData(), &base, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
      sqlite3_prepare_v2(base, sql, -1, &consulta, nullptr) == SQLITE_OK)
    while (sqlite3_step(consulta) == SQLITE_ROW)
      filas << lee(QByteArrayView(reinterpret_cast<const char*>(sqlite3_column_text(consulta, 0)),
                                  sqlite3_column_bytes(consulta, 0)));
  sqlite3_finalize(consulta);
  sqlite3_close(base);
  return filas;
}

}  // namespace

QStringList Consulta_en(const QString& ruta, const char* sql) {
  return Primera_columna(ruta, sql, [](QByteArrayView bytes) { return QString::fromUtf8(bytes); });
}

QStringList Empresas_en(const QString& ruta) { return Consulta_en(ruta, "SELECT nombre FROM Entidades ORDER BY id;"); }

std::map<QString, QStringList> Filas_del_directorio(const QString& ruta) {
  QTemporaryDir carpeta;
  const QString plantilla = carpeta.path() + "/plantilla.sqlite";
  // The template's tables and column order drive the comparison. The QTemporaryDir and its copy go
  // when this returns.
  Escribe_plantilla(plantilla);
  const auto consulta = [](const QString& base, const QString& sql) {
    return Consulta_en(base, sql.toUtf8().constData());
  };
  std::map<QString, QStringList> filas;
  for (const QString& tabla : consulta(plantilla, "SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT "
                                                  "LIKE 'sqlite%' ORDER BY name;")) {
    // Column names are compared in lower case, so a column spelled with other capitals still
    // counts as present.
    const QStringList suyas = consulta(ruta, "SELECT lower(name) FROM pragma_table_info('" + tabla + "');");
    QStringList valores;
    for (const QString& columna :
         consulta(plantilla, "SELECT name FROM pragma_table_info('" + tabla + "') ORDER BY cid;"))
      valores << (suyas.contains(columna.toLower()) ? "quote(\"" + columna + "\")" : "''''''");
    // Byte for byte: the programs' texts are Windows-1252, which read as
    // UTF-8 would turn most letters with accents into one same character.
    filas[tabla] = Primera_columna(
        ruta,
        ("SELECT " + valores.join(" || '|' || ") + " FROM \"" + tabla + "\" ORDER BY rowid;").toUtf8().constData(),
        Desde_1252);
  }
  // The counters are keyed by lower-cased name, matching the lower-case comparison of columns.
  filas["sqlite_sequence"] =
      consulta(ruta, "SELECT lower(name) || '|' || quote(seq) FROM sqlite_sequence ORDER BY lower(name);");
  return filas;
}

QStringList Esquema_de(const QString& ruta) {
  // ifnull is needed because automatic indexes have no SQL, and concatenating NULL would turn the
  // whole row into NULL.
  return Consulta_en(ruta, "SELECT type || ' ' || name || ': ' || ifnull(sql, '') FROM sqlite_schema ORDER BY name;");
}

void Deja_transaccion_a_medias(const QString& carpeta, const QByteArray& marca) {
  QTemporaryDir origen;
  const QString ruta = origen.path() + "/orvanta.sqlite";
  // 200 companies (the default count), built in a temporary folder that goes when this returns.
  Crea_base(ruta, marca);
  std::string sql = "DELETE FROM Entidades;";
  for (int i = 0; i < 2000; ++i)
    sql += "INSERT INTO Entidades (nombre, rol) VALUES ('Sin confirmar " + std::to_string(i) + "', 1);";
  // The target folder may not exist yet.
  QDir().mkpath(carpeta);
  Copia_a_medio_escribir(ruta, carpeta + "orvanta.sqlite", sql);
}

Contenido Sin_base(Contenido contenido) {
  contenido.erase("orvanta.sqlite");
  return contenido;
}

Contenido Llena_datos(const QString& carpeta, const QByteArray& marca) {
  Crea_base(carpeta + "orvanta.sqlite", marca);
  Escribe(carpeta + "Membrete", "membrete " + marca);
  Escribe(carpeta + ".preferencias", "oculto " + marca);
  Escribe(carpeta + "notas ñ.txt", "notas " + marca + "\r\n");
  // Escribe creates "logos". Contenido_de skips sub-folders, so this file is not in the returned
  // map.
  Escribe(carpeta + "logos/logo.png", "no es un archivo de datos");
  return Contenido_de(carpeta);
}

std::map<QString, QByteArray> Todo_bajo(const QString& raiz) {
  std::map<QString, QByteArray> todo;
  QDirIterator recorrido(raiz, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
  while (recorrido.hasNext()) {
    const QString ruta = recorrido.next();
    struct stat datos {};
    ::lstat(QFile::encodeName(ruta).constData(), &datos);
    if (S_ISREG(datos.st_mode))
      todo[ruta] = Lee(ruta);
    else if (S_ISLNK(datos.st_mode))
      todo[ruta] = "enlace a " + QFile::encodeName(QFileInfo(ruta).symLinkTarget());
    else
      todo[ruta] = S_ISDIR(datos.st_mode) ? "carpeta" : "especial";
  }
  return todo;
}

// Empty when no 7za is on PATH.
QString Archivador_real() { return QStandardPaths::findExecutable("7za"); }

QStringList Nombres_en(const QString& archivo) {
  const Resultado_del_archivador listado = Ejecuta_archivador({"l", "-slt", archivo});
  EXPECT_TRUE(listado.Exito()) << listado.Descripcion().toStdString();
  QStringList nombres;
  for (const auto& [nombre, tamanio] : Archivos_listados(listado.Salida)) nombres << nombre;
  return nombres;
}

Contenido Contenido_del_comprimido(const QString& archivo, const QString& aparte) {
  // Emptying the folder first keeps files from an earlier unpack out of the result.
  QDir(aparte).removeRecursively();
  const Resultado_del_archivador desempaque = Ejecuta_archivador({"x", archivo, "-o" + aparte});
  EXPECT_TRUE(desempaque.Exito()) << desempaque.Descripcion().toStdString();
  return Contenido_de(aparte);
}

void Empaqueta(const QString& archivo, const QString& carpeta, const QStringList& extra) {
  const Resultado_del_archivador empaque =
      Ejecuta_archivador(QStringList{"a", "-t7z"} + extra + QStringList{archivo, carpeta + "*"});
  ASSERT_TRUE(empaque.Exito()) << empaque.Descripcion().toStdString();
}

QStringList Carpetas_de_trabajo_restantes() {
  // Any entry whose name starts with the prefix counts, hidden ones too.
  return QDir(Carpeta_temporal()).entryList({"Daduvorez_u_Zezorer*"}, QDir::AllEntries | QDir::Hidden);
}

std::vector<Caja_de_error> Cajas_de(const std::function<void()>& accion) {
  // Only Fallo_de_sincronizacion is caught; other exceptions reach the test. An action that throws
  // nothing gives the same empty list as a failure with no boxes.
  try {
    accion();
  } catch (const Fallo_de_sincronizacion& fallo) {
    return fallo.Cajas;
  }
  return {};
}
