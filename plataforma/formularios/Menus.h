#pragma once
// Menus, pop-up menus, menu items and actions. A menu item that stands for
// an action is the action itself placed in the menu.
#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "formularios/Controles.h"

class TAction : public QAction, public TObject {
public:
  TAction(QObject* duenio, const QString& caption);
  // Runs OnExecute as choosing it does.
  void Execute();
  TNotifyEvent OnExecute;
};

class TMenuItem : public QAction, public TObject {
public:
  TMenuItem(QObject* duenio, const QString& caption);
  void Click();
  TNotifyEvent OnClick;
};

// The bar is read in the typeface of its menus, the desktop's, whatever
// typeface the window's controls use.
// F10 opens its first menu wherever the focus is in its window, as on
// Windows; Alt and a menu's access key open it, and in an open menu an
// item's access key chooses it. Captions written without "&" get one of
// their own (Teclas_de_acceso), in the bar's menus and in the pop-up menus.
class TMainMenu : public QMenuBar, public TObject {
public:
  explicit TMainMenu(QWidget* ventana);
};

class TPopupMenu : public QMenu, public TObject {
public:
  explicit TPopupMenu(QWidget* padre);
};
