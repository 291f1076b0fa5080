/*
 * Builds the string grid on a QTableWidget with Qt's own editing turned off. The grid handles the
 * mouse and keys itself and moves the current cell only through Mueve_a, after asking
 * OnSelectCell. A single Editor_de_celda, made once and reused, is laid over the current cell.
 * Every typed character passes Filtra, so OnKeyPress sees it both in the closed grid and in the
 * editor. Each edit is copied into the cell and reported by OnSetEditText. fila_editada_ and
 * columna_editada_ name the cell under edit, and are -1 while the editor is closed.
 */
#include "formularios/Rejilla.h"

#include <QHeaderView>
#include <QKeyEvent>

#include "formularios/Aplicacion.h"
#include "formularios/Linea_de_texto.h"
#include "formularios/Teclado.h"

// The in-place editor hands every character that enters it to the grid's
// filter first, however it enters.
class Editor_de_celda : public Linea_de_texto {
public:
  // A child of the viewport, so the rectangle from CellRect, in viewport coordinates, places it
  // over the cell.
  explicit Editor_de_celda(TStringGrid* rejilla) : Linea_de_texto(rejilla->viewport()), rejilla_(rejilla) {
    setFrame(false);
    connect(this, &QLineEdit::textEdited, [this](const QString& texto) { rejilla_->Editor_cambio(texto); });
  }

protected:
  void keyPressEvent(QKeyEvent* evento) override {
    switch (evento->key()) {
      case Qt::Key_Up:
      case Qt::Key_Down:
        // Up and Down go to the grid, which moves the current cell and closes the editor when the
        // move happens.
        rejilla_->keyPressEvent(evento);
        return;
      case Qt::Key_Return:
      case Qt::Key_Enter:
        // The typed text is already in the cell through textEdited, so Enter only closes the
        // editor and gives focus back to the grid.
        Deja_la_celda();
        return;
      case Qt::Key_Escape:
        // The window's Cancel button still hears it.
        Deja_la_celda();
        return evento->ignore();
      default:
        break;
    }
    Linea_de_texto::keyPressEvent(evento);  // edits are reported through textEdited
  }

  // The grid's filter, and so OnKeyPress, judges every character, whether typed, pasted or
  // dropped.
  QChar Filtra(QChar tecla) override { return rejilla_->Filtra(tecla); }

  void focusOutEvent(QFocusEvent* evento) override {
    Linea_de_texto::focusOutEvent(evento);
    // A pop-up such as the context menu takes the focus without ending the edit.
    if (evento->reason() != Qt::PopupFocusReason) rejilla_->Cierra_editor();
  }

  // Tab and Shift+Tab leave the grid, from its editor as from the grid.
  bool focusNextPrevChild(bool siguiente) override {
    Deja_la_celda();
    return rejilla_->focusNextPrevChild(siguiente);
  }

private:
  void Deja_la_celda() {
    // Focusing the grid first keeps the focus in it; the editor's focus-out already closes it, and
    // the second Cierra_editor then finds it hidden and does nothing.
    rejilla_->setFocus();
    rejilla_->Cierra_editor();
  }

  TStringGrid* rejilla_;
};

TStringGrid::TStringGrid(QWidget* padre, int columnas, int filas, int filas_fijas)
    : QTableWidget(padre), filas_fijas_(filas_fijas) {
  horizontalHeader()->hide();
  verticalHeader()->hide();
  // Qt's edit triggers stay off because Abre_editor opens the editor itself.
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Tab goes to the next control of the window, not to the next cell.
  setTabKeyNavigation(false);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setColumnCount(columnas);
  SetDefaultRowHeight(alto_fila_);
  SetRowCount(filas);
  // The first data cell is current when there is one; a grid of fixed rows only has no current
  // cell.
  if (filas > filas_fijas_) setCurrentCell(filas_fijas_, 0);
}

void TStringGrid::Marca_fila_fija(int fila, bool fija) {
  for (int c = 0; c < columnCount(); ++c) {
    QTableWidgetItem* celda = item(fila, c);
    // Marking a row creates any missing cell item, so every cell of a marked row has one; SetCells
    // and Editor_cambio rely on this.
    if (!celda) setItem(fila, c, celda = new QTableWidgetItem);
    celda->setFlags(fija ? Qt::ItemIsEnabled : Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    celda->setBackground(fija ? palette().button() : palette().base());
  }
}

void TStringGrid::SetRowCount(int filas) {
  // A count of zero or less becomes one row.
  filas = std::max(filas, 1);
  const int antes = rowCount();
  setRowCount(filas);
  // With 3 fixed rows and a count of 2, one row stays fixed.
  if (filas_fijas_ >= filas) filas_fijas_ = filas - 1;
  for (int f = antes; f < filas; ++f) setRowHeight(f, alto_fila_);
  // Every row is marked again, because the fixed count may have dropped.
  for (int f = 0; f < filas; ++f) Marca_fila_fija(f, f < filas_fijas_);
}

void TStringGrid::SetDefaultRowHeight(int alto) {
  alto_fila_ = alto;
  verticalHeader()->setDefaultSectionSize(alto);
  for (int f = 0; f < rowCount(); ++f) setRowHeight(f, alto);
}

QString TStringGrid::Cells(int columna, int fila) const {
  const QTableWidgetItem* celda = item(fila, columna);
  return celda ? celda->text() : QString();
}

void TStringGrid::SetCells(int columna, int fila, const QString& texto) {
  QTableWidgetItem* celda = item(fila, columna);
  if (!celda) {
    Marca_fila_fija(fila, fila < filas_fijas_);
    celda = item(fila, columna);
  }
  celda->setText(texto);
  // The open editor over this cell shows the new text too; the comparison keeps its caret when the
  // text is unchanged.
  if (editor_ && editor_->isVisible() && fila == fila_editada_ && columna == columna_editada_ &&
      editor_->text() != texto)
    editor_->setText(texto);
}

void TStringGrid::SetEditing(bool editing) {
  editing_ = editing;
  if (!editing_) Cierra_editor();
}

bool TStringGrid::EditorMode() const { return editor_ && editor_->isVisible(); }

QString TStringGrid::Texto_con_tecla(QChar tecla) const {
  // With the editor closed, a typed key would open it holding just that key.
  return EditorMode() ? editor_->Texto_con_tecla(tecla) : QString(tecla);
}

void TStringGrid::SetRowSelect(bool filas_enteras) {
  setSelectionBehavior(filas_enteras ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
}

void TStringGrid::MouseToCell(int x, int y, int& columna, int& fila) const {
  const QModelIndex indice = indexAt(QPoint(x, y));
  columna = indice.isValid() ? indice.column() : -1;
  fila = indice.isValid() ? indice.row() : -1;
}

void TStringGrid::Mueve_a(int columna, int fila) {
  // A move outside the grid or to the current cell does nothing and asks nothing.
  if (fila < 0 || columna < 0 || fila >= rowCount() || columna >= columnCount()) return;
  if (fila == Row() && columna == Col()) return;
  // The editor closes before OnSelectCell is asked, even when the handler then refuses the move.
  Cierra_editor();
  bool puede = true;
  Protegido([&] {
    if (OnSelectCell) OnSelectCell(this, columna, fila, puede);
  });
  if (puede) setCurrentCell(fila, columna);
}

// OnKeyPress may change the key, or set it to 0 to drop it.
QChar TStringGrid::Filtra(QChar tecla) {
  Protegido([&] {
    if (OnKeyPress) OnKeyPress(this, tecla);
  });
  return tecla;
}

void TStringGrid::Abre_editor(const QString& texto, int caret) {
  // Opens only with the editing option on, on a data row, and with a current cell.
  if (!editing_ || Row() < filas_fijas_ || Row() < 0 || Col() < 0) return;
  if (!editor_) editor_ = new Editor_de_celda(this);
  fila_editada_ = Row();
  columna_editada_ = Col();
  editor_->setGeometry(CellRect(columna_editada_, fila_editada_));
  editor_->setText(texto);
  editor_->setCursorPosition(caret);
  editor_->show();
  editor_->setFocus();
  // setText does not emit textEdited, so a text unlike the cell's, such as the key that opens a
  // closed cell, is stored and reported here.
  if (texto != Cells(columna_editada_, fila_editada_)) Editor_cambio(texto);
}

void TStringGrid::Cierra_editor() {
  if (!EditorMode()) return;
  editor_->hide();
  fila_editada_ = columna_editada_ = -1;
}

void TStringGrid::Editor_cambio(const QString& texto) {
  const int fila = fila_editada_, columna = columna_editada_;
  // With the editor closed, a late change is not stored.
  if (fila < 0) return;
  item(fila, columna)->setText(texto);
  Protegido([&] {
    if (OnSetEditText) OnSetEditText(this, columna, fila, texto);
  });
}

void TStringGrid::mousePressEvent(QMouseEvent* evento) {
  int columna, fila;
  const QPoint punto = evento->position().toPoint();
  MouseToCell(punto.x(), punto.y(), columna, fila);
  // Taking the focus closes an open editor through its focus-out before the press acts.
  setFocus(Qt::MouseFocusReason);
  if (evento->button() == Qt::LeftButton && fila >= filas_fijas_ && columna >= 0) {
    // A left press on the current data cell opens its editor with the caret at the end; on another
    // data cell it asks to move there.
    if (fila == Row() && columna == Col()) Abre_editor(Cells(columna, fila), Cells(columna, fila).size());
    else Mueve_a(columna, fila);
  }
  Protegido([&] {
    if (OnMouseDown) OnMouseDown(this, evento->button(), evento->modifiers(), punto.x(), punto.y());
  });
}

// The press is the grid's own (mousePressEvent), so the release is too.
void TStringGrid::mouseReleaseEvent(QMouseEvent* evento) {
  const QPoint punto = evento->position().toPoint();
  Protegido([&] {
    if (OnMouseUp) OnMouseUp(this, evento->button(), evento->modifiers(), punto.x(), punto.y());
  });
}

void TStringGrid::mouseDoubleClickEvent(QMouseEvent* evento) {
  if (evento->button() != Qt::LeftButton) return;
  // The editor opens over the current cell, which the first press made the one under the pointer
  // unless OnSelectCell refused.
  Abre_editor(Cells(Col(), Row()), Cells(Col(), Row()).size());
  Protegido([this] {
    if (OnDblClick) OnDblClick(this);
  });
}

void TStringGrid::keyPressEvent(QKeyEvent* evento) {
  switch (evento->key()) {
    // Up stops at the first data row, never going into the fixed rows.
    case Qt::Key_Up: return Mueve_a(Col(), std::max(Row() - 1, filas_fijas_));
    // Down from the last row is out of range, so Mueve_a does nothing.
    case Qt::Key_Down: return Mueve_a(Col(), Row() + 1);
    case Qt::Key_Left: return Mueve_a(Col() - 1, Row());
    case Qt::Key_Right: return Mueve_a(Col() + 1, Row());
    // Ignored, so the window's Cancel button hears it.
    case Qt::Key_Escape: return evento->ignore();  // the window's, as Cancel
    case Qt::Key_F2:
    case Qt::Key_Return:
    case Qt::Key_Enter: return Abre_editor(Cells(Col(), Row()), Cells(Col(), Row()).size());
    default: break;
  }
  // A key that gives no character ends here.
  QChar tecla = Caracter_de_tecla(evento);
  if (tecla.isNull()) return;
  // A key dropped by OnKeyPress comes back as 0, which is not printable, so it opens nothing.
  tecla = Filtra(tecla);
  // Typing into a closed cell starts it anew with the key, as the class
  // library's grid does.
  if (tecla.isPrint()) Abre_editor(QString(tecla), 1);
}
