#include "estudio/Conclusion.h"

#include <utility>

namespace {

const QString barra_escrita = "<|>";

bool Es_salto(QChar caracter) { return caracter == '\r' || caracter == '\n'; }

// How long the piece of the comment at `i` is, and how many units of the
// text it takes: a line break (CR LF, or a CR or LF alone) counts two, a
// character outside the BMP takes two units.
std::pair<qsizetype, qsizetype> Pieza_de_conclusion(QStringView comentario, qsizetype i) {
  const bool sigue = i + 1 < comentario.size();
  if (comentario[i] == '\r' && sigue && comentario[i + 1] == '\n') return {2, 2};
  if (comentario[i] == '\r' || comentario[i] == '\n') return {2, 1};
  if (comentario[i].isHighSurrogate() && sigue && comentario[i + 1].isLowSurrogate()) return {2, 2};
  return {1, 1};
}

}  // namespace

QString Codifica_conclusion(const QString& comentario) {
  const qsizetype largo = comentario.size();
  QString texto;
  texto.reserve(largo);
  for (qsizetype i = 0; i < largo; ++i) {
    const QChar caracter = comentario[i];
    if (Es_salto(caracter)) {
      // A lone CR or LF is a line break too (Qt's editors break lines with
      // LF): one "|" would come back as a "|", not as a new line.
      if (caracter == '\r' && i + 1 < largo && comentario[i + 1] == '\n') ++i;
      texto += "||";
      continue;
    }
    if (caracter != '|') {
      texto += caracter;
      continue;
    }
    // A run of bars. Its last one is plain unless a line break follows, or
    // it stands alone between "<" and ">"; before it, a plain bar must
    // never precede another, so they alternate.
    qsizetype fin = i;
    while (fin < largo && comentario[fin] == '|') ++fin;
    const bool salto_detras = fin < largo && Es_salto(comentario[fin]);
    const bool entre_angulos =
        fin == i + 1 && i > 0 && comentario[i - 1] == '<' && fin < largo && comentario[fin] == '>';
    const bool ultima_plana = !salto_detras && !entre_angulos;
    for (qsizetype barra = i; barra < fin; ++barra) {
      const bool plana = ((fin - 1 - barra) % 2 == 0) == ultima_plana;
      if (plana)
        texto += QChar('|');
      else
        texto += barra_escrita;
    }
    i = fin - 1;
  }
  return texto;
}

QString Decodifica_conclusion(const QString& texto) {
  QString comentario;
  comentario.reserve(texto.size());
  for (qsizetype i = 0; i < texto.size(); ++i) {
    if (QStringView(texto).sliced(i).startsWith(barra_escrita)) {
      comentario += '|';
      i += barra_escrita.size() - 1;
    } else if (texto[i] == '|' && i + 1 < texto.size() && texto[i + 1] == '|') {
      comentario += "\r\n";
      ++i;
    } else {
      comentario += texto[i];
    }
  }
  return comentario;
}

QString Recorta_conclusion(const QString& comentario, qsizetype maximo) {
  qsizetype largo = 0;
  qsizetype i = 0;
  while (i < comentario.size()) {
    const auto [cuenta, unidades] = Pieza_de_conclusion(comentario, i);
    if (largo + cuenta > maximo) break;
    largo += cuenta;
    i += unidades;
  }
  return comentario.left(i);
}
