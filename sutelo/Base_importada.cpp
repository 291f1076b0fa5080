#include "Base_importada.h"

#include <sqlite3.h>

#include <QFile>
#include <QFileInfo>
#include <set>
#include <string>
#include <vector>

#include "datos/Conexion_protegida.h"
#include "datos/Errores_de_sqlite.h"
#include "datos/Plantilla.h"
#include "datos/Superdiario.h"

namespace {

const char* const tablas_del_directorio[] = {"Entidades", "Personas", "Domicilios"};

// The columns the upgrade to version 2 adds: a database of version 0 or 1
// may lack them.
const std::set<std::string> agregadas_por_la_actualizacion = {"entidades.cuit", "personas.notas"};

// SQLite's names ignore ASCII case.
std::string Minusculas(std::string texto) {
  for (char& caracter : texto)
    if (caracter >= 'A' && caracter <= 'Z') caracter = char(caracter - 'A' + 'a');
  return texto;
}

// SQLite's reason as the refusal quotes it, inside its sentence.
QString En_la_frase(const QString& motivo) { return motivo.left(1).toLower() + motivo.mid(1); }
QString Motivo(sqlite3* base, int resultado) { return En_la_frase(Motivo_de_sqlite(base, resultado)); }

class Conexion {
public:
  ~Conexion() { sqlite3_close(base); }
  // The first column of every row; false with the reason in `error`.
  bool Consulta(const std::string& sql, std::vector<std::string>& filas) {
    sqlite3_stmt* sentencia = nullptr;
    if (const int preparada = sqlite3_prepare_v2(base, sql.c_str(), -1, &sentencia, nullptr);
        preparada != SQLITE_OK) {
      error = Motivo(base, preparada);
      return false;
    }
    int paso;
    while ((paso = sqlite3_step(sentencia)) == SQLITE_ROW) {
      const unsigned char* texto = sqlite3_column_text(sentencia, 0);
      filas.emplace_back(texto ? reinterpret_cast<const char*>(texto) : "");
    }
    if (paso != SQLITE_DONE) error = Motivo(base, paso);
    sqlite3_finalize(sentencia);
    return paso == SQLITE_DONE;
  }
  std::vector<std::string> Columnas(const std::string& tabla) {
    std::vector<std::string> nombres;
    Consulta("SELECT name FROM pragma_table_info('" + tabla + "');", nombres);
    return nombres;
  }

  sqlite3* base = nullptr;
  QString error;
};

// The template, opened in memory as the programs write it. Empty, or the
// reason it could not be.
QString Abre_plantilla(Conexion& plantilla) {
  if (const QString error = Abre_conexion_protegida(":memory:", SQLITE_OPEN_READWRITE, &plantilla.base);
      !error.isEmpty())
    return En_la_frase(error);
  auto* bytes = static_cast<unsigned char*>(sqlite3_malloc64(Plantilla_orvanta_tamano));
  if (!bytes) return Motivo(nullptr, SQLITE_NOMEM);
  std::copy(Plantilla_orvanta, Plantilla_orvanta + Plantilla_orvanta_tamano, bytes);
  if (const int leida = sqlite3_deserialize(plantilla.base, "main", bytes, Plantilla_orvanta_tamano,
                                            Plantilla_orvanta_tamano,
                                            SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_READONLY);
      leida != SQLITE_OK)
    return Motivo(plantilla.base, leida);
  return {};
}

QString Texto(const std::string& texto) { return QString::fromStdString(texto); }

// The directory's tables are tables, and nothing in the database runs by
// itself when Firmario writes them: a view, a trigger or a virtual table
// would change what the programs read or write. Empty, or what is wrong.
QString Defecto_del_esquema(Conexion& importada) {
  for (const char* tabla : tablas_del_directorio) {
    std::vector<std::string> tipos;
    if (!importada.Consulta(std::string("SELECT type FROM sqlite_master WHERE type <> 'trigger' AND name = '") + tabla +
                                "' COLLATE NOCASE;",
                            tipos))
      return importada.error;
    if (tipos.empty()) return QString::fromUtf8("falta la tabla %1").arg(tabla);
    if (tipos != std::vector<std::string>{"table"}) return QString::fromUtf8("%1 no es una tabla").arg(tabla);
  }
  // A virtual table's module runs code of its own on every read and write.
  const struct {
    const char* condicion;
    const char* texto;
  } ajenos[] = {{"type = 'view'", "tiene la vista %1"},
                {"type = 'trigger'", "tiene el disparador %1"},
                {"type = 'table' AND sql LIKE 'CREATE VIRTUAL TABLE%'", "tiene la tabla virtual %1"}};
  for (const auto& ajeno : ajenos) {
    std::vector<std::string> nombres;
    if (!importada.Consulta(std::string("SELECT name FROM sqlite_master WHERE ") + ajeno.condicion + " ORDER BY name;",
                            nombres))
      return importada.error;
    if (!nombres.empty()) return QString::fromUtf8(ajeno.texto).arg(Texto(nombres.front()));
  }
  return {};
}

// The journal as the import names it: by the database's file name, since
// the staging folder is the import's own.
QString Superdiario_de_la_importada(const QString& ruta) {
  const auto superdiario = Superdiario_nombrado(QFile::encodeName(ruta).toStdString());
  if (!superdiario) return {};
  return Motivo_del_superdiario(QFileInfo(ruta).fileName() + "-journal", QFile::decodeName(superdiario->c_str()));
}

}  // namespace

QString Defecto_de_la_base(const QString& ruta) {
  // Before SQLite reads the journal, which it would roll back here.
  if (const QString motivo = Superdiario_de_la_importada(ruta); !motivo.isEmpty()) return motivo;
  Conexion importada;
  // Opened as the programs open it, read-write and never created: a hot
  // journal that came with it is rolled back here, in the staging folder,
  // as SQLite would at the first open in the data folder.
  if (const QString error =
          Abre_conexion_protegida(QFile::encodeName(ruta).toStdString(), SQLITE_OPEN_READWRITE, &importada.base);
      !error.isEmpty())
    return En_la_frase(error);
  std::vector<std::string> comprobacion, version;
  if (!importada.Consulta("PRAGMA quick_check;", comprobacion) || !importada.Consulta("PRAGMA user_version;", version))
    return importada.error;
  if (comprobacion != std::vector<std::string>{"ok"})
    return En_la_frase(
        Motivo_de_sqlite(SQLITE_CORRUPT, comprobacion.empty() ? QString() : Texto(comprobacion.front())));
  if (const QString defecto = Defecto_del_esquema(importada); !defecto.isEmpty()) return defecto;
  const bool anterior = version == std::vector<std::string>{"0"} || version == std::vector<std::string>{"1"};

  Conexion plantilla;
  if (const QString error = Abre_plantilla(plantilla); !error.isEmpty()) return error;
  for (const char* tabla : tablas_del_directorio) {
    std::set<std::string> columnas;
    for (const std::string& columna : importada.Columnas(tabla)) columnas.insert(Minusculas(columna));
    for (const std::string& columna : plantilla.Columnas(tabla)) {
      const std::string nombre = std::string(tabla) + "." + columna;
      if (!columnas.count(Minusculas(columna)) && !(anterior && agregadas_por_la_actualizacion.count(Minusculas(nombre))))
        return QString::fromUtf8("falta la columna %1").arg(Texto(nombre));
    }
  }
  return {};
}

QString Rechazo_por_superdiario(const QString& ruta) {
  const QString motivo = Superdiario_de_la_importada(ruta);
  if (motivo.isEmpty()) return {};
  return QString::fromUtf8("El archivo elegido no se puede importar: %1.\nLos datos no se han modificado.").arg(motivo);
}
