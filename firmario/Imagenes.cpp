#include "Imagenes.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int lado = 32;

// A building: the directory's companies.
void Edificio(QPainter& pintor, const QRectF& lugar) {
  pintor.setPen(QPen(QColor(40, 70, 110), lugar.width() / 24));
  pintor.setBrush(QColor(120, 160, 205));
  pintor.drawRect(lugar);
  pintor.setBrush(Qt::white);
  const qreal ventana = lugar.width() / 5;
  for (int fila = 0; fila < 3; ++fila)
    for (int columna = 0; columna < 2; ++columna)
      pintor.drawRect(QRectF(lugar.left() + ventana * (1 + 2 * columna), lugar.top() + ventana * (0.6 + 1.5 * fila),
                             ventana, ventana));
}

template <class Dibujo>
QIcon Icono(Dibujo dibujo) {
  QPixmap imagen(lado, lado);
  imagen.fill(Qt::transparent);
  QPainter pintor(&imagen);
  pintor.setRenderHint(QPainter::Antialiasing);
  dibujo(pintor);
  return QIcon(imagen);
}

}  // namespace

QPixmap Emblema_de_firmario() {
  QPixmap imagen(128, 128);
  imagen.fill(Qt::transparent);
  QPainter pintor(&imagen);
  pintor.setRenderHint(QPainter::Antialiasing);
  Edificio(pintor, QRectF(30, 14, 68, 100));
  return imagen;
}

QIcon Icono_nueva_empresa() {
  return Icono([](QPainter& pintor) {
    Edificio(pintor, QRectF(4, 4, 18, 26));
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
    pintor.setPen(QPen(QColor(200, 30, 30), 5, Qt::SolidLine, Qt::RoundCap));
    pintor.drawLine(QPointF(7, 7), QPointF(25, 25));
    pintor.drawLine(QPointF(25, 7), QPointF(7, 25));
  });
}

QIcon Icono_salir() {
  return Icono([](QPainter& pintor) {
    pintor.setPen(QPen(QColor(90, 60, 30), 2));
    pintor.setBrush(QColor(170, 120, 70));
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
    pintor.drawText(QRectF(2, 2, 28, 28), Qt::AlignCenter, "?");
  });
}
