/*
 * Draws Sutelo's pictures in code with QPainter rather than loading files. Imagen gives each
 * drawing function a transparent 128 × 128 antialiased pixmap to paint on, and Hoja draws the
 * sheet shared by the budget and report pictures. Pirandel's picture is its emblem scaled to that
 * size, and the directory icon comes from Icono with Dibuja_edificio.
 */
#include "ventana/Imagenes.h"

#include <QPainter>
#include <QPainterPath>

#include "dialogos/Iconos.h"

namespace {

constexpr int lado = 128;

template <class Dibujo>
QPixmap Imagen(Dibujo dibujo) {
  QPixmap imagen(lado, lado);
  // A transparent fill keeps everything outside the drawn shapes see-through on the button.
  imagen.fill(Qt::transparent);
  QPainter pintor(&imagen);
  pintor.setRenderHint(QPainter::Antialiasing);
  dibujo(pintor);
  return imagen;
}

// A sheet of paper with a folded corner.
void Hoja(QPainter& pintor) {
  QPainterPath hoja;
  hoja.moveTo(26, 8);
  hoja.lineTo(84, 8);
  hoja.lineTo(104, 28);
  hoja.lineTo(104, 120);
  hoja.lineTo(26, 120);
  hoja.closeSubpath();
  pintor.setPen(QPen(QColor(80, 80, 90), 3));
  pintor.setBrush(Qt::white);
  pintor.drawPath(hoja);
  // These two lines draw the fold: down from the cut corner's top to (84,28), then across to the
  // right edge at (104,28).
  pintor.drawLine(QPointF(84, 8), QPointF(84, 28));
  pintor.drawLine(QPointF(84, 28), QPointF(104, 28));
}

}  // namespace

// Four tiles, one for each module the launcher starts.
QPixmap Emblema_de_sutelo() {
  return Imagen([](QPainter& pintor) {
    const QColor colores[] = {QColor(190, 30, 30), QColor(30, 140, 60), QColor(30, 90, 170), QColor(230, 150, 30)};
    pintor.setPen(Qt::NoPen);
    for (int i = 0; i < 4; ++i) {
      pintor.setBrush(colores[i]);
      // Column i % 2 and row i / 2 give a 2 × 2 grid of 52-pixel tiles 60 apart. For i = 3: x = y
      // = 68, ending at 120 and leaving the same 8-pixel margin as at the top left.
      pintor.drawRoundedRect(QRectF(8 + (i % 2) * 60, 8 + (i / 2) * 60, 52, 52), 8, 8);
    }
  });
}

QPixmap Imagen_de_pirandel() {
  // KeepAspectRatio lets an emblem that is not square fit inside 128 × 128 without being
  // stretched.
  return Emblema_de_pirandel().scaled(lado, lado, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

// An exit sign: a door and an arrow out of it.
QPixmap Imagen_de_evacor() {
  return Imagen([](QPainter& pintor) {
    pintor.setPen(Qt::NoPen);
    pintor.setBrush(QColor(20, 130, 60));
    pintor.drawRoundedRect(QRectF(4, 24, 120, 80), 8, 8);
    pintor.setBrush(Qt::white);
    pintor.drawRect(QRectF(20, 36, 34, 58));
    pintor.setPen(QPen(Qt::white, 10, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    pintor.drawLine(QPointF(64, 64), QPointF(108, 64));
    pintor.drawLine(QPointF(92, 48), QPointF(108, 64));
    pintor.drawLine(QPointF(92, 80), QPointF(108, 64));
  });
}

QPixmap Imagen_de_presupuestos() {
  return Imagen([](QPainter& pintor) {
    Hoja(pintor);
    pintor.setPen(QColor(20, 120, 50));
    QFont fuente = pintor.font();
    fuente.setPixelSize(64);
    fuente.setBold(true);
    pintor.setFont(fuente);
    pintor.drawText(QRectF(26, 28, 78, 92), Qt::AlignCenter, "$");
  });
}

QPixmap Imagen_de_informes() {
  return Imagen([](QPainter& pintor) {
    Hoja(pintor);
    pintor.setPen(QPen(QColor(30, 90, 170), 5, Qt::SolidLine, Qt::RoundCap));
    for (int renglon = 0; renglon < 6; ++renglon) {
      const qreal y = 44 + renglon * 12;
      // Six rules, 12 pixels apart, from y = 44 to 104. The last one ends at 70 instead of 92,
      // like the short last line of a paragraph.
      pintor.drawLine(QPointF(38, y), QPointF(renglon == 5 ? 70 : 92, y));
    }
  });
}

QIcon Icono_directorio() {
  return Icono([](QPainter& pintor) { Dibuja_edificio(pintor, QRectF(7, 3, 18, 26)); });
}
