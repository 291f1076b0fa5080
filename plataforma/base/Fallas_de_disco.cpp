/*
 * Turns an error number into the two halves of a user's message. Clase_de sorts the number into
 * one of five kinds, and Texto_de_error_de_disco words what happened for that kind.
 * Consejo_de_disco picks the advice from a table indexed by kind and by whether the user chose the
 * place. Texto_de_escritura_fallida joins both with what the write left at the path, taken from an
 * EEscritura's path and number.
 */
#include "base/Fallas_de_disco.h"

#include <sys/stat.h>

#include <QFile>
#include <cerrno>

#include "base/Carpetas.h"
#include "base/Errores_del_sistema.h"

namespace {

// The kinds of failure the user meets, each with its own way out.
enum class Clase { Lleno, Solo_lectura, Demasiado_grande, Entrada_salida, Otra };

// The full-disk test comes first, so ENOSPC and EDQUOT share Lleno; every number but the five
// tested here is Otra.
Clase Clase_de(int error) {
  if (Es_disco_lleno(error)) return Clase::Lleno;
  if (error == EROFS) return Clase::Solo_lectura;
  if (error == EFBIG) return Clase::Demasiado_grande;
  if (error == EIO) return Clase::Entrada_salida;
  return Clase::Otra;
}

// Two sentences per kind: `elegido` for Lugar_del_disco::Elegido, `de_los_programas` for any other
// place.
struct Consejo {
  const char* elegido;
  const char* de_los_programas;
};

// Where the user chose the place, another one may do; where the programs
// chose it, a read-only or failing disk is one to have seen to (a disk
// that turns read-only by itself often does so because it fails), and
// what it holds is best copied elsewhere meanwhile. In the order of Clase.
constexpr Consejo consejos[] = {
    {"Libere espacio o elija otro lugar, e inténtelo nuevamente.", "Libere espacio e inténtelo nuevamente."},
    {"Elija una carpeta de otro disco e inténtelo nuevamente.",
     "Si ese disco debería admitir cambios, puede estar fallando: hágalo revisar o reemplazar, o copie sus datos a "
     "otro disco, y muestre este mensaje a quien le da soporte."},
    {"Elija una carpeta de otro disco e inténtelo nuevamente; si vuelve a ocurrir, muestre este mensaje a quien le "
     "da soporte.",
     "Muestre este mensaje a quien le da soporte."},
    {"El disco puede estar fallando: elija una carpeta de otro disco e inténtelo nuevamente, y haga revisar o "
     "reemplazar el que falló.",
     "El disco puede estar fallando: copie sus datos a otro disco cuanto antes, hágalo revisar o reemplazar, y "
     "muestre este mensaje a quien le da soporte."},
    {"Elija otro lugar o nombre e inténtelo nuevamente.",
     "Inténtelo nuevamente; si vuelve a ocurrir, muestre este mensaje a quien le da soporte."},
};

}  // namespace

bool Es_falla_de_disco(int error) { return Es_error_de_disco(error) || Es_disco_lleno(error); }

QString Texto_de_error_de_disco(int error, const QString& carpeta) {
  // With no folder the disk is "el disco"; with "/datos" it is "el disco de la carpeta "/datos"".
  const QString disco =
      carpeta.isEmpty() ? QString("el disco") : QString::fromUtf8("el disco de la carpeta \"%1\"").arg(carpeta);
  switch (Clase_de(error)) {
    case Clase::Lleno:
      // EDQUOT is worded as the user's quota, though it takes the same advice as a full disk.
      if (error == EDQUOT) return QString::fromUtf8("se agotó su cuota de espacio en ") + disco;
      return disco + QString::fromUtf8(" se llenó");
    case Clase::Solo_lectura: return disco + QString::fromUtf8(" no admite cambios (es de solo lectura)");
    case Clase::Demasiado_grande:
      return QString::fromUtf8("se llegó al tamaño máximo de archivo que admiten ") + disco + " o el sistema";
    case Clase::Entrada_salida: return QString::fromUtf8("hubo un error al leer o escribir en ") + disco;
    case Clase::Otra: break;
  }
  // Otra lands here: EACCES gives "hubo un error al leer o escribir en el disco (permiso
  // denegado)".
  return QString::fromUtf8("hubo un error al leer o escribir en ") + disco + " (" + Texto_de_error_en_la_frase(error) +
         ")";
}

QString Motivo_de_la_falla(int error) {
  return Es_falla_de_disco(error) ? Texto_de_error_de_disco(error) : Texto_de_error_en_la_frase(error);
}

QString Consejo_de_disco(int error, Lugar_del_disco lugar) {
  // The index is the enumerator's value, so consejos must keep one row per Clase in the enum's
  // order.
  const Consejo& consejo = consejos[int(Clase_de(error))];
  return QString::fromUtf8(lugar == Lugar_del_disco::Elegido ? consejo.elegido : consejo.de_los_programas);
}

QString Lo_que_quedo_del_archivo(const QString& ruta) {
  // lstat, not stat: a broken link at the path still counts as a file left as it was; any failure
  // of lstat reads as no file created.
  struct stat estado {};
  return QString::fromUtf8(::lstat(QFile::encodeName(ruta).constData(), &estado) == 0 ? "el archivo quedó como estaba"
                                                                                      : "el archivo no se creó");
}

QString Texto_de_escritura_fallida(const EEscritura& fallo, Lugar_del_disco lugar) {
  // ENOSPC at a chosen place gives "…": el disco se llenó; el archivo quedó como estaba." then, on
  // its own line, "Libere espacio o elija otro lugar, e inténtelo nuevamente."
  return QString::fromUtf8("No se pudo escribir el archivo \"%1\": %2; %3.\n%4")
      .arg(fallo.Ruta, Motivo_de_la_falla(fallo.Error), Lo_que_quedo_del_archivo(fallo.Ruta),
           Consejo_de_disco(fallo.Error, lugar));
}
