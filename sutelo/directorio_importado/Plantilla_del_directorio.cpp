#include "directorio_importado/Plantilla_del_directorio.h"

#include <algorithm>
#include <new>

#include "datos/Plantilla.h"
#include "datos/Sentencias.h"
#include "datos/Velsqlite.h"

namespace {

// The template opened in memory, to be read only.
Conexion Abre_la_plantilla() {
  sqlite3* abierta = nullptr;
  const int resultado = sqlite3_open_v2(":memory:", &abierta, SQLITE_OPEN_READWRITE, nullptr);
  // Wrapped before the result is checked, so the Conexion already holds any handle sqlite3_open_v2
  // gives back, even on failure, when the throw below leaves.
  Conexion plantilla(abierta);
  if (resultado != SQLITE_OK) throw std::bad_alloc();
  Carga_la_plantilla(abierta, SQLITE_DESERIALIZE_READONLY);
  return plantilla;
}

std::vector<Tabla_de_la_plantilla> Lee_las_tablas() {
  const Conexion plantilla = Abre_la_plantilla();
  std::vector<Tabla_de_la_plantilla> tablas;
  const Sentencia lista =
      Prepara(plantilla.get(), "SELECT name, instr(upper(sql), 'AUTOINCREMENT') > 0 FROM sqlite_schema"
                               " WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY rowid;");
  const Sentencia columnas = Prepara(plantilla.get(), "SELECT name FROM pragma_table_info(?) ORDER BY cid;");
  while (Avanza(plantilla.get(), lista.get())) {
    Tabla_de_la_plantilla tabla{Texto_de_columna(lista.get(), 0), {}, sqlite3_column_int(lista.get(), 1) == 1};
    // SQLITE_TRANSIENT makes SQLite keep its own copy of the name, so moving tabla into the vector
    // below leaves the binding intact.
    sqlite3_bind_text(columnas.get(), 1, tabla.Nombre.c_str(), -1, SQLITE_TRANSIENT);
    while (Avanza(plantilla.get(), columnas.get())) tabla.Columnas.push_back(Texto_de_columna(columnas.get(), 0));
    // Reset so the same prepared statement can be bound again for the next table.
    sqlite3_reset(columnas.get());
    tablas.push_back(std::move(tabla));
  }
  return tablas;
}

}  // namespace

void Carga_la_plantilla(sqlite3* conexion, unsigned banderas) {
  // SQLite frees the copy with the connection: it reads the embedded bytes
  // as it reads the file the set-up writes, and may not change them.
  auto* bytes = static_cast<unsigned char*>(sqlite3_malloc64(Plantilla_orvanta_tamano));
  if (!bytes) throw std::bad_alloc();
  std::copy(Plantilla_orvanta, Plantilla_orvanta + Plantilla_orvanta_tamano, bytes);
  if (const int leida = sqlite3_deserialize(conexion, "main", bytes, Plantilla_orvanta_tamano, Plantilla_orvanta_tamano,
                                            SQLITE_DESERIALIZE_FREEONCLOSE | banderas);
      leida != SQLITE_OK)
    throw Fallo_de_la_conexion(conexion, leida);
}

const std::vector<Tabla_de_la_plantilla>& Tablas_de_la_plantilla() {
  // Built once, on first use. If Lee_las_tablas throws, the static stays uninitialized and the
  // next call tries again.
  static const std::vector<Tabla_de_la_plantilla> tablas = Lee_las_tablas();
  return tablas;
}

std::vector<const Tabla_de_la_plantilla*> Tablas_del_directorio_primero() {
  std::vector<const Tabla_de_la_plantilla*> orden;
  // Matched case-insensitively. A name the template lacks is simply absent from the result.
  for (const char* tabla : {"Entidades", "Personas", "Domicilios"})
    for (const Tabla_de_la_plantilla& suya : Tablas_de_la_plantilla())
      if (Mismo_nombre(suya.Nombre, tabla)) orden.push_back(&suya);
  // The rest follow in template order, skipping the ones already placed above.
  for (const Tabla_de_la_plantilla& tabla : Tablas_de_la_plantilla())
    if (std::find(orden.begin(), orden.end(), &tabla) == orden.end()) orden.push_back(&tabla);
  return orden;
}

std::string Identificador_sql(const std::string& nombre) { return "\"" + nombre + "\""; }

bool Mismo_nombre(const std::string& uno, const std::string& otro) {
  return sqlite3_stricmp(uno.c_str(), otro.c_str()) == 0;
}
