#pragma once
// An import killed where a test wants it: run by the program
// importa_hasta_detenerse in a process group of its own, which stops dead at
// the chosen step or point and writes a marker there, and then killed with
// SIGKILL, archiver and all; and an old data file changed in what it left.
#include <QByteArray>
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

// What a file of the old data folder holds when it was written after the
// backup copied it.
inline constexpr const char* membrete_mas_nuevo = "membrete escrito tras el resguardo";

// Writes "Membrete", membrete_mas_nuevo, into the old data folder that an
// import killed past its exchange left in its one staging folder beside
// the data folder (in `padre`, ending in "/"), as if written after the
// backup copied it. Returns the backup that import packed, as it lies
// aside or already in place; none, with the test failed, when there is
// not one staging folder.
QByteArray Cambia_la_anterior_tras_el_resguardo(const QString& padre);
