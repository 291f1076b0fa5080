#pragma once
// The tables of the database template, as the programs' set-up writes them,
// read from the embedded template itself: the one account of what a
// directory holds, so that the import takes exactly those tables and
// columns, and no list of them is kept apart to drift from it.
#include <string>
#include <vector>

struct sqlite3;

struct Tabla_de_la_plantilla {
  std::string Nombre;
  // In the order the template declares them.
  std::vector<std::string> Columnas;
  // AUTOINCREMENT: SQLite keeps its counter in sqlite_sequence.
  bool Con_contador = false;
};

// Every table of the template but SQLite's own, in the order the template
// made them.
const std::vector<Tabla_de_la_plantilla>& Tablas_de_la_plantilla();
// The same, the directory's first: the companies, their contacts and their
// addresses, then the other programs' tables.
std::vector<const Tabla_de_la_plantilla*> Tablas_del_directorio_primero();

// Puts the template's bytes, as the set-up writes them, in the place of
// the connection's main database, in memory; `banderas` are
// sqlite3_deserialize's. Throws Fallo_de_sqlite.
void Carga_la_plantilla(sqlite3* conexion, unsigned banderas);

// A name of the template's (a table's, a column's) as SQL quotes it: the
// template's names are its own words, with no quote in them.
std::string Identificador_sql(const std::string& nombre);

// SQLite's names compare alike whatever the case of their ASCII letters.
bool Mismo_nombre(const std::string& uno, const std::string& otro);
