/*
 * Builds the import's refusal texts and throws each one as a Fallo_de_sincronizacion captioned
 * "Importar". A full disk, whether it shows up as an errno or through the archiver's result, is
 * sent to the box that gives the space needed and the space free.
 */
#include "Rechazos_de_importacion.h"

#include <QDir>
#include <algorithm>
#include <cerrno>

#include "Pasos_de_sincronizacion.h"
#include "base/Errores_del_sistema.h"
#include "datos/Lugares_de_importacion.h"

namespace {

const char* const sin_espacio =
    "El archivo elegido no se puede importar: sus archivos, con la copia de resguardo de los datos actuales, "
    "necesitan %1 MB en \"%2\", donde quedan libres %3 MB.\nLos datos no se han modificado.";
const char* const error_de_disco = "Los datos no se importan: al %1, %2.\nLos datos no se han modificado.";

}  // namespace

void Rechaza(const QString& texto) { throw Fallo_de_sincronizacion({{texto, Texto(importar)}}); }

// A negative result from Espacio_libre is shown as 0 MB.
void Falta_espacio(const QString& carpeta_datos, qint64 necesario) {
  const QString donde = Carpeta_padre_de_los_datos(carpeta_datos);
  Rechaza(Texto(sin_espacio).arg(Megabytes(necesario), QDir::toNativeSeparators(donde),
                                 Megabytes(std::max<qint64>(Espacio_libre(donde), 0))));
}

void Falla_el_disco(const char* al, int error, const QString& carpeta_datos, qint64 necesario,
                    const QString& detalle) {
  // Falta_espacio never returns, so ENOSPC and EDQUOT never reach the generic disk box.
  if (error == ENOSPC || error == EDQUOT) Falta_espacio(carpeta_datos, necesario);
  Rechaza(Texto(error_de_disco).arg(Texto(al), Texto_de_error_de_disco(error)) +
          (detalle.isEmpty() ? QString() : "\n\n" + detalle));
}

void Si_fallo_el_disco(const Resultado_del_archivador& resultado, const char* al, const QString& carpeta_datos,
                       qint64 necesario) {
  // A full disk is checked first, so it gets the space box even when an error code is also set.
  if (resultado.Disco_lleno()) Falta_espacio(carpeta_datos, necesario);
  if (const int error = resultado.Error_de_disco())
    Falla_el_disco(al, error, carpeta_datos, necesario, resultado.Descripcion());
}
