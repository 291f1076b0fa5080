#pragma once
// A list box that keeps its items in alphabetical order as a person reads
// it (accented letters beside their plain ones, letter case aside), however
// they are added, each item carrying an integer of the program's.
#include "formularios/Listas.h"
#include "formularios/Orden_alfabetico.h"

class TSortedListBox : public TListBox {
public:
  explicit TSortedListBox(QWidget* padre);
  // Puts the item in its place; returns the index where it landed. An item
  // equal to others goes after them. While filling, the item only waits
  // for EndUpdate, and -1 is returned.
  int Add(const QString& elemento, int dato = 0);
  int Dato(int indice) const;

  // Filling with many items: each Add between the two waits, and EndUpdate
  // puts them all in their places at once, as they would have landed.
  void BeginUpdate() { llenado_.Empieza(); }
  void EndUpdate();

private:
  Llenado_alfabetico llenado_;
};
