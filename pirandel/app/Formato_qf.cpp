#include "Formato_qf.h"

#include <QStringView>
#include <utility>

namespace {

const QString union_de_potenciales = " - ";

// Column 6 holds the class A potential, the class B one, both joined by
// " - ", or nothing; only a class A potential has a capital "A".
std::pair<QStringView, QStringView> Partes_de_potencial(QStringView celda) {
  const qsizetype posicion = celda.indexOf(union_de_potenciales);
  if (posicion >= 0) return {celda.first(posicion), celda.sliced(posicion + union_de_potenciales.size())};
  if (celda.contains('A')) return {celda, {}};
  return {{}, celda};
}

}  // namespace

QString Linea_de_sector(const Fila_de_sector& fila) {
  const auto [a, b] = Partes_de_potencial(fila[6]);
  return Linea_de_sector(fila[0], {fila[1], fila[2], fila[3], fila[4], fila[5], a, b, fila[7], fila[8]});
}

void Carga_linea_de_sector(const QString& linea, Fila_de_sector& fila) {
  Campos_de_sector campos(linea);
  fila[0] = campos.Numero();
  for (int columna = 1; columna <= 5; ++columna)
    if (!campos.Toma(fila[columna])) return;
  QString a;
  if (!campos.Toma(a)) return;
  QString b;
  const bool sigue = campos.Toma(b);
  if (!sigue) b = campos.Resto();
  fila[6] = a + (!a.isEmpty() && !b.isEmpty() ? union_de_potenciales : QString()) + b;
  if (!sigue) {
    fila[7].clear();
    fila[8].clear();
    return;
  }
  if (!campos.Toma(fila[7])) return;
  fila[8] = campos.Resto();
}
