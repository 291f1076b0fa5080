/*
 * Turns a failed take of the data folder's lock into the box text for the user. A failure other
 * than EWOULDBLOCK is told by the lock file's own text; otherwise the lock's holders decide, with
 * an exclusive holder (an import) ahead of a Sutelo export, and both ahead of the suite's
 * programs.
 */
#include "importacion/Datos_en_uso.h"

#include <QStringList>
#include <cerrno>

#include "datos/Bloqueo_de_datos.h"
#include "importacion/Archivo_de_bloqueo.h"
#include "pasos/Pasos_de_sincronizacion.h"

namespace {

const char* const importacion_fallida = "Se produjo un error al intentar importar los datos seleccionados.";
const char* const cierre_los_programas = "\nCierre todos los programas e inténtelo nuevamente.";
const char* const otra_importacion_en_curso =
    "Los datos no se importan: ya se están importando datos en otra ventana de Sutelo. Espere a que esa "
    "importación termine.\nLos datos no se han modificado.";
const char* const exportacion_en_curso =
    "Los datos no se importan: se están exportando los datos en otra ventana de Sutelo. Espere a que esa "
    "exportación termine e inténtelo nuevamente.\nLos datos no se han modificado.";
const char* const programa_abierto =
    "Los datos no se importan: %1 está abierto y usa los datos. Cierre %1 e inténtelo nuevamente.\nLos datos no "
    "se han modificado.";
const char* const programas_abiertos =
    "Los datos no se importan: %1 están abiertos y usan los datos. Ciérrelos e inténtelo nuevamente.\nLos datos "
    "no se han modificado.";

}  // namespace

QString Rechazo_por_el_bloqueo(const Bloqueo_de_datos& bloqueo) {
  if (bloqueo.Error() != EWOULDBLOCK) return Rechazo_por_el_archivo_de_bloqueo(bloqueo);
  bool importa = false, exporta = false;
  QStringList programas;
  // Holders of any other program are ignored; each of the three named programs is listed once, in
  // the order its holders come.
  for (const Titular_del_bloqueo& titular : bloqueo.Titulares()) {
    if (titular.Exclusivo)
      importa = true;
    else if (titular.Programa == "Sutelo")
      exporta = true;
    else if (QStringList{"Pirandel", "Evacor", "Firmario"}.contains(titular.Programa) &&
             !programas.contains(titular.Programa))
      programas << titular.Programa;
  }
  if (importa) return Texto(otra_importacion_en_curso);
  if (exporta) return Texto(exportacion_en_curso);
  // The lock is taken but no holder was told: the generic failure, asking to close every program.
  if (programas.isEmpty()) return Texto(importacion_fallida) + Texto(cierre_los_programas) + Texto(sin_cambios);
  if (programas.size() == 1) return Texto(programa_abierto).arg(programas[0]);
  // With three programs met in the order Pirandel, Evacor, Firmario the text reads "Pirandel,
  // Evacor y Firmario".
  return Texto(programas_abiertos).arg(programas.mid(0, programas.size() - 1).join(", ") + " y " + programas.last());
}
