#include "Conclusion.h"

#include <utility>

namespace {

const QString barra_escrita = "<|>";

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
  QString texto = comentario;
  texto.replace('|', barra_escrita);
  texto.replace("\r\n", "||");
  // A lone CR or LF is a line break too (Qt's editors break lines with LF):
  // one "|" would come back as a "|", not as a new line.
  texto.replace('\r', "||");
  texto.replace('\n', "||");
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

qsizetype Largo_de_conclusion(QStringView comentario) {
  qsizetype largo = 0;
  for (qsizetype i = 0; i < comentario.size();) {
    const auto [cuenta, unidades] = Pieza_de_conclusion(comentario, i);
    largo += cuenta;
    i += unidades;
  }
  return largo;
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
