#include "Copia_de_filas.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <optional>

#include "Filas_importadas.h"
#include "Plantilla_del_directorio.h"
#include "datos/Sentencias.h"
#include "datos/Velsqlite.h"

namespace {

// The template's names are its own words, with no quote in them.
std::string Entre_comillas(const std::string& nombre) { return "\"" + nombre + "\""; }

QString Texto(const char* texto) { return QString::fromUtf8(texto); }

QString Defecto_del_contador(const std::string& tabla, const QString& defecto) {
  return Texto("en la tabla sqlite_sequence, el contador de %1 %2").arg(QString::fromStdString(tabla), defecto);
}

// The counters of the archive for the template's tables that have one,
// by the template's name; a counter of a table the template does not count
// says nothing of the rows, and stays behind.
class Contadores {
public:
  // The reason one is refused; empty when none.
  QString Lee(sqlite3* importada) {
    const Sentencia hay = Prepara(importada, "SELECT 1 FROM main.sqlite_schema WHERE type = 'table' AND"
                                             " name = 'sqlite_sequence';");
    if (!Avanza(importada, hay.get())) return {};
    const Sentencia lectura = Prepara(importada, "SELECT name, seq FROM main.sqlite_sequence;");
    while (Avanza(importada, lectura.get())) {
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

// A table's rows, one by one: refused at the first the programs could not
// have written. The reason, empty when all came; `id_mas_alto` is the
// highest integer id among them (0 when none).
QString Copia_la_tabla(sqlite3* importada, sqlite3* nueva, const std::string& tabla,
                       const std::vector<std::string>& columnas, std::int64_t tope_de_empresas,
                       std::int64_t& id_mas_alto) {
  std::string lista, marcas;
  std::vector<Clase_de_columna> clases;
  int columna_del_id = 0;
  for (std::size_t i = 0; i < columnas.size(); ++i) {
    lista += (i ? ", " : "") + Entre_comillas(columnas[i]);
    marcas += i ? ", ?" : "?";
    clases.push_back(Clase_de(tabla, columnas[i]));
    if (Mismo_nombre(columnas[i], "id")) columna_del_id = int(i);
  }
  // Never through an index of the archive's: one that does not agree with
  // its table would hide rows, or show rows that are not there.
  const Sentencia lectura =
      Prepara(importada, "SELECT " + lista + " FROM main." + Entre_comillas(tabla) + " NOT INDEXED;");
  const Sentencia escritura =
      Prepara(nueva, "INSERT INTO main." + Entre_comillas(tabla) + " (" + lista + ") VALUES (" + marcas + ");");
  id_mas_alto = 0;
  while (Avanza(importada, lectura.get())) {
    sqlite3_value* id = sqlite3_column_value(lectura.get(), columna_del_id);
    for (std::size_t i = 0; i < columnas.size(); ++i) {
      sqlite3_value* valor = sqlite3_column_value(lectura.get(), int(i));
      if (const QString defecto = Defecto_del_valor(valor, clases[i], columnas[i], tope_de_empresas);
          !defecto.isEmpty())
        return Defecto_de_la_fila(tabla, id, defecto);
      sqlite3_bind_value(escritura.get(), int(i) + 1, valor);
    }
    const int paso = sqlite3_step(escritura.get());
    const int primario = paso & 0xff;
    if (primario == SQLITE_CONSTRAINT || primario == SQLITE_MISMATCH)
      return Defecto_de_la_fila(tabla, id, Texto("los programas no podrían guardarla (%1)")
                                               .arg(QString::fromUtf8(sqlite3_errmsg(nueva))));
    if (paso != SQLITE_DONE) throw Fallo_de_la_conexion(nueva, paso);
    sqlite3_reset(escritura.get());
    if (sqlite3_value_type(id) == SQLITE_INTEGER) id_mas_alto = std::max<std::int64_t>(id_mas_alto, sqlite3_value_int64(id));
  }
  return {};
}

}  // namespace

QString Copia_las_filas(sqlite3* importada, const Columnas_importadas& columnas, sqlite3* nueva) {
  Contadores contadores;
  if (const QString defecto = contadores.Lee(importada); !defecto.isEmpty()) return defecto;
  std::int64_t tope_de_empresas = 0;
  // The companies first: a contact's or an address's company is judged by
  // the ids they have given.
  for (const Tabla_de_la_plantilla* tabla : Tablas_del_directorio_primero()) {
    std::int64_t id_mas_alto = 0;
    if (const QString defecto = Copia_la_tabla(importada, nueva, tabla->Nombre, columnas.at(tabla->Nombre),
                                               tope_de_empresas, id_mas_alto);
        !defecto.isEmpty())
      return defecto;
    if (const QString defecto = contadores.Defecto(tabla->Nombre, id_mas_alto); !defecto.isEmpty()) return defecto;
    if (Mismo_nombre(tabla->Nombre, "Entidades")) tope_de_empresas = contadores.Tope(tabla->Nombre, id_mas_alto);
  }
  contadores.Escribe(nueva);
  return {};
}
