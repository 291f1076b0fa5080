#pragma once
// Export and import of the data folder (the folder of "orvanta.sqlite")
// through the archiver, without widgets: the launcher's commands ask for
// the files and show the boxes.
//
// Export: the plain files of the data folder are copied to a fresh private
// working folder and the copies packed into a 7z archive, which is then
// written whole to the file the user chooses.
//
// Import: nothing of the data folder is touched until the chosen archive
// has proved good (the archiver tests it and unpacks it aside, and it holds
// the database) and a backup "data_BAK.7z" beside the data folder lists
// every file about to be replaced. Only then are those files deleted and
// the archive unpacked into the folder; when that fails the folder is
// restored from the backup. Running programs of the suite hold the data
// folder's lock, which the import must take exclusively first.
#include <QDateTime>
#include <QString>
#include <exception>
#include <vector>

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

// "data_BAK.7z" in the data folder's parent folder.
QString Ruta_resguardo(const QString& carpeta_datos);

class Exportacion {
public:
  // Copies the data files and packs them. Throws Fallo_de_sincronizacion
  // when a file cannot be copied or the archiver does not end well, and
  // Exception when the working folder cannot be made.
  explicit Exportacion(const QString& carpeta_datos);

  // Writes the archive to the file: under a temporary name that then
  // replaces it, so a failed write leaves the file as it was. Throws
  // Fallo_de_sincronizacion.
  void Guarda_en(const QString& destino) const;

  QString Carpeta_temporal() const { return trabajo_.Ruta(); }
  QString Ruta_comprimido;

private:
  Carpeta_de_trabajo trabajo_;
};

// Replaces the data folder's files with those of the archive, as described
// above. Throws Fallo_de_sincronizacion, and Exception when the working
// folder cannot be made; the data folder then holds what it held before
// (the boxes say so when even the backup could not bring it back).
void Importa_datos(const QString& carpeta_datos, const QString& archivo);
