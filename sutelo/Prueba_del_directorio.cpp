#include "Prueba_del_directorio.h"

#include <sqlite3.h>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "directorio/Directorio.h"
#include "datos/Basededatos.h"
#include "directorio/Consultas_del_selector.h"
#include "datos/Transaccion.h"
#include "datos/Velsqlite.h"
#include "textos/Textos.h"

namespace {

// Entidades, Personas and Domicilios: the tables the programs write, each
// with AUTOINCREMENT.
constexpr std::int64_t tablas_con_autoincremento = 3;

Empresa_a_guardar Empresa_nueva() {
  Empresa_a_guardar empresa;
  empresa.nombre = QString::fromUtf8("Prueba de importación");
  empresa.CUIT = "20-12345678-9";
  empresa.rol = 1;
  empresa.contactos =
      std::vector<DatosContacto>{{"Ana", QString::fromUtf8("Pérez"), QString::fromUtf8("Línea 1\r\nLínea 2")}};
  empresa.domicilios = std::vector<DatosDomicilio>{
      {"Av. Siempreviva 742", QString::fromUtf8("Córdoba"), "5000", QString::fromUtf8("Córdoba"), "Argentina"}};
  return empresa;
}

Empresa_a_guardar Empresa_cambiada(const QString& id) {
  Empresa_a_guardar empresa;
  empresa.id = id;
  empresa.datos_cambiados = true;
  empresa.nombre = QString::fromUtf8("Prueba de importación cambiada");
  empresa.CUIT = "30-87654321-0";
  empresa.rol = 3;
  empresa.contactos = std::vector<DatosContacto>{{"Bruno", QString::fromUtf8("Núñez"), {}}, {{}, {}, "Solo notas"}};
  empresa.domicilios = std::vector<DatosDomicilio>{{"Calle 2", "Salta", {}, {}, {}}};
  return empresa;
}

// Compiled, not run: SQLite finds what it could refuse about the schema
// (a collation, a function) as it compiles, and reading the whole directory
// would take time in proportion to it, seconds for a large one.
void Compila(Velsqlite& base, const std::string& sql) { base.Ejecuta("EXPLAIN " + sql); }

// By the table's name.
using Filas_por_tabla = std::map<std::string, std::int64_t>;

// Every table SQLite loaded, its own ones too.
Filas_por_tabla Filas_de_cada_tabla(Velsqlite& base) {
  base.Ejecuta("SELECT name FROM pragma_table_list WHERE schema = 'main' AND type = 'table';", {});
  const std::vector<std::vector<std::string>> tablas = std::move(base.Filas);
  Filas_por_tabla filas;
  for (const auto& tabla : tablas) {
    std::string entre_comillas = "\"";
    for (const char caracter : tabla[0]) entre_comillas += caracter == '"' ? "\"\"" : std::string(1, caracter);
    base.Ejecuta("SELECT count(*) FROM main." + entre_comillas + "\";", {});
    filas[tabla[0]] = std::stoll(base.Filas.at(0).at(0));
  }
  return filas;
}

// SQLite's names ignore ASCII case.
bool Es_la_tabla(const std::string& nombre, const char* tabla) { return sqlite3_stricmp(nombre.c_str(), tabla) == 0; }

// What a step of the trial must change since a count: the rows of its
// company, by table; every other table keeps its rows but sqlite_sequence,
// which gains one for a table with AUTOINCREMENT that it has no row for
// when a row is inserted into it.
struct Cambio_esperado {
  const char* paso;
  std::map<std::string, std::int64_t> filas;

  bool Admite(const std::string& tabla, std::int64_t diferencia) const {
    if (Es_la_tabla(tabla, "sqlite_sequence")) return diferencia >= 0 && diferencia <= tablas_con_autoincremento;
    for (const auto& [suya, esperada] : filas)
      if (Es_la_tabla(tabla, suya.c_str())) return diferencia == esperada;
    return diferencia == 0;
  }
};

void Comprueba_el_cambio(const Filas_por_tabla& antes, const Filas_por_tabla& despues, const Cambio_esperado& cambio) {
  Filas_por_tabla todas = antes;
  todas.insert(despues.begin(), despues.end());
  for (const auto& [tabla, filas] : todas) {
    const auto antes_de_la_tabla = antes.find(tabla);
    const auto despues_de_la_tabla = despues.find(tabla);
    if (antes_de_la_tabla == antes.end() || despues_de_la_tabla == despues.end() ||
        !cambio.Admite(tabla, despues_de_la_tabla->second - antes_de_la_tabla->second))
      throw std::runtime_error(
          Convierte_a_string(QString::fromUtf8("%1 en él no cambia en la tabla %2 solo las filas de esa empresa")
                                 .arg(QString::fromUtf8(cambio.paso), QString::fromStdString(tabla))));
  }
}

// Runs the step and checks what it changed since the count `desde`; the
// rows after it.
Filas_por_tabla Paso(Velsqlite& base, const Filas_por_tabla& desde, const Cambio_esperado& cambio,
                     const std::function<void()>& paso) {
  paso();
  Filas_por_tabla despues = Filas_de_cada_tabla(base);
  Comprueba_el_cambio(desde, despues, cambio);
  return despues;
}

template <typename Fila>
std::int64_t Cuantas(const std::optional<std::vector<Fila>>& filas) {
  return std::int64_t(filas->size());
}

void Prueba_en_la_transaccion(Velsqlite& base) {
  Actualiza_base_de_datos(base);
  const Filas_por_tabla al_empezar = Filas_de_cada_tabla(base);
  const Empresa_a_guardar nueva = Empresa_nueva();
  QString id;
  const Filas_por_tabla guardada = Paso(
      base, al_empezar,
      {"guardar una empresa nueva",
       {{"Entidades", 1}, {"Personas", Cuantas(nueva.contactos)}, {"Domicilios", Cuantas(nueva.domicilios)}}},
      [&] { id = Escribe_empresa(base, nueva); });
  const Empresa_a_guardar cambiada = Empresa_cambiada(id);
  // Its contacts and addresses replaced.
  Paso(base, guardada,
       {"cambiar una empresa guardada",
        {{"Personas", Cuantas(cambiada.contactos) - Cuantas(nueva.contactos)},
         {"Domicilios", Cuantas(cambiada.domicilios) - Cuantas(nueva.domicilios)}}},
       [&] { Escribe_empresa(base, cambiada); });
  if (Contactos_de(base, id) != *cambiada.contactos || Domicilios_de(base, id) != *cambiada.domicilios)
    throw std::runtime_error(
        Convierte_a_string(QString::fromUtf8("una empresa guardada en él no se lee tal como se guardó")));
  for (const std::string& lectura : Lecturas_del_directorio_entero()) Compila(base, lectura);
  for (const char* lectura : {consulta_de_empresas, busqueda_de_empresas, consulta_de_domicilios, consulta_de_personas})
    Compila(base, lectura);
  // Back to the rows it began with.
  Paso(base, al_empezar, {"borrar una empresa guardada", {}}, [&] { Elimina_empresa(base, id); });
}

}  // namespace

void Prueba_el_directorio(Velsqlite& base) {
  base.Ejecuta("BEGIN;");
  try {
    Prueba_en_la_transaccion(base);
  } catch (...) {
    Deshaz_tras_un_fallo(base, "ROLLBACK;");
    throw;
  }
  base.Ejecuta("ROLLBACK;");
}
