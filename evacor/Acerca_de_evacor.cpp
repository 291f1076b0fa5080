/*
 * Builds Evacor's About box as one Disenio_de_acerca_de value. Its emblem is painted in code: a
 * green rounded square, a white door frame, and a white running figure. The figure is a round head
 * plus thick strokes with round caps.
 */
#include "Acerca_de_evacor.h"

#include <QPainter>
#include <QPainterPath>
#include <QUrl>

// The colours of the exit signs.
QPixmap Emblema_de_evacor() {
  // The 129 × 130 size matches the emblem's rectangle {0, 0, 129, 130} in the layout.
  QPixmap imagen(129, 130);
  imagen.fill(Qt::transparent);
  QPainter pintor(&imagen);
  pintor.setRenderHint(QPainter::Antialiasing);
  pintor.setPen(Qt::NoPen);
  pintor.setBrush(QColor(0, 140, 70));
  pintor.drawRoundedRect(QRectF(8, 9, 113, 112), 12, 12);
  pintor.setBrush(Qt::white);
  pintor.drawRect(QRectF(78, 24, 30, 82));  // the door
  pintor.setBrush(QColor(0, 140, 70));
  // Green painted over the white rectangle leaves a white frame 6 points wide on three sides, open
  // at the bottom.
  pintor.drawRect(QRectF(84, 30, 18, 76));
  pintor.setBrush(Qt::white);
  pintor.drawEllipse(QPointF(56, 34), 9, 9);  // the head
  // Strokes are 9 wide with round caps and joins, so the limbs end rounded.
  QPen miembro(Qt::white, 9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  pintor.setPen(miembro);
  pintor.setBrush(Qt::NoBrush);
  QPainterPath cuerpo;
  cuerpo.moveTo(52, 48);
  cuerpo.lineTo(46, 76);  // trunk
  cuerpo.moveTo(30, 58);
  cuerpo.lineTo(50, 50);
  cuerpo.lineTo(70, 62);  // arms
  cuerpo.moveTo(28, 102);
  cuerpo.lineTo(40, 84);
  // The legs pass through the trunk's end at (46, 76), so they join the body.
  cuerpo.lineTo(46, 76);
  cuerpo.lineTo(62, 90);
  cuerpo.lineTo(72, 106);  // legs
  pintor.drawPath(cuerpo);
  return imagen;
}

Disenio_de_acerca_de Acerca_de_evacor() {
  QFont enlace = Fuente("Segoe UI", 12, true);
  // Underlined so that the host of Pagina_del_fabricante reads as a link.
  enlace.setUnderline(true);
  return {
      "Acerca de Evacor",
      {389, 253},
      Fuente("Segoe UI", 11),
      {13, 8, 361, 198},
      {0, 0, 129, 130},
      Emblema_de_evacor(),
      {"Evacor", {159, 14, 184, 24}, Fuente("Arial", 21, true)},
      {"Versión ", {159, 39, 190, 15}, Fuente("Segoe UI", 12)},
      {{"Copyright © Velmora", {159, 63, 190, 15}, Fuente("Segoe UI", 12)}},
      {QUrl(Pagina_del_fabricante).host(), {159, 97, 190, 16}, enlace},
      {"ESTUDIO Y CÁLCULO DE MEDIOS DE ESCAPE SEGÚN LEY NAC. DE VAVEVAD Y ZAZORUDUZ EN EL TRABAJO 19587 DEC. REG. "
       "351/79",
       {32, 144, 279, 51},
       Fuente("Segoe UI", 12)},
      "OK",
      {299, 218, 75, 25},
  };
}
