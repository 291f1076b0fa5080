/*
 * Opens the data folder under its parent without following a link, and turns each way the open can
 * fail, other than there being no folder, into a refusal that names the place and says what to do.
 * A link, or an entry of another kind standing at the name, is refused by what it is; any other
 * failure is refused with the system's reason.
 */
#include "importacion/Carpeta_de_datos.h"

#include <sys/stat.h>

#include <QDir>
#include <cerrno>

#include "datos/Lugares_de_importacion.h"
#include "pasos/Pasos_de_sincronizacion.h"

namespace {

const char* const carpeta_de_datos_enlazada = "en el lugar de la carpeta de datos, \"%1\", hay un enlace";
const char* const ponga_la_carpeta =
    "Sutelo importa los datos solo en la carpeta misma: ponga la carpeta de datos en ese lugar en vez del enlace e "
    "inténtelo nuevamente.";
const char* const carpeta_de_datos_ocupada = "en el lugar de la carpeta de datos, \"%1\", hay %2";
const char* const muevalo = "Cámbiele el nombre o muévalo a otra carpeta, e inténtelo nuevamente.";
const char* const carpeta_de_datos_que_no_se_abre = "no se pudo abrir la carpeta de datos \"%1\": %2";
const char* const compruebe_que_se_abra =
    "Compruebe que su usuario pueda abrir y modificar esa carpeta e inténtelo nuevamente.";

}  // namespace

Carpeta_abierta Abre_la_carpeta_de_datos(const Carpeta_abierta& padre, const QString& carpeta_datos) {
  const QString nombre = Nombre_de_la_carpeta_de_datos(carpeta_datos);
  Carpeta_abierta datos = padre.Subcarpeta(nombre);
  // An open folder, or none there yet (ENOENT), goes back to the caller; every other case below
  // ends in Rechaza.
  if (datos.Abierta() || datos.Error() == ENOENT) return datos;
  const QString a_la_vista = QDir::toNativeSeparators(carpeta_datos);
  // A link is no folder to an open that does not follow it, as a file is
  // not: what stands there tells which.
  struct stat estado {};
  // Only ELOOP or ENOTDIR point at something other than a folder, and only a stat of the name that
  // succeeds says what; when that stat fails, the refusal below gives the open's error.
  if ((datos.Error() == ELOOP || datos.Error() == ENOTDIR) && padre.Estado(nombre, estado) == 0) {
    if (S_ISLNK(estado.st_mode))
      Rechaza(
          En_palabras_del_comando(importar, Texto(carpeta_de_datos_enlazada).arg(a_la_vista), Texto(ponga_la_carpeta)));
    // Not a link: Que_es names the kind from st_mode, such as a plain file, for the user to rename
    // or move.
    Rechaza(En_palabras_del_comando(
        importar, Texto(carpeta_de_datos_ocupada).arg(a_la_vista, Que_es(estado.st_mode)), Texto(muevalo)));
  }
  // For example EACCES on a folder this user cannot open: the system's reason, and advice to check
  // permissions.
  Rechaza(Texto_del_fallo(importar, carpeta_de_datos_que_no_se_abre, a_la_vista, datos.Error(),
                          Texto(compruebe_que_se_abra)));
}
