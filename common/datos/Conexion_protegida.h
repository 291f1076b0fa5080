#pragma once
// The one way the suite opens a connection to a database: the directory
// may come from an archive or from a folder others can write, and nothing
// in it may act by itself.
#include <QString>
#include <string>

struct sqlite3;

// Opens the file name or URI as sqlite3_open_v2 does with these flags,
// through the suite's file layer (Vfs_de_la_suite.h), with SQLite's
// protections for a database from elsewhere on: its schema cannot be
// written, a function it names runs only where SQLite deems it harmless,
// no trigger fires and no view is read (the directory has none). SQLite has
// read nothing of the database yet; one whose rollback journal names a
// super-journal (Superdiario.h) is not used at all: its connection is
// closed at once and `*conexion` left null; the reason names the database
// by a path the user can find (Ruta_a_la_vista), also when it was opened
// through a folder's descriptor. Empty, or the reason in the
// suite's words; any other failure leaves `*conexion` as sqlite3_open_v2
// does, for the caller to close.
QString Abre_conexion_protegida(const std::string& nombre, int banderas, sqlite3** conexion);

// Why a database is not used whose journal `diario` names `superdiario`,
// as a clause for the sentence that names the database.
QString Motivo_del_superdiario(const QString& diario, const QString& superdiario);

// The sentence (without its full stop) that refuses the database at `ruta`
// because its rollback journal names a super-journal, the database and its
// journal named by `a_la_vista`, the path the user knows the database by;
// empty when the journal names none.
QString Rechazo_del_superdiario(const std::string& ruta, const QString& a_la_vista);
