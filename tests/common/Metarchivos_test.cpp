#include <gtest/gtest.h>

#include <QFile>
#include <QImage>

#include "Entorno_de_prueba.h"
#include "Metarchivos_de_prueba.h"
#include "base/Excepciones.h"
#include "formularios/Controles.h"
#include "imagen/Loadimage.h"
#include "imagen/Texto_de_metarchivo.h"

namespace {

QString Escribe(const QString& ruta, const QByteArray& bytes) {
  QFile archivo(ruta);
  EXPECT_TRUE(archivo.open(QIODevice::WriteOnly)) << ruta.toStdString();
  archivo.write(bytes);
  return ruta;
}

// Dark pixels, the letters' strokes, in the area.
int Oscuros(const QImage& imagen, const QRect& zona) {
  int oscuros = 0;
  for (int y = zona.top(); y <= zona.bottom(); ++y)
    for (int x = zona.left(); x <= zona.right(); ++x) oscuros += qGray(imagen.pixel(x, y)) < 100;
  return oscuros;
}

// The test plan as drawn: its size, white around the shapes, each shape's
// colour inside it, and the text's letters where the text stands.
void Comprueba_plano(const QImage& imagen, const std::string& caso) {
  SCOPED_TRACE(caso);
  ASSERT_EQ(imagen.size(), QSize(320, 200));
  EXPECT_FALSE(imagen.hasAlphaChannel());
  EXPECT_EQ(QColor(imagen.pixel(60, 40)), QColor(Qt::red));
  EXPECT_EQ(QColor(imagen.pixel(210, 100)), QColor(Qt::blue));
  EXPECT_EQ(QColor(imagen.pixel(155, 45)), QColor(Qt::white)) << "outside the circle, inside its box";
  for (const QPoint punto : {QPoint(0, 0), QPoint(300, 10), QPoint(315, 195), QPoint(130, 30), QPoint(200, 180),
                             QPoint(235, 180), QPoint(270, 165)})
    EXPECT_EQ(QColor(imagen.pixel(punto)), QColor(Qt::white)) << punto.x() << "," << punto.y();
  EXPECT_EQ(QColor(imagen.pixel(270, 180)), QColor(Qt::green)) << "the bitmap";
  EXPECT_GT(Oscuros(imagen, QRect(20, 145, 160, 40)), 40) << "the text is drawn";
  EXPECT_EQ(Oscuros(imagen, QRect(200, 165, 30, 30)), 0);
}

TEST(Metarchivo, EveryKindIsDrawnAtItsOwnSizeOnWhite) {
  Carpeta_de_prueba carpeta;
  const auto figuras = Plano_de_prueba();
  const QSize tamano(320, 200);
  const struct {
    const char* nombre;
    QByteArray bytes;
  } casos[] = {
      {"plano.emf", Emf_de_prueba{.tamano = tamano, .figuras = figuras}.Bytes()},
      // The frame, not the shapes' bounds, is the picture.
      {"ajustado.EMF", Emf_de_prueba{.tamano = tamano, .figuras = figuras, .limites_ajustados = true}.Bytes()},
      {"plano.wmf", Wmf_de_prueba{.tamano = tamano, .figuras = figuras}.Bytes()},
      // Other units and a window away from the origin draw the same.
      {"desplazado.Wmf",
       Wmf_de_prueba{.tamano = tamano, .figuras = figuras, .unidades_por_pulgada = 576, .origen = QPoint(3000, -2000)}
           .Bytes()},
      // The content tells the two kinds apart, whatever the name says.
      {"mejorado.wmf", Emf_de_prueba{.tamano = tamano, .figuras = figuras}.Bytes()},
      {"antiguo.emf", Wmf_de_prueba{.tamano = tamano, .figuras = figuras}.Bytes()},
  };
  for (const auto& caso : casos)
    Comprueba_plano(Carga_imagen(Escribe(carpeta.Ruta(caso.nombre), caso.bytes)), caso.nombre);
}

// The rows from `desde` to `hasta` (both included) of the picture.
QRect Filas(const QImage& imagen, int desde, int hasta) { return QRect(0, desde, imagen.width(), hasta - desde + 1); }

// The first row with a dark pixel.
int Primera_fila_oscura(const QImage& imagen) {
  for (int y = 0; y < imagen.height(); ++y)
    if (Oscuros(imagen, Filas(imagen, y, y)) > 0) return y;
  return imagen.height();
}

TEST(Metarchivo, TheTextOfAWindowsMetafileIsReadInTheCodePageOfItsFont) {
  const struct {
    quint8 juego;
    const char* bytes;
    const char* texto;
  } casos[] = {
      {0, "Dep\xf3sito - Ba\xf1o \x80", "Depósito - Baño €"},
      {1, "Dep\xf3sito", "Depósito"},
      {238, "\x8a\xe8\xed", "Ščí"},
      {204, "\xcf\xeb\xe0\xed", "План"},
      {161, "\xd3\xf7\xe5\xe4\xe9\xef", "Σχεδιο"},
      {128, "\x90\x7d\x96\xca", "図面"},
      {255, "Dep\xa2sito", "Depósito"},
      {2, "abc\xf3", "abcó"},    // Symbol: no code page of its own
      {130, "abc\xf3", "abcó"},  // Johab: none Qt knows
  };
  for (const auto& caso : casos)
    EXPECT_EQ(Texto_de_metarchivo(caso.bytes, caso.juego), QString::fromUtf8(caso.texto)) << int(caso.juego);
}

// Drawn, an accented capital is its letter with the accent above, in the
// window and the report alike; another code page gives other letters.
TEST(Metarchivo, TheTextOfAWindowsMetafileIsDrawnAsWritten) {
  Carpeta_de_prueba carpeta;
  const auto dibuja = [&](const QString& texto, quint8 juego) {
    const Wmf_de_prueba wmf{.tamano = QSize(200, 80),
                            .figuras = {{Figura_de_prueba::Texto, QRect(20, 10, 0, 48), Qt::black, texto, juego}}};
    return Carga_imagen(Escribe(carpeta.Ruta("texto.wmf"), wmf.Bytes()));
  };
  const QImage e = dibuja("E", 0);
  const int arriba = Primera_fila_oscura(e);
  const int letra = Oscuros(e, Filas(e, arriba, e.height() - 1));
  ASSERT_GT(letra, 50);
  ASSERT_GT(arriba, 8);

  const QImage e_aguda = dibuja(QString(QChar(0xC9)), 0);  // "É" in Windows-1252
  EXPECT_NEAR(Oscuros(e_aguda, Filas(e_aguda, arriba, e.height() - 1)), letra, letra / 10);
  EXPECT_GT(Oscuros(e_aguda, Filas(e_aguda, 0, arriba - 3)), 5) << "the accent";
  // The same byte is the Greek capital epsilon, with nothing above it.
  const QImage epsilon = dibuja(QString(QChar(0xC5)), 161);
  EXPECT_GT(Oscuros(epsilon, Filas(epsilon, arriba, e.height() - 1)), letra / 2);
  EXPECT_EQ(Oscuros(epsilon, Filas(epsilon, 0, arriba - 3)), 0);

  // Characters that mark up the SVG the drawer makes are text too.
  const QImage marcas = dibuja("<a & b>", 0);
  EXPECT_GT(Oscuros(marcas, marcas.rect()), 100);
}

TEST(Metarchivo, AWindowsMetafileWithoutPlaceableHeaderTakesTheSizeOfItsDrawing) {
  Carpeta_de_prueba carpeta;
  const Wmf_de_prueba wmf{.tamano = QSize(320, 200), .figuras = Plano_de_prueba(), .colocable = false};
  const QImage imagen = Carga_imagen(Escribe(carpeta.Ruta("sin_cabecera.wmf"), wmf.Bytes()));
  // From the rectangle's left edge to the bitmap's right one; down to the
  // text's foot, which depends on the typeface.
  ASSERT_EQ(imagen.width(), 290);
  EXPECT_GT(imagen.height(), 150);
  EXPECT_EQ(QColor(imagen.pixel(50, 30)), QColor(Qt::red));
  EXPECT_EQ(QColor(imagen.pixel(200, 90)), QColor(Qt::blue));
  EXPECT_EQ(QColor(imagen.pixel(120, 5)), QColor(Qt::white));
}

TEST(Metarchivo, AFileThatCannotBeDrawnIsRefusedWithItsReason) {
  Carpeta_de_prueba carpeta;
  const QByteArray emf = Emf_de_prueba{.tamano = QSize(320, 200), .figuras = Plano_de_prueba()}.Bytes();
  const QByteArray wmf = Wmf_de_prueba{.tamano = QSize(320, 200), .figuras = Plano_de_prueba()}.Bytes();
  const QByteArray basura = QByteArray("esto no es un metarchivo ").repeated(40);
  const Emf_de_prueba enorme{.tamano = QSize(100000, 100000)};
  const struct {
    const char* nombre;
    QByteArray bytes;
    const char* motivo;
  } casos[] = {
      {"cortado.emf", emf.left(emf.size() / 2), "el archivo no es un metarchivo mejorado (EMF) que se pueda leer"},
      {"sin_final.emf", emf.left(emf.size() - 20), "el archivo no es un metarchivo mejorado (EMF) que se pueda leer"},
      {"cortado.wmf", wmf.left(wmf.size() / 2), "el archivo no es un metarchivo de Windows (WMF) que se pueda leer"},
      {"basura.emf", basura, "el archivo no es un metarchivo de Windows (WMF) que se pueda leer"},
      {"basura.wmf", basura, "el archivo no es un metarchivo de Windows (WMF) que se pueda leer"},
      {"vacio.wmf", QByteArray(), "el archivo no es un metarchivo de Windows (WMF) que se pueda leer"},
      {"enorme.emf", enorme.Bytes(),
       "el dibujo mide 100000 x 100000 píxeles; el máximo es 16384 píxeles por lado "
       "y 40 millones de píxeles en total"},
  };
  for (const auto& caso : casos) {
    const QString ruta = Escribe(carpeta.Ruta(caso.nombre), caso.bytes);
    EXPECT_EQ(Mensaje_de([&] { Carga_imagen(ruta); }), QString::fromUtf8("No se pudo leer la imagen \"%1\": %2")
                                                           .arg(ruta, QString::fromUtf8(caso.motivo))
                                                           .toStdString());
  }

  const QString grande = carpeta.Ruta("grande.emf");
  QFile archivo(Escribe(grande, emf));
  ASSERT_TRUE(archivo.resize(65 * 1024 * 1024));  // sparse: nothing is written
  EXPECT_EQ(Mensaje_de([&] { Carga_imagen(grande); }),
            QString::fromUtf8("No se pudo leer la imagen \"%1\": el metarchivo ocupa 65 MB; el máximo es 64 MB")
                .arg(grande)
                .toStdString());
  const QString falta = carpeta.Ruta("falta.wmf");
  EXPECT_EQ(Mensaje_de([&] { Carga_imagen(falta); }),
            QString::fromUtf8("No se pudo leer la imagen \"%1\": el archivo no existe").arg(falta).toStdString());
}

TEST(Metarchivo, IsShownInTheControlShrunkLikeAnyPicture) {
  Carpeta_de_prueba carpeta;
  TImage control(nullptr);
  control.resize(160, 300);
  const QString ruta = Escribe(carpeta.Ruta("plano.emf"),
                               Emf_de_prueba{.tamano = QSize(320, 200), .figuras = Plano_de_prueba()}.Bytes());
  EXPECT_EQ(Muestra_imagen_en_control(Carga_imagen(ruta), &control), std::make_pair(320, 200));
  const QImage visto = control.pixmap().toImage();
  ASSERT_EQ(visto.size(), QSize(160, 300));
  EXPECT_EQ(QColor(visto.pixel(30, 20)), QColor(Qt::red));
  EXPECT_EQ(QColor(visto.pixel(105, 50)), QColor(Qt::blue));
  EXPECT_EQ(QColor(visto.pixel(80, 150)), QColor(Qt::white)) << "below the picture";
}

}  // namespace
