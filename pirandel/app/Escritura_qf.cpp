#include "Archivo_qf.h"
#include "Formato_qf.h"
#include "base/TStringList.h"

namespace {

QString Linea_de_caratula(const char* etiqueta, const QString& valor) { return etiqueta + En_una_linea(valor); }

}  // namespace

QStringList Lineas_de_archivo_qf(const Proyecto& proyecto) {
  QStringList lineas;
  for (const Campo_de_caratula& campo : Campos_de_caratula)
    lineas << Linea_de_caratula(campo.Etiqueta, proyecto.*campo.Valor);
  lineas << Linea_de_caratula(Etiqueta_incluye_materias, proyecto.Incluye_materias ? "1" : "0");
  lineas << Linea_de_caratula(Etiqueta_imagen, proyecto.Ruta_imagen);

  for (const Fila_de_sector& fila : proyecto.Sectores)
    if (!fila[0].isEmpty()) lineas << Linea_de_sector(fila);
  lineas << Etiqueta_conclusion + Codifica_conclusion(proyecto.Comentario);
  lineas << Linea_de_caratula(Etiqueta_condicion_situacion, proyecto.Condicion_situacion);

  // By key, so that each block follows the one of the sector before it and
  // a sector without a block leaves no hole; a block without lines is a
  // dialog that was cancelled the first time and has nothing to keep.
  for (const auto& [sector, bloque] : proyecto.Bloques_de_sector) lineas << bloque;
  return lineas;
}

void Guarda_archivo_qf(const Proyecto& proyecto, const QString& ruta) {
  TStringList archivo;
  archivo.Strings = Lineas_de_archivo_qf(proyecto);
  archivo.Encoding = proyecto.Codificacion;
  archivo.Guarda_sin_perdidas(ruta);
}
