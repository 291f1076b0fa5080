/*
 * Page control whose OnChange runs only for a page change by the user: the program's own changes
 * set por_programa_ around the call that makes them.
 */
#include "formularios/Paginas.h"

#include "formularios/Aplicacion.h"

TPageControl::TPageControl(QWidget* padre) : QTabWidget(padre) {
  connect(this, &QTabWidget::currentChanged, [this] {
    if (por_programa_) return;
    Protegido([this] {
      if (OnChange) OnChange(this);
    });
  });
}

TTabSheet* TPageControl::AgregaPagina(const QString& caption) {
  auto pagina = new TTabSheet(this);
  // Adding the first page makes it current, which would otherwise run OnChange.
  por_programa_ = true;
  addTab(pagina, caption);
  por_programa_ = false;
  return pagina;
}

void TPageControl::SetActivePageIndex(int indice) {
  por_programa_ = true;
  setCurrentIndex(indice);
  por_programa_ = false;
}
