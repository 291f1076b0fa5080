#include "informe/Escribe_parrafo.h"

#include <algorithm>
#include <cmath>

#include "informe/Texto_a_medida.h"

namespace {

constexpr HPDF_REAL tamano = 9;
constexpr HPDF_REAL margen = 5;
constexpr HPDF_REAL pie_del_texto = 35;         // no line reaches lower
constexpr HPDF_REAL separacion_siguiente = 30;  // from the last rectangle to what follows
// A paragraph begun at a page's foot brings at least this many lines there.
constexpr std::size_t lineas_al_pie = 2;

// Helvetica-Oblique at the paragraph's size, measured from its bounding box.
struct Metrica {
  HPDF_REAL ascenso, descenso, interlinea;
};

Metrica Metrica_de(HPDF_Font fuente) {
  const HPDF_Box caja = HPDF_Font_GetBBox(fuente);
  return {caja.top * tamano / 1000, -caja.bottom * tamano / 1000, (caja.top - caja.bottom) * tamano / 1000};
}

// How many lines fit between the first baseline and the text's foot.
std::size_t Lineas_que_caben(HPDF_REAL primera_base, const Metrica& metrica) {
  const HPDF_REAL alto = primera_base - metrica.descenso - pie_del_texto;
  return alto < 0 ? 0 : static_cast<std::size_t>(std::floor(alto / metrica.interlinea)) + 1;
}

}  // namespace

void Escribe_parrafo(Documento_pdf& documento, HPDF_Page& pagina, Marco_de_escritura& marco, const std::string& texto,
                     const Nueva_pagina_de_informe& nueva_pagina) {
  const HPDF_Font fuente = HPDF_GetFont(documento.Handle(), "Helvetica-Oblique", "WinAnsiEncoding");
  documento.Comprueba();
  const Metrica metrica = Metrica_de(fuente);
  const Medida_de_texto medida(fuente, tamano);
  const HPDF_REAL izquierda = std::trunc(marco.left + margen);
  const HPDF_REAL ancho = std::trunc(marco.right - margen) - izquierda;
  const std::vector<Renglon> renglones = Parte_en_renglones(texto, medida, ancho);

  bool pagina_nueva = false;
  for (std::size_t escritos = 0; escritos < renglones.size();) {
    const HPDF_REAL primera_base = std::trunc(marco.top - margen) - metrica.ascenso;
    const std::size_t quedan = renglones.size() - escritos;
    const std::size_t caben = Lineas_que_caben(primera_base, metrica);
    if (!pagina_nueva && caben < std::min(lineas_al_pie, quedan)) {
      pagina = nueva_pagina(marco);
      pagina_nueva = true;
      continue;
    }
    // A page just begun takes a line in any case, so that every text ends.
    const std::size_t aqui = std::clamp<std::size_t>(caben, 1, quedan);

    HPDF_Page_SetFontAndSize(pagina, fuente, tamano);
    for (std::size_t i = 0; i < aqui; ++i) {
      const Renglon& renglon = renglones[escritos + i];
      const auto blancos = std::count(renglon.texto.begin(), renglon.texto.end(), ' ');
      // Only the blanks stretch: letters are never spaced apart.
      const HPDF_REAL entre_palabras =
          renglon.justificable && blancos > 0
              ? std::max<HPDF_REAL>(0, (ancho - medida.Ancho(renglon.texto)) / static_cast<HPDF_REAL>(blancos))
              : 0;
      HPDF_Page_SetWordSpace(pagina, entre_palabras);
      HPDF_Page_BeginText(pagina);
      HPDF_Page_TextOut(pagina, izquierda, primera_base - static_cast<HPDF_REAL>(i) * metrica.interlinea,
                        Sin_nulos(renglon.texto).c_str());
      HPDF_Page_EndText(pagina);
    }
    HPDF_Page_SetWordSpace(pagina, 0);
    documento.Comprueba();

    marco.bottom = primera_base - static_cast<HPDF_REAL>(aqui - 1) * metrica.interlinea - margen;
    HPDF_Page_Rectangle(pagina, marco.left, marco.bottom, marco.right - marco.left, marco.top - marco.bottom);
    HPDF_Page_Stroke(pagina);
    documento.Comprueba();

    escritos += aqui;
    if (escritos < renglones.size()) {
      pagina = nueva_pagina(marco);
      pagina_nueva = true;
    }
  }
  marco.top = marco.bottom - separacion_siguiente;
}
