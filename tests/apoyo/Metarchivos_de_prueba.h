#pragma once
// Small Windows metafiles written record by record for the picture tests:
// shapes filled with a solid brush and no outline, lines of text, and
// bitmaps of one colour stretched over their box.
// Coordinates are pixels of the picture at 96 per inch.
#include <QByteArray>
#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <vector>

struct Figura_de_prueba {
  enum Tipo { Rectangulo, Elipse, Texto, Mapa_de_bits } tipo;
  QRect caja;  // for text: its top left corner and the letters' height
  QColor color;
  // A WMF writes each character of the text as the byte of its code (up to
  // U+00FF), to be read in the code page of its font's character set.
  QString texto = {};
  quint8 juego_de_caracteres = 0;  // Western
};

// An enhanced metafile (".emf").
struct Emf_de_prueba {
  QSize tamano = {};  // the frame
  std::vector<Figura_de_prueba> figuras = {};
  // The header's bounds cover only the shapes, as many programs write them;
  // else they are the whole frame.
  bool limites_ajustados = false;

  QByteArray Bytes() const;
};

// A Windows metafile (".wmf").
struct Wmf_de_prueba {
  QSize tamano = {};
  std::vector<Figura_de_prueba> figuras = {};
  int unidades_por_pulgada = 1440;
  QPoint origen = {};     // the window's origin, in the file's units
  bool colocable = true;  // with the placeable header that gives its size

  QByteArray Bytes() const;
};

// A red rectangle at (10, 10) 100 x 60, a blue circle centred on (210, 100)
// with radius 60, "Planta baja" in black at (20, 150), 24 pixels high, and
// a green bitmap at (240, 170) 60 x 20, in a picture of 320 x 200.
std::vector<Figura_de_prueba> Plano_de_prueba();
