/*
 * Turns every SQLite result other than the expected one into a thrown Fallo_de_la_conexion, built
 * from the connection so that it carries SQLite's last message. A caller prepares with Prepara,
 * binds with Liga_textos, steps with Avanza and reads the current row with Texto_de_columna.
 */
#include "datos/Sentencias.h"

#include "datos/Velsqlite.h"

Sentencia Prepara(sqlite3* conexion, const std::string& sql) {
  sqlite3_stmt* preparada = nullptr;
  const int resultado = sqlite3_prepare_v2(conexion, sql.c_str(), -1, &preparada, nullptr);
  // Owned before the result is checked, so whatever SQLite returned is finalized when the throw
  // unwinds.
  Sentencia sentencia(preparada);
  if (resultado != SQLITE_OK) throw Fallo_de_la_conexion(conexion, resultado);
  return sentencia;
}

void Liga_textos(sqlite3* conexion, sqlite3_stmt* sentencia, const std::vector<std::string>& valores) {
  // Placeholders count from 1, so values[0] binds ?1; SQLITE_TRANSIENT makes SQLite copy each
  // text, and the explicit size keeps any NUL inside it.
  for (std::size_t i = 0; i < valores.size(); ++i)
    if (const int ligado = sqlite3_bind_text64(sentencia, int(i) + 1, valores[i].data(), valores[i].size(),
                                               SQLITE_TRANSIENT, SQLITE_UTF8);
        ligado != SQLITE_OK)
      throw Fallo_de_la_conexion(conexion, ligado);
}

bool Avanza(sqlite3* conexion, sqlite3_stmt* sentencia) {
  // Any other result, SQLITE_BUSY among them, is thrown.
  const int paso = sqlite3_step(sentencia);
  if (paso == SQLITE_ROW) return true;
  if (paso == SQLITE_DONE) return false;
  throw Fallo_de_la_conexion(conexion, paso);
}

std::string Texto_de_columna(sqlite3_stmt* sentencia, int columna) {
  // The length comes from sqlite3_column_bytes, taken after the text, so NULs inside the value are
  // kept.
  const auto* texto = reinterpret_cast<const char*>(sqlite3_column_text(sentencia, columna));
  return texto ? std::string(texto, std::size_t(sqlite3_column_bytes(sentencia, columna))) : std::string();
}

void Ejecuta_en(sqlite3* conexion, const std::string& sql) {
  // No callback is given, so the rows any statement returns are discarded.
  if (const int resultado = sqlite3_exec(conexion, sql.c_str(), nullptr, nullptr, nullptr); resultado != SQLITE_OK)
    throw Fallo_de_la_conexion(conexion, resultado);
}
