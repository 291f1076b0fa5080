#include "imagen/Pinta_metarchivo.h"

#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QtEndian>
#include <cmath>
#include <cstring>
#include <memory>

extern "C" {
#include <emf2svg.h>
#include <libwmf/api.h>
#include <libwmf/ipa.h>
#include <libwmf/svg.h>
}

#include "imagen/Dibujo_de_metarchivo.h"
#include "imagen/Texto_de_metarchivo.h"

namespace {

using namespace Dibujo_de_metarchivo;

constexpr double Pixeles_por_pulgada = 96;

[[noreturn]] void Falla(const char* motivo) { throw Metarchivo_ilegible(motivo); }

void Comprueba_tamano(qint64 ancho, qint64 alto) {
  if (ancho <= 0 || alto <= 0) Falla("el metarchivo no indica el tamaño de su dibujo");
  if (ancho > Lado_maximo || alto > Lado_maximo || ancho * alto > Pixeles_maximos)
    throw Metarchivo_ilegible(QString::fromUtf8("el dibujo mide %1 x %2 píxeles; el máximo es %3 píxeles por lado "
                                                "y %4 millones de píxeles en total")
                                  .arg(ancho)
                                  .arg(alto)
                                  .arg(Lado_maximo)
                                  .arg(Pixeles_maximos / 1'000'000)
                                  .toStdString());
}

// The SVG drawn into a white picture of the given size; the viewport, when
// given, is the part of the SVG that fills the picture.
QImage Pinta_svg(const QByteArray& svg, QSize tamano, const QRectF& vista = {}) {
  QSvgRenderer dibujante(svg);
  if (!dibujante.isValid()) Falla("el dibujo del metarchivo no se pudo interpretar");
  if (!vista.isEmpty()) dibujante.setViewBox(vista);
  QImage imagen(tamano, QImage::Format_RGB32);
  if (imagen.isNull()) Falla("no hay memoria para el dibujo");
  imagen.fill(Qt::white);
  QPainter pintor(&imagen);
  pintor.setRenderHint(QPainter::Antialiasing);
  dibujante.render(&pintor, QRectF(QPointF(0, 0), tamano));
  return imagen;
}

qint32 Entero(const QByteArray& datos, int posicion) { return qFromLittleEndian<qint32>(datos.constData() + posicion); }

bool Es_emf(const QByteArray& datos) {
  constexpr quint32 emr_header = 1, firma = 0x464D4520;  // " EMF"
  return datos.size() >= 88 && quint32(Entero(datos, 0)) == emr_header && quint32(Entero(datos, 40)) == firma;
}

// An enhanced metafile: its frame (hundredths of a millimetre) gives the
// picture's size; its reference device (pixels and millimetres) says where
// the frame lies among the drawing's device coordinates.
QImage Pinta_emf(const QByteArray& datos) {
  const qint64 limites_x = Entero(datos, 8), limites_y = Entero(datos, 12);
  const qint64 marco_izq = Entero(datos, 24), marco_arr = Entero(datos, 28);
  const qint64 marco_der = Entero(datos, 32), marco_aba = Entero(datos, 36);
  const double dispositivo_x = Entero(datos, 72), dispositivo_y = Entero(datos, 76);
  const double milimetros_x = Entero(datos, 80), milimetros_y = Entero(datos, 84);
  const qint64 ancho = std::llround((marco_der - marco_izq) * Pixeles_por_pulgada / 2540);
  const qint64 alto = std::llround((marco_aba - marco_arr) * Pixeles_por_pulgada / 2540);
  Comprueba_tamano(ancho, alto);

  generatorOptions opciones{};
  opciones.nameSpace = const_cast<char*>("");
  opciones.emfplus = true;
  opciones.svgDelimiter = true;
  char* svg = nullptr;
  size_t largo = 0;
  const int leido = emf2svg(const_cast<char*>(datos.constData()), size_t(datos.size()), &svg, &largo, &opciones);
  const std::unique_ptr<char, decltype(&std::free)> libera(svg, &std::free);
  if (!leido || !svg) Falla("el archivo no es un metarchivo mejorado (EMF) que se pueda leer");

  // The library draws in device pixels with the bounds' corner at the origin.
  QRectF vista;
  if (dispositivo_x > 0 && dispositivo_y > 0 && milimetros_x > 0 && milimetros_y > 0) {
    const double x = dispositivo_x / (milimetros_x * 100), y = dispositivo_y / (milimetros_y * 100);
    vista = QRectF(marco_izq * x - limites_x, marco_arr * y - limites_y, (marco_der - marco_izq) * x,
                   (marco_aba - marco_arr) * y);
  }
  return Pinta_svg(QByteArray(svg, qsizetype(largo)), QSize(int(ancho), int(alto)), vista);
}

// The library's SVG writer copies each text's bytes as they are: in its
// font's code page, and with "<" and "&" that break the SVG. It gets them
// as UTF-8 instead, escaped.
struct Escritura_de_texto {
  void (*Escribe)(wmfAPI*, wmfDrawText_t*);
};

void Escribe_texto_en_utf8(wmfAPI* api, wmfDrawText_t* texto) {
  const auto* escritura = static_cast<const Escritura_de_texto*>(api->user_data);
  if (!texto->str) return escritura->Escribe(api, texto);
  const quint8 juego = texto->dc && texto->dc->font ? texto->dc->font->lfCharSet : 0;
  QByteArray utf8 = Texto_de_metarchivo(texto->str, juego).toHtmlEscaped().toUtf8();
  char* const bytes = texto->str;
  texto->str = utf8.data();
  escritura->Escribe(api, texto);
  texto->str = bytes;  // the library's own, which it frees
}

// A Windows metafile. With the placeable header its frame is the header's
// box at its units per inch; without, the drawing's own extent.
QImage Pinta_wmf(const QByteArray& datos) {
  wmfAPI_Options opciones{};
  opciones.function = wmf_svg_function;
  wmfAPI* api = nullptr;
  if (wmf_api_create(&api, WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL, &opciones) != wmf_E_None) {
    if (api) wmf_api_destroy(api);
    Falla("no se pudo preparar la lectura de metarchivos (¿faltan las fuentes de la biblioteca libwmf?)");
  }
  const std::unique_ptr<wmfAPI, decltype(&wmf_api_destroy)> destruye(api, &wmf_api_destroy);
  auto* funciones = static_cast<wmfFunctionReference*>(api->function_reference);
  Escritura_de_texto escritura{funciones->draw_text};
  api->user_data = &escritura;
  funciones->draw_text = Escribe_texto_en_utf8;
  QByteArray copia = datos;  // the library reads from a buffer it may not own
  wmfD_Rect extension{};
  if (wmf_mem_open(api, reinterpret_cast<unsigned char*>(copia.data()), long(copia.size())) != wmf_E_None ||
      wmf_scan(api, 0, &extension) != wmf_E_None)
    Falla("el archivo no es un metarchivo de Windows (WMF) que se pueda leer");

  wmfD_Rect marco = extension;
  qint64 ancho = 0, alto = 0;
  const wmfPlaceableMetaHeader* cabecera = api->File->placeable ? api->File->pmh : nullptr;
  if (cabecera && cabecera->Inch > 0) {
    const qint64 unidades_x = std::abs(qint64(cabecera->Right) - cabecera->Left);
    const qint64 unidades_y = std::abs(qint64(cabecera->Bottom) - cabecera->Top);
    // The library's device units are points, measured from the window's origin.
    marco = {{0, 0}, {float(unidades_x * 72.0 / cabecera->Inch), float(unidades_y * 72.0 / cabecera->Inch)}};
    ancho = std::llround(unidades_x * Pixeles_por_pulgada / cabecera->Inch);
    alto = std::llround(unidades_y * Pixeles_por_pulgada / cabecera->Inch);
  } else {
    unsigned int ancho_visto = 0, alto_visto = 0;
    wmf_display_size(api, &ancho_visto, &alto_visto, Pixeles_por_pulgada, Pixeles_por_pulgada);
    ancho = ancho_visto;
    alto = alto_visto;
  }
  Comprueba_tamano(ancho, alto);

  wmf_svg_t* svg = WMF_SVG_GetData(api);
  svg->out = wmf_stream_create(api, nullptr);
  svg->Description = const_cast<char*>("");
  svg->bbox = marco;
  svg->width = unsigned(ancho);
  svg->height = unsigned(alto);
  svg->flags |= WMF_SVG_INLINE_IMAGES;  // bitmaps inside the SVG, never as files beside it
  const wmf_error_t error = wmf_play(api, 0, &marco);
  char* texto = nullptr;
  unsigned long largo = 0;
  wmf_stream_destroy(api, svg->out, &texto, &largo);  // the text stays the library's
  if (error != wmf_E_None || !texto) Falla("el archivo no es un metarchivo de Windows (WMF) que se pueda leer");
  // The library places each bitmap twice: by its box, and again by a matrix
  // that scales and moves it from there, off the picture. The box alone is
  // where the file puts it.
  static const QRegularExpression matriz_de_mapa(R"((<image\b[^>]*?)\s*transform="[^"]*")");
  const QString dibujo = QString::fromUtf8(texto, qsizetype(largo)).replace(matriz_de_mapa, "\\1");
  return Pinta_svg(dibujo.toUtf8(), QSize(int(ancho), int(alto)));
}

}  // namespace

QImage Pinta_metarchivo(const QByteArray& datos) { return Es_emf(datos) ? Pinta_emf(datos) : Pinta_wmf(datos); }
