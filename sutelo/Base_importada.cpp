#include "Base_importada.h"

#include <sqlite3.h>

#include <QFile>
#include <set>
#include <string>
#include <vector>

#include "datos/Plantilla.h"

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

class Conexion {
public:
  ~Conexion() { sqlite3_close(base); }
  // The first column of every row; false with the message in `error`.
  bool Consulta(const std::string& sql, std::vector<std::string>& filas) {
    sqlite3_stmt* sentencia = nullptr;
    if (sqlite3_prepare_v2(base, sql.c_str(), -1, &sentencia, nullptr) != SQLITE_OK) {
      error = sqlite3_errmsg(base);
      return false;
    }
    int paso;
    while ((paso = sqlite3_step(sentencia)) == SQLITE_ROW) {
      const unsigned char* texto = sqlite3_column_text(sentencia, 0);
      filas.emplace_back(texto ? reinterpret_cast<const char*>(texto) : "");
    }
    if (paso != SQLITE_DONE) error = sqlite3_errmsg(base);
    sqlite3_finalize(sentencia);
    return paso == SQLITE_DONE;
  }
  std::vector<std::string> Columnas(const std::string& tabla) {
    std::vector<std::string> nombres;
    Consulta("SELECT name FROM pragma_table_info('" + tabla + "');", nombres);
    return nombres;
  }

  sqlite3* base = nullptr;
  std::string error;
};

// The template, opened in memory as the programs write it.
bool Abre_plantilla(Conexion& plantilla) {
  if (sqlite3_open_v2(":memory:", &plantilla.base, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) return false;
  auto* bytes = static_cast<unsigned char*>(sqlite3_malloc64(Plantilla_orvanta_tamano));
  if (!bytes) return false;
  std::copy(Plantilla_orvanta, Plantilla_orvanta + Plantilla_orvanta_tamano, bytes);
  return sqlite3_deserialize(plantilla.base, "main", bytes, Plantilla_orvanta_tamano, Plantilla_orvanta_tamano,
                             SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_READONLY) == SQLITE_OK;
}

QString Texto(const std::string& texto) { return QString::fromStdString(texto); }

}  // namespace

QString Defecto_de_la_base(const QString& ruta) {
  Conexion importada;
  std::vector<std::string> comprobacion, version;
  if (sqlite3_open_v2(QFile::encodeName(ruta).constData(), &importada.base, SQLITE_OPEN_READONLY, nullptr) !=
          SQLITE_OK ||
      !importada.Consulta("PRAGMA quick_check;", comprobacion) ||
      !importada.Consulta("PRAGMA user_version;", version))
    return Texto(importada.base ? sqlite3_errmsg(importada.base) : "out of memory");
  if (comprobacion != std::vector<std::string>{"ok"}) return Texto(comprobacion.empty() ? "" : comprobacion.front());
  const bool anterior = version == std::vector<std::string>{"0"} || version == std::vector<std::string>{"1"};

  Conexion plantilla;
  if (!Abre_plantilla(plantilla)) return Texto(plantilla.base ? sqlite3_errmsg(plantilla.base) : "out of memory");
  for (const char* tabla : tablas_del_directorio) {
    std::set<std::string> columnas;
    for (const std::string& columna : importada.Columnas(tabla)) columnas.insert(Minusculas(columna));
    if (columnas.empty()) return QString::fromUtf8("falta la tabla %1").arg(tabla);
    for (const std::string& columna : plantilla.Columnas(tabla)) {
      const std::string nombre = std::string(tabla) + "." + columna;
      if (!columnas.count(Minusculas(columna)) && !(anterior && agregadas_por_la_actualizacion.count(Minusculas(nombre))))
        return QString::fromUtf8("falta la columna %1").arg(Texto(nombre));
    }
  }
  return {};
}
