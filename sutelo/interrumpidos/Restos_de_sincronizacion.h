#pragma once
// What Sutelo's start finishes or removes of the exports and imports that
// were killed while they ran.
#include <QString>
#include <QStringList>

// What Sutelo's start did about commands that killed ones left behind.
struct Restos_de_sincronizacion {
  // The texts for the user of imports it finished: killed once they had
  // replaced the data folder.
  QStringList Importaciones_terminadas;
  // The working and staging folders that had to stay, by path: what a
  // command left there that Sutelo could not remove or does not know.
  QStringList Carpetas;
  // Of those, the old data folders left in them, by path: the data as they
  // were before an import that could not put them anywhere else.
  QStringList Datos_anteriores;
};

// Sutelo's start: finishes the imports killed after they replaced the data
// folder (their backup put in place, the old data folder emptied of what
// it holds), and removes the working and staging folders that killed
// commands left behind, but only what never held the user's data (copies
// of the data files, an unpacked archive) and the old data folder's files
// whose bytes the backup holds; nothing at all while a set-aside data
// folder waits to be put back. An import runs it too before it begins, so
// that no killed import is finished over a later one's backup, and imports
// nothing when it finished one (Importacion_anterior_terminada).
Restos_de_sincronizacion Borra_restos_de_sincronizacion(const QString& carpeta_datos);
