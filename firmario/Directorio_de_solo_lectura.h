#pragma once
// A company directory that this user may not change (Permiso_de_escritura.h):
// Firmario shows and searches it all the same, says so as it starts, and
// names the folder or file with what to do when a save or a delete fails
// because of it. So for a disk that fails or fills under a save or a
// delete.
#include <QString>
#include <exception>

class QWidget;
struct sqlite3;

// The box that says the directory can be looked at but not changed, which
// folder or file keeps it from that and what to do; nothing when it can be
// changed. For a connection open on the database.
void Avisa_si_no_se_puede_cambiar(QWidget* ventana, sqlite3* conexion);

// What a box says after its first line when a save or a delete on the
// connection failed: the folder or file, that the directory is as it was,
// and what to do, when the failure is a refusal to write and the directory
// may not be changed, or a disk that failed or filled; the failure's own
// text for every other failure.
QString Motivo_del_cambio_fallido(sqlite3* conexion, const std::exception& fallo);

// Ends Firmario's start when the directory could not be read or brought up
// to date (`fallo`, being handled, on the connection when one was opened):
// for a disk that failed or filled, or an earlier version that this user
// may not bring up to date (a disk that takes no changes, a permission),
// with the database named, what kept it from that, that the data are as
// they were, that Firmario closes and what to do; any other failure as it
// is.
[[noreturn]] void Falla_el_arranque(sqlite3* conexion, const std::exception& fallo);
