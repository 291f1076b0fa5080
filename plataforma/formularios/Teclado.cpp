#include "formularios/Teclado.h"

#include <QKeyEvent>

QChar Caracter_de_tecla(const QKeyEvent* evento) {
  const int tecla = evento->key();
  if (evento->modifiers() & Qt::ControlModifier) {
    if (tecla >= Qt::Key_A && tecla <= Qt::Key_Z) return QChar(tecla - Qt::Key_A + 1);
    return QChar(0);
  }
  if (tecla == Qt::Key_Backspace) return QChar(8);
  if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) return QChar(13);
  if (tecla == Qt::Key_Escape) return QChar(27);
  const QString texto = evento->text();
  if (texto.size() == 1 && texto[0].isPrint()) return texto[0];
  return QChar(0);
}


namespace {

// Calls `cada` with each character of the text and its units: a character
// outside the BMP is one, and so is a lone half of a pair, which then is
// the surrogate it holds.
template <class Funcion>
void Por_caracter(QStringView texto, Funcion cada) {
  for (qsizetype i = 0; i < texto.size();) {
    const char16_t unidad = texto[i].unicode();
    const bool par = QChar::isHighSurrogate(unidad) && i + 1 < texto.size() && texto[i + 1].isLowSurrogate();
    cada(par ? QChar::surrogateToUcs4(unidad, texto[i + 1].unicode()) : char32_t(unidad), texto.mid(i, par ? 2 : 1));
    i += par ? 2 : 1;
  }
}

}  // namespace

QString Compuesto(const QString& texto) { return texto.normalized(QString::NormalizationForm_C); }

QString Solo_lo_que_se_ve(QStringView texto, QStringView ademas) {
  QString visible;
  visible.reserve(texto.size());
  Por_caracter(texto, [&](char32_t caracter, QStringView unidades) {
    if (QChar::isPrint(caracter) || (unidades.size() == 1 && ademas.contains(unidades[0]))) visible += unidades;
  });
  return visible;
}

bool Escribe_lo_que_no_se_ve(const QKeyEvent* evento) {
  bool de_control = false, no_se_ve = false;
  Por_caracter(evento->text(), [&](char32_t caracter, QStringView) {
    de_control |= QChar::category(caracter) == QChar::Other_Control;
    no_se_ve |= !QChar::isPrint(caracter);
  });
  return no_se_ve && !de_control;
}
