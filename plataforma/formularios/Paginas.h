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
  explicit TPageControl(QWidget* padre) : QTabWidget(padre) {}
  TTabSheet* AgregaPagina(const QString& caption) {
    auto pagina = new TTabSheet(this);
    addTab(pagina, caption);
    return pagina;
  }
  int ActivePageIndex() const { return currentIndex(); }
  void SetActivePageIndex(int indice) { setCurrentIndex(indice); }
};
