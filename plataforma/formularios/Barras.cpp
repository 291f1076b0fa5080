/*
 * Sets up a fixed, icon-only tool bar whose buttons share one size, blank spacers for it, and a
 * sunken horizontal line.
 */
#include "formularios/Barras.h"

#include <QToolButton>

TToolBar::TToolBar(QWidget* padre, QSize boton) : QToolBar(padre), boton_(boton) {
  setMovable(false);
  setFloatable(false);
  setToolButtonStyle(Qt::ToolButtonIconOnly);
  // Icons are 8 pixels smaller than the button each way: 32×32 buttons get 24×24 icons.
  setIconSize(boton - QSize(8, 8));
}

void TToolBar::Agrega(TAction* accion) {
  addAction(accion);
  if (QWidget* boton = widgetForAction(accion)) boton->setFixedSize(boton_);
}

void TToolBar::Agrega_separador(int ancho) {
  auto blanco = new QWidget(this);
  blanco->setFixedWidth(ancho);
  addWidget(blanco);
}

TBevel::TBevel(QWidget* padre) : QFrame(padre) {
  setFrameShape(QFrame::HLine);
  setFrameShadow(QFrame::Sunken);
}
