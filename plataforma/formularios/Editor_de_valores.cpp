/*
 * Keeps names and values in two lists beside the grid, list entry i being grid row i + 1. The
 * lists change only through the grid's edit and select callbacks, Agrega_fila and Borra_fila, and
 * each change ends in Avisa_cambio. Leaving a row is refused while its Clave matches another
 * row's.
 */
#include "formularios/Editor_de_valores.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSet>

#include "base/Conversiones.h"
#include "formularios/Aplicacion.h"
#include "formularios/Dialogos.h"
#include "formularios/Sistema.h"

namespace {

// " ab" and "AB " both give "AB"; a blank name gives an empty key, which the checks pass over.
QString Clave(const QString& nombre) { return UpperCase(Trim(nombre)); }

}  // namespace

TValueListEditor::TValueListEditor(QWidget* padre, const QString& titulo_de_nombres, const QString& titulo_de_valores)
    : TStringGrid(padre, 2, 2, 1) {
  SetCells(0, 0, titulo_de_nombres);
  SetCells(1, 0, titulo_de_valores);
  SetEditing(true);
  // The value column takes what the name column leaves of the grid's
  // inside, as the class library's editor sizes it: the grid never scrolls
  // sideways to show a cell being edited.
  horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
  // Al_dejar_celda may set puede false to keep the current cell.
  OnSetEditText = [this](TObject*, int columna, int fila, const QString& texto) { Edicion(columna, fila, texto); };
  OnSelectCell = [this](TObject*, int columna, int fila, bool& puede) { Al_dejar_celda(columna, fila, puede); };
}

QString TValueListEditor::Keys(int fila) const { return fila >= 1 && fila <= Filas() ? nombres_[fila - 1] : QString(); }

QString TValueListEditor::Values(int fila) const {
  return fila >= 1 && fila <= Filas() ? valores_[fila - 1] : QString();
}

int TValueListEditor::Agrega_fila(const QString& nombre, const QString& valor) {
  // Row 0 holds the titles: with two rows, the new one is row 3 and RowCount becomes 4.
  const int fila = Filas() + 1;
  // The first row takes the place of the empty one shown without rows.
  if (fila > 1) SetRowCount(fila + 1);
  nombres_ << nombre;
  valores_ << valor;
  SetCells(0, fila, nombre);
  SetCells(1, fila, valor);
  Avisa_cambio();
  return fila;
}

void TValueListEditor::Borra_fila(int fila) {
  if (fila < 1 || fila > Filas()) return;
  Cierra_edicion();
  nombres_.removeAt(fila - 1);
  valores_.removeAt(fila - 1);
  // The last row's cells are blanked, not removed, so the placeholder row stays.
  if (Filas() == 0) {
    SetCells(0, 1, {});
    SetCells(1, 1, {});
  } else {
    removeRow(fila);
  }
  Avisa_cambio();
}

QString TValueListEditor::Nombre_repetido() const {
  QSet<QString> vistos;
  for (const QString& nombre : nombres_) {
    const QString clave = Clave(nombre);
    if (clave.isEmpty()) continue;
    // For "a" then " A ", this returns "A".
    if (vistos.contains(clave)) return Trim(nombre);
    vistos.insert(clave);
  }
  return {};
}

int TValueListEditor::Fila_con_el_nombre_de(int fila) const {
  // A blank name matches no other row.
  const QString clave = Clave(Keys(fila));
  if (clave.isEmpty()) return 0;
  for (int otra = 1; otra <= Filas(); ++otra)
    if (otra != fila && Clave(nombres_[otra - 1]) == clave) return otra;
  return 0;
}

void TValueListEditor::Edicion(int columna, int fila, const QString& texto) {
  if (fila < 1) return;
  // The class library keeps each row as name "=" value.
  const bool admitido = !(columna == 0 && texto.contains('=')) && (!Admite_texto || Admite_texto(columna, texto));
  // A refused edit puts back the text kept in the lists.
  if (!admitido) {
    SetCells(columna, fila, columna == 0 ? Keys(fila) : Values(fila));
    MessageBeep();
    return;
  }
  // Typing into the placeholder makes it the first row; fila is then 1.
  if (Filas() == 0) {
    nombres_ << QString();
    valores_ << QString();
  }
  (columna == 0 ? nombres_ : valores_)[fila - 1] = texto;
  Avisa_cambio();
}

void TValueListEditor::Al_dejar_celda(int, int fila, bool& puede) {
  const int actual = Row();
  // Moving within the row is allowed, and so is leaving a current title or placeholder row;
  // otherwise a name that another row carries keeps the selection and warns.
  if (fila == actual || actual < 1 || Fila_con_el_nombre_de(actual) == 0) return;
  puede = false;
  MessageBoxW(window(), QString("Ya hay otra fila con el nombre \"%1\".").arg(Trim(Keys(actual))),
              window()->windowTitle(), MB_OK | MB_ICONWARNING);
}

// The in-place editor would keep writing into the row that takes the
// deleted one's place.
void TValueListEditor::Cierra_edicion() {
  if (!EditorMode()) return;
  SetEditing(false);
  SetEditing(true);
}

void TValueListEditor::keyPressEvent(QKeyEvent* evento) {
  const int fila = Row(), columna = Col();
  // Down on the last grid row that holds a name or value first appends the empty row it moves
  // into; the placeholder adds none.
  const bool ultima_con_algo = Row() == RowCount() - 1 && (!Keys(Row()).isEmpty() || !Values(Row()).isEmpty());
  if (evento->key() == Qt::Key_Delete && evento->modifiers() == Qt::ControlModifier) {
    Borra_fila(Row());
  } else if (evento->key() == Qt::Key_Insert && evento->modifiers() == Qt::NoModifier) {
    SetRow(Agrega_fila({}, {}));
  } else {
    if (evento->key() == Qt::Key_Down && ultima_con_algo) Agrega_fila({}, {});
    TStringGrid::keyPressEvent(evento);
  }
  // Moving the cell with keys reports OnClick as a click would.
  if (Row() != fila || Col() != columna) Avisa_clic();
}

void TValueListEditor::mouseReleaseEvent(QMouseEvent* evento) {
  TStringGrid::mouseReleaseEvent(evento);
  int columna, fila;
  MouseToCell(evento->position().toPoint().x(), evento->position().toPoint().y(), columna, fila);
  // Only a left click below the title row reports OnClick.
  if (evento->button() == Qt::LeftButton && fila >= FixedRows()) Avisa_clic();
}

void TValueListEditor::Avisa_cambio() {
  Protegido([this] {
    if (OnStringsChange) OnStringsChange(this);
  });
}

void TValueListEditor::Avisa_clic() {
  Protegido([this] {
    if (OnClick) OnClick(this);
  });
}
