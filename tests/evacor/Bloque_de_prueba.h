#pragma once
// A complete block of a sector as the parameters dialog writes it; the
// persons to evacuate tell one block from another.
#include <QString>
#include <QStringList>

inline QStringList Bloque_de_prueba(int sector, const QString& personas) {
  return {"#------------------------------",
          "<sector>" + QString::number(sector),
          "<superficie total>12550",
          "<superficie transitable>10000",
          "<factor de ocupacion>2",
          "<segundo subsuelo>0",
          "<edificio>nuevo",
          "<personas a evacuar>" + personas,
          "<unidades de escape>0",
          "<medios de escape actuales>1",
          "<ancho minimo actual>1,20"};
}
