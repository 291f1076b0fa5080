/*
 * Draws Firmario's emblem on a transparent 128 by 128 pixmap, and makes each command picture by
 * handing Icono a function that paints it with the painter it is given.
 */
#include "Imagenes.h"

#include <QPainter>
#include <QPainterPath>

QPixmap Emblema_de_firmario() {
  QPixmap imagen(128, 128);
  imagen.fill(Qt::transparent);
  QPainter pintor(&imagen);
  pintor.setRenderHint(QPainter::Antialiasing);
  Dibuja_edificio(pintor, QRectF(30, 14, 68, 100));
  return imagen;
}

QIcon Icono_nueva_empresa() {
  return Icono([](QPainter& pintor) {
    // A small building with a green plus to its right.
    Dibuja_edificio(pintor, QRectF(4, 4, 18, 26));
    pintor.setPen(QPen(QColor(20, 140, 40), 4));
    pintor.drawLine(QPointF(25, 14), QPointF(25, 28));
    pintor.drawLine(QPointF(18, 21), QPointF(32, 21));
  });
}

QIcon Icono_editar() {
  return Icono([](QPainter& pintor) {
    pintor.setPen(QPen(QColor(60, 60, 60), 1.5));
    pintor.setBrush(QColor(240, 190, 60));
    QPainterPath lapiz;
    lapiz.moveTo(6, 26);
    lapiz.lineTo(22, 4);
    lapiz.lineTo(28, 9);
    lapiz.lineTo(12, 30);
    lapiz.lineTo(4, 31);
    lapiz.closeSubpath();
    pintor.drawPath(lapiz);
  });
}

QIcon Icono_eliminar() {
  return Icono([](QPainter& pintor) {
    // Round caps keep the ends of the thick red cross from looking cut off.
    pintor.setPen(QPen(QColor(200, 30, 30), 5, Qt::SolidLine, Qt::RoundCap));
    pintor.drawLine(QPointF(7, 7), QPointF(25, 25));
    pintor.drawLine(QPointF(25, 7), QPointF(7, 25));
  });
}
