#pragma once
// Lists of items: the drop-down list, the list box and the check list.
// Choosing an item by the program never fires the user's events.
#include <QComboBox>
#include <QListWidget>

#include "formularios/Controles.h"
#include "formularios/Orden_alfabetico.h"

// Whether the list's text is always one of its items or may also be typed.
enum class TComboBoxStyle { csDropDownList, csDropDown };

// A drop-down list, by default with no typing. Sorted lists keep their
// items in alphabetical order, letter case aside. Where the style opens it
// as a list rather than as a menu, its rows show whole letters as a list
// box's do.
class TComboBox : public QComboBox, public TObject {
public:
  explicit TComboBox(QWidget* padre, bool ordenado = false);
  // With csDropDown the user may type a text of their own: it is never
  // added to the items nor completed to one, no item counts as chosen
  // (ItemIndex -1) until one is chosen again, and OnChange runs at every
  // change of the typed text. Its typed text takes text as an edit does
  // (Linea_de_texto): a dragged file is no text for it, and a drop it does
  // not take whole is a copy.
  void SetStyle(TComboBoxStyle estilo);
  // The index where it landed; -1 while a sorted list is being filled.
  int Add(const QString& elemento);
  // Filling a sorted list with many items: each Add between the two waits,
  // and EndUpdate puts them all in their places at once.
  void BeginUpdate() { llenado_.Empieza(); }
  void EndUpdate();
  QString Item(int indice) const { return itemText(indice); }
  void Clear() { clear(); }
  // Exact text, letter case aside; -1 when none.
  int IndexOf(const QString& texto) const;
  int ItemIndex() const { return escrito_ ? -1 : currentIndex(); }
  void SetItemIndex(int indice);
  QString Text() const { return currentText(); }
  // csDropDown: shows the text with no item chosen; OnChange does not run.
  void SetText(const QString& texto);
  void SetFocus() { setFocus(Qt::OtherFocusReason); }

  TNotifyEvent OnChange;  // the user chose an item
  TNotifyEvent OnExit;

protected:
  void focusOutEvent(QFocusEvent* evento) override;

private:
  // A long item chosen shows its beginning, as a text set in an edit does.
  void Muestra_el_principio();
  void Renglones_de_lista();
  bool ordenado_;
  bool escrito_ = false;  // the text was typed or set, not chosen
  Llenado_alfabetico llenado_;
};

class Renglones_enteros;

// What every list of items shares: the user's pick, by a click or by the
// keys that move to another item, and rows that show whole letters: never
// lower than ItemHeight, nor than the font's line, and tall enough for the
// marks over capitals (Á, Ñ) and the tails under the line (g, j) that some
// faces draw beyond the ascent and descent they declare.
class TCustomListBox : public QListWidget, public TObject {
public:
  explicit TCustomListBox(QWidget* padre);
  void SetItemHeight(int alto);
  TNotifyEvent OnClick;     // the user picked an item
  TNotifyEvent OnDblClick;  // the user double-clicked an item

protected:
  void keyPressEvent(QKeyEvent* evento) override;

private:
  Renglones_enteros* renglones_;
};

class TListBox : public TCustomListBox {
public:
  using TCustomListBox::TCustomListBox;
  void Add(const QString& elemento) { addItem(elemento); }
  void Clear() { clear(); }
  int Count() const { return count(); }
  QString Item(int indice) const { return item(indice)->text(); }
  int ItemIndex() const { return currentRow(); }
  void SetItemIndex(int indice);
};

// Items with a tick and an integer key each.
class TCheckListBox : public TCustomListBox {
public:
  explicit TCheckListBox(QWidget* padre);
  void Add(const QString& elemento, int clave = 0);
  void Clear();
  int Count() const { return count(); }
  QString Item(int indice) const { return item(indice)->text(); }
  int Clave(int indice) const;
  int ItemIndex() const { return currentRow(); }
  bool Checked(int indice) const;
  // A disabled item can be picked but not ticked.
  void SetItemEnabled(int indice, bool habilitado);

  TNotifyEvent OnClickCheck;  // the user changed a tick

private:
  bool llenando_ = false;
};
