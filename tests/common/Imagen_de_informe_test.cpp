/*
 * Tests Reduce_imagen_a_png and Imagen_de_informe. Imagen_de_informe takes a picture's path and a
 * Reduccion_de_imagen: a prefix for the temporary file, the function that writes the PNG, and the
 * words for a failure that has no text of its own. It writes the PNG into Carpeta_temporal under
 * that prefix, gives its path through Ruta_png, and removes it when destroyed. On failure, Falla
 * holds the reason, Ruta_png is empty and no temporary file is left, which Temporales checks.
 */
#include "informe/Imagen_de_informe.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>

#include "Entorno_de_prueba.h"
#include "base/Carpetas.h"

namespace {

// A picture half red and half transparent.
QImage Imagen_de_prueba(int ancho, int alto) {
  // ARGB32 lets the right half stay transparent after the fill, while the loop paints only the
  // left half red.
  QImage imagen(ancho, alto, QImage::Format_ARGB32);
  imagen.fill(Qt::transparent);
  for (int y = 0; y < alto; ++y)
    for (int x = 0; x < ancho / 2; ++x) imagen.setPixelColor(x, y, Qt::red);
  return imagen;
}

// Returns the path, so a case saves and names its file in one step. A failed save is reported but
// does not stop the test.
QString Guarda(const QImage& imagen, const QString& ruta) {
  EXPECT_TRUE(imagen.save(ruta)) << ruta.toStdString();
  return ruta;
}

// Only files with the default prefix are counted, so the Otro_tmp files of the last test do not
// appear here.
QStringList Temporales() { return QDir(Carpeta_temporal()).entryList({"QFImg_tmp*"}, QDir::Files); }

// Keeps the picture's size by calling Reduce_imagen_a_png itself.
const Reduccion_de_imagen a_tamano_completo = {"QFImg_tmp", Reduce_imagen_a_png, "sin texto"};

TEST(Reduce_imagen_a_png, WritesThePictureAtItsFullSizeWithTransparencyOverWhite) {
  Carpeta_de_prueba carpeta;
  struct Caso {
    const char* extension;
    bool con_transparencia;
  };
  // The extensions' mixed case checks that case does not matter. Only the cases marked
  // con_transparencia have their transparent half checked.
  for (const Caso& caso : {Caso{"png", true}, Caso{"TIFF", true}, Caso{"JPG", false}, Caso{"Bmp", false}}) {
    const QString origen = Guarda(Imagen_de_prueba(1200, 30), carpeta.Ruta(QString("foto.") + caso.extension));
    const QString png = carpeta.Ruta("salida.png");
    Reduce_imagen_a_png(origen, png);
    const QImage escrita(png, "PNG");
    ASSERT_FALSE(escrita.isNull()) << caso.extension;
    EXPECT_EQ(escrita.size(), QSize(1200, 30)) << caso.extension;
    // Transparency is laid over white and no alpha is kept. The point at x 1100 falls in the right
    // half, past 1200 / 2 = 600.
    EXPECT_FALSE(escrita.hasAlphaChannel()) << caso.extension;
    // The margins allow for the colours JPG alters.
    EXPECT_GT(qRed(escrita.pixel(10, 15)), 200) << caso.extension;
    EXPECT_LT(qGreen(escrita.pixel(10, 15)), 60) << caso.extension;
    if (caso.con_transparencia) {
      EXPECT_EQ(QColor(escrita.pixel(1100, 15)), QColor(Qt::white)) << caso.extension;
    }
  }
}

TEST(Imagen_de_informe, EachReportGetsAPngOfItsOwnThatIsRemovedAfterwards) {
  Carpeta_de_prueba carpeta;
  const QString origen = Guarda(Imagen_de_prueba(40, 20), carpeta.Ruta("foto.png"));
  QString primera, segunda;
  {
    Imagen_de_informe una(origen, a_tamano_completo);
    Imagen_de_informe otra(origen, a_tamano_completo);
    primera = una.Ruta_png();
    segunda = otra.Ruta_png();
    EXPECT_TRUE(una.Falla().isEmpty()) << una.Falla().toStdString();
    // Each report gets its own file, even from the same picture.
    EXPECT_NE(primera, segunda);
    EXPECT_TRUE(primera.startsWith(Carpeta_temporal() + "/QFImg_tmp"));
    EXPECT_EQ(QImage(primera).size(), QSize(40, 20));
    EXPECT_EQ(QImage(segunda).size(), QSize(40, 20));
  }
  // Leaving the scope destroys both objects, and with them their files.
  EXPECT_FALSE(QFile::exists(primera));
  EXPECT_FALSE(QFile::exists(segunda));
  EXPECT_TRUE(Temporales().isEmpty());
}

// The picture reader's reasons are told in Spanish.
TEST(Imagen_de_informe, AFailureGivesItsMessageAndNoPicture) {
  Carpeta_de_prueba carpeta;
  // A format the reader does not take gives its exception's text alone, without the "No se pudo
  // leer" words.
  Escribe_archivo(carpeta.Ruta("foto.pcx"), "no importa");
  Escribe_archivo(carpeta.Ruta("rota.png"), "esto no es un PNG");
  QByteArray png;
  QBuffer memoria(&png);
  ASSERT_TRUE(memoria.open(QIODevice::WriteOnly));
  ASSERT_TRUE(Imagen_de_prueba(200, 200).save(&memoria, "PNG"));
  // Half of a valid PNG: the header is readable but the data is cut, which is worded as damaged
  // data.
  Escribe_archivo(carpeta.Ruta("cortada.png"), png.left(png.size() / 2));
  // A folder named like a JPG gets the same reason as a missing file.
  ASSERT_TRUE(QDir().mkdir(carpeta.Ruta("carpeta.jpg")));
  const auto no_se_pudo = [&](const char* nombre, const char* motivo) {
    return QString::fromUtf8("No se pudo leer la imagen \"%1\": %2")
        .arg(carpeta.Ruta(nombre), QString::fromUtf8(motivo));
  };

  struct Caso {
    QString ruta;
    QString falla;
  };
  const Caso casos[] = {
      {carpeta.Ruta("foto.pcx"), "Image Format Exception"},
      {carpeta.Ruta("falta.jpg"), no_se_pudo("falta.jpg", "el archivo no existe")},
      {carpeta.Ruta("carpeta.jpg"), no_se_pudo("carpeta.jpg", "el archivo no existe")},
      {carpeta.Ruta("rota.png"), no_se_pudo("rota.png", "el contenido no es una imagen de un formato admitido")},
      {carpeta.Ruta("cortada.png"), no_se_pudo("cortada.png", "los datos de la imagen están dañados")},
  };
  for (const Caso& caso : casos) {
    Imagen_de_informe imagen(caso.ruta, a_tamano_completo);
    EXPECT_EQ(imagen.Falla(), caso.falla);
    // No failure leaves a path to a PNG.
    EXPECT_TRUE(imagen.Ruta_png().isEmpty());
  }
  EXPECT_TRUE(Temporales().isEmpty());
}

TEST(Imagen_de_informe, EachProgramNamesItsPngMakesItItsWayAndWordsAFailureWithoutText) {
  Carpeta_de_prueba carpeta;
  const QString origen = Guarda(Imagen_de_prueba(40, 20), carpeta.Ruta("foto.png"));
  // The prefix is followed by "-" in the file's name, and this program halves the picture to 20 by
  // 10.
  const Reduccion_de_imagen a_la_mitad = {
      "Otro_tmp", [](const QString& imagen, const QString& png) { QImage(imagen).scaled(20, 10).save(png); }, "-"};
  Imagen_de_informe reducida(origen, a_la_mitad);
  EXPECT_TRUE(reducida.Ruta_png().startsWith(Carpeta_temporal() + "/Otro_tmp-")) << reducida.Ruta_png().toStdString();
  EXPECT_EQ(QImage(reducida.Ruta_png()).size(), QSize(20, 10));

  // Throwing an int carries no text, so the third field's words become the failure.
  const Reduccion_de_imagen sin_texto = {"Otro_tmp", [](const QString&, const QString&) { throw 1; }, "No se pudo."};
  Imagen_de_informe fallida(origen, sin_texto);
  EXPECT_EQ(fallida.Falla(), "No se pudo.");
  EXPECT_TRUE(fallida.Ruta_png().isEmpty());
}

}  // namespace
