#pragma once
// How an import puts the archive's files into the data folder so that the
// folder always holds either the old files or the new ones, even when the
// importing program dies on the way: the files already lie unpacked in a
// staging folder beside the data folder (same file system), and a backup
// of the old files is written. A journal beside the data folder, written
// and synced before the first rename, names both, the files involved and
// what each new file holds; the old files the archive does not bring go
// first, the renames follow, and the journal goes only when all of them
// are on disk. Every program's start looks for a journal before it touches
// the database and finishes such an import, or undoes it from the backup
// when a file of the archive is lost.
#include <QString>
#include <functional>

#include "datos/Basededatos.h"
#include "datos/Diario_de_importacion.h"
#include "datos/Lugares_de_importacion.h"

class Bloqueo_de_datos;

// A journal is there: an import was interrupted and is still neither
// finished nor undone.
bool Importacion_interrumpida(const QString& carpeta_datos = Ruta_de_datos());

// Measures the staged files, writes the journal, removes the old files the
// archive does not bring, moves the archive's files into the data folder,
// syncs, removes the journal and then the staging folder. `al_avanzar`
// hears the percentage of files put in place. The caller holds the data
// folder's lock exclusively. Throws Exception when a step fails: before the
// journal is written with nothing changed, after it once the import was
// finished or undone as a start would; the message says which.
void Intercambia_datos(const QString& carpeta_datos, const Importacion_en_curso& importacion,
                       const std::function<void(int)>& al_avanzar);

// Finishes an interrupted import from its staging folder when every file
// of the archive is in place or staged with the content the journal gives
// it; otherwise undoes it from the backup, which is unpacked and checked
// before any data file is touched. The caller holds the data folder's lock
// exclusively. The text for the user of what was done; empty when no
// import was interrupted. When the journal is not recognised, or neither
// could be done, the journal stays (Importacion_interrumpida) and the text
// says so and where the files are.
QString Termina_importacion_interrumpida(const QString& carpeta_datos);

// The first step of every program's start: waits while an import runs,
// finishes or undoes one that was interrupted (taking the lock exclusively
// for it) and leaves the lock held shared. The text for the user; empty
// when no import was interrupted.
QString Toma_carpeta_de_datos(Bloqueo_de_datos& bloqueo, const QString& carpeta_datos = Ruta_de_datos());
