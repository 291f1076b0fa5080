/*
 * Draws a report through libharu on one current page. Agrega_pagina and Nueva_pagina replace that
 * page, and Pon_fuente sets the font that later text and En_renglones measure with. Each drawing
 * call ends with documento.Comprueba, so an error is caught right after the libharu calls that
 * caused it. Nueva_pagina also resets the frame's top, bottom and font, so Escribe_parrafo can go
 * on over a fresh page that starts the same way every time.
 */
#include "informe/Hoja_de_informe.h"

#include <QString>

#include "informe/Escribe_parrafo.h"
#include "informe/Texto_a_medida.h"
#include "textos/Textos.h"

namespace {
// The height a frame starts with on a new page: its bottom is set this far below Arriba_de_pagina.
constexpr HPDF_REAL alto_de_linea = 20;
}  // namespace

void Hoja_de_informe::Agrega_pagina() {
  // Only the sheet's current page changes; the earlier pages stay in the document.
  pagina = HPDF_AddPage(documento.Handle());
  HPDF_Page_SetSize(pagina, Pagina_tamano, HPDF_PAGE_PORTRAIT);
  documento.Comprueba();
}

void Hoja_de_informe::Pon_fuente(const char* nombre, HPDF_REAL tamano) {
  // Texts are passed in single-byte form (Ansi, Convierte_a_string) to match this encoding.
  fuente = HPDF_GetFont(documento.Handle(), nombre, "WinAnsiEncoding");
  HPDF_Page_SetFontAndSize(pagina, fuente, tamano);
  documento.Comprueba();
}

void Hoja_de_informe::Escribe_linea(HPDF_REAL x, HPDF_REAL y, const std::string& texto) {
  HPDF_Page_BeginText(pagina);
  // The NULs are removed so that libharu draws the whole text and does not stop at the first NUL.
  HPDF_Page_TextOut(pagina, x, y, Sin_nulos(texto).c_str());
  HPDF_Page_EndText(pagina);
  documento.Comprueba();
}

std::vector<std::string> Hoja_de_informe::En_renglones(const std::string& texto, HPDF_REAL ancho, int renglones) const {
  // Measures with the page's current font and size, so Pon_fuente must be called before this.
  return ::En_renglones(Medida_de_texto(pagina), texto, ancho, renglones);
}

HPDF_REAL Hoja_de_informe::Escribe_renglones(HPDF_REAL x, HPDF_REAL y, const std::vector<std::string>& renglones,
                                             HPDF_REAL entre_renglones) {
  for (std::size_t i = 0; i < renglones.size(); ++i) {
    // The first line stays on y. An empty vector writes nothing and returns y unchanged.
    if (i > 0) y -= entre_renglones;
    Escribe_linea(x, y, renglones[i]);
  }
  return y;
}

void Hoja_de_informe::Escribe_en_caja(const HPDF_Rect& caja, const std::string& texto, HPDF_TextAlignment alineacion) {
  HPDF_Page_BeginText(pagina);
  // Running out of room is a status, not an error: the rest is left out.
  HPDF_Page_TextRect(pagina, caja.left, caja.top, caja.right, caja.bottom, Sin_nulos(texto).c_str(), alineacion,
                     nullptr);
  HPDF_Page_EndText(pagina);
  documento.Comprueba();
}

void Hoja_de_informe::Traza_rectangulo(HPDF_REAL x, HPDF_REAL y, HPDF_REAL ancho, HPDF_REAL alto) {
  HPDF_Page_Rectangle(pagina, x, y, ancho, alto);
  HPDF_Page_Stroke(pagina);
  documento.Comprueba();
}

void Nueva_pagina(Hoja_de_informe& hoja) {
  hoja.Agrega_pagina();
  // From the report's own page height, not the page's: every page is alike.
  hoja.marco.top = Arriba_de_pagina;
  // Example: the top becomes 769.89 (841.89 − 72) and the bottom becomes 749.89.
  hoja.marco.bottom = hoja.marco.top - alto_de_linea;
  hoja.Pon_fuente("Helvetica", 10);
}

void Escribe_parrafo(Hoja_de_informe& hoja, const std::string& texto) {
  // The lambda ignores its frame argument and resets hoja.marco through Nueva_pagina, then hands
  // back the new page to write on.
  Escribe_parrafo(hoja.documento, hoja.pagina, hoja.marco, texto, [&hoja](Marco_de_escritura&) {
    Nueva_pagina(hoja);
    return hoja.pagina;
  });
}

// Goes through QString so that a UTF-8 literal comes out as Windows-1252 bytes for the
// WinAnsiEncoding fonts.
std::string Ansi(const char* utf8) { return Convierte_a_string(QString::fromUtf8(utf8)); }
