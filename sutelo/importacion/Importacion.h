#pragma once
// The import: the archive must list only plain files at its top, the
// database among them, and fit in the free space; it is unpacked once into
// a private staging folder beside the data folder. Its database is never
// installed: the directory that takes its place is one the suite writes
// itself from the archive's rows, refused when a row is not one the
// programs can have written (directorio_importado/Base_importada.h); its
// companions (Acompaniante_de_la_base) stay behind. A backup "data_BAK.7z"
// of the data files, packed fast and checked to list every file about to be
// replaced, is made aside in the staging folder (Resguardo_de_datos.h);
// then the staged folder and the data folder are exchanged
// (Intercambio_de_datos), so that the data folder is always wholly the old
// one or wholly the new one, and only then does the new backup take the
// previous one's place (Final_de_importacion.h): a cancelled, refused or
// killed import leaves the previous backup as it was. What the old folder
// held besides its files (sub-folders, links) moves into the new one; of
// its files, those whose bytes the backup holds are removed, and the rest
// stay aside in the staging folder. The import holds the data folder's
// lock exclusively throughout: running programs of the suite stop it, and
// programs starting meanwhile wait for it.
#include <QString>
#include <QStringList>
#include <exception>
#include <utility>

#include "interrumpidos/Restos_de_sincronizacion.h"
#include "pasos/Avance.h"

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

// What an import did instead of importing, when it found an earlier one
// killed past its exchange: it finished that one as Sutelo's start does,
// and so put in place the backup that holds the data of before it. A
// backup this import made would replace that one before the user had read
// where those data are: it stops there, what it finished told in Restos as
// the start tells it, and the user imports again if still wanted.
class Importacion_anterior_terminada : public std::exception {
public:
  explicit Importacion_anterior_terminada(Restos_de_sincronizacion restos) : Restos(std::move(restos)) {}
  const char* what() const noexcept override { return "importacion anterior terminada"; }
  Restos_de_sincronizacion Restos;
};

// Replaces the data folder with one holding the archive's files, as
// described above. Throws Fallo_de_sincronizacion (also when the staging
// folder cannot be made), and Sincronizacion_cancelada when asked to stop
// before the data folder is replaced; the data folder then holds what it
// held before. Throws Importacion_anterior_terminada, having imported
// nothing, when it finished a killed import first; what killed commands
// left that needs only removing is removed, and the import goes on.
Importacion_hecha Importa_datos(const QString& carpeta_datos, const QString& archivo, Avance& avance);

// The points of an import between a check and the use of what it checked.
enum class Punto_de_importacion {
  Desempaquetada,         // the archive's files unpacked and found as listed
  Base_comprobada,        // its directory written anew in their place
  Resguardo_empezado,     // on the backup's own thread, as it starts
  Resguardada,            // the new backup packed and checked, aside
  Antes_del_intercambio,  // everything checked a last time
  Apartada,               // only where the folders cannot be exchanged: the
                          // old one set aside, the new one not yet in place
  Intercambiada,          // the new data folder in place, the new backup
                          // still aside
  Resguardo_puesto,       // the new backup in place, the old data folder not
                          // yet emptied
};
// A test seam: a test puts here what happens at those points (a link put
// where a checked folder was, a stop to be killed at); nothing else
// changes it. It is called on the import's thread, and at
// Resguardo_empezado on the backup's.
extern void (*Al_pasar_por)(Punto_de_importacion punto);
