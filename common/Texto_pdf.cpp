#include "Texto_pdf.h"

#include "base/Codificacion.h"

std::string Texto_pdf(const QString& texto) {
  const qsizetype fin = texto.indexOf(QChar(0));
  return A_1252(fin < 0 ? texto : texto.left(fin)).toStdString();
}
