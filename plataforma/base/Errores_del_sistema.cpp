/*
 * Turns error numbers into Spanish reasons through one table. Texto_de_error looks a number up in
 * the table and falls back to Qt's system text. Motivo_en_castellano goes the other way: it
 * matches a text Qt already gave against Qt's text for each number in the table. En_la_frase
 * lowers the first letter for quoting inside a sentence. The two predicates sort numbers into disk
 * failures and a full disk for Fallas_de_disco.
 */
#include "base/Errores_del_sistema.h"

#include <cerrno>

#include <QtGlobal>

namespace {

// One number with its UTF-8 text; the table is searched in order and the first entry with the
// number wins.
struct Motivo {
  int error;
  const char* texto;
};

// Worded like the system's own texts: a sentence without a final period,
// for the messages that quote them after a colon or before their advice.
constexpr Motivo motivos[] = {
    {ENOENT, "No existe el archivo o la carpeta"},
    {EACCES, "Permiso denegado"},
    {EPERM, "Operación no permitida"},
    {ENOSPC, "No queda espacio en el disco"},
    {EDQUOT, "Se agotó la cuota de disco del usuario"},
    {EROFS, "El disco es de solo lectura"},
    {EISDIR, "Es una carpeta"},
    {ENOTDIR, "Una parte de la ruta no es una carpeta"},
    {EEXIST, "Ya existe un archivo con ese nombre"},
    {ENOTEMPTY, "La carpeta no está vacía"},
    {EBUSY, "El archivo o el dispositivo está ocupado"},
    {ETXTBSY, "El archivo de programa está en uso"},
    {EMFILE, "El programa tiene demasiados archivos abiertos"},
    {ENFILE, "El sistema tiene demasiados archivos abiertos"},
    {ENAMETOOLONG, "El nombre del archivo es demasiado largo"},
    {ELOOP, "La ruta tiene demasiados enlaces simbólicos"},
    {EXDEV, "El origen y el destino están en discos distintos"},
    {EFBIG, "El archivo es demasiado grande"},
    {EIO, "Error de lectura o escritura en el dispositivo"},
    {ESTALE, "El archivo de la unidad de red ya no está disponible"},
    {ENODEV, "No existe el dispositivo"},
    {ENXIO, "No existe el dispositivo o la dirección"},
    {ENOMEM, "No hay memoria suficiente"},
    {EAGAIN, "El recurso no está disponible por el momento"},
    {EINTR, "La operación fue interrumpida"},
    {EINVAL, "Argumento no válido"},
    {ENOTSUP, "Operación no admitida"},
    {ENOLCK, "No hay bloqueos disponibles"},
    {ETIMEDOUT, "Se agotó el tiempo de espera"},
    {EPIPE, "Se cortó la comunicación con el otro programa"},
    {ENOEXEC, "El archivo no es un programa que el sistema pueda ejecutar"},
    {ELIBBAD, "Una biblioteca del programa está dañada"},
    {E2BIG, "La lista de argumentos es demasiado larga"},
};

}  // namespace

// Success has no reason, so 0 gives an empty text rather than a lookup.
QString Texto_de_error(int error) {
  if (error == 0) return {};
  for (const Motivo& motivo : motivos)
    if (motivo.error == error) return QString::fromUtf8(motivo.texto);
  // A number outside the table gets the system's wording through Qt, on most machines in English.
  return qt_error_string(error);
}

QString En_la_frase(QString motivo) {
  // Only when the second character is small: "Permiso denegado" becomes "permiso denegado", while
  // "CHECK ..." keeps its capital because its "H" is not small; a text of one character stays as
  // it is.
  if (motivo.size() > 1 && motivo[1].isLower()) motivo[0] = motivo[0].toLower();
  return motivo;
}

QString Texto_de_error_en_la_frase(int error) { return En_la_frase(Texto_de_error(error)); }

// The match is on whole texts, so a Qt text that adds anything around the system's wording is
// returned unchanged.
QString Motivo_en_castellano(const QString& motivo) {
  // Qt words a failed system call with the system's text for its number.
  for (const Motivo& propio : motivos)
    if (motivo == qt_error_string(propio.error)) return QString::fromUtf8(propio.texto);
  return motivo;
}

bool Es_error_de_disco(int error) { return error == EIO || error == EFBIG || error == EROFS; }

bool Es_disco_lleno(int error) { return error == ENOSPC || error == EDQUOT; }
