#pragma once
// A list box that keeps its items in alphabetical order as a person reads
// it (accented letters beside their plain ones, letter case aside), however
// they are added, each item carrying an integer of the program's.
#include "formularios/Listas.h"

class TSortedListBox : public TListBox {
public:
  explicit TSortedListBox(QWidget* padre);
  // Puts the item in its place; returns the index where it landed. An item
  // equal to others goes after them.
  int Add(const QString& elemento, int dato = 0);
  int Dato(int indice) const;
};
