#include "Informe_de_escape.h"

#include <QFile>

#include "Pagina_de_sector.h"
#include "informe/Portada_de_informe.h"
#include "textos/Textos.h"

namespace {

// The client lines as Evacor has always printed a study with a company and
// a tax id: the company's in Helvetica 10, every other one in 12.
const Portada_de_informe portada = {"Estudio y Cálculo de Medios de Escape", 166, 10, 12};

constexpr HPDF_REAL izquierda = 70;
constexpr HPDF_REAL derecha = 550;
constexpr HPDF_REAL bajo_lo_ultimo = 60;  // from the last content to the conclusion
// A picture under text ends at least twice this above the page's foot.
constexpr HPDF_REAL pie_de_imagen = 30;
constexpr HPDF_REAL bajo_el_borde_de_imagen = 20;

}  // namespace

Lugar_de_imagen Coloca_imagen(HPDF_REAL arriba, int ancho, int alto, int ancho_de_pagina, int alto_de_pagina) {
  const auto x = static_cast<HPDF_REAL>((ancho_de_pagina - ancho) / 2);
  if (static_cast<int>(arriba - pie_de_imagen - static_cast<HPDF_REAL>(alto)) >= pie_de_imagen)
    return {false, x, arriba - static_cast<HPDF_REAL>(alto)};
  return {true, x, static_cast<HPDF_REAL>(alto_de_pagina - alto) - bajo_el_borde_de_imagen};
}

QString Pagina_de_imagen(Hoja_de_informe& hoja, const QString& ruta_png) {
  const HPDF_Image imagen = HPDF_LoadPngImageFromFile(hoja.documento.Handle(), QFile::encodeName(ruta_png).constData());
  hoja.documento.Comprueba();
  const auto ancho = static_cast<int>(HPDF_Image_GetWidth(imagen));
  const auto alto = static_cast<int>(HPDF_Image_GetHeight(imagen));
  const auto ancho_de_pagina = static_cast<int>(HPDF_Page_GetWidth(hoja.pagina));
  const auto alto_de_pagina = static_cast<int>(HPDF_Page_GetHeight(hoja.pagina));
  hoja.documento.Comprueba();
  if (ancho > ancho_de_pagina || alto > alto_de_pagina)
    return QString::fromUtf8("No se incluirá la imagen por ser demasiado grande para este documento.");

  const Lugar_de_imagen lugar = Coloca_imagen(hoja.marco.top, ancho, alto, ancho_de_pagina, alto_de_pagina);
  if (lugar.Pagina_propia) Nueva_pagina(hoja);
  HPDF_Page_DrawImage(hoja.pagina, imagen, lugar.x, lugar.y, static_cast<HPDF_REAL>(ancho),
                      static_cast<HPDF_REAL>(alto));
  hoja.documento.Comprueba();
  return {};
}

QString Escribe_informe_de_escape(const Proyecto_me& estudio, const Mapa_de_resumenes& resumenes,
                                  const QString& ruta_pdf, const QString& ruta_png) {
  Documento_pdf documento;
  documento.Describe("Evacor Velmora", Ansi("Estudio y Cálculo de Medios de Escape"));
  Hoja_de_informe hoja{documento};

  // The lowest edge of what is written: the cover's last client line, then
  // each sector's summary table.
  auto ultimo = static_cast<HPDF_REAL>(Escribe_portada(hoja, portada, estudio.Cliente));
  for (const auto& [fila, resumen] : resumenes) ultimo = Pagina_de_sector(hoja, resumen);

  hoja.marco = {izquierda, ultimo, derecha, ultimo - bajo_lo_ultimo};
  // An empty conclusion writes nothing, not even a page: the picture then
  // takes its place.
  const std::string conclusion = Convierte_a_string(estudio.Comentario);
  if (!conclusion.empty()) Escribe_parrafo(hoja, conclusion);

  const QString aviso = ruta_png.isEmpty() ? QString() : Pagina_de_imagen(hoja, ruta_png);
  documento.Guarda(ruta_pdf);
  return aviso;
}
