#pragma once
// Whether this user may change the database open on a connection, as the
// system judges it for the process's effective user and powers: a change
// writes the database file and, beside it, the journal that SQLite makes
// and deletes in the file's folder, so both must be writable. Permissions
// and their lists, another owner, a disk mounted read-only: whatever the
// system would refuse, as it would refuse it.
#include <QString>
#include <optional>

struct sqlite3;

struct Escritura_impedida {
  QString carpeta;  // the folder that holds the database, no trailing "/"
  QString archivo;  // the database file's name, empty when the folder is what may not be written
  int error = 0;    // the system's reason (errno)
};

// What keeps a change of the database open on the connection from being
// written: the folder when that may not be written, else the file when
// that may not; none when both may.
std::optional<Escritura_impedida> Lo_que_impide_escribir(sqlite3* conexion);
