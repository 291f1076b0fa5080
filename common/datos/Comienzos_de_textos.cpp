/*
 * Reads the first bytes of text columns without loading whole values. Lee_con_comienzos runs the
 * caller's statement and keeps one Comienzos_de_columna per column. Each one holds a single blob
 * handle, opened on the first text value and reopened on each later rowid. Lee chooses what to do
 * from the typeof() text the statement returns: a NULL gives an empty Comienzo, and a number goes
 * through a separate SELECT.
 */
#include "datos/Comienzos_de_textos.h"

#include <sqlite3.h>

#include <algorithm>
#include <deque>

#include "datos/Sentencias.h"
#include "datos/Velsqlite.h"

Comienzos_de_columna::Comienzos_de_columna(Velsqlite& base, const char* tabla, const char* columna)
    : conexion_(base.Abierta()), tabla_(tabla), columna_(columna) {}

// blob_ stays null when no text was read; SQLite treats closing a null handle as a no-op.
Comienzos_de_columna::~Comienzos_de_columna() { sqlite3_blob_close(blob_); }

Comienzo Comienzos_de_columna::Lee(std::int64_t fila, std::string_view tipo, int largo) {
  if (tipo == "null") return {};
  if (tipo != "text" && tipo != "blob") return Numero(fila);
  // The handle is opened read-only (flag 0) on "main", and later rows reuse it by reopening.
  const int abierto = blob_ ? sqlite3_blob_reopen(blob_, fila)
                            : sqlite3_blob_open(conexion_, "main", tabla_, columna_, fila, 0, &blob_);
  if (abierto != SQLITE_OK) throw Fallo_de_la_conexion(conexion_, abierto);
  Comienzo comienzo;
  comienzo.largo = sqlite3_blob_bytes(blob_);
  // The copy is the lesser of the two lengths. For largo 100, a 1 000 000-byte value gives 100
  // bytes and Entero() false; a 40-byte value gives 40 bytes and Entero() true.
  comienzo.bytes.resize(std::size_t(std::min<std::int64_t>(largo, comienzo.largo)));
  if (const int leido = sqlite3_blob_read(blob_, comienzo.bytes.data(), int(comienzo.bytes.size()), 0);
      leido != SQLITE_OK)
    throw Fallo_de_la_conexion(conexion_, leido);
  return comienzo;
}

// No blob handle opens on a number, which is short anyway.
Comienzo Comienzos_de_columna::Numero(std::int64_t fila) {
  Sentencia sentencia = Prepara(conexion_, std::string("SELECT ") + columna_ + " FROM " + tabla_ + " WHERE rowid = ?;");
  sqlite3_bind_int64(sentencia.get(), 1, fila);
  // A row that is gone reads as an empty Comienzo.
  if (!Avanza(conexion_, sentencia.get())) return {};
  Comienzo comienzo;
  comienzo.bytes = Texto_de_columna(sentencia.get(), 0);
  // The whole decimal text is read, so Entero() is true.
  comienzo.largo = std::int64_t(comienzo.bytes.size());
  return comienzo;
}

std::vector<Fila_con_comienzos> Lee_con_comienzos(Velsqlite& base, const std::string& sql,
                                                  const std::vector<std::string>& valores, const char* tabla,
                                                  const std::vector<const char*>& columnas, int largo) {
  sqlite3* conexion = base.Abierta();
  Sentencia sentencia = Prepara(conexion, sql);
  Liga_textos(conexion, sentencia.get(), valores);
  // A deque's emplace_back never moves the elements it already holds, and these readers can be
  // neither copied nor moved.
  std::deque<Comienzos_de_columna> lectores;
  for (const char* columna : columnas) lectores.emplace_back(base, tabla, columna);

  std::vector<Fila_con_comienzos> filas;
  const int textos = int(columnas.size());
  while (Avanza(conexion, sentencia.get())) {
    Fila_con_comienzos fila;
    fila.id = sqlite3_column_int64(sentencia.get(), 0);
    for (int i = 0; i < textos; ++i)
      fila.comienzos.push_back(lectores[i].Lee(fila.id, Texto_de_columna(sentencia.get(), 1 + i), largo));
    for (int i = 1 + textos; i < sqlite3_column_count(sentencia.get()); ++i)
      fila.otras.push_back(Texto_de_columna(sentencia.get(), i));
    filas.push_back(std::move(fila));
  }
  return filas;
}
