// The sector grid's commands that both main windows share: add, rename and
// delete, renumbering the later sectors and their blocks.
#include <algorithm>

#include "dialogos/UAgregarSector.h"
#include "estudio/Bloques_de_sector.h"
#include "estudio/Ventana_de_estudio.h"

namespace {

// "|" separates the fields of a sector's line in the project file.
void Rechaza_separador(TFAgregar& dialogo) {
  // Each typed "|" becomes QChar(0) inside the key handler, and every other key passes unchanged.
  dialogo.Edit2->OnKeyPress = [](TObject*, QChar& tecla) {
    if (tecla == '|') tecla = QChar(0);
  };
}

}  // namespace

// Gives the screen point 5 pixels right of and below the top-left of the row's cell in column 2.
// The add and rename dialogs open there.
QPoint TVentana_de_estudio::Lugar_del_dialogo(int fila) const {
  const QRect celda = StringGrid1->CellRect(2, fila);
  return StringGrid1->viewport()->mapToGlobal(celda.topLeft()) + QPoint(5, 5);
}

// Returns the highest row from 1 on whose number cell is filled, or 0 when none is. Rows after a
// gap still count: filled rows 1, 2 and 4 give 4.
int TVentana_de_estudio::Ultima_fila_usada() const {
  int ultima = 0;
  for (int fila = 1; fila < StringGrid1->RowCount(); ++fila)
    if (!StringGrid1->Cells(0, fila).isEmpty()) ultima = fila;
  return ultima;
}

// Offers the first row from 1 with an empty number cell, so filled rows 1 and 2 give 3. When every
// row is filled, the offer is RowCount(). The grid grows by one row only when the user accepts a
// non-empty name.
void TVentana_de_estudio::Agrega_sector() {
  int numero = 1;
  while (numero < StringGrid1->RowCount() && !StringGrid1->Cells(0, numero).isEmpty()) ++numero;
  TFAgregar dialogo(this);
  Rechaza_separador(dialogo);
  // The current row may lie past the grid's last row, so it is clamped to RowCount() - 1 before
  // placing the dialog.
  dialogo.move(Lugar_del_dialogo(std::min(StringGrid1->Row(), StringGrid1->RowCount() - 1)));
  dialogo.Edit1->SetText(QString::number(numero));
  const bool nombrado = dialogo.ShowModal() == mrOk && !dialogo.Edit2->Text().isEmpty();
  StringGrid1->setFocus();
  if (!nombrado) return;
  if (StringGrid1->RowCount() <= numero) StringGrid1->SetRowCount(StringGrid1->RowCount() + 1);
  StringGrid1->SetCells(0, numero, QString::number(numero));
  StringGrid1->SetCells(1, numero, dialogo.Edit2->Text());
  Proyecto_guardado = false;
  Sectores_cambiados();
}

// Renames the current row's sector. From the header row, or from an empty cell in the current
// column, it adds a sector instead.
void TVentana_de_estudio::Renombra_sector() {
  const int fila = StringGrid1->Row();
  if (fila < 1 || StringGrid1->Cells(StringGrid1->Col(), fila).isEmpty()) return Agrega_sector();
  TFAgregar dialogo(this);
  Rechaza_separador(dialogo);
  dialogo.SetCaption("Editar el sector");
  dialogo.Edit1->SetText(QString::number(fila));
  dialogo.Edit2->SetText(StringGrid1->Cells(1, fila));
  dialogo.move(Lugar_del_dialogo(fila));
  const bool nombrado = dialogo.ShowModal() == mrOk && !dialogo.Edit2->Text().isEmpty();
  StringGrid1->setFocus();
  if (!nombrado) return;
  StringGrid1->SetCells(0, fila, QString::number(fila));
  StringGrid1->SetCells(1, fila, dialogo.Edit2->Text());
  Proyecto_guardado = false;
  Sectores_cambiados();
}

// Asks first, then deletes the current row's sector. Each later row's cells, except the number
// column, and its block move up one row. The row that was last used is then cleared. With sectors
// 1 to 4, deleting 2 moves 3 to 2 and 4 to 3, then clears row 4.
void TVentana_de_estudio::Elimina_sector(unsigned icono) {
  // The command acts only while the grid holds the focus.
  if (focusWidget() != StringGrid1) return;
  const int fila = StringGrid1->Row();
  if (fila < 1 || StringGrid1->Cells(0, fila).isEmpty()) return;
  const QString pregunta = QString::fromUtf8("Esta acción eliminará el sector %1 \"%2\".\n¿Desea continuar?")
                               .arg(fila)
                               .arg(StringGrid1->Cells(1, fila));
  if (MessageBoxW(this, pregunta, "Eliminar", MB_OKCANCEL | icono) != IDOK) return;

  // Taken before the shift, because the row left empty at the end is the one last used before it.
  const int ultima = Ultima_fila_usada();
  Bloques_de_sector.erase(fila);
  for (int k = fila + 1; k < StringGrid1->RowCount(); ++k) {
    for (int columna = 1; columna < StringGrid1->ColCount(); ++columna)
      StringGrid1->SetCells(columna, k - 1, StringGrid1->Cells(columna, k));
    auto bloque = Bloques_de_sector.find(k);
    if (bloque == Bloques_de_sector.end()) continue;
    // The block's "<sector>" line follows the move, so a saved and reopened file brings the block
    // back to its new row.
    Numera_bloque_de_sector(bloque->second.Strings, k - 1);
    Bloques_de_sector[k - 1] = std::move(bloque->second);
    Bloques_de_sector.erase(bloque);
  }
  for (int columna = 0; columna < StringGrid1->ColCount(); ++columna) StringGrid1->SetCells(columna, ultima, QString());
  // Normally a no-op, since the loop already moved that key down.
  Bloques_de_sector.erase(ultima);
  Proyecto_guardado = false;
  Sectores_cambiados();
}

// A right click selects the clicked row so a later command acts on it. A row number of 0 or below
// leaves the selection as it was.
void TVentana_de_estudio::Elige_fila(Qt::MouseButton boton, int x, int y) {
  if (boton != Qt::RightButton) return;
  int columna, fila;
  StringGrid1->MouseToCell(x, y, columna, fila);
  if (fila > 0) StringGrid1->SetRow(fila);
}
