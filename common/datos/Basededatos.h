#pragma once
// The suite's data folder and shared database: location, creation from the
// embedded template, connection text and schema upgrade.
#include <QString>
#include <string>

class Velsqlite;

// Common data folder + "/Velmora/Deveraz i Rarovirad/"; empty when there is
// no common data folder.
QString Ruta_de_datos();
QString Ruta_base_de_datos();  // Ruta_de_datos() + "orvanta.sqlite"
// "file://" URI of the database's absolute path, UTF-8, every byte but the
// unreserved characters and "/" percent-encoded.
std::string URI_base_de_datos();
// Makes sure something is at the database path, writing the template when
// nothing is. Never replaces anything at the path, also when several
// programs start at once. Throws Exception with the reason when there is no
// data folder, an interrupted import left it set aside, the
// folder cannot be made or the template cannot be written (what the disk
// did, and what to do: Texto_de_escritura_fallida).
void Asegura_base_de_datos();
// Asegura_base_de_datos, with its failures given as false, silently.
bool Crea_base_de_datos();
// Brings a schema of user version 0 or 1 to version 2 in one transaction
// (Transaccion.h), adding only the columns still missing; on failure rolls
// back and rethrows.
// Other versions are left alone.
void Actualiza_base_de_datos(Velsqlite& base);
// A program's set-up at start: Crea_base_de_datos, then the database opened
// (Abre_base_de_datos) and brought to the current schema. False, with
// nothing opened, when the data folder or the template cannot be made: the
// program goes on without the company directory. A database that is there
// but cannot be opened or upgraded throws, and the program ends.
bool Prepara_base_de_datos(Velsqlite& base);
// Opens the shared database on the connection at a program's start, which
// ends when it throws. A database whose journal names another file is not
// opened: Exception says so, that the program closes, and how to mend it
// (Remedio_del_superdiario). Any other failure throws as Velsqlite::Abre.
void Abre_base_de_datos(Velsqlite& base);
// What gives the programs their data back once a database was refused
// because its journal names another file: importing a sound archive, or
// the backup beside the data folder, with Sutelo.
QString Remedio_del_superdiario(const QString& carpeta_datos);
