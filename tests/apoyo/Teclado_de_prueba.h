#pragma once
// The keyboard as a person uses it on what opens over a window (message
// boxes and menus), in check lists and in grids.
#include <QString>
#include <Qt>
#include <functional>

class QListWidget;
class QMenu;
class QWidget;
class TStringGrid;

// The next message box is shown and the key typed in it, where a person
// types it: on the button that has the focus.
void Teclea_en_la_caja(Qt::Key tecla);

// The next message box is shown; Esc is typed in it, then its window is
// closed as its close button or Alt+F4 closes it. If it is still open,
// `mientras_abierta` runs and the key is typed in it.
void Esc_y_cierre_en_la_caja(Qt::Key tecla, const std::function<void()>& mientras_abierta);

// The menu open now, or none.
QMenu* Menu_abierto();

// The title of the menu that the key, typed on the control, opens; empty
// when it opens none. The menu is closed again.
QString Menu_que_abre(QWidget* control, Qt::Key tecla, Qt::KeyboardModifiers modificadores = Qt::NoModifier);

// Turns the tick of the list's item with Space, the item made current
// first; an item that cannot be ticked keeps its state.
void Tilda(QListWidget* lista, int fila);

// Moves the grid's current cell along its row to the column with the arrow
// keys.
void Ve_a_la_columna(TStringGrid* rejilla, int columna);
