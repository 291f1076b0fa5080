#pragma once
// The order of sorted lists: alphabetical as a person reads it, accented
// letters beside their plain ones, letter case aside.
#include <QString>
#include <functional>
#include <vector>

// Negative, zero or positive as `a` sorts before, with or after `b`.
int Compara_alfabeticamente(const QString& a, const QString& b);

// Where a new item goes among `cuantos` items already in this order (read by
// `texto`): after every item that sorts before it or equal to it.
int Lugar_alfabetico(int cuantos, const std::function<QString(int)>& texto, const QString& nuevo);

// An item of a sorted list with the integer the program keeps with it.
struct Elemento_con_dato {
  QString Texto;
  int Dato = 0;
};

// Items that a sorted list takes in one go, between BeginUpdate and
// EndUpdate: kept aside as they come and sorted once, so that filling a
// list with n items costs n log n comparisons and no item is moved more
// than once.
class Llenado_alfabetico {
public:
  void Empieza() { ++anidado_; }
  bool Llenando() const { return anidado_ > 0; }
  void Guarda(const QString& texto, int dato) { pendientes_.push_back({texto, dato}); }
  // When the outermost fill ends: the items kept, in order (equal ones in
  // the order they came), and nothing kept any more. Empty otherwise.
  std::vector<Elemento_con_dato> Termina();

private:
  int anidado_ = 0;
  std::vector<Elemento_con_dato> pendientes_;
};
