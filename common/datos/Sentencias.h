#pragma once
// SQLite's statements and connections held by their owners, for code that
// steps statements of its own (row by row, values of any type) instead of
// taking whole results as texts through Velsqlite. Every failure is thrown
// as the wrapper throws it (Fallo_de_la_conexion).
#include <sqlite3.h>

#include <memory>
#include <string>

struct Finaliza_sentencia {
  void operator()(sqlite3_stmt* sentencia) const { sqlite3_finalize(sentencia); }
};
using Sentencia = std::unique_ptr<sqlite3_stmt, Finaliza_sentencia>;

struct Cierra_conexion {
  void operator()(sqlite3* conexion) const { sqlite3_close(conexion); }
};
using Conexion = std::unique_ptr<sqlite3, Cierra_conexion>;

Sentencia Prepara(sqlite3* conexion, const std::string& sql);
// One more row of the statement: false at its end.
bool Avanza(sqlite3* conexion, sqlite3_stmt* sentencia);
// Every statement of the text, their rows unread.
void Ejecuta_en(sqlite3* conexion, const std::string& sql);
