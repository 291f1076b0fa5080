#pragma once
// A grid of names and values under one title row, as the class library's
// value list editor. The user edits both columns, adds a row at the end
// with Insert (or with Down on a last row that holds something) and
// deletes the current row with Ctrl+Delete. A name holds no "=", and no two
// rows carry the same name (letter case and surrounding blanks aside): a
// row that repeats another's name cannot be left.
// With no rows the grid shows one empty row, which becomes a row once the
// user types into it.
// The grid uses OnSetEditText and OnSelectCell itself; its users set
// OnStringsChange, OnClick and Admite_texto.
#include <QStringList>

#include "formularios/Rejilla.h"

class TValueListEditor : public TStringGrid {
public:
  TValueListEditor(QWidget* padre, const QString& titulo_de_nombres, const QString& titulo_de_valores);

  // Grid rows 1 to RowCount() - 1; "" for the empty row shown when there
  // are no rows.
  QString Keys(int fila) const;
  QString Values(int fila) const;
  int Filas() const { return int(nombres_.size()); }

  // Appends a row; returns its grid row.
  int Agrega_fila(const QString& nombre, const QString& valor);
  void Borra_fila(int fila);
  // The first name, trimmed, that an earlier row already carries; empty
  // when no name repeats.
  QString Nombre_repetido() const;

  // After every change of the rows: an edit, a row added or deleted.
  TNotifyEvent OnStringsChange;
  // A click on a cell, or the current cell moved with the keys.
  TNotifyEvent OnClick;
  // Whether the user's edit may leave the text in a cell of the column; an
  // edit refused is undone with a beep.
  std::function<bool(int ACol, const QString& Value)> Admite_texto;

protected:
  void keyPressEvent(QKeyEvent* evento) override;
  void mouseReleaseEvent(QMouseEvent* evento) override;

private:
  // The rows change only through the grid's own operations.
  using TStringGrid::SetCells;
  using TStringGrid::SetRowCount;

  void Edicion(int columna, int fila, const QString& texto);
  void Al_dejar_celda(int columna, int fila, bool& puede);
  // Another row with the row's name; 0 when none.
  int Fila_con_el_nombre_de(int fila) const;
  void Cierra_edicion();
  void Avisa_cambio();
  void Avisa_clic();

  QStringList nombres_;
  QStringList valores_;
};
