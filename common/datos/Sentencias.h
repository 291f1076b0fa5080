#pragma once
// SQLite's statements and connections held by their owners, for code that
// steps statements of its own (row by row, values of any type) instead of
// taking whole results as texts through Velsqlite. Every failure is thrown
// as the wrapper throws it (Fallo_de_la_conexion).
#include <sqlite3.h>

#include <memory>
#include <string>
#include <vector>

struct Finaliza_sentencia {
  void operator()(sqlite3_stmt* sentencia) const { sqlite3_finalize(sentencia); }
};
using Sentencia = std::unique_ptr<sqlite3_stmt, Finaliza_sentencia>;

struct Cierra_conexion {
  void operator()(sqlite3* conexion) const { sqlite3_close(conexion); }
};
using Conexion = std::unique_ptr<sqlite3, Cierra_conexion>;

Sentencia Prepara(sqlite3* conexion, const std::string& sql);
// Binds the values, as text, to the statement's placeholders in order.
void Liga_textos(sqlite3* conexion, sqlite3_stmt* sentencia, const std::vector<std::string>& valores);
// One more row of the statement: false at its end.
bool Avanza(sqlite3* conexion, sqlite3_stmt* sentencia);
// The bytes of a column of the current row as SQLite gives its text; NULL
// reads as "".
std::string Texto_de_columna(sqlite3_stmt* sentencia, int columna);
// Every statement of the text, their rows unread.
void Ejecuta_en(sqlite3* conexion, const std::string& sql);
