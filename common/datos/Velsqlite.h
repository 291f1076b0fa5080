#pragma once
// The suite's only access to SQLite: one object, one connection; the whole
// result of the last statement text is kept as rows of single-byte texts.
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

struct sqlite3;

// What a statement that SQLite refused throws: the reason in the suite's
// words, single-byte, with SQLite's result code and the system's error
// number behind it (meaningful for an I/O error only).
class Fallo_de_sqlite : public std::runtime_error {
public:
  Fallo_de_sqlite(const std::string& motivo, int resultado, int error_del_sistema);
  // No room left on the disk, or in the user's quota there.
  bool Disco_lleno() const;
  // SQLite refused to write: the database, or the folder where its journal
  // goes, may not be written, or the connection was opened read-only.
  bool Solo_lectura() const;
  // The system's reason when the disk itself failed (Es_error_de_disco),
  // 0 otherwise.
  int Error_de_disco() const;

  int Resultado;
  int Error_del_sistema;
};

// The failure of the last call on the connection, as a statement of the
// wrapper would throw it: for code that steps its own statements.
Fallo_de_sqlite Fallo_de_la_conexion(sqlite3* conexion, int resultado);
// The system's reason (errno) behind that failure, 0 when none is known:
// to be asked before any other call that may fail.
int Error_del_sistema_de(sqlite3* conexion, int resultado);

class Velsqlite {
public:
  Velsqlite();
  // Opens at once, throwing as Abre does.
  explicit Velsqlite(const std::string& uri);
  virtual ~Velsqlite();
  Velsqlite(const Velsqlite&) = delete;
  Velsqlite& operator=(const Velsqlite&) = delete;

  // Opens a file name or "file:" URI read-write, never creating the file,
  // as every connection of the suite is opened (Conexion_protegida.h): a
  // database whose journal names a super-journal is refused before SQLite
  // reads anything, and then no connection is kept.
  // A locked database is waited for up to five seconds before a statement
  // fails, since the four programs share one file. The suite's search rule
  // is there as the SQL function contiene (see Busqueda.h).
  // Throws std::runtime_error with the reason in the suite's words
  // (Errores_de_sqlite.h), single-byte: Fallo_de_sqlite when SQLite gave
  // its code.
  void Abre(const std::string& archivo_o_uri);
  // Runs every statement of the text; rows of all of them land in Filas.
  // On failure throws Fallo_de_sqlite; statements and rows before the
  // failing one stay.
  void Ejecuta(const std::string& sql);
  // One statement whose "?" placeholders take the values, bound as text:
  // for every statement that carries what the user typed. Throws when the
  // count of values is not the count of placeholders or a second statement
  // follows; then nothing has run.
  void Ejecuta(const std::string& sql, const std::vector<std::string>& valores);
  // The open connection, for code that steps statements of its own
  // (Sentencias.h); throws as a statement does when there is none.
  sqlite3* Abierta() const;
  // Whether a transaction is open: ROLLBACK is only for then.
  bool En_transaccion() const;
  // Row id of the newest successful INSERT on this connection, 0 when none.
  std::int64_t Ultimo_id() const;

  sqlite3* Conexion = nullptr;
  std::vector<std::vector<std::string>> Filas;  // NULL reads as ""
  // Column name -> index, taken from the first row; where two columns share
  // a name, the first one.
  std::map<std::string, int> Columnas;
  std::size_t Fila_actual = 0;  // every Ejecuta puts it back on the first row
};
