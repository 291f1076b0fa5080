#pragma once
// The directory an import installs: never the archive's own database file,
// but a new one that the suite writes itself, as the set-up writes the
// template (its schema, page size, encoding and version), holding the
// archive's rows (Copia_de_filas.h). Whatever else the archive's file holds
// (indexes, counters beyond what its rows need, free pages, statistics,
// triggers, views, its page layout) stays behind with it.
//
// The archive's database is opened as the programs open it, in the staging
// folder: a hot journal that came with it is rolled back there, unless the
// journal names another file, which SQLite would delete. It must pass
// SQLite's quick check (a damaged file could have lost rows), keep its texts in
// UTF-8 as the programs write them, be of a version the programs know (0,
// 1 or 2), and hold the template's tables, each as a table with the
// template's columns (an earlier version's lacks CUIT in Entidades and
// Notas in Personas, which take the template's default) and no other
// table: a table the template does not have would have to come with SQL of
// the archive's, and is refused by name.
//
// A directory too large for memory is built in a file beside where it goes
// (Directorio_nuevo.h); one that the machine's memory cannot take even so
// is refused as too large, with its size.
#include <QString>
#include <exception>

class Carpeta_abierta;

// What the user can do about a directory the import would not take.
enum class Remedio {
  soporte,   // nothing of theirs: whoever gives support reads what is wrong
  firmario,  // one entry, which Firmario mends where the archive was exported
  memoria,   // a directory larger than this computer's memory takes now
};

// Why the import would not take a directory's database, in the user's
// words: a clause that names what is wrong, and, when it is one row, the
// company, contact or address concerned with its table and id in
// brackets. Empty when the import takes it.
struct Rechazo_de_directorio {
  QString Motivo;
  Remedio Que_hacer = Remedio::soporte;
};

// Judges the database at `ruta` (a path SQLite opens read-write: a hot
// journal is rolled back, so give it a copy, never the user's file) by
// the import's own rules, without writing it anywhere but, when it is
// large, in a file of `trabajo` that it removes. Throws Error_de_disco.
Rechazo_de_directorio Juzga_el_directorio(const QString& ruta, const Carpeta_abierta& trabajo);

// Writes the directory for the archive's database at `importada` (a path
// SQLite opens) as the new file `nombre` of `carpeta`, on disk. Why the
// import cannot take the archive for what its database holds, with what
// the user can do about it; empty when the file is written. Throws
// Error_de_disco, and then no file is left.
Rechazo_de_directorio Escribe_el_directorio_importado(const QString& importada, const Carpeta_abierta& carpeta,
                                                      const QString& nombre);

// The disk failed while the directory was read or written: full
// (ENOSPC, EDQUOT) or a device error (EIO, EFBIG...). The system's reason.
class Error_de_disco : public std::exception {
public:
  explicit Error_de_disco(int error) : Error(error) {}
  const char* what() const noexcept override { return "error de disco"; }
  int Error;
};
