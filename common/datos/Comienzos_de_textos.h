#pragma once
// The beginnings of a table's texts, read without the rest. SQLite loads
// a whole value to hand any of it over, even for substr(), and a text of a
// megabyte fills a thousand pages of the directory; SQLite's incremental
// blob I/O reads only the pages that hold the bytes asked for, and tells
// the value's whole length without reading it.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class Velsqlite;
struct sqlite3;
struct sqlite3_blob;

struct Comienzo {
  std::string bytes;      // the value's first bytes, as stored
  std::int64_t largo = 0;  // the whole value's bytes
  bool Entero() const { return std::int64_t(bytes.size()) == largo; }
};

// One column's values, row after row, through one blob handle moved from
// row to row.
class Comienzos_de_columna {
public:
  Comienzos_de_columna(Velsqlite& base, const char* tabla, const char* columna);
  ~Comienzos_de_columna();
  Comienzos_de_columna(const Comienzos_de_columna&) = delete;
  Comienzos_de_columna& operator=(const Comienzos_de_columna&) = delete;

  // The first `largo` bytes of the value in the row of that rowid, whose
  // typeof() is `tipo` (SQL tells it without loading the value): a NULL is
  // an empty text, a number its decimal text. Throws as Velsqlite's
  // statements do.
  Comienzo Lee(std::int64_t fila, std::string_view tipo, int largo);

private:
  Comienzo Numero(std::int64_t fila);

  sqlite3* conexion_;
  const char* tabla_;
  const char* columna_;
  sqlite3_blob* blob_ = nullptr;
};

struct Fila_con_comienzos {
  std::int64_t id = 0;              // the row's rowid
  std::vector<Comienzo> comienzos;  // one for each text column, in order
  std::vector<std::string> otras;   // the statement's further columns; NULL reads as ""
};

// Runs `sql`, one statement with its bound values, whose columns are the
// row's rowid in `tabla`, then typeof() of each of `columnas`, then any
// others; of each text the first `largo` bytes are read
// (Comienzos_de_columna). Throws as Velsqlite's statements do.
std::vector<Fila_con_comienzos> Lee_con_comienzos(Velsqlite& base, const std::string& sql,
                                                  const std::vector<std::string>& valores, const char* tabla,
                                                  const std::vector<const char*>& columnas, int largo);
