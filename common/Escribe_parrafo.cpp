#include "Escribe_parrafo.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr HPDF_REAL tamano = 9;
constexpr HPDF_REAL margen = 5;
constexpr HPDF_REAL pie_del_texto = 35;         // no line is placed lower
constexpr HPDF_REAL ultima_linea_minima = 50;   // a paragraph ending lower moves on to a new page
constexpr HPDF_REAL separacion_siguiente = 30;  // from the last rectangle to what follows
// The longest text libharu accepts in one call.
constexpr std::size_t pieza_maxima = HPDF_LIMIT_MAX_STRING_LEN;

// The bytes libharu breaks lines at.
bool Es_blanco(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r'; }

// libharu cannot place a line that begins with a word wider than the box, and
// would then write nothing at all: such a word is broken with line breaks
// into pieces that fit.
std::string Con_palabras_partidas(const std::string& texto, HPDF_Font fuente, HPDF_REAL ancho) {
  std::string resultado;
  resultado.reserve(texto.size());
  std::size_t i = 0;
  while (i < texto.size()) {
    if (Es_blanco(texto[i])) {
      resultado += texto[i++];
      continue;
    }
    std::size_t fin = i;
    while (fin < texto.size() && !Es_blanco(texto[fin])) ++fin;
    while (i < fin) {
      const auto* bytes = reinterpret_cast<const HPDF_BYTE*>(texto.data() + i);
      const HPDF_UINT caben = HPDF_Font_MeasureText(fuente, bytes, static_cast<HPDF_UINT>(fin - i), ancho, tamano, 0, 0,
                                                    HPDF_FALSE, nullptr);
      const std::size_t trozo = std::max<std::size_t>(caben, 1);
      resultado.append(texto, i, trozo);
      i += trozo;
      if (i < fin) resultado += '\n';
    }
  }
  return resultado;
}

}  // namespace

void Escribe_parrafo(Documento_pdf& documento, HPDF_Page& pagina, Marco_de_escritura& marco, const std::string& texto,
                     const Nueva_pagina_de_informe& nueva_pagina) {
  if (marco.top <= pie_del_texto) pagina = nueva_pagina(marco);
  if (texto.empty()) {
    marco.top = marco.bottom - separacion_siguiente;
    return;
  }

  const HPDF_REAL izquierda = std::trunc(marco.left + margen);
  const HPDF_REAL derecha = std::trunc(marco.right - margen);
  const HPDF_Font fuente = HPDF_GetFont(documento.Handle(), "Helvetica-Oblique", "WinAnsiEncoding");
  documento.Comprueba();
  const std::string parrafo = Con_palabras_partidas(texto, fuente, derecha - izquierda);

  std::size_t escritos = 0;
  for (;;) {
    HPDF_Page_SetFontAndSize(pagina, fuente, tamano);
    const HPDF_REAL arriba = std::trunc(marco.top - margen);
    const std::string pieza = parrafo.substr(escritos, pieza_maxima);
    HPDF_UINT usados = 0;
    HPDF_Page_BeginText(pagina);
    // Text that does not fit is not an error: it goes on the next page.
    HPDF_Page_TextRect(pagina, izquierda, arriba, derecha, pie_del_texto, pieza.c_str(), HPDF_TALIGN_JUSTIFY, &usados);
    const HPDF_REAL ultima_linea = HPDF_Page_GetCurrentTextPos(pagina).y;
    HPDF_Page_EndText(pagina);
    documento.Comprueba();

    marco.bottom = ultima_linea - margen;
    HPDF_Page_Rectangle(pagina, marco.left, marco.bottom, marco.right - marco.left, marco.top - marco.bottom);
    HPDF_Page_Stroke(pagina);
    documento.Comprueba();

    escritos += usados;
    // What remains never goes on this page again: it would be printed over
    // the lines just written.
    const bool queda = escritos < parrafo.size();
    if (queda || ultima_linea < ultima_linea_minima) pagina = nueva_pagina(marco);
    if (!queda) break;
  }
  marco.top = marco.bottom - separacion_siguiente;
}
