/*
 * Wraps Qt actions and menus so that choosing an action or menu item runs its handler inside
 * Protegido; the menu bar and pop-up menus get access keys, and the bar an F10 shortcut.
 */
#include "formularios/Menus.h"

#include <QApplication>
#include <QShortcut>

#include "formularios/Aplicacion.h"
#include "formularios/Teclas_de_acceso.h"

TAction::TAction(QObject* duenio, const QString& caption) : QAction(caption, duenio) {
  connect(this, &QAction::triggered, [this] { Protegido([this] { Execute(); }); });
}

void TAction::Execute() {
  if (OnExecute) OnExecute(this);
}

TMenuItem::TMenuItem(QObject* duenio, const QString& caption) : QAction(caption, duenio) {
  connect(this, &QAction::triggered, [this] { Protegido([this] { Click(); }); });
}

void TMenuItem::Click() {
  if (OnClick) OnClick(this);
}

TMainMenu::TMainMenu(QWidget* ventana) : QMenuBar(ventana) {
  setFont(QApplication::font("QMenu"));
  // The shortcut belongs to the bar, so it works wherever the focus is in the bar's window; a bar
  // with no menus ignores it.
  connect(new QShortcut(QKeySequence(Qt::Key_F10), this), &QShortcut::activated, this, [this] {
    if (!actions().isEmpty()) setActiveAction(actions().first());
  });
  Da_teclas_de_acceso(this);
}

TPopupMenu::TPopupMenu(QWidget* padre) : QMenu(padre) { Da_teclas_de_acceso(this); }
