#pragma once
// The study picture as Evacor's report prints it: one point a pixel, so
// that it is first reduced to fit an A4 page within 560 by 800 pixels.
#include <QSize>
#include <QString>

#include "informe/Imagen_de_informe.h"

// A width over 560 becomes 560, the height following in proportion; a
// height then over 800 becomes 800, the width following. Never enlarged;
// cut to whole pixels, at least one.
QSize Tamano_reducido(int ancho, int alto);

// Reads the picture (any kind Carga_imagen reads), reduces it smoothly to
// Tamano_reducido and writes it as a 24-bit PNG. Throws what Carga_imagen
// and Guarda_png throw.
void Escribe_imagen_reducida(const QString& ruta_imagen, const QString& ruta_png);

// Evacor's report picture: "_Evacor_tmp-XXXXXX.png", Escribe_imagen_reducida.
Reduccion_de_imagen Reduccion_de_evacor();
