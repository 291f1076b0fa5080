#pragma once
// Copies of the data folder's files for the export and the backup.
#include <QString>
#include <QStringList>

// The plain files of the data folder (hidden ones too; a link counts as
// the file it leads to), by name. Sub-folders and special files are not
// data files. A missing folder has none.
QStringList Archivos_de_datos(const QString& carpeta_datos);

// Copies the file to a new file at the target with its permissions and
// modification time. 0, or the system's reason (errno).
int Copia_archivo(const QString& origen, const QString& destino);

// Copies every named file of the data folder into the folder; at the first
// that fails, gives the system's reason (0 when all were copied).
int Copia_datos(const QString& carpeta_datos, const QString& destino, const QStringList& nombres);

// A consistent copy of a SQLite database that other programs may be writing
// at that moment, taken through SQLite's online backup. Empty, or SQLite's
// message.
QString Copia_base_de_datos(const QString& origen, const QString& destino);
