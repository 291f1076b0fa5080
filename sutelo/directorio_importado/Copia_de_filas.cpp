#include "directorio_importado/Copia_de_filas.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdint>

#include "datos/Sentencias.h"
#include "datos/Velsqlite.h"
#include "directorio_importado/Fila_rechazada.h"
#include "directorio_importado/Filas_importadas.h"
#include "directorio_importado/Plantilla_del_directorio.h"
#include "pasos/Pasos_de_sincronizacion.h"

namespace {

// What the counter of the table numbers, in the user's words.
QString Lo_que_numera(const std::string& tabla) {
  if (Mismo_nombre(tabla, "Entidades")) return Texto("las empresas");
  if (Mismo_nombre(tabla, "Personas")) return Texto("los contactos");
  if (Mismo_nombre(tabla, "Domicilios")) return Texto("los domicilios");
  return Texto("las filas de la tabla %1").arg(Texto(tabla));
}

Rechazo_de_directorio Rechazo_del_contador(const std::string& tabla, const QString& defecto) {
  return {Texto("el contador con que los programas numeran %1 %2 (tabla sqlite_sequence, fila %3)")
              .arg(Lo_que_numera(tabla), defecto, Texto(tabla))};
}

// The counters of the archive for the template's tables that have one,
// by the template's name; a counter of a table the template does not count
// says nothing of the rows, and stays behind.
class Contadores {
public:
  // The refusal of one; empty when none.
  Rechazo_de_directorio Lee(sqlite3* nueva) {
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
      if (contadores_.count(tabla->Nombre)) return Rechazo_del_contador(tabla->Nombre, Texto("está dos veces"));
      if (sqlite3_value_type(cuenta) != SQLITE_INTEGER || sqlite3_value_int64(cuenta) < 0 ||
          sqlite3_value_int64(cuenta) > id_maximo)
        return Rechazo_del_contador(tabla->Nombre, Texto("está en %1, y los programas cuentan con números enteros "
                                                         "del 0 al %2")
                                                       .arg(Valor_a_la_vista(cuenta), Numero_a_la_vista(id_maximo)));
      contadores_[tabla->Nombre] = sqlite3_value_int64(cuenta);
    }
    return {};
  }

  // The counter of the table agrees with its highest id: no id of its rows
  // can be given again to a new one.
  Rechazo_de_directorio Defecto(const std::string& tabla, std::int64_t id_mas_alto) const {
    const auto contador = contadores_.find(tabla);
    if (contador == contadores_.end() || contador->second >= id_mas_alto) return {};
    return Rechazo_del_contador(tabla, Texto("está en %1, por debajo del id más alto de la tabla, %2, que volverían "
                                             "a dar")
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
// the table's columns and how Firmario writes each (none for another
// program's), the highest company id given so far; and what it saw: how
// many rows, and what is wrong with the last, in which column.
struct Filas_vistas {
  std::string Tabla;
  std::vector<std::string> Columnas;
  std::vector<const Columna_escrita*> Escritas;
  std::int64_t Tope_de_empresas = 0;

  std::int64_t Vistas = 0;
  Defecto_de_valor Defecto;
  std::string Columna_del_defecto;
};

// fila(valores...): true for a row the programs can have written, an error
// that stops the copy for one they cannot. The row's values are its
// arguments in the order of Filas_vistas::Columnas.
void Mira_la_fila(sqlite3_context* contexto, int cuantos, sqlite3_value** valores) {
  auto& vistas = *static_cast<Filas_vistas*>(sqlite3_user_data(contexto));
  ++vistas.Vistas;
  for (int i = 0; i < cuantos; ++i) {
    if (!vistas.Escritas[i]) continue;
    if (Defecto_de_valor defecto = Defecto_del_valor(valores[i], *vistas.Escritas[i], vistas.Tope_de_empresas);
        !defecto.Clausula.isEmpty()) {
      vistas.Defecto = std::move(defecto);
      vistas.Columna_del_defecto = vistas.Columnas[i];
      sqlite3_result_error(contexto, "fila rechazada", -1);
      return;
    }
  }
  sqlite3_result_int(contexto, 1);
}

// What kept SQLite from writing a row that every value of passed, in the
// user's words.
Defecto_de_valor Defecto_de_la_escritura(sqlite3* nueva, int paso) {
  const QString mensaje = QString::fromUtf8(sqlite3_errmsg(nueva));
  const QString sin_valor = QString::fromUtf8("NOT NULL constraint failed: ");
  switch (paso) {
    case SQLITE_CONSTRAINT_NOTNULL:
      if (mensaje.startsWith(sin_valor))
        return {Texto("no tiene valor en su columna %1, y los programas guardan uno").arg(mensaje.section('.', -1))};
      break;
    case SQLITE_CONSTRAINT_PRIMARYKEY:
    case SQLITE_CONSTRAINT_UNIQUE: return {Texto("tiene el mismo id que otra fila de la tabla")};
    case SQLITE_MISMATCH: return {Texto("tiene un id que no es un número entero")};
  }
  return {Texto("no se podría guardar (%1)").arg(mensaje)};
}

std::int64_t Id_mas_alto(sqlite3* nueva, const std::string& tabla) {
  const Sentencia maximo = Prepara(nueva, "SELECT max(id) FROM main." + Identificador_sql(tabla) + ";");
  Avanza(nueva, maximo.get());
  return sqlite3_column_int64(maximo.get(), 0);
}

// A table's rows, in one statement: SQLite reads and writes them at its own
// pace, and the function fila sees each on its way. The refusal of the
// first the programs could not have written; empty when all came.
Rechazo_de_directorio Copia_la_tabla(sqlite3* nueva, Filas_vistas& vistas) {
  std::string lista;
  for (std::size_t i = 0; i < vistas.Columnas.size(); ++i) {
    lista += (i ? ", " : "") + Identificador_sql(vistas.Columnas[i]);
    vistas.Escritas.push_back(Columna_escrita_de(vistas.Tabla, vistas.Columnas[i]));
  }
  if (const int creada =
          sqlite3_create_function(nueva, "fila", int(vistas.Columnas.size()), SQLITE_UTF8 | SQLITE_DIRECTONLY, &vistas,
                                  Mira_la_fila, nullptr, nullptr);
      creada != SQLITE_OK)
    throw Fallo_de_la_conexion(nueva, creada);
  // Never through an index of the archive's: one that does not agree with
  // its table would hide rows, or show rows that are not there. OR ROLLBACK:
  // a refused row ends the whole copy, so no statement needs undoing alone.
  const Sentencia copia = Prepara(
      nueva, "INSERT OR ROLLBACK INTO main." + Identificador_sql(vistas.Tabla) + " (" + lista + ") SELECT " + lista +
                 " FROM archivo." + Identificador_sql(vistas.Tabla) + " NOT INDEXED WHERE fila(" + lista + ");");
  const int paso = sqlite3_step(copia.get());
  if (paso == SQLITE_DONE) return {};
  const int primario = paso & 0xff;
  if (vistas.Defecto.Clausula.isEmpty() && primario != SQLITE_CONSTRAINT && primario != SQLITE_MISMATCH)
    throw Fallo_de_la_conexion(nueva, paso);
  const Defecto_de_valor defecto = vistas.Defecto.Clausula.isEmpty()
                                       ? Defecto_de_la_escritura(nueva, sqlite3_extended_errcode(nueva))
                                       : vistas.Defecto;
  return Rechazo_de_la_fila(nueva, vistas.Tabla, vistas.Vistas - 1, defecto, vistas.Columna_del_defecto,
                            vistas.Tope_de_empresas);
}

}  // namespace

Rechazo_de_directorio Copia_las_filas(sqlite3* nueva, const Columnas_importadas& columnas) {
  Contadores contadores;
  if (Rechazo_de_directorio rechazo = contadores.Lee(nueva); !rechazo.Motivo.isEmpty()) return rechazo;
  std::int64_t tope_de_empresas = 0;
  // The companies first: a contact's or an address's company is judged by
  // the ids they have given.
  for (const Tabla_de_la_plantilla* tabla : Tablas_del_directorio_primero()) {
    Filas_vistas vistas;
    vistas.Tabla = tabla->Nombre;
    vistas.Columnas = columnas.at(tabla->Nombre);
    vistas.Tope_de_empresas = tope_de_empresas;
    if (Rechazo_de_directorio rechazo = Copia_la_tabla(nueva, vistas); !rechazo.Motivo.isEmpty()) return rechazo;
    const std::int64_t id_mas_alto = Id_mas_alto(nueva, tabla->Nombre);
    if (Rechazo_de_directorio rechazo = contadores.Defecto(tabla->Nombre, id_mas_alto); !rechazo.Motivo.isEmpty())
      return rechazo;
    if (Mismo_nombre(tabla->Nombre, "Entidades")) tope_de_empresas = contadores.Tope(tabla->Nombre, id_mas_alto);
  }
  contadores.Escribe(nueva);
  return {};
}
