#pragma once
// Copies of the data folder's files for the export and the backup, made
// through descriptors of the folders.
#include <sys/stat.h>

#include <QString>
#include <QStringList>
#include <functional>
#include <map>

#include "datos/Carpeta_abierta.h"

// SQLite's own files beside "orvanta.sqlite": its journal, its write-ahead
// log and index ("-journal", "-wal", "-shm") and its super-journals ("-mj"
// and hex digits). They are part of the database as one machine left it:
// the copy of the database stands for them, and one of them beside another
// database could damage it.
bool Acompaniante_de_la_base(const QString& nombre);

// A copy that failed, when Error is not 0: which data file, whether
// reading it (opening it included) or writing its copy failed, and the
// system's reason (errno).
struct Fallo_de_copia {
  QString Nombre;
  bool Al_leer = false;
  int Error = 0;
};

// Told the bytes of each block copied; false stops the copy, which then
// fails with ECANCELED.
using Al_copiar_un_bloque = std::function<bool(qint64 bytes)>;

// Copies the plain file `nombre` (never through a link) of one folder to a
// new file of that name in the other, with its permissions and
// modification time; `copiado` is what the file was as it was read.
Fallo_de_copia Copia_archivo(const Carpeta_abierta& origen, const QString& nombre, const Carpeta_abierta& destino,
                             Archivo_visto* copiado = nullptr, const Al_copiar_un_bloque& al_copiar_un_bloque = {});

// Copies every named file of the data folder into the folder, telling what
// each was; stops at the first that fails, and tells it.
Fallo_de_copia Copia_datos(const Carpeta_abierta& carpeta_datos, const Carpeta_abierta& destino,
                           const QStringList& nombres, std::map<QString, Archivo_visto>* copiados = nullptr,
                           const Al_copiar_un_bloque& al_copiar_un_bloque = {});

// A consistent copy of a SQLite database that other programs may be writing
// at that moment, taken through SQLite's online backup. The database is
// opened as the programs open it (Conexion_protegida.h), so that a
// transaction a crash left half written is rolled back first; one whose
// journal names a super-journal is not copied at all. Empty, or the reason
// in the suite's words; `fallo`, when given, gets which side failed and
// the system's reason behind it (0 when SQLite gave none).
QString Copia_base_de_datos(const QString& origen, const QString& destino, Fallo_de_copia* fallo = nullptr);
