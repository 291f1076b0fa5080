#pragma once
// Export and import of the data folder (the folder of "orvanta.sqlite")
// through the archiver, without widgets: the launcher's commands run them on
// a worker thread, ask for the files and show the boxes.
//
// Export: under the data folder's lock, a copy of the database taken
// through SQLite's online backup (a transaction a crash left half written
// rolled back first) and copies of the other data files go to a fresh
// private working folder; the copies are packed into a 7z archive, which is
// then written whole to the file the user chooses.
//
// Import: the archive must list only plain files at its top, the database
// among them, and fit in the free space; it is unpacked once into a staging
// folder beside the data folder, where its database must prove to be a
// company directory, its journal rolled back there if it came with a hot
// one. The database's companions (Acompaniante_de_la_base) are never
// installed. A backup "data_BAK.7z" beside the data folder, packed
// fast and checked to list every file about to be replaced, comes next, and
// only then are the files put in place by renames (Intercambio_de_datos),
// so that the folder always holds the old files or the new ones. The import
// holds the data folder's lock exclusively throughout: running programs of
// the suite stop it, and programs starting meanwhile wait for it.
#include <QDateTime>
#include <QString>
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

class Exportacion {
public:
  // Copies the data files and packs them. Throws Fallo_de_sincronizacion
  // when a file cannot be copied or the archiver does not end well,
  // Sincronizacion_cancelada when asked to stop, and Exception when the
  // working folder cannot be made.
  Exportacion(const QString& carpeta_datos, Avance& avance);

  // Writes the archive to the file: under a temporary name that then
  // replaces it, so a failed write leaves the file as it was. Throws
  // Fallo_de_sincronizacion.
  void Guarda_en(const QString& destino) const;

  QString Ruta_comprimido;

private:
  Carpeta_de_trabajo trabajo_;
};

// Replaces the data folder's files with those of the archive, as described
// above, and returns the backup's path. Throws Fallo_de_sincronizacion,
// Sincronizacion_cancelada when asked to stop before the files are
// replaced, and Exception when the staging folder cannot be made; the data
// folder then holds what it held before (the boxes say so when even the
// backup could not bring it back).
QString Importa_datos(const QString& carpeta_datos, const QString& archivo, Avance& avance);

// Sutelo's start: removes the working and staging folders that killed
// commands left behind, but never one an interrupted import still needs.
void Borra_restos_de_sincronizacion(const QString& carpeta_datos);
