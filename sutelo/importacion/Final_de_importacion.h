#pragma once
// The end of an import, once its staging folder has taken the data
// folder's place: the new backup, packed aside until then, takes the
// previous one's place, and the old data folder, now in the staging folder,
// is emptied of what the backup holds. Until the exchange the previous
// backup stays as it was, so that at every moment the data and the
// backup's data lie in files that nothing removes, also when the import is
// the undo of the last one (importing "data_BAK.7z" itself). The import
// ends so, and so does the next start of Sutelo after an import killed
// past its exchange.
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>

#include "datos/Carpeta_abierta.h"
#include "importacion/Contenido_del_resguardo.h"

// The staging folder notes, before it unpacks the archive, which folder
// holds the unpacked archive (its identity): until the exchange that is
// its "datos"; after it, the data folder. 0, or the system's reason.
int Anota_la_carpeta_desempaquetada(const Carpeta_abierta& provisional, const Carpeta_abierta& desempaquetada);
// The note as read: that folder, and when the note was written, as the
// import began unpacking.
struct Nota_del_desempaque {
  Identidad_de_archivo Desempaquetada;
  QDateTime Escrita;
};
// None without a note that reads well.
std::optional<Nota_del_desempaque> Lee_la_nota_del_desempaque(const Carpeta_abierta& provisional);
// Removes the note, on disk: before the folder it names goes, so that no
// note outlives its folder and names another one day.
void Olvida_la_carpeta_desempaquetada(const Carpeta_abierta& provisional);

// Puts the backup packed in the staging folder in the previous one's place
// beside the data folder (`padre`), on disk. 0, or the system's reason.
int Pon_el_resguardo(const Carpeta_abierta& padre, const Carpeta_abierta& provisional);

// What of the old data folder had to stay, by name in it.
struct Restos_de_la_anterior {
  // Files that the backup does not hold as they are (written after it
  // copied them): newer versions of data files, in neither the data folder
  // nor the backup.
  QStringList Archivos_apartados;
  // What it held besides its files (a sub-folder, a link) that could not
  // move into the new data folder, where its name is taken.
  QStringList Otros_restos;
  bool Vacios() const { return Archivos_apartados.isEmpty() && Otros_restos.isEmpty(); }
};

// Empties the old data folder, `vieja`, named `anterior` in the staging
// folder, into the data folder `datos`, once the backup whose listing is
// `resguardo` is in place: its sub-folders and links move there, its files
// whose bytes the backup holds go, and it goes too once empty.
Restos_de_la_anterior Vacia_la_anterior(const Carpeta_abierta& provisional, const QString& anterior,
                                        const Carpeta_abierta& vieja, const Carpeta_abierta& datos,
                                        const Contenido_del_resguardo& resguardo);

// What stayed of the old data folder, `anterior` in the staging folder,
// moved beside the data folder (in `padre`) under a name that says what it
// is: the data folder's name followed by " - datos anteriores a la
// importación del " and the date and time of the import, `momento` (when it
// wrote its note, also for a start that finishes it later). So no start
// takes it for what an interrupted command left, and the user finds it by
// the name a box gave. Its path, for the user's eyes: that one, or where it
// stays in the staging folder (`ruta_provisional`) when it cannot move.
QString Saca_lo_anterior(const Carpeta_abierta& provisional, const QString& ruta_provisional, const QString& anterior,
                         const Carpeta_abierta& padre, const QString& carpeta_datos, const QDateTime& momento);

// Removes the unpacked archive, `desempaquetada`, named `nombre` in the
// staging folder, once it can no longer become the data folder: given
// back the staging folder's own permissions (the import gives it the data
// folder's, which may not let it be emptied), renamed to
// subcarpeta_descartada, which only ever holds what never was the user's,
// emptied and removed.
void Descarta_lo_desempaquetado(const Carpeta_abierta& provisional, const QString& nombre,
                                const Carpeta_abierta& desempaquetada);

// What stayed of an old data folder at `lugar` (Archivos_apartados and
// Otros_restos, by name), for a box: what it is, where each thing goes if
// the user needs it, and what to delete afterwards.
QString Texto_de_lo_apartado(const QString& lugar, const QStringList& archivos, const QStringList& otros,
                             const QString& carpeta_datos);
