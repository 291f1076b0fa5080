/*
 * Orders text as Spanish of Argentina does, letter case aside, through one collator shared by
 * single comparisons, the binary search for an item's place and the sort of a fill's waiting
 * items.
 */
#include "formularios/Orden_alfabetico.h"

#include <QCollator>
#include <algorithm>

int Compara_alfabeticamente(const QString& a, const QString& b) {
  static const QCollator orden = [] {
    QCollator c(QLocale(QLocale::Spanish, QLocale::Argentina));
    c.setCaseSensitivity(Qt::CaseInsensitive);
    return c;
  }();
  return orden.compare(a, b);
}

int Lugar_alfabetico(int cuantos, const std::function<QString(int)>& texto, const QString& nuevo) {
  // The items are in order: halving the range finds the place in log n
  // comparisons.
  int desde = 0, hasta = cuantos;
  while (desde < hasta) {
    const int medio = desde + (hasta - desde) / 2;
    // Equal items push desde past them, so a new item lands after its equals: among A, B, B a new
    // B returns 3.
    if (Compara_alfabeticamente(texto(medio), nuevo) <= 0) desde = medio + 1;
    else hasta = medio;
  }
  return desde;
}

std::vector<Elemento_con_dato> Llenado_alfabetico::Termina() {
  // An inner fill's end only counts down, and a call with no fill open changes nothing.
  if (anidado_ == 0 || --anidado_ > 0) return {};
  std::vector<Elemento_con_dato> ordenados;
  ordenados.swap(pendientes_);
  std::stable_sort(ordenados.begin(), ordenados.end(), [](const Elemento_con_dato& a, const Elemento_con_dato& b) {
    return Compara_alfabeticamente(a.Texto, b.Texto) < 0;
  });
  return ordenados;
}
