/*
 * Builds the import's refusal for a lock file that could not be opened or locked, by looking with
 * lstat at what now stands at the lock's path rather than going by the error alone. The checks run
 * in a fixed order. Nothing at the path means the file could not be made. A folder, or anything
 * else that is not a plain file, gets advice to move or delete it. Another user's unreadable file
 * names its owner, and anything left reports the lock's own error. Usuario gives an owner as a
 * quoted name, or as a number when the system has none.
 */
#include "importacion/Archivo_de_bloqueo.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <vector>

#include "datos/Bloqueo_de_datos.h"
#include "pasos/Pasos_de_sincronizacion.h"

namespace {

const char* const no_es_un_archivo_comun = "el archivo de bloqueo de los datos, \"%1\", no es un archivo común sino %2";
const char* const borrelo =
    "Cuando no haya abierto ningún otro programa de la suite, bórrelo e inténtelo nuevamente: Sutelo lo volverá a "
    "crear.";
const char* const carpeta_en_su_lugar = "en el lugar del archivo de bloqueo de los datos, \"%1\", hay una carpeta";
// A folder may hold what the user keeps: moved, never deleted unseen.
const char* const muevala =
    "Cuando no haya abierto ningún otro programa de la suite, cámbiele el nombre a esa carpeta o muévala a otro "
    "lugar, e inténtelo nuevamente: Sutelo creará el archivo de bloqueo.";
const char* const de_otro_usuario =
    "el archivo de bloqueo de los datos, \"%1\", es del usuario %2, y su usuario no tiene permiso para leerlo";
const char* const usuario_con_nombre = "\"%1\"";
const char* const usuario_sin_nombre = "número %1";
const char* const no_se_usa = "no se pudo usar el archivo de bloqueo de los datos, \"%1\": %2";
const char* const compruebe_o_borrelo =
    "Compruebe que su usuario pueda leer ese archivo o, cuando no haya abierto ningún otro programa de la suite, "
    "bórrelo (Sutelo lo volverá a crear); después, inténtelo nuevamente.";
const char* const no_se_crea = "no se pudo crear el archivo de bloqueo de los datos, \"%1\": %2";
const char* const compruebe_la_carpeta =
    "Compruebe que su usuario pueda escribir en la carpeta \"%1\" e inténtelo nuevamente.";

// The user by their name, or by their number when the system has none.
QString Usuario(uid_t usuario) {
  // getpwuid_r puts the entry's strings in this buffer; if they do not fit it fails with ERANGE,
  // and the user is then shown by number.
  std::vector<char> espacio(16384);
  struct passwd datos {};
  struct passwd* hallado = nullptr;
  // Both checks are needed: an unknown uid returns 0 with hallado left null.
  if (::getpwuid_r(usuario, &datos, espacio.data(), espacio.size(), &hallado) == 0 && hallado)
    return Texto(usuario_con_nombre).arg(QString::fromLocal8Bit(hallado->pw_name));
  // For example, uid 1001 with no entry gives "número 1001".
  return Texto(usuario_sin_nombre).arg(usuario);
}

}  // namespace

QString Rechazo_por_el_archivo_de_bloqueo(const Bloqueo_de_datos& bloqueo) {
  const QString a_la_vista = QDir::toNativeSeparators(bloqueo.Ruta());
  // Taken before lstat, whose errno must not be mistaken for the lock's failure.
  const int error = bloqueo.Error();
  // What stands at its path now tells what went wrong.
  struct stat estado {};
  // lstat does not follow a link, so a link here counts as a non-regular file below. visto keeps
  // lstat's own outcome, apart from the lock's error.
  const int visto = ::lstat(QFile::encodeName(bloqueo.Ruta()).constData(), &estado) == 0 ? 0 : errno;
  // Nothing: it could not be made there.
  if (visto == ENOENT)
    return Texto_del_fallo(importar, no_se_crea, a_la_vista, error,
                           Texto(compruebe_la_carpeta).arg(QDir::toNativeSeparators(QFileInfo(bloqueo.Ruta()).path())));
  // Tested before the general non-regular case, so a folder is told to be moved rather than
  // deleted.
  if (visto == 0 && S_ISDIR(estado.st_mode))
    return En_palabras_del_comando(importar, Texto(carpeta_en_su_lugar).arg(a_la_vista), Texto(muevala));
  if (visto == 0 && !S_ISREG(estado.st_mode))
    return En_palabras_del_comando(importar, Texto(no_es_un_archivo_comun).arg(a_la_vista, Que_es(estado.st_mode)),
                                   Texto(borrelo));
  // Another user's, which this one may not read: closing programs cannot
  // help, its owner or a removal can.
  if (visto == 0 && (error == EACCES || error == EPERM) && estado.st_uid != ::geteuid())
    return En_palabras_del_comando(importar, Texto(de_otro_usuario).arg(a_la_vista, Usuario(estado.st_uid)),
                                   Texto(compruebe_o_borrelo));
  // Also reached when lstat failed for a reason other than ENOENT, or when the file is this user's
  // own even with EACCES. The text carries the lock's error, not lstat's.
  return Texto_del_fallo(importar, no_se_usa, a_la_vista, error, Texto(compruebe_o_borrelo));
}
