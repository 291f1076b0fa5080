#pragma once
// Known folders and file tests. Paths use "/".
#include <QByteArray>
#include <QString>
#include <functional>

#include "base/Excepciones.h"

// $PROGRAMDATA when set, else the user's XDG data folder ($XDG_DATA_HOME,
// else ~/.local/share). A variable set to the empty text counts as not set.
// No trailing "/". Empty when none can be found.
QString Carpeta_datos_comunes();
// $TMPDIR when set and not empty, else /tmp. No trailing "/".
QString Carpeta_temporal();
// Folder of the running executable, no trailing "/".
QString Carpeta_del_programa();
// A regular file is there and its attributes can be read.
bool Existe_archivo(const QString& ruta);
// Something (file, folder, anything, even a broken link) is at the path.
bool Hay_algo_en(const QString& ruta);
// Puts what was written to the file, or the renames and removals in the
// folder, on disk. 0, or the system's reason (errno).
int Asienta(const QString& ruta);
// Makes the folder and every missing parent; true when it is there after.
bool ForceDirectories(const QString& carpeta);
// The same, telling why not: 0 when the folder is there after; else the
// system's reason (errno; ENOTDIR where something else than a folder stands
// in the way) and, in `no_creada`, the folder that could not be made.
int Crea_carpetas(const QString& carpeta, QString& no_creada);

// The path the system gives now for what this process holds open by the
// descriptor; empty when it gives none.
QString Ruta_del_descriptor(int descriptor);
// The text with every "/proc/self/fd/N" in it (the number ending at a "/",
// at anything but a letter or digit, or at the end) replaced by the path
// that `ruta_de(N)` gives, where it gives one; the rest byte for byte.
QByteArray Descriptores_a_la_vista(const QByteArray& texto, const std::function<QString(int numero)>& ruta_de);
// A path that reaches a folder through a descriptor of this process
// ("/proc/self/fd/N/..."), as the user can find it: the folder's own path
// now, then the rest. Any other path as it is.
QString Ruta_a_la_vista(const QString& ruta);

// Writes all the bytes to the open file from its start, at their offsets
// (as SQLite writes its files), however many calls it takes: false, with
// errno, at the first that fails.
bool Escribe_todo(int archivo, const QByteArray& bytes);

// Reads the open file from where it stands to its end, handing each block
// read to `con_cada_bloque`: 0, or the first error, errno of a read that
// failed or the one `con_cada_bloque` returned to stop.
int Lee_por_bloques(int archivo, const std::function<int(const char* bloque, qsizetype largo)>& con_cada_bloque);

// A write of Escribe_archivo_seguro or Escribe_archivo_nuevo that failed:
// the message holds the path and the system's error text; Ruta, Paso and
// Error tell the file, the step and the system's error number to callers
// that word it their own way (Texto_de_escritura_fallida).
class EEscritura : public Exception {
public:
  enum class Etapa { Apertura, Escritura };
  EEscritura(const QString& ruta, Etapa etapa, int error);
  QString Ruta;
  Etapa Paso;
  int Error;
};

// How a written file is put on disk before it takes its name (fsync). A
// test seam: a test puts here one that fails as a failing disk does (EIO);
// nothing else changes it.
extern int (*Asienta_en_disco)(int archivo);

// Writes the bytes to a temporary file beside the path, then renames it into
// place: the path holds either the old content or the whole new one. A file
// replaced keeps its permissions. A symbolic link at the path stays a link:
// the file it leads to is the one replaced. Throws EEscritura on failure.
void Escribe_archivo_seguro(const QString& ruta, const QByteArray& bytes);
// Writes a file that must not replace anything: the bytes go whole to a
// temporary file that is then linked into place. On a file system without
// hard links the file is created at the path instead, only when nothing is
// there. When another program put a file there meanwhile, that one stays
// and counts as written. Throws EEscritura on failure.
void Escribe_archivo_nuevo(const QString& ruta, const QByteArray& bytes);
