/*
 * Turns Qt key presses into the single characters and typed text that key filters and pastes
 * expect.
 */
#include "formularios/Teclado.h"

#include <QKeyEvent>
#include <algorithm>

QChar Caracter_de_tecla(const QKeyEvent* evento) {
  const int tecla = evento->key();
  if (evento->modifiers() & Qt::ControlModifier) {
    // Ctrl+A to Ctrl+Z map to 1 to 26: Ctrl+C gives 'C' - 'A' + 1 = 3.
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

QString Texto_de_tecla(const QKeyEvent* evento) {
  const QString texto = evento->text();
  if (evento->modifiers() & Qt::ControlModifier) return {};
  // Text made only of control characters, such as "\r" from Enter or "\x7f" from Delete, acts
  // rather than types. An empty text passes all_of too, so it also gives an empty result.
  const bool actua =
      std::all_of(texto.begin(), texto.end(), [](QChar c) { return c.unicode() < 0x20 || c == u'\x7f'; });
  return actua ? QString() : texto;
}
