#include "Formato_qf.h"

#include <QStringView>
#include <numeric>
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
std::pair<QStringView, QStringView> Partes_de_potencial(QStringView celda) {
  const qsizetype posicion = celda.indexOf(union_de_potenciales);
  if (posicion >= 0) return {celda.first(posicion), celda.sliced(posicion + union_de_potenciales.size())};
  if (celda.contains('A')) return {celda, {}};
  return {{}, celda};
}

// Appends a value to the sector line, each line break in it as a blank (as
// En_una_linea does). A "|" inside a field would move every later field to
// another column when the line is read: it becomes the broken bar, which
// looks the same and every encoding of the file holds. The last field
// needs none of this: it takes the rest of the line.
void Agrega_campo(QString& linea, QStringView valor, bool es_el_ultimo) {
  qsizetype tramo = 0;  // where the run of characters that stay begins
  for (qsizetype i = 0; i < valor.size(); ++i) {
    const QChar caracter = valor[i];
    if (caracter != '\r' && caracter != '\n' && (caracter != '|' || es_el_ultimo)) continue;
    linea += valor.sliced(tramo, i - tramo);
    linea += caracter == '|' ? QChar(u'¦') : QChar(' ');
    if (caracter == '\r' && i + 1 < valor.size() && valor[i + 1] == '\n') ++i;
    tramo = i + 1;
  }
  linea += valor.sliced(tramo);
}

}  // namespace

QString Etiqueta_de_sector(int numero) { return "<" + QString::number(numero) + ">"; }

QString Linea_de_sector(const Fila_de_sector& fila) {
  const auto [a, b] = Partes_de_potencial(fila[6]);
  const QStringView campos[] = {fila[1], fila[2], fila[3], fila[4], fila[5], a, b, fila[7]};
  // Built in place, as every save writes one per sector.
  QString linea;
  linea.reserve(16 + std::accumulate(fila.begin(), fila.end(), qsizetype(0),
                                     [](qsizetype largo, const QString& celda) { return largo + celda.size(); }));
  linea += '<';
  Agrega_campo(linea, fila[0], true);
  linea += '>';
  for (QStringView campo : campos) {
    Agrega_campo(linea, campo, false);
    linea += '|';
  }
  Agrega_campo(linea, fila[8], true);
  return linea;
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
