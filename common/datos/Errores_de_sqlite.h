#pragma once
// SQLite's failures in the suite's words: SQLite words them in English, and
// they reach the Spanish boxes of every program.
#include <QString>

struct sqlite3;

// The reason for a result code of SQLite: the suite's text for the common
// ones (busy or locked, read-only, full, corrupt, not a database, an I/O
// error, a file that cannot be opened), followed by SQLite's message in
// parentheses when that says more than the code does. A function or a
// collation the database asks for and the programs lack (or a function its
// schema may not call) is named in the suite's words, whatever the code,
// SQLite's message after it only when that says more. SQLite's message
// alone for the rest (a statement it rejects, a constraint).
// `error_del_sistema` is the system's reason (errno) behind a file that
// cannot be opened or an I/O error, 0 when unknown.
QString Motivo_de_sqlite(int resultado, const QString& mensaje, int error_del_sistema = 0);
// The same for the last failure on the connection, whose message SQLite
// gives in UTF-8; without a connection, from the code alone.
QString Motivo_de_sqlite(sqlite3* conexion, int resultado);

// The system's reason (errno) when the disk itself failed SQLite
// (Es_error_de_disco): only behind a failure to read, write, sync or open
// a file, since SQLite keeps the last errno also through failures that are
// none of those; 0 otherwise.
int Error_de_disco_de_sqlite(int resultado, int error_del_sistema);
