#include "datos/Sentencias.h"

#include "datos/Velsqlite.h"

Sentencia Prepara(sqlite3* conexion, const std::string& sql) {
  sqlite3_stmt* preparada = nullptr;
  const int resultado = sqlite3_prepare_v2(conexion, sql.c_str(), -1, &preparada, nullptr);
  Sentencia sentencia(preparada);
  if (resultado != SQLITE_OK) throw Fallo_de_la_conexion(conexion, resultado);
  return sentencia;
}

bool Avanza(sqlite3* conexion, sqlite3_stmt* sentencia) {
  const int paso = sqlite3_step(sentencia);
  if (paso == SQLITE_ROW) return true;
  if (paso == SQLITE_DONE) return false;
  throw Fallo_de_la_conexion(conexion, paso);
}

void Ejecuta_en(sqlite3* conexion, const std::string& sql) {
  if (const int resultado = sqlite3_exec(conexion, sql.c_str(), nullptr, nullptr, nullptr); resultado != SQLITE_OK)
    throw Fallo_de_la_conexion(conexion, resultado);
}
