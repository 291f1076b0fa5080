/*
 * Turns a Proyecto into the tagged lines of a "*.qf" file in the order Archivo_qf.h gives, and
 * hands them with the study's encoding to Guarda_archivo_de_estudio for writing.
 */
#include "Archivo_qf.h"
#include "Formato_qf.h"

QStringList Lineas_de_archivo_qf(const Proyecto& proyecto) {
  QStringList lineas = Lineas_de_cliente(proyecto.Cliente);
  lineas << Linea_etiquetada(Etiqueta_incluye_materias, proyecto.Incluye_materias ? "1" : "0");
  lineas << Linea_etiquetada(Etiqueta_imagen, proyecto.Ruta_imagen);

  // Rows with an empty number are skipped, so blank grid rows leave no line; each line carries its
  // row's own number from column 0.
  for (const Fila_de_sector& fila : proyecto.Sectores)
    if (!fila[0].isEmpty()) lineas << Linea_de_sector(fila);
  lineas << Etiqueta_conclusion + Codifica_conclusion(proyecto.Comentario);
  lineas << Linea_etiquetada(Etiqueta_condicion_situacion, proyecto.Condicion_situacion);
  lineas << Lineas_de_bloques(proyecto.Bloques_de_sector);
  return lineas;
}

void Guarda_archivo_qf(const Proyecto& proyecto, const QString& ruta) {
  Guarda_archivo_de_estudio(Lineas_de_archivo_qf(proyecto), proyecto.Codificacion, ruta);
}
