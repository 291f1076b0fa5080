#pragma once
// A disk that failed, told alike by every program: what happened, in plain
// words, and what the user can do about it, by the kind of failure (full,
// read-only, a file past the size limit, an input/output error, any other)
// and by whether the user chose the place. Each program says in its own
// words what failed and that the data are as they were.
#include <QString>

class EEscritura;

// Where the disk failed, as far as the user's way out goes.
enum class Lugar_del_disco {
  // A file or folder the user chose (a study's file, an exported archive):
  // another folder, or another disk, is a way out.
  Elegido,
  // Where the programs keep the data or work (the data folder and what
  // lies beside it, the temporary folder): the disk itself must be seen
  // to, and what it holds kept safe.
  De_los_programas,
};

// The disk failed or filled (Es_error_de_disco, Es_disco_lleno).
bool Es_falla_de_disco(int error);

// What happened, as a clause: "hubo un error al leer o escribir en el
// disco", "el disco no admite cambios (es de solo lectura)", "se llegó al
// tamaño máximo de archivo que admiten el disco o el sistema", "el disco
// se llenó"...; the disk named by a folder on it, when one is given ("el
// disco de la carpeta "…""). Another error is told as one reading or
// writing the disk, with the system's reason.
QString Texto_de_error_de_disco(int error, const QString& carpeta = {});

// What happened, inside a sentence: a disk that failed or filled as
// Texto_de_error_de_disco tells it, any other error by the system's reason
// (Texto_de_error_en_la_frase).
QString Motivo_de_la_falla(int error);

// What the user can do about the error, one or two sentences: free space,
// choose a folder on another disk, have the disk checked or replaced and
// copy the data elsewhere, show the message to whoever gives support. For
// an error that is not the disk's: at a place the user chose, another
// place or name; elsewhere, to try again and, if it happens again, to show
// the message to whoever gives support.
QString Consejo_de_disco(int error, Lugar_del_disco lugar);

// What a failed write left at `ruta`, which it never changes: "el archivo
// quedó como estaba", or "el archivo no se creó" where there was none.
QString Lo_que_quedo_del_archivo(const QString& ruta);

// A file that could not be written (Escribe_archivo_seguro), for a box:
// "No se pudo escribir el archivo "…": ", what happened (a disk that failed
// as Texto_de_error_de_disco tells it, any other error by the system's
// reason), what the failed write left of the file, and on a line of its
// own what the user can do there.
QString Texto_de_escritura_fallida(const EEscritura& fallo, Lugar_del_disco lugar);
