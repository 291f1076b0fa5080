#pragma once
// Pictures the suite's windows share, drawn rather than shipped.
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <functional>

// The picture of a menu item or tool button (32 × 32), drawn on a clear
// ground.
QIcon Icono(const std::function<void(QPainter&)>& dibujo);
// A building with six windows filling the place: the company directory.
void Dibuja_edificio(QPainter& pintor, const QRectF& lugar);
// Pirandel's emblem: a white flame on a red shield, 189 × 189.
QPixmap Emblema_de_pirandel();

QIcon Icono_salir();
QIcon Icono_ayuda();
