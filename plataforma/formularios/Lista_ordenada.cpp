#include "formularios/Lista_ordenada.h"

#include "formularios/Orden_alfabetico.h"

TSortedListBox::TSortedListBox(QWidget* padre) : TListBox(padre) {}

int TSortedListBox::Add(const QString& elemento, int dato) {
  const int indice = Lugar_alfabetico(count(), [this](int i) { return item(i)->text(); }, elemento);
  auto nuevo = new QListWidgetItem(elemento);
  nuevo->setData(Qt::UserRole, dato);
  insertItem(indice, nuevo);
  return indice;
}

int TSortedListBox::Dato(int indice) const { return item(indice)->data(Qt::UserRole).toInt(); }
