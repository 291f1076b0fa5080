#include "Conclusion.h"

namespace {

const QString barra_escrita = "<|>";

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

qsizetype Largo_de_conclusion(QStringView comentario) {
  qsizetype largo = 0;
  for (qsizetype i = 0; i < comentario.size(); ++i) {
    if (comentario[i] == '\r' && i + 1 < comentario.size() && comentario[i + 1] == '\n') ++i;
    if (comentario[i] == '|')
      largo += barra_escrita.size();
    else
      largo += comentario[i] == '\r' || comentario[i] == '\n' ? 2 : 1;
  }
  return largo;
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
