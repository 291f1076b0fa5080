#pragma once
// The string grid: cells of text, fixed header rows, a current cell that
// moves only through OnSelectCell, and an in-place cell editor that opens
// where the editing option allows it.
#include <QTableWidget>
#include <functional>

#include "formularios/Controles.h"

class Editor_de_celda;

using TSelectCellEvent = std::function<void(TObject* Sender, int ACol, int ARow, bool& CanSelect)>;
using TSetEditEvent = std::function<void(TObject* Sender, int ACol, int ARow, const QString& Value)>;
using TMouseEvent =
    std::function<void(TObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y)>;

class TStringGrid : public QTableWidget, public TObject {
public:
  TStringGrid(QWidget* padre, int columnas, int filas, int filas_fijas = 1);

  int ColCount() const { return columnCount(); }
  int RowCount() const { return rowCount(); }
  // At least one row; a count that leaves no room under the fixed rows makes
  // fewer of them fixed.
  void SetRowCount(int filas);
  int FixedRows() const { return filas_fijas_; }

  QString Cells(int columna, int fila) const;
  void SetCells(int columna, int fila, const QString& texto);

  int Row() const { return currentRow(); }
  int Col() const { return currentColumn(); }
  // Moves the current cell as the user would: OnSelectCell is asked first.
  void SetRow(int fila) { Mueve_a(Col(), fila); }

  // The editing option: whether a data cell may open its editor.
  bool Editing() const { return editing_; }
  void SetEditing(bool editing);
  bool EditorMode() const;
  // The text the current cell would hold if the key were typed now: the
  // editor's text with the key at the caret in place of the selection, or
  // the key alone when typing would open the editor.
  QString Texto_con_tecla(QChar tecla) const;

  void SetRowSelect(bool filas_enteras);
  void SetColWidth(int columna, int ancho) { setColumnWidth(columna, ancho); }
  void SetDefaultRowHeight(int alto);

  // (-1, -1) outside every cell.
  void MouseToCell(int x, int y, int& columna, int& fila) const;
  QRect CellRect(int columna, int fila) const { return visualRect(model()->index(fila, columna)); }

  TSelectCellEvent OnSelectCell;
  TSetEditEvent OnSetEditText;
  TKeyPressEvent OnKeyPress;
  TMouseEvent OnMouseDown;
  TMouseEvent OnMouseUp;
  // After a double click with the left button, once the cell under it is the
  // current one.
  TNotifyEvent OnDblClick;

protected:
  void mousePressEvent(QMouseEvent* evento) override;
  void mouseReleaseEvent(QMouseEvent* evento) override;
  void mouseDoubleClickEvent(QMouseEvent* evento) override;
  void keyPressEvent(QKeyEvent* evento) override;

private:
  friend class Editor_de_celda;
  void Mueve_a(int columna, int fila);
  void Abre_editor(const QString& texto, int caret);
  void Cierra_editor();
  void Editor_cambio(const QString& texto);
  // The key after OnKeyPress; 0 when it was dropped.
  QChar Filtra(QChar tecla);
  void Marca_fila_fija(int fila, bool fija);

  int filas_fijas_;
  bool editing_ = false;
  int alto_fila_ = 24;
  Editor_de_celda* editor_ = nullptr;
  int fila_editada_ = -1;
  int columna_editada_ = -1;
};
