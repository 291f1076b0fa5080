/*
 * Lays out one radio button per item and gives each button its item index as its id in the button
 * group, the id that ItemIndex and SetItemIndex use. OnClick runs only for the button turned on.
 */
#include "formularios/Grupo.h"

#include <QGridLayout>

#include "formularios/Aplicacion.h"

TRadioGroup::TRadioGroup(QWidget* padre, const QString& caption, const QStringList& elementos, int columnas)
    : QGroupBox(caption, padre), botones_(this) {
  auto rejilla = new QGridLayout(this);
  // 5 items in 2 columns give 3 rows.
  const int filas = (static_cast<int>(elementos.size()) + columnas - 1) / columnas;
  for (int i = 0; i < elementos.size(); ++i) {
    auto boton = new QRadioButton(elementos[i], this);
    botones_.addButton(boton, i);
    // Items fill the first column top to bottom, then the next.
    rejilla->addWidget(boton, i % filas, i / filas);
  }
  connect(&botones_, &QButtonGroup::idToggled, [this](int, bool elegido) {
    if (!elegido) return;
    Protegido([this] {
      if (OnClick) OnClick(this);
    });
  });
}

void TRadioGroup::SetItemIndex(int indice) {
  if (QAbstractButton* boton = botones_.button(indice)) boton->setChecked(true);
}
