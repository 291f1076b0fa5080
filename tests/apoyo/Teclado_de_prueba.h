#pragma once
// The keyboard as a person uses it on what opens over a window (message
// boxes and menus), in check lists and in grids.
#include <QString>
#include <QStringList>
#include <Qt>
#include <functional>

class QListWidget;
class QMenu;
class QMenuBar;
class QWidget;
class TStringGrid;

// The next message box is shown and the key typed in it, where a person
// types it: on the button that has the focus.
void Teclea_en_la_caja(Qt::Key tecla);

// The next message box is shown; Esc is typed in it, then its window is
// closed as its close button or Alt+F4 closes it. If it is still open,
// `mientras_abierta` runs and the key is typed in it.
void Esc_y_cierre_en_la_caja(Qt::Key tecla, const std::function<void()>& mientras_abierta);

// The bar's menus as the user reads them, access keys marked with "&": each
// menu's caption, ":" and its items' captions joined by ", ", a separator
// as "-" and a submenu's items after it between brackets.
QStringList Menus_de(const QMenuBar* barra);

// The menu open now, or none.
QMenu* Menu_abierto();

// The title of the menu that the key, typed on the control, opens; empty
// when it opens none. The menu is closed again.
QString Menu_que_abre(QWidget* control, Qt::Key tecla, Qt::KeyboardModifiers modificadores = Qt::NoModifier);

// The titles of the menus that Alt and each access key of the bar open,
// typed on the control, in the bar's order ("" where nothing opens). The
// menus are closed again.
QStringList Menus_que_abre_con_alt(QWidget* control, const QMenuBar* barra);

// Alt and `menu` typed on the control, then `item` in the menu that opens;
// false when no menu opened.
bool Elige_del_menu(QWidget* control, Qt::Key menu, Qt::Key item);

// Turns the tick of the list's item with Space, the item made current
// first; an item that cannot be ticked keeps its state.
void Tilda(QListWidget* lista, int fila);

// Moves the grid's current cell along its row to the column with the arrow
// keys.
void Ve_a_la_columna(TStringGrid* rejilla, int columna);
