#pragma once
// An import killed where a test wants it: run by the program
// importa_hasta_detenerse in a process group of its own, which stops dead at
// the chosen step or point and writes a marker there, and then killed with
// SIGKILL, archiver and all.
#include <QString>
#include <QStringList>

// Runs `programa` (importa_hasta_detenerse) on the archive until it stops
// where `detencion` says ("paso" or "punto", the number, maybe
// "sin-intercambio"), with `marca` as its marker, and kills its group
// there. Returns once every process of the group is gone: an archiver
// still dying would hold the staging folder's lock, and a start looking
// at the folders then would take the import for one still running. False,
// with the test failed saying why, when it never stopped there.
bool Mata_la_importacion_detenida(const QString& programa, const QString& archivo, const QString& marca,
                                  const QStringList& detencion);
