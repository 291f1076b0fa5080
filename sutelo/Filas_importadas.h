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

struct sqlite3_value;

// The highest id, or counter, a row may have: exact in any program that
// reads numbers as doubles, and so far below SQLite's top (2^63 - 1) that
// no office's saves could ever use up the room above it.
inline constexpr std::int64_t id_maximo = (std::int64_t(1) << 53) - 1;

// How the programs write a column.
enum class Clase_de_columna {
  libre,              // of another program's table: carried as it comes
  id,                 // an integer from 1 to id_maximo
  texto,              // a text (Windows-1252 bytes), or none
  texto_obligatorio,  // a text
  rol,                // 0 (none), 1, 2 or 3
  empresa,            // a company's id: an integer, never one not given yet
};
Clase_de_columna Clase_de(const std::string& tabla, const std::string& columna);

// What is wrong with the value of the column, as a clause that names the
// column ("la columna Notas tiene un texto con un carácter nulo..."); empty
// when the programs can have written it. `tope_de_empresas` is the highest
// company id given so far, by the rows or by the counter.
QString Defecto_del_valor(sqlite3_value* valor, Clase_de_columna clase, const std::string& columna,
                          std::int64_t tope_de_empresas);

// A value (a row's id, a counter) as the user reads it in a refusal.
QString Valor_a_la_vista(sqlite3_value* valor);

// A number as the boxes write it, in groups of three: 1.000.000.
QString Numero_a_la_vista(std::int64_t numero);
