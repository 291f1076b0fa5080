/*
 * Shrinks the picture to the control by width, then by height, keeping its proportions, and paints
 * it on a white pixmap the control's size.
 */
#include <QPainter>

#include "formularios/Controles.h"
#include "imagen/Loadimage.h"

std::pair<int, int> Muestra_imagen_en_control(const QImage& leida, TImage* control) {
  const int ancho_control = control->width(), alto_control = control->height();
  int ancho = leida.width(), alto = leida.height();
  if (ancho > ancho_control) {
    ancho = ancho_control;
    alto = qRound(double(leida.height()) * ancho_control / leida.width());
  }
  // Example: a 400x400 picture in a 200x100 control becomes 200x200, then 100x100, drawn at x =
  // 50.
  if (alto > alto_control) {
    alto = alto_control;
    ancho = qRound(double(leida.width()) * alto_control / leida.height());
  }
  QPixmap lienzo(ancho_control, alto_control);
  lienzo.fill(Qt::white);
  // A null picture leaves the control plain white.
  if (!leida.isNull()) {
    QPainter pintor(&lienzo);
    pintor.setRenderHint(QPainter::SmoothPixmapTransform);
    const int x = ancho_control > ancho ? (ancho_control - ancho) / 2 : 0;
    pintor.drawImage(QRect(x, 0, ancho, alto), leida);
  }
  control->SetPicture(lienzo);
  return {leida.width(), leida.height()};
}
