#pragma once
// Export and import of the data folder (the folder of "orvanta.sqlite")
// through the archiver, without widgets: the launcher's commands run them on
// a worker thread, ask for the files and show the boxes. Both reach every
// folder they work in through descriptors, never again by a path that
// someone could swap between a check and its use; the archiver reaches
// them the same way (Ruta_heredada).
//
// Export: under the data folder's lock, a copy of the database taken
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
// disk that fails at any step is told as such (Texto_de_error_de_disco).
//
// Import: the archive must list only plain files at its top, the database
// among them, and fit in the free space; it is unpacked once into a private
// staging folder beside the data folder. Its database is never installed:
// the directory that takes its place is one the suite writes itself from
// the archive's rows, refused when a row is not one the programs can have
// written (Base_importada.h); its companions (Acompaniante_de_la_base) stay
// behind. A backup "data_BAK.7z" of the data files, packed fast and
// checked to list every file about to be replaced, is made aside in the
// staging folder; then the staged folder and the data folder are exchanged
// (Intercambio_de_datos), so that the data folder is always wholly the old
// one or wholly the new one, and only then does the new backup take the
// previous one's place (Final_de_importacion.h): a cancelled, refused or
// killed import leaves the previous backup as it was. What the old folder
// held besides its files (sub-folders, links) moves into the new one; of
// its files, those whose bytes the backup holds are removed, and the rest
// stay aside in the staging folder. The import holds the data folder's
// lock exclusively throughout: running programs of the suite stop it, and
// programs starting meanwhile wait for it.
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <exception>
#include <vector>

#include "Avance.h"
#include "Carpeta_de_trabajo.h"

// One message box to show, with the error icon.
struct Caja_de_error {
  QString Texto;
  QString Titulo;
};

// A command that failed and ended: the boxes to show, in this order.
class Fallo_de_sincronizacion : public std::exception {
public:
  explicit Fallo_de_sincronizacion(std::vector<Caja_de_error> cajas);
  const char* what() const noexcept override { return texto_.constData(); }
  std::vector<Caja_de_error> Cajas;

private:
  QByteArray texto_;
};

// The export archive's name at a moment: the day number (1 January of the
// year 1 being day 1), "_", the milliseconds since midnight, "_daten.7z".
QString Nombre_del_comprimido(const QDateTime& momento);

// The free bytes of the file system that holds the folder. A test seam: a
// test puts its own function here to see an archive that does not fit;
// nothing else changes it.
extern qint64 (*Espacio_libre)(const QString& carpeta);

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
  // not there to export, a file cannot be copied, the archiver does not end
  // well or its archive does not list the files copied,
  // Sincronizacion_cancelada when asked to stop, and Exception when the
  // working folder cannot be made.
  Exportacion(const QString& carpeta_datos, Avance& avance);

  // Writes the archive to the file: under a temporary name that then
  // replaces it, so a failed write leaves the file as it was. Throws
  // Fallo_de_sincronizacion.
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

// What an import did, once the data folder is replaced.
struct Importacion_hecha {
  // There was a data folder to replace: not the first import on a machine.
  bool Habia_datos = true;
  // The backup of the old files, in its place.
  QString Resguardo;
  // Why the backup could not be put there, when it could not: the old data
  // folder then stays whole, at Anterior.
  QString Resguardo_no_puesto;
  // Why importing the backup, which would undo this import, would be
  // refused, in the user's words; empty when it would be taken.
  QString Sin_deshacer;
  // Where what stayed of the old data folder lies, beside the data folder
  // under a name that says so (Saca_lo_anterior): the whole of it when the
  // backup could not be put in place, else what of it could not go, by
  // name below. Empty when nothing stayed.
  QString Anterior;
  // Newer versions of old data files (written after the backup copied
  // them), in neither the data folder nor the backup.
  QStringList Archivos_apartados;
  // What the old data folder held besides its files and could not move into
  // the new one.
  QStringList Otros_restos;
};

// What stayed of an old data folder at `lugar` (Archivos_apartados and
// Otros_restos, by name), for a box: what it is, where each thing goes if
// the user needs it, and what to delete afterwards.
QString Texto_de_lo_apartado(const QString& lugar, const QStringList& archivos, const QStringList& otros,
                             const QString& carpeta_datos);

// Replaces the data folder with one holding the archive's files, as
// described above. Throws Fallo_de_sincronizacion, Sincronizacion_cancelada
// when asked to stop before the data folder is replaced, and Exception when
// the staging folder cannot be made; the data folder then holds what it
// held before.
Importacion_hecha Importa_datos(const QString& carpeta_datos, const QString& archivo, Avance& avance);

// The points of an import between a check and the use of what it checked.
enum class Punto_de_importacion {
  Desempaquetada,        // the archive's files unpacked and found as listed
  Base_comprobada,       // its directory written anew in their place
  Resguardo_empezado,    // on the backup's own thread, as it starts
  Resguardada,           // the new backup packed and checked, aside
  Antes_del_intercambio, // everything checked a last time
  Apartada,              // only where the folders cannot be exchanged: the
                         // old one set aside, the new one not yet in place
  Intercambiada,         // the new data folder in place, the new backup
                         // still aside
  Resguardo_puesto,      // the new backup in place, the old data folder not
                         // yet emptied
};
// A test seam: a test puts here what happens at those points (a link put
// where a checked folder was, a stop to be killed at); nothing else
// changes it. It is called on the import's thread, and at
// Resguardo_empezado on the backup's.
extern void (*Al_pasar_por)(Punto_de_importacion punto);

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
// that no killed import is finished over a later one's backup.
Restos_de_sincronizacion Borra_restos_de_sincronizacion(const QString& carpeta_datos);
