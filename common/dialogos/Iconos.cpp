/*
 * Pictures are drawn in code with QPainter. Icono makes a clear 32 × 32 pixmap, lets the given
 * function paint it with antialiasing, and wraps the result as an icon. The exit and help icons
 * are lambdas that draw in that 32-unit space. Dibuja_edificio scales with the rectangle it is
 * given. The emblem has its own fixed 189 × 189 image.
 */
#include "dialogos/Iconos.h"

#include <QPainterPath>

namespace {

// The lambdas below use hard-coded coordinates up to 30 that assume this side.
constexpr int lado = 32;

}  // namespace

QIcon Icono(const std::function<void(QPainter&)>& dibujo) {
  QPixmap imagen(lado, lado);
  imagen.fill(Qt::transparent);
  QPainter pintor(&imagen);
  pintor.setRenderHint(QPainter::Antialiasing);
  dibujo(pintor);
  return QIcon(imagen);
}

void Dibuja_edificio(QPainter& pintor, const QRectF& lugar) {
  // The pen width scales with the place: a place 24 wide gets a 1-pixel outline.
  pintor.setPen(QPen(QColor(40, 70, 110), lugar.width() / 24));
  pintor.setBrush(QColor(120, 160, 205));
  pintor.drawRect(lugar);
  pintor.setBrush(Qt::white);
  // Each window and each gap is a fifth of the width. For a place 30 wide, the windows are 6 wide
  // at left + 6 and left + 18. The rows start 3.6, 12.6 and 21.6 below the top, so the last row
  // ends at 27.6, inside a square place.
  const qreal ventana = lugar.width() / 5;
  for (int fila = 0; fila < 3; ++fila)
    for (int columna = 0; columna < 2; ++columna)
      pintor.drawRect(QRectF(lugar.left() + ventana * (1 + 2 * columna), lugar.top() + ventana * (0.6 + 1.5 * fila),
                             ventana, ventana));
}

QPixmap Emblema_de_pirandel() {
  QPixmap imagen(189, 189);
  imagen.fill(Qt::transparent);
  QPainter pintor(&imagen);
  pintor.setRenderHint(QPainter::Antialiasing);
  // The shield has a flat top from x 20 to 169 and straight sides down to y 100. Two quadratic
  // curves then meet at (94.5, 180), the horizontal middle of the image.
  QPainterPath escudo;
  escudo.moveTo(20, 14);
  escudo.lineTo(169, 14);
  escudo.lineTo(169, 100);
  escudo.quadTo(169, 150, 94.5, 180);
  escudo.quadTo(20, 150, 20, 100);
  escudo.closeSubpath();
  pintor.fillPath(escudo, QColor(190, 30, 30));
  QPainterPath llama;
  llama.moveTo(94, 36);
  llama.cubicTo(130, 80, 140, 110, 118, 140);
  llama.cubicTo(108, 154, 80, 154, 70, 140);
  llama.cubicTo(56, 120, 64, 96, 80, 84);
  llama.cubicTo(80, 100, 88, 108, 96, 110);
  // The last curve returns to the start point (94, 36), closing the flame's outline.
  llama.cubicTo(92, 86, 100, 60, 94, 36);
  pintor.fillPath(llama, Qt::white);
  return imagen;
}

QIcon Icono_salir() {
  return Icono([](QPainter& pintor) {
    pintor.setPen(QPen(QColor(90, 60, 30), 2));
    pintor.setBrush(QColor(170, 120, 70));
    // A door on the left, then a line from inside it to x 29, with two strokes forming the arrow's
    // head at (29, 16).
    pintor.drawRect(QRectF(4, 3, 14, 26));
    pintor.setPen(QPen(QColor(20, 110, 40), 3, Qt::SolidLine, Qt::RoundCap));
    pintor.drawLine(QPointF(14, 16), QPointF(29, 16));
    pintor.drawLine(QPointF(23, 10), QPointF(29, 16));
    pintor.drawLine(QPointF(23, 22), QPointF(29, 16));
  });
}

QIcon Icono_ayuda() {
  return Icono([](QPainter& pintor) {
    pintor.setPen(Qt::NoPen);
    pintor.setBrush(QColor(30, 90, 170));
    pintor.drawEllipse(QRectF(2, 2, 28, 28));
    pintor.setPen(Qt::white);
    QFont fuente = pintor.font();
    fuente.setPixelSize(22);
    fuente.setBold(true);
    pintor.setFont(fuente);
    // The "?" is centred in the same square as the circle, so it sits in the circle's middle.
    pintor.drawText(QRectF(2, 2, 28, 28), Qt::AlignCenter, "?");
  });
}
