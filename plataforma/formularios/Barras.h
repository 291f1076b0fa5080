#pragma once
// The tool bar of a window's actions, the status bar, and the bevel line
// that sets a form's buttons apart.
#include <QFrame>
#include <QStatusBar>
#include <QToolBar>

#include "formularios/Menus.h"

class TToolBar : public QToolBar, public TObject {
public:
  // Buttons of the given size; the bar lies where the form puts it.
  TToolBar(QWidget* padre, QSize boton);
  // A button that runs the action, showing its picture, its hint on hover.
  void Agrega(TAction* accion);
  // A blank of the given width.
  void Agrega_separador(int ancho);

private:
  QSize boton_;
};

class TStatusBar : public QStatusBar, public TObject {
public:
  using QStatusBar::QStatusBar;
};

// A sunken line across its width.
class TBevel : public QFrame, public TObject {
public:
  explicit TBevel(QWidget* padre);
};
