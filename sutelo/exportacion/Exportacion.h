#pragma once
// The export: under the data folder's lock, a copy of the database taken
// through SQLite's online backup (a transaction a crash left half written
// rolled back first) and copies of the other plain files (links are not
// followed out of the folder: they are left out, and named) go to a fresh
// private working folder; the copies are packed into a 7z archive, whose
// listing must then give back just those files, as the import reads it,
// before it is written whole to the file the user chooses. Sub-folders and
// files whose names no archive brings back to an import
// (Motivo_de_nombre_no_archivable) are left out, and named. Without a data
// folder holding "orvanta.sqlite" as a plain file whose journal names no
// other file, nothing is exported: no import could take the archive. A
// disk that fails at any step is told as such (Texto_del_disco_fallido).
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <vector>

#include "pasos/Avance.h"
#include "pasos/Carpeta_de_trabajo.h"

// The export archive's name at a moment: the day number (1 January of the
// year 1 being day 1), "_", the milliseconds since midnight, "_daten.7z".
QString Nombre_del_comprimido(const QDateTime& momento);

// A data file left out of the export because of its name, and why
// (Motivo_de_nombre_no_archivable).
struct Nombre_no_archivable {
  QString Nombre;
  QString Motivo;
};

class Exportacion {
public:
  // Copies the data files, packs them and checks the archive's listing.
  // Throws Fallo_de_sincronizacion when the data folder or its database is
  // not there to export, the working folder cannot be made, a file cannot
  // be copied, the archiver does not end well or its archive does not list
  // the files copied, and Sincronizacion_cancelada when asked to stop.
  Exportacion(const QString& carpeta_datos, Avance& avance);

  // Writes the archive to the file: under a temporary name that then
  // replaces it, so a failed write leaves the file as it was, or none where
  // there was none. Throws Fallo_de_sincronizacion.
  void Guarda_en(const QString& destino) const;

  // The archive's path, for the user's eyes.
  QString Ruta_comprimido;
  // What the data folder holds besides its plain files and sub-folders (a
  // link, a pipe, a device...), by name: not exported.
  QStringList Dejados_fuera;
  // The data folder's sub-folders, by name: only its files are exported.
  QStringList Subcarpetas;
  std::vector<Nombre_no_archivable> Nombres_no_archivables;

private:
  Carpeta_de_trabajo trabajo_;
  QString nombre_comprimido_;
};

// A test seam: a test puts here what happens on the thread that judges the
// copy's rows, as it starts (a disk that fails there); nothing else
// changes it.
extern void (*Al_juzgar_las_filas)();
