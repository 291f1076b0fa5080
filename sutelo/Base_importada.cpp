#include "Base_importada.h"

#include <sqlite3.h>

#include <QFile>
#include <QFileInfo>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "Objetos_del_esquema.h"
#include "Prueba_del_directorio.h"
#include "base/Codificacion.h"
#include "datos/Conexion_protegida.h"
#include "datos/Errores_de_sqlite.h"
#include "datos/Plantilla.h"
#include "datos/Superdiario.h"
#include "datos/Velsqlite.h"
#include "textos/Textos.h"

namespace {

using Filas = std::vector<std::vector<std::string>>;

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

// A reason as the refusal quotes it, inside its sentence; a word in
// capitals, as SQLite's "CHECK", stays so.
QString En_la_frase(const QString& motivo) {
  if (motivo.size() < 2 || !motivo[1].isLower()) return motivo;
  return motivo.left(1).toLower() + motivo.mid(1);
}

QString Texto(const std::string& texto) { return QString::fromStdString(texto); }

// Every value's bytes, none cut at a NUL.
Filas Filas_de(Velsqlite& base, const std::string& sql) {
  base.Ejecuta(sql, {});
  return std::move(base.Filas);
}

std::vector<std::string> Primeras(const Filas& filas) {
  std::vector<std::string> columna;
  for (const auto& fila : filas) columna.push_back(fila[0]);
  return columna;
}

// The template, opened in memory as the programs write it.
void Abre_plantilla(Velsqlite& plantilla) {
  plantilla.Abre(":memory:");
  auto* bytes = static_cast<unsigned char*>(sqlite3_malloc64(Plantilla_orvanta_tamano));
  if (!bytes) throw std::bad_alloc();
  std::copy(Plantilla_orvanta, Plantilla_orvanta + Plantilla_orvanta_tamano, bytes);
  if (const int leida = sqlite3_deserialize(plantilla.Conexion, "main", bytes, Plantilla_orvanta_tamano,
                                            Plantilla_orvanta_tamano,
                                            SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_READONLY);
      leida != SQLITE_OK)
    throw std::runtime_error(Convierte_a_string(Motivo_de_sqlite(plantilla.Conexion, leida)));
}

QString Defecto_de_las_tablas(Velsqlite& importada) {
  for (const char* tabla : tablas_del_directorio) {
    const std::vector<std::string> tipos = Primeras(Filas_de(
        importada,
        std::string("SELECT type FROM sqlite_schema WHERE type <> 'trigger' AND name = '") + tabla +
            "' COLLATE NOCASE;"));
    if (tipos.empty()) return QString::fromUtf8("falta la tabla %1").arg(tabla);
    if (tipos != std::vector<std::string>{"table"}) return QString::fromUtf8("%1 no es una tabla").arg(tabla);
  }
  return {};
}

// What is wrong with an object of the schema that is neither a table nor
// an index.
QString Motivo_del_objeto(Objeto_del_esquema objeto, const std::string& nombre) {
  switch (objeto) {
    case Objeto_del_esquema::vista:
      return QString::fromUtf8("tiene la vista %1").arg(Texto(nombre));
    case Objeto_del_esquema::disparador:
      return QString::fromUtf8("tiene el disparador %1").arg(Texto(nombre));
    case Objeto_del_esquema::tabla_virtual:
      return QString::fromUtf8("tiene la tabla virtual %1").arg(Texto(nombre));
    default:
      return QString::fromUtf8("su esquema tiene \"%1\", que no es una tabla ni un índice").arg(Texto(nombre));
  }
}

// Every row of the schema is a table or an index, as its type says and as
// SQLite, which reads only its SQL, will create it: a view, a trigger or a
// virtual table would change what the programs read or write, whatever its
// row's type; the directory has none. SQLite's own indexes for a table's
// UNIQUE columns have no SQL.
QString Defecto_de_las_filas(Velsqlite& importada) {
  for (const auto& fila :
       Filas_de(importada,
                "SELECT name, CASE WHEN type = 'table' THEN 't' WHEN type = 'index' THEN 'i' END, sql IS NULL, sql"
                " FROM sqlite_schema ORDER BY rowid;")) {
    const std::string& nombre = fila[0];
    const std::string& tipo = fila[1];
    const bool sin_sql = fila[2] == "1";
    const Objeto_del_esquema objeto = sin_sql ? Objeto_del_esquema::otro : Objeto_creado_por(fila[3]);
    if (tipo == "t" ? objeto == Objeto_del_esquema::tabla
                    : tipo == "i" && (objeto == Objeto_del_esquema::indice ||
                                      (sin_sql && nombre.starts_with("sqlite_autoindex_"))))
      continue;
    return Motivo_del_objeto(objeto, nombre);
  }
  return {};
}

// SQLite's own account of every table it loaded: a virtual table's module,
// and the tables it keeps for it, run code of their own on every read and
// write.
QString Defecto_de_la_lista(Velsqlite& importada) {
  for (const auto& fila : Filas_de(importada, "PRAGMA main.table_list;")) {
    const std::string& tipo = fila[2];
    if (tipo != "table")
      return Motivo_del_objeto(tipo == "view"      ? Objeto_del_esquema::vista
                               : tipo == "virtual" ? Objeto_del_esquema::tabla_virtual
                                                   : Objeto_del_esquema::otro,
                               fila[1]);
  }
  return {};
}

std::vector<std::string> Columnas(Velsqlite& base, const std::string& tabla) {
  return Primeras(Filas_de(base, "SELECT name FROM pragma_table_info('" + tabla + "');"));
}

QString Defecto_de_las_columnas(Velsqlite& importada, bool anterior) {
  Velsqlite plantilla;
  Abre_plantilla(plantilla);
  for (const char* tabla : tablas_del_directorio) {
    std::set<std::string> columnas;
    for (const std::string& columna : Columnas(importada, tabla)) columnas.insert(Minusculas(columna));
    for (const std::string& columna : Columnas(plantilla, tabla)) {
      const std::string nombre = std::string(tabla) + "." + columna;
      if (!columnas.count(Minusculas(columna)) && !(anterior && agregadas_por_la_actualizacion.count(Minusculas(nombre))))
        return QString::fromUtf8("falta la columna %1").arg(Texto(nombre));
    }
  }
  return {};
}

QString Motivo_de(const std::exception& fallo) { return En_la_frase(Desde_1252(fallo.what())); }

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
  Velsqlite importada;
  try {
    // Opened as the programs open it, read-write and never created: a hot
    // journal that came with it is rolled back here, in the staging folder,
    // as SQLite would at the first open in the data folder.
    importada.Abre(QFile::encodeName(ruta).toStdString());
    const std::vector<std::string> comprobacion = Primeras(Filas_de(importada, "PRAGMA quick_check;"));
    const std::vector<std::string> version = Primeras(Filas_de(importada, "PRAGMA user_version;"));
    if (comprobacion != std::vector<std::string>{"ok"})
      return En_la_frase(
          Motivo_de_sqlite(SQLITE_CORRUPT, comprobacion.empty() ? QString() : Texto(comprobacion.front())));
    for (const auto defecto : {Defecto_de_las_tablas, Defecto_de_las_filas, Defecto_de_la_lista})
      if (const QString motivo = defecto(importada); !motivo.isEmpty()) return motivo;
    const bool anterior = version == std::vector<std::string>{"0"} || version == std::vector<std::string>{"1"};
    if (const QString motivo = Defecto_de_las_columnas(importada, anterior); !motivo.isEmpty()) return motivo;
  } catch (const std::exception& fallo) {
    return Motivo_de(fallo);
  }
  try {
    Prueba_el_directorio(importada);
  } catch (const std::exception& fallo) {
    return QString::fromUtf8("los programas no podrían usarlo: %1").arg(Motivo_de(fallo));
  }
  return {};
}

QString Rechazo_por_superdiario(const QString& ruta) {
  const QString motivo = Superdiario_de_la_importada(ruta);
  if (motivo.isEmpty()) return {};
  return QString::fromUtf8("El archivo elegido no se puede importar: %1.\nLos datos no se han modificado.").arg(motivo);
}
