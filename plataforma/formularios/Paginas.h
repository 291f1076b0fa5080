#pragma once
// A page control and its pages.
#include <QTabWidget>

#include "formularios/Controles.h"

class TTabSheet : public QWidget, public TObject {
public:
  using QWidget::QWidget;
};

class TPageControl : public QTabWidget, public TObject {
public:
  explicit TPageControl(QWidget* padre);
  TTabSheet* AgregaPagina(const QString& caption);
  int ActivePageIndex() const { return currentIndex(); }
  // A page chosen by the program: OnChange does not run.
  void SetActivePageIndex(int indice);

  // After the user changed the page, with the mouse or with the keys.
  TNotifyEvent OnChange;

private:
  bool por_programa_ = false;
};
