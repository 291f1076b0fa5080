#include "Formato_qf.h"

#include <QStringView>
#include <utility>

const std::array<Campo_de_caratula, 8> Campos_de_caratula = {{
    {"<empresa>", &Proyecto::Empresa, 200},
    {"<CUIT>", &Proyecto::CUIT, 50},
    {"<direccion>", &Proyecto::Direccion, 200},
    {"<localidad>", &Proyecto::Localidad, 200},
    {"<fecha de relevamiento>", &Proyecto::Fecha_de_relevamiento, 80},
    {"<fecha de confeccion>", &Proyecto::Fecha_de_confeccion, 80},
    {"<confeccionado por>", &Proyecto::Confeccionado_por, 80},
    {"<firmado por>", &Proyecto::Firmado_por, 80},
}};

namespace {

const QString union_de_potenciales = " - ";

// Column 6 holds the class A potential, the class B one, both joined by
// " - ", or nothing; only a class A potential has a capital "A".
std::pair<QString, QString> Partes_de_potencial(const QString& celda) {
  const qsizetype posicion = celda.indexOf(union_de_potenciales);
  if (posicion >= 0) return {celda.left(posicion), celda.mid(posicion + union_de_potenciales.size())};
  if (celda.contains('A')) return {celda, {}};
  return {{}, celda};
}

// A "|" inside a field would move every later field to another column when
// the line is read. The broken bar looks the same and every encoding of the
// file holds it. The last field needs none of this: it takes the rest of
// the line.
QString Campo_de_sector(const QString& valor) { return En_una_linea(valor).replace('|', QChar(u'¦')); }

}  // namespace

QString En_una_linea(const QString& valor) {
  QString linea = valor;
  linea.replace("\r\n", " ");
  linea.replace('\r', ' ');
  linea.replace('\n', ' ');
  return linea;
}

QString Etiqueta_de_sector(int numero) { return "<" + QString::number(numero) + ">"; }

QString Linea_de_sector(const Fila_de_sector& fila) {
  const auto [a, b] = Partes_de_potencial(fila[6]);
  QStringList campos;
  for (int columna = 1; columna <= 5; ++columna) campos << Campo_de_sector(fila[columna]);
  campos << Campo_de_sector(a) << Campo_de_sector(b) << Campo_de_sector(fila[7]) << En_una_linea(fila[8]);
  return "<" + En_una_linea(fila[0]) + ">" + campos.join('|');
}

void Carga_linea_de_sector(const QString& linea, Fila_de_sector& fila) {
  const qsizetype cierre = linea.indexOf('>');
  fila[0] = linea.mid(1, cierre - 1);
  QStringView resto = QStringView(linea).mid(cierre + 1);
  // The text up to the next "|" goes to the cell, and reading moves past
  // the "|"; without one, the cell keeps its value.
  const auto toma = [&resto](QString& celda) {
    const qsizetype barra = resto.indexOf('|');
    if (barra < 0) return false;
    celda = resto.left(barra).toString();
    resto = resto.mid(barra + 1);
    return true;
  };

  for (int columna = 1; columna <= 5; ++columna)
    if (!toma(fila[columna])) return;
  QString a;
  if (!toma(a)) return;
  QString b;
  const bool sigue = toma(b);
  if (!sigue) b = resto.toString();
  fila[6] = a + (!a.isEmpty() && !b.isEmpty() ? union_de_potenciales : QString()) + b;
  if (!sigue) {
    fila[7].clear();
    fila[8].clear();
    return;
  }
  if (!toma(fila[7])) return;
  fila[8] = resto.toString();
}
