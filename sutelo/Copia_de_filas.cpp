#include "Copia_de_filas.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <optional>

#include "Filas_importadas.h"
#include "Pasos_de_sincronizacion.h"
#include "Plantilla_del_directorio.h"
#include "datos/Sentencias.h"
#include "datos/Velsqlite.h"

namespace {

// The template's names are its own words, with no quote in them.
std::string Entre_comillas(const std::string& nombre) { return "\"" + nombre + "\""; }

QString Defecto_del_contador(const std::string& tabla, const QString& defecto) {
  return Texto("en la tabla sqlite_sequence, el contador de %1 %2").arg(Texto(tabla), defecto);
}

// The counters of the archive for the template's tables that have one,
// by the template's name; a counter of a table the template does not count
// says nothing of the rows, and stays behind.
class Contadores {
public:
  // The reason one is refused; empty when none.
  QString Lee(sqlite3* nueva) {
    const Sentencia hay = Prepara(nueva, "SELECT 1 FROM archivo.sqlite_schema WHERE type = 'table' AND"
                                         " name = 'sqlite_sequence';");
    if (!Avanza(nueva, hay.get())) return {};
    const Sentencia lectura = Prepara(nueva, "SELECT name, seq FROM archivo.sqlite_sequence;");
    while (Avanza(nueva, lectura.get())) {
      if (sqlite3_column_type(lectura.get(), 0) != SQLITE_TEXT) continue;
      const std::string nombre = reinterpret_cast<const char*>(sqlite3_column_text(lectura.get(), 0));
      const auto tabla = std::find_if(Tablas_de_la_plantilla().begin(), Tablas_de_la_plantilla().end(),
                                      [&](const Tabla_de_la_plantilla& t) { return Mismo_nombre(t.Nombre, nombre); });
      if (tabla == Tablas_de_la_plantilla().end() || !tabla->Con_contador) continue;
      sqlite3_value* cuenta = sqlite3_column_value(lectura.get(), 1);
      if (contadores_.count(tabla->Nombre)) return Defecto_del_contador(tabla->Nombre, Texto("está dos veces"));
      if (sqlite3_value_type(cuenta) != SQLITE_INTEGER || sqlite3_value_int64(cuenta) < 0 ||
          sqlite3_value_int64(cuenta) > id_maximo)
        return Defecto_del_contador(tabla->Nombre, Texto("es %1, y los programas cuentan con números enteros del 0 "
                                                         "al %2")
                                                       .arg(Valor_a_la_vista(cuenta), Numero_a_la_vista(id_maximo)));
      contadores_[tabla->Nombre] = sqlite3_value_int64(cuenta);
    }
    return {};
  }

  // The counter of the table agrees with its highest id: no id of its rows
  // can be given again to a new one.
  QString Defecto(const std::string& tabla, std::int64_t id_mas_alto) const {
    const auto contador = contadores_.find(tabla);
    if (contador == contadores_.end() || contador->second >= id_mas_alto) return {};
    return Defecto_del_contador(tabla, Texto("es %1, menor que el id más alto de la tabla, %2")
                                           .arg(contador->second)
                                           .arg(id_mas_alto));
  }

  // The highest id given so far in the table: by its counter, or by its
  // rows when it has none.
  std::int64_t Tope(const std::string& tabla, std::int64_t id_mas_alto) const {
    const auto contador = contadores_.find(tabla);
    return contador == contadores_.end() ? id_mas_alto : std::max(contador->second, id_mas_alto);
  }

  void Escribe(sqlite3* nueva) const {
    Ejecuta_en(nueva, "DELETE FROM main.sqlite_sequence;");
    const Sentencia escritura = Prepara(nueva, "INSERT INTO main.sqlite_sequence (name, seq) VALUES (?, ?);");
    for (const Tabla_de_la_plantilla& tabla : Tablas_de_la_plantilla()) {
      const auto contador = contadores_.find(tabla.Nombre);
      if (contador == contadores_.end()) continue;
      sqlite3_bind_text(escritura.get(), 1, tabla.Nombre.c_str(), -1, SQLITE_STATIC);
      sqlite3_bind_int64(escritura.get(), 2, contador->second);
      Avanza(nueva, escritura.get());
      sqlite3_reset(escritura.get());
    }
  }

private:
  std::map<std::string, std::int64_t> contadores_;
};

// What the SQL function that sees every row of a table copied knows of it:
// the table's columns and how the programs write each, the highest company
// id given so far; and what it saw: the last row's id, the highest id, the
// first value refused.
struct Filas_vistas {
  std::string Tabla;
  std::vector<std::string> Columnas;
  std::vector<Clase_de_columna> Clases;
  int Columna_del_id = 0;
  std::int64_t Tope_de_empresas = 0;

  std::int64_t Id_mas_alto = 0;
  // The last row's id: as a number, or as the user reads one that is not.
  std::int64_t Ultimo_id = 0;
  std::optional<QString> Ultimo_id_no_entero;
  QString Defecto;
};

// fila(valores...): true for a row the programs can have written, an error
// that stops the copy for one they cannot. The row's values are its
// arguments in the order of Filas_vistas::Columnas.
void Mira_la_fila(sqlite3_context* contexto, int cuantos, sqlite3_value** valores) {
  auto& vistas = *static_cast<Filas_vistas*>(sqlite3_user_data(contexto));
  sqlite3_value* id = valores[vistas.Columna_del_id];
  if (sqlite3_value_type(id) == SQLITE_INTEGER) {
    vistas.Ultimo_id = sqlite3_value_int64(id);
    vistas.Ultimo_id_no_entero.reset();
    vistas.Id_mas_alto = std::max(vistas.Id_mas_alto, vistas.Ultimo_id);
  } else {
    vistas.Ultimo_id_no_entero = Valor_a_la_vista(id);
  }
  for (int i = 0; i < cuantos; ++i)
    if (const QString defecto =
            Defecto_del_valor(valores[i], vistas.Clases[i], vistas.Columnas[i], vistas.Tope_de_empresas);
        !defecto.isEmpty()) {
      vistas.Defecto = defecto;
      sqlite3_result_error(contexto, "fila rechazada", -1);
      return;
    }
  sqlite3_result_int(contexto, 1);
}

QString Defecto_de_la_fila(const Filas_vistas& vistas, const QString& defecto) {
  return Texto("en la tabla %1, la fila de id %2: %3")
      .arg(Texto(vistas.Tabla),
           vistas.Ultimo_id_no_entero.value_or(QString::number(vistas.Ultimo_id)), defecto);
}

// A table's rows, in one statement: SQLite reads and writes them at its own
// pace, and the function fila sees each on its way. The reason the first
// the programs could not have written is refused, empty when all came.
QString Copia_la_tabla(sqlite3* nueva, Filas_vistas& vistas) {
  std::string lista;
  for (std::size_t i = 0; i < vistas.Columnas.size(); ++i) {
    lista += (i ? ", " : "") + Entre_comillas(vistas.Columnas[i]);
    vistas.Clases.push_back(Clase_de(vistas.Tabla, vistas.Columnas[i]));
    if (Mismo_nombre(vistas.Columnas[i], "id")) vistas.Columna_del_id = int(i);
  }
  if (const int creada = sqlite3_create_function(nueva, "fila", int(vistas.Columnas.size()),
                                                 SQLITE_UTF8 | SQLITE_DIRECTONLY, &vistas, Mira_la_fila, nullptr,
                                                 nullptr);
      creada != SQLITE_OK)
    throw Fallo_de_la_conexion(nueva, creada);
  // Never through an index of the archive's: one that does not agree with
  // its table would hide rows, or show rows that are not there. OR ROLLBACK:
  // a refused row ends the whole copy, so no statement needs undoing alone.
  const Sentencia copia = Prepara(nueva, "INSERT OR ROLLBACK INTO main." + Entre_comillas(vistas.Tabla) + " (" +
                                             lista + ") SELECT " + lista + " FROM archivo." +
                                             Entre_comillas(vistas.Tabla) + " NOT INDEXED WHERE fila(" + lista + ");");
  const int paso = sqlite3_step(copia.get());
  if (paso == SQLITE_DONE) return {};
  if (!vistas.Defecto.isEmpty()) return Defecto_de_la_fila(vistas, vistas.Defecto);
  const int primario = paso & 0xff;
  if (primario == SQLITE_CONSTRAINT || primario == SQLITE_MISMATCH)
    return Defecto_de_la_fila(vistas, Texto("los programas no podrían guardarla (%1)")
                                          .arg(QString::fromUtf8(sqlite3_errmsg(nueva))));
  throw Fallo_de_la_conexion(nueva, paso);
}

}  // namespace

QString Copia_las_filas(sqlite3* nueva, const Columnas_importadas& columnas) {
  Contadores contadores;
  if (const QString defecto = contadores.Lee(nueva); !defecto.isEmpty()) return defecto;
  std::int64_t tope_de_empresas = 0;
  // The companies first: a contact's or an address's company is judged by
  // the ids they have given.
  for (const Tabla_de_la_plantilla* tabla : Tablas_del_directorio_primero()) {
    Filas_vistas vistas;
    vistas.Tabla = tabla->Nombre;
    vistas.Columnas = columnas.at(tabla->Nombre);
    vistas.Tope_de_empresas = tope_de_empresas;
    if (const QString defecto = Copia_la_tabla(nueva, vistas); !defecto.isEmpty()) return defecto;
    if (const QString defecto = contadores.Defecto(tabla->Nombre, vistas.Id_mas_alto); !defecto.isEmpty())
      return defecto;
    if (Mismo_nombre(tabla->Nombre, "Entidades")) tope_de_empresas = contadores.Tope(tabla->Nombre, vistas.Id_mas_alto);
  }
  contadores.Escribe(nueva);
  return {};
}
