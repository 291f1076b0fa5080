#pragma once
// The keyboard as a person uses it on what opens over a window: message
// boxes and menus.
#include <QString>
#include <Qt>

class QMenu;
class QWidget;

// The next message box is shown and the key typed in it, where a person
// types it: on the button that has the focus.
void Teclea_en_la_caja(Qt::Key tecla);

// The menu open now, or none.
QMenu* Menu_abierto();

// The title of the menu that the key, typed on the control, opens; empty
// when it opens none. The menu is closed again.
QString Menu_que_abre(QWidget* control, Qt::Key tecla, Qt::KeyboardModifiers modificadores = Qt::NoModifier);
