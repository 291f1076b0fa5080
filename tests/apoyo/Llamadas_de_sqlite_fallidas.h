#pragma once
// SQLite's reads or writes of its files failing as on a disk that fails
// (EIO), for every thread: through SQLite's own way of replacing the system
// calls of its Unix file layer, which every connection of the suite goes
// through.
enum class Llamadas_de_sqlite { Lecturas, Escrituras };

class Llamadas_de_sqlite_fallidas {
public:
  // From now on each of those calls SQLite makes on a file fails with
  // `error`.
  Llamadas_de_sqlite_fallidas(Llamadas_de_sqlite cuales, int error);
  // SQLite reads and writes through the system again.
  ~Llamadas_de_sqlite_fallidas();
  Llamadas_de_sqlite_fallidas(const Llamadas_de_sqlite_fallidas&) = delete;
  Llamadas_de_sqlite_fallidas& operator=(const Llamadas_de_sqlite_fallidas&) = delete;
};
