#pragma once
// Which values of the directory's tables (Entidades, Personas, Domicilios)
// the programs can have written. The import takes an archive's row there
// only then: nothing they never write (an id with no room above it for new
// companies, a name as binary data, a text no window can lay out, a contact
// waiting for a company number not given yet) reaches the data folder. The
// other tables of the template belong to other programs and are carried as
// they come.
#include <QString>
#include <cstdint>
#include <string>

#include "base/Numeros_a_la_vista.h"

struct sqlite3_value;

// The highest id, or counter, a row may have: exact in any program that
// reads numbers as doubles, and so far below SQLite's top (2^63 - 1) that
// no office's saves could ever use up the room above it.
inline constexpr std::int64_t id_maximo = (std::int64_t(1) << 53) - 1;

// How the programs write a column.
enum class Clase_de_columna {
  id,                 // an integer from 1 to id_maximo
  texto,              // a text (Windows-1252 bytes), or none
  texto_obligatorio,  // a text
  rol,                // 0 (none), 1, 2 or 3
  empresa,            // a company's id: an integer, never one not given yet
};

// A column of the tables Firmario writes, and how a refusal speaks of it
// when it holds a text: bare, with its article and with its possessive
// ("nombre", "un nombre", "su nombre").
struct Columna_escrita {
  const char* Tabla;
  const char* Nombre;
  Clase_de_columna Clase;
  const char* Palabra = nullptr;
  const char* Con_articulo = nullptr;
  const char* Con_posesivo = nullptr;
};
// The column as Firmario writes it; null for a column of another program's
// table, which takes any value.
const Columna_escrita* Columna_escrita_de(const std::string& tabla, const std::string& columna);

// What is wrong with a value, in the user's words, as a clause whose
// subject is its row ("tiene como rol el número 7, que Firmario no
// guarda"); empty when the programs can have written it.
struct Defecto_de_valor {
  QString Clausula;
  // The user can mend it in Firmario's windows: a text or a role, not an
  // id or the company a row belongs to.
  bool Corregible = false;
};
// `tope_de_empresas` is the highest company id given so far, by the rows or
// by the counter.
Defecto_de_valor Defecto_del_valor(sqlite3_value* valor, const Columna_escrita& columna, std::int64_t tope_de_empresas);

// A value (a row's id, a counter) as the user reads it in a refusal.
QString Valor_a_la_vista(sqlite3_value* valor);
