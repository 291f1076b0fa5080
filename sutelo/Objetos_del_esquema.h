#pragma once
// SQL of a database's schema as SQLite reads it. SQLite's loader does not
// read a schema row's type: it runs the row's SQL, when the text begins
// with "cr" in any case, as a statement that creates whatever it says; a
// row of type "TRIGGER", or of type "table" with a trigger's SQL, loads as
// a trigger. So a row is judged by its SQL, cut as SQLite's tokenizer cuts
// it: blanks (a blank, tab, line feed, form feed or carriage return, then
// vertical tabs too) and comments ("--" to the end of the line, "/*" to
// "*/" or to the end) separate pieces and are not pieces; the text ends at
// its first NUL.
#include <string>
#include <string_view>
#include <vector>

// One piece of SQL, in a form that two texts SQLite reads alike share:
// keywords and names in small letters (SQLite ignores ASCII case in
// them), a name without the quotes around it ("x", [x] or `x`, which make
// a word a name and never a keyword), string and blob literals and numbers
// as written, quotes included.
struct Pieza_de_sql {
  enum class Clase { clave, nombre, literal, numero, signo, ilegible };
  Clase clase;
  std::string texto;
  bool operator==(const Pieza_de_sql&) const = default;
};

std::vector<Pieza_de_sql> Piezas_de(std::string_view sql);

enum class Objeto_del_esquema { tabla, indice, vista, disparador, tabla_virtual, otro };

// What the SQL text creates, by its first pieces: CREATE TABLE is a table,
// CREATE INDEX and CREATE UNIQUE INDEX an index; CREATE TEMP anything, and
// a text SQLite would not run at all, is `otro`.
Objeto_del_esquema Objeto_creado_por(std::string_view sql);
