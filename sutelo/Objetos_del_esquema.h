#pragma once
// What a row of a database's schema makes SQLite create. SQLite's loader
// does not read the row's type: it runs the row's SQL, when the text
// begins with "cr" in any case, as a statement that creates whatever it
// says; a row of type "TRIGGER", or of type "table" with a trigger's SQL,
// loads as a trigger. So a row is judged by its SQL, read as SQLite reads
// it.
#include <string_view>

enum class Objeto_del_esquema { tabla, indice, vista, disparador, tabla_virtual, otro };

// What the SQL text creates, by its first words as SQLite's tokenizer reads
// them: blanks (a blank, tab, line feed, form feed or carriage return, then
// vertical tabs too), comments ("--" to the end of the line, "/*" to "*/"
// or to the end) and letter case do not count. CREATE TABLE is a table,
// CREATE INDEX and CREATE UNIQUE INDEX an index; CREATE TEMP anything, and
// a text SQLite would not run at all, is `otro`. The text ends at its first
// NUL, as SQLite reads it.
Objeto_del_esquema Objeto_creado_por(std::string_view sql);
