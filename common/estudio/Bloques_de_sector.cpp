/*
 * Puts a sector's number on a block's second line. An existing "<sector>" line there is replaced;
 * otherwise one is inserted after the separator.
 */
#include "estudio/Bloques_de_sector.h"

void Numera_bloque_de_sector(QStringList& lineas, int sector) {
  if (lineas.isEmpty()) return;
  const QString linea = Etiqueta_sector_de_bloque + QString::number(sector);
  if (lineas.size() >= 2 && lineas[1].startsWith(QLatin1StringView(Etiqueta_sector_de_bloque)))
    lineas[1] = linea;
  else
    lineas.insert(1, linea);
}
