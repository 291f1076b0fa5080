#pragma once
// A company directory that this user may not change (Permiso_de_escritura.h):
// Firmario shows and searches it all the same, says so as it starts, and
// names the folder or file with what to do when a save or a delete fails
// because of it.
#include <QString>
#include <exception>

class QWidget;
struct sqlite3;

// The box that says the directory can be looked at but not changed, which
// folder or file keeps it from that and what to do; nothing when it can be
// changed. For a connection open on the database.
void Avisa_si_no_se_puede_cambiar(QWidget* ventana, sqlite3* conexion);

// What a box says after its first line when a save or a delete on the
// connection failed: the folder or file and what to do when the failure
// is a refusal to write and the directory may not be changed; the
// failure's own text for every other failure.
QString Motivo_del_cambio_fallido(sqlite3* conexion, const std::exception& fallo);
