/*
 * Takes the data folder, shows in a warning box any text the take returns, and reports whether the
 * folder can be used.
 */
#include "dialogos/Aviso_de_importacion.h"

#include "datos/Intercambio_de_datos.h"
#include "formularios/Dialogos.h"

bool Toma_carpeta_de_datos_avisando(QWidget* ventana, Bloqueo_de_datos& bloqueo) {
  const QString texto = Toma_carpeta_de_datos(bloqueo);
  if (!texto.isEmpty())
    MessageBoxW(ventana, texto, QString::fromUtf8("Importación de datos"), MB_OK | MB_ICONWARNING);
  return !Carpeta_de_datos_apartada();
}
