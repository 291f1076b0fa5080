#include "formularios/Lista_ordenada.h"

#include <QCollator>

#include "formularios/Aplicacion.h"

TSortedListBox::TSortedListBox(QWidget* padre) : TListBox(padre) {}

int TSortedListBox::Add(const QString& elemento, int dato) {
  static const QCollator orden_alfabetico = [] {
    QCollator c(QLocale(QLocale::Spanish, QLocale::Argentina));
    c.setCaseSensitivity(Qt::CaseInsensitive);
    return c;
  }();
  int indice = 0;
  while (indice < count() && orden_alfabetico.compare(item(indice)->text(), elemento) <= 0) ++indice;
  auto nuevo = new QListWidgetItem(elemento);
  nuevo->setData(Qt::UserRole, dato);
  insertItem(indice, nuevo);
  return indice;
}

int TSortedListBox::Dato(int indice) const { return item(indice)->data(Qt::UserRole).toInt(); }

void TSortedListBox::keyPressEvent(QKeyEvent* evento) {
  const int antes = currentRow();
  TListBox::keyPressEvent(evento);
  if (currentRow() != antes && currentRow() >= 0)
    Protegido([this] {
      if (OnClick) OnClick(this);
    });
}
