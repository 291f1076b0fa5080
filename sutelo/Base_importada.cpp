#include "Base_importada.h"

#include <sqlite3.h>

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "Objetos_del_esquema.h"
#include "Prueba_del_directorio.h"
#include "base/Codificacion.h"
#include "datos/Basededatos.h"
#include "datos/Conexion_protegida.h"
#include "datos/Errores_de_sqlite.h"
#include "datos/Plantilla.h"
#include "datos/Superdiario.h"
#include "datos/Velsqlite.h"
#include "textos/Textos.h"

namespace {

using Filas = std::vector<std::vector<std::string>>;

const char* const tablas_del_directorio[] = {"Entidades", "Personas", "Domicilios"};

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

// A copy of the template, opened in memory as the programs write it.
void Abre_plantilla(Velsqlite& plantilla) {
  plantilla.Abre(":memory:");
  auto* bytes = static_cast<unsigned char*>(sqlite3_malloc64(Plantilla_orvanta_tamano));
  if (!bytes) throw std::bad_alloc();
  std::copy(Plantilla_orvanta, Plantilla_orvanta + Plantilla_orvanta_tamano, bytes);
  if (const int leida = sqlite3_deserialize(plantilla.Conexion, "main", bytes, Plantilla_orvanta_tamano,
                                            Plantilla_orvanta_tamano,
                                            SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_RESIZEABLE);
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

using Forma = std::vector<Pieza_de_sql>;

Forma Forma_de(Velsqlite& base, const char* tabla) {
  return Piezas_de(Primeras(Filas_de(base, std::string("SELECT sql FROM sqlite_schema WHERE type = 'table' AND name = '") +
                                               tabla + "' COLLATE NOCASE;"))
                       .at(0));
}

// The shapes in which the set-up leaves one of the directory's tables.
struct Formas_de_la_tabla {
  // The template's, and the earlier version's brought up by the upgrade,
  // whose ALTER TABLE makes SQLite write the new column's definition before
  // the closing parenthesis.
  std::vector<Forma> Actuales;
  // The earlier version's: the template's without the columns the upgrade
  // adds.
  Forma Anterior;
};

// Made as the set-up makes them, from the template and with the upgrade
// itself.
std::map<std::string, Formas_de_la_tabla> Formas_del_directorio() {
  Velsqlite plantilla;
  Abre_plantilla(plantilla);
  std::map<std::string, Formas_de_la_tabla> formas;
  for (const char* tabla : tablas_del_directorio) formas[tabla].Actuales.push_back(Forma_de(plantilla, tabla));
  plantilla.Ejecuta(
      "ALTER TABLE Entidades DROP COLUMN CUIT; ALTER TABLE Personas DROP COLUMN Notas; PRAGMA user_version = 1;");
  for (const char* tabla : tablas_del_directorio) formas[tabla].Anterior = Forma_de(plantilla, tabla);
  Actualiza_base_de_datos(plantilla);
  for (const char* tabla : tablas_del_directorio) formas[tabla].Actuales.push_back(Forma_de(plantilla, tabla));
  return formas;
}

// A database of version 0 or 1 may hold a table in either shape: earlier
// set-ups added the columns before they wrote the version.
QString Defecto_de_la_forma(Velsqlite& importada, bool anterior) {
  const std::map<std::string, Formas_de_la_tabla> formas = Formas_del_directorio();
  for (const char* tabla : tablas_del_directorio) {
    const Forma forma = Forma_de(importada, tabla);
    const Formas_de_la_tabla& aceptadas = formas.at(tabla);
    if (std::find(aceptadas.Actuales.begin(), aceptadas.Actuales.end(), forma) == aceptadas.Actuales.end() &&
        !(anterior && forma == aceptadas.Anterior))
      return QString::fromUtf8("la tabla %1 no es como la crean los programas").arg(tabla);
  }
  return {};
}

// The indexes SQLite makes for the UNIQUE columns come with the table's
// shape; any other that keeps a value from repeating makes the programs'
// saves fail.
QString Defecto_de_los_indices(Velsqlite& importada) {
  for (const char* tabla : tablas_del_directorio)
    for (const std::string& indice :
         Primeras(Filas_de(importada, std::string("SELECT name FROM pragma_index_list('") + tabla +
                                          "') WHERE \"unique\" AND origin = 'c';")))
      return QString::fromUtf8("la tabla %1 tiene el índice único %2, que los programas no crean")
          .arg(tabla, Texto(indice));
  return {};
}

// What the quick check found first, without the line by which SQLite heads
// the findings with the database's name.
QString Primer_hallazgo(const std::vector<std::string>& comprobacion) {
  if (comprobacion.empty()) return {};
  const std::string& hallazgo = comprobacion.front();
  const std::size_t fin_de_linea = hallazgo.find('\n');
  return Texto(hallazgo.starts_with("*** in database ") && fin_de_linea != std::string::npos
                   ? hallazgo.substr(fin_de_linea + 1)
                   : hallazgo);
}

// A disk that fills says nothing of the database: that is thrown on.
QString Motivo_de(const std::exception& fallo) {
  if (const auto* de_sqlite = dynamic_cast<const Fallo_de_sqlite*>(&fallo); de_sqlite && de_sqlite->Disco_lleno())
    throw Disco_lleno_al_comprobar();
  return En_la_frase(Desde_1252(fallo.what()));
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
  Velsqlite importada;
  try {
    // Opened as the programs open it, read-write and never created: a hot
    // journal that came with it is rolled back here, in the staging folder,
    // as SQLite would at the first open in the data folder.
    importada.Abre(QFile::encodeName(ruta).toStdString());
    const std::vector<std::string> comprobacion = Primeras(Filas_de(importada, "PRAGMA quick_check;"));
    const std::vector<std::string> version = Primeras(Filas_de(importada, "PRAGMA user_version;"));
    if (comprobacion != std::vector<std::string>{"ok"})
      return En_la_frase(Motivo_de_sqlite(SQLITE_CORRUPT, Primer_hallazgo(comprobacion)));
    for (const auto defecto : {Defecto_de_las_tablas, Defecto_de_las_filas, Defecto_de_la_lista, Defecto_de_los_indices})
      if (const QString motivo = defecto(importada); !motivo.isEmpty()) return motivo;
    const bool anterior = version == std::vector<std::string>{"0"} || version == std::vector<std::string>{"1"};
    if (const QString motivo = Defecto_de_la_forma(importada, anterior); !motivo.isEmpty()) return motivo;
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

const char* Disco_lleno_al_comprobar::what() const noexcept {
  return "El disco se llenó mientras se comprobaba la base de datos.";
}

QString Rechazo_por_superdiario(const QString& ruta) {
  const QString motivo = Superdiario_de_la_importada(ruta);
  if (motivo.isEmpty()) return {};
  return QString::fromUtf8("El archivo elegido no se puede importar: %1.\nLos datos no se han modificado.").arg(motivo);
}
