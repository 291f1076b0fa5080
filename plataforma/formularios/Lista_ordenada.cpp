/*
 * Keeps a list box in alphabetical order: Add places each item by a binary search over the items
 * shown, while during a fill the items wait in llenado_ and are placed when the outermost fill
 * ends.
 */
#include "formularios/Lista_ordenada.h"


TSortedListBox::TSortedListBox(QWidget* padre) : TListBox(padre) {}

int TSortedListBox::Add(const QString& elemento, int dato) {
  if (llenado_.Llenando()) {
    llenado_.Guarda(elemento, dato);
    return -1;
  }
  const int indice = Lugar_alfabetico(count(), [this](int i) { return item(i)->text(); }, elemento);
  auto nuevo = new QListWidgetItem(elemento);
  nuevo->setData(Qt::UserRole, dato);
  insertItem(indice, nuevo);
  return indice;
}

int TSortedListBox::Dato(int indice) const { return item(indice)->data(Qt::UserRole).toInt(); }

void TSortedListBox::EndUpdate() {
  // An inner EndUpdate gets nothing back, so only the outermost one adds the items.
  const std::vector<Elemento_con_dato> ordenados = llenado_.Termina();
  if (count() > 0) {
    for (const Elemento_con_dato& elemento : ordenados) Add(elemento.Texto, elemento.Dato);
    return;
  }
  // An empty list takes the sorted items by appending them in order, with no searching.
  for (const Elemento_con_dato& elemento : ordenados) {
    auto nuevo = new QListWidgetItem(elemento.Texto);
    nuevo->setData(Qt::UserRole, elemento.Dato);
    addItem(nuevo);
  }
}
