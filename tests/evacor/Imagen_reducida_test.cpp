/*
 * Checks the size a picture is brought down to for the report and the PNG written from it: a
 * raster picture is scaled smoothly and laid on white, and a metafile is drawn at its own size.
 */
#include "Imagen_reducida.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>

#include "Entorno_de_prueba.h"
#include "Metarchivos_de_prueba.h"

namespace {

TEST(Tamano_reducido, AWidthOver560AndThenAHeightOver800AreBroughtDown) {
  // Worked: 600 × 1200 becomes 560 × 1120 by width, then 400 × 800 by height; the extreme cases
  // show that a side never drops below one pixel.
  const struct {
    int ancho, alto;
    QSize reducido;
  } casos[] = {
      {560, 300, {560, 300}},  {561, 300, {560, 299}}, {1120, 800, {560, 400}}, {600, 1200, {400, 800}},
      {400, 1000, {320, 800}}, {300, 200, {300, 200}}, {560, 800, {560, 800}},  {560, 801, {559, 800}},
      {10000, 1, {560, 1}},    {1, 5000, {1, 800}},
  };
  for (const auto& caso : casos)
    EXPECT_EQ(Tamano_reducido(caso.ancho, caso.alto), caso.reducido) << caso.ancho << " x " << caso.alto;
}

// The PNG's header: 8 bits a channel, three channels and no alpha.
bool Es_png_de_24_bits(const QString& ruta) {
  QFile png(ruta);
  if (!png.open(QIODevice::ReadOnly)) return false;
  // Per the PNG standard, bytes 12 to 15 name the first chunk, IHDR, and bytes 24 and 25 hold its
  // bit depth and colour type, 2 being RGB.
  const QByteArray cabecera = png.read(26);
  return cabecera.size() == 26 && cabecera.mid(12, 4) == "IHDR" && cabecera[24] == 8 && cabecera[25] == 2;
}

TEST(Escribe_imagen_reducida, WritesA24BitPngReducedSmoothly) {
  Carpeta_de_prueba carpeta;
  // Lines one pixel apart, black and white: reduced by half they must
  // blend to grey, not keep one colour of the two. A transparent band at
  // the foot comes out white.
  QImage rayas(1120, 400, QImage::Format_ARGB32);
  for (int y = 0; y < rayas.height(); ++y)
    for (int x = 0; x < rayas.width(); ++x)
      rayas.setPixelColor(x, y, y >= 300 ? QColor(Qt::transparent) : x % 2 ? QColor(Qt::black) : QColor(Qt::white));
  const QString origen = carpeta.Ruta("rayas.png");
  ASSERT_TRUE(rayas.save(origen));
  const QString png = carpeta.Ruta("reducida.png");

  Escribe_imagen_reducida(origen, png);
  EXPECT_TRUE(Es_png_de_24_bits(png));
  const QImage reducida(png);
  ASSERT_EQ(reducida.size(), QSize(560, 200));
  // Row 75 of the reduced picture comes from the striped rows above 300 in the original, and row
  // 190 from the transparent band.
  EXPECT_NEAR(qGray(reducida.pixel(280, 75)), 128, 20);
  EXPECT_EQ(QColor(reducida.pixel(280, 190)), QColor(Qt::white));
}

TEST(Escribe_imagen_reducida, AMetafileIsDrawnAtItsSizeAndKeptWhenItFits) {
  Carpeta_de_prueba carpeta;
  const QString origen =
      Escribe_archivo(carpeta.Ruta("plano.emf"), Emf_de_prueba{.tamano = {320, 200}, .figuras = Plano_de_prueba()}.Bytes());
  const QString png = carpeta.Ruta("plano.png");
  Escribe_imagen_reducida(origen, png);
  const QImage reducida(png);
  ASSERT_EQ(reducida.size(), QSize(320, 200));
  // A red pixel at (60, 40) shows the metafile's figures were drawn, not just a blank canvas of
  // the right size.
  EXPECT_EQ(QColor(reducida.pixel(60, 40)), QColor(Qt::red));
}

}  // namespace
