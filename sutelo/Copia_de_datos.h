#pragma once
// Copies of the data folder's files for the export and the backup.
#include <QString>
#include <QStringList>

// The plain files of the data folder (hidden ones too; a link counts as
// the file it leads to), by name. Sub-folders and special files are not
// data files. A missing folder has none.
QStringList Archivos_de_datos(const QString& carpeta_datos);

// SQLite's own files beside "orvanta.sqlite": its journal, its write-ahead
// log and index ("-journal", "-wal", "-shm") and its super-journals ("-mj"
// and hex digits). They are part of the database as one machine left it:
// the copy of the database stands for them, and one of them beside another
// database could damage it.
bool Acompaniante_de_la_base(const QString& nombre);

// Copies the file to a new file at the target with its permissions and
// modification time. 0, or the system's reason (errno).
int Copia_archivo(const QString& origen, const QString& destino);

// Copies every named file of the data folder into the folder; at the first
// that fails, gives the system's reason (0 when all were copied).
int Copia_datos(const QString& carpeta_datos, const QString& destino, const QStringList& nombres);

// A consistent copy of a SQLite database that other programs may be writing
// at that moment, taken through SQLite's online backup. The database is
// opened as the programs open it (Conexion_protegida.h), so that a
// transaction a crash left half written is rolled back first; one whose
// journal names a super-journal is not copied at all. Empty, or the reason
// in the suite's words.
QString Copia_base_de_datos(const QString& origen, const QString& destino);
