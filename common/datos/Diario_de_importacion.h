#pragma once
// The journal of an import, beside the data folder: written and synced by
// the import before the first of its renames, read by every program's
// start, which finishes or undoes the import from it. It is read as input,
// not obeyed as a command: a journal that is not one the import would have
// written for this data folder is not acted on at all.
#include <QString>
#include <QStringList>
#include <map>

#include "datos/Huella_de_archivo.h"

struct Importacion_en_curso {
  QString Provisional;     // the staging folder, ending in "/"; removed at the end
  QString Resguardo;       // the backup archive of the old files
  QStringList Anteriores;  // every file of the data folder before the import
  QStringList Nuevos;      // every file of the archive that goes into the data folder
};

struct Diario_de_importacion {
  Importacion_en_curso Importacion;
  // Each of the archive's files as the staging folder held it before the
  // first rename. Journals of earlier builds have none.
  std::map<QString, Huella> Huellas;
  // The import is being undone: a restore that dies half way must not be
  // taken for a finished import at the next start.
  bool Deshaciendo = false;
};

// Written whole, synced, renamed into place and its folder synced. Throws
// Exception when it cannot be written, or when it would not be read back
// as an import's journal (so many files that it is too large, or a name
// that is no data file's): nothing has been changed then.
void Escribe_diario(const QString& carpeta_datos, const Diario_de_importacion& diario);

// Lee_diario's answer for a journal it does not recognise.
constexpr int diario_desconocido = -1;
// Reads the data folder's journal: a plain file (no link, pipe or device;
// nothing waited on) of bounded size, whose text parses whole into exactly
// what the import writes, with the staging folder and the backup where the
// import puts them for this data folder and only data files' names. 0 when
// it is one; the system's reason (errno) when it cannot be read; else
// diario_desconocido.
int Lee_diario(const QString& carpeta_datos, Diario_de_importacion& diario);
