#pragma once
// What the backup "data_BAK.7z" holds, as its listing tells it: each file's
// size and CRC-32. A data file is removed by the import, or by a later
// start's clean-up, only when its bytes are found there under its name: a
// file written after it was copied for the backup, even to the same size
// and time, is kept.
#include <QByteArray>
#include <QString>
#include <map>
#include <optional>

class Carpeta_abierta;

struct Archivo_resguardado {
  qint64 Tamanio = -1;
  std::optional<quint32> Crc;
};
using Contenido_del_resguardo = std::map<QString, Archivo_resguardado>;

// The files that the archiver's listing ("l -slt") of the backup names.
Contenido_del_resguardo Contenido_listado(const QByteArray& listado);

// The backup "data_BAK.7z" of the folder (beside the data folder, or packed
// in a staging folder), never through a link, as it lists: none when there
// is none or it does not list.
std::optional<Contenido_del_resguardo> Lista_el_resguardo(const Carpeta_abierta& carpeta);

// The plain file `nombre` of the folder holds what the backup holds under
// that name: the same size and the same CRC-32.
bool Esta_en_el_resguardo(const Carpeta_abierta& carpeta, const QString& nombre,
                          const Contenido_del_resguardo& resguardo);
