#pragma once
// A report while it is written: the document, the current page and font,
// the writing frame, and the few ways the reports draw on a page. Every
// drawing checks libharu at once and throws its error as Exception.
#include <hpdf.h>

#include <string>
#include <vector>

#include "informe/Documento_pdf.h"
#include "informe/Marco_de_escritura.h"

// Every page of the report is A4 portrait.
inline constexpr HPDF_PageSizes Pagina_tamano = HPDF_PAGE_SIZE_A4;
inline constexpr HPDF_REAL Pagina_alto = 841.89f;
// Where the text of a page that Nueva_pagina begins starts.
inline constexpr HPDF_REAL Arriba_de_pagina = Pagina_alto - 72;
// No text of a report passes this right edge.
inline constexpr HPDF_REAL Margen_derecho = 550;

struct Hoja_de_informe {
  Documento_pdf& documento;
  HPDF_Page pagina = nullptr;
  HPDF_Font fuente = nullptr;
  Marco_de_escritura marco{};

  // Adds a blank page and makes it the current one.
  void Agrega_pagina();
  // Makes the base-14 font `nombre`, in WinAnsiEncoding, the current font
  // at `tamano` points.
  void Pon_fuente(const char* nombre, HPDF_REAL tamano);
  // One line, from x on the baseline y, in a text object of its own.
  void Escribe_linea(HPDF_REAL x, HPDF_REAL y, const std::string& texto);
  // A text of one line in at most `renglones` lines of at most `ancho`
  // points in the current font, the last one ending in "…" when the text
  // goes on (En_renglones).
  std::vector<std::string> En_renglones(const std::string& texto, HPDF_REAL ancho, int renglones) const;
  // At least one line from x, the first on the baseline y and each next one
  // `entre_renglones` lower. Returns the baseline of the last one.
  HPDF_REAL Escribe_renglones(HPDF_REAL x, HPDF_REAL y, const std::vector<std::string>& renglones,
                              HPDF_REAL entre_renglones);
  // The text laid out in the box, in a text object of its own; what does not
  // fit is left out.
  void Escribe_en_caja(const HPDF_Rect& caja, const std::string& texto, HPDF_TextAlignment alineacion);
  // Strokes the rectangle with its lower left corner at (x, y).
  void Traza_rectangulo(HPDF_REAL x, HPDF_REAL y, HPDF_REAL ancho, HPDF_REAL alto);
};

// Adds a page and makes it the current one, with the frame's top at
// Arriba_de_pagina, its bottom 20 lower, left and right unchanged, and
// Helvetica 10 as the font.
void Nueva_pagina(Hoja_de_informe& hoja);

// Escribe_parrafo from the sheet's frame on its current page, continued on
// pages made by Nueva_pagina; the sheet's page becomes the one it ends on.
void Escribe_parrafo(Hoja_de_informe& hoja, const std::string& texto);

// A fixed text of the report in the PDF's single-byte encoding.
std::string Ansi(const char* utf8);
