/*
 * Creates an edit with its label 16 pixels above it.
 */
#include "formularios/Rotulos.h"

TEdit* Edit_con_rotulo(QWidget* padre, const QString& rotulo, const QRect& lugar, TLabel*& etiqueta) {
  etiqueta = new TLabel(padre, rotulo);
  etiqueta->move(lugar.left(), lugar.top() - 16);
  auto edit = new TEdit(padre);
  edit->setGeometry(lugar);
  QString nombre = rotulo.trimmed();
  // For example, " Nombre: " becomes "Nombre".
  if (nombre.endsWith(':')) nombre.chop(1);
  edit->setAccessibleName(nombre);
  return edit;
}
