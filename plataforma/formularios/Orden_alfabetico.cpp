#include "formularios/Orden_alfabetico.h"

#include <QCollator>

int Lugar_alfabetico(int cuantos, const std::function<QString(int)>& texto, const QString& nuevo) {
  static const QCollator orden = [] {
    QCollator c(QLocale(QLocale::Spanish, QLocale::Argentina));
    c.setCaseSensitivity(Qt::CaseInsensitive);
    return c;
  }();
  int lugar = 0;
  while (lugar < cuantos && orden.compare(texto(lugar), nuevo) <= 0) ++lugar;
  return lugar;
}
