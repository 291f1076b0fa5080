#pragma once
// How an import puts the archive's files into the data folder so that the
// folder always holds either the old files or the new ones, even when the
// importing program dies on the way: the files already lie unpacked in a
// staging folder beside the data folder (same file system), and a backup
// of the old files is written. A journal beside the data folder, written
// and synced before the first rename, names both and the files involved;
// the renames follow and the journal goes only when all of them are on
// disk. Every program's start looks for a journal before it touches the
// database and finishes such an import, or undoes it from the backup when
// a file of the archive is lost.
#include <QString>
#include <QStringList>
#include <functional>

#include "datos/Basededatos.h"
#include "datos/Lugares_de_importacion.h"

class Bloqueo_de_datos;

struct Importacion_en_curso {
  QString Provisional;     // the staging folder, ending in "/"; removed at the end
  QString Resguardo;       // the backup archive of the old files
  QStringList Anteriores;  // every file of the data folder before the import
  QStringList Nuevos;      // every file of the archive
};

// A journal is there: an import was interrupted and is still neither
// finished nor undone.
bool Importacion_interrumpida(const QString& carpeta_datos = Ruta_de_datos());

// Writes the journal, moves the archive's files into the data folder,
// removes the old files the archive does not bring, syncs, removes the
// journal and then the staging folder. `al_avanzar` hears the percentage of
// files put in place. The caller holds the data folder's lock exclusively.
// Throws Exception when a step fails, after finishing or undoing the import
// as a start would; the message says which.
void Intercambia_datos(const QString& carpeta_datos, const Importacion_en_curso& importacion,
                       const std::function<void(int)>& al_avanzar);

// Finishes an interrupted import from its staging folder or, when a file of
// the archive is in neither place, undoes it from the backup. The caller
// holds the data folder's lock exclusively. The text for the user of what
// was done; empty when no import was interrupted. When neither could be
// done the journal stays (Importacion_interrumpida) and the text says why
// and where the backup is.
QString Termina_importacion_interrumpida(const QString& carpeta_datos);

// The first step of every program's start: waits while an import runs,
// finishes or undoes one that was interrupted (taking the lock exclusively
// for it) and leaves the lock held shared. The text for the user; empty
// when no import was interrupted.
QString Toma_carpeta_de_datos(Bloqueo_de_datos& bloqueo, const QString& carpeta_datos = Ruta_de_datos());
