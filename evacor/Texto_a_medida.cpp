/*
 * Fits single-byte texts into widths that libharu measures in the page's current font. Recortado
 * cuts one line and ends it with an ellipsis. En_renglones breaks a text into a limited number of
 * lines and cuts the last one with Recortado.
 */
#include "Texto_a_medida.h"

#include <algorithm>

namespace {

const std::string puntos_suspensivos = "\x85";  // "…" in WinAnsiEncoding

HPDF_REAL Ancho(HPDF_Page pagina, const std::string& texto) { return HPDF_Page_TextWidth(pagina, texto.c_str()); }

// How many bytes from the start fit in `ancho`: up to the last blank that
// fits when `por_palabras`, else up to the last character that fits.
std::size_t Caben(HPDF_Page pagina, const std::string& texto, HPDF_REAL ancho, bool por_palabras) {
  return HPDF_Page_MeasureText(pagina, texto.c_str(), ancho, por_palabras ? HPDF_TRUE : HPDF_FALSE, nullptr);
}

std::string Sin_blancos_finales(std::string texto) {
  // For an empty or all-blank text, find_last_not_of gives npos, and npos + 1 wraps to 0, so
  // everything is erased.
  texto.erase(texto.find_last_not_of(' ') + 1);
  return texto;
}

}  // namespace

std::string Recortado(HPDF_Page pagina, const std::string& texto, HPDF_REAL ancho) {
  if (Ancho(pagina, texto) <= ancho) return texto;
  // The ellipsis's width is taken off first, so the cut start and the ellipsis together stay
  // within ancho.
  const std::size_t caben = Caben(pagina, texto, ancho - Ancho(pagina, puntos_suspensivos), false);
  return Sin_blancos_finales(texto.substr(0, caben)) + puntos_suspensivos;
}

std::vector<std::string> En_renglones(HPDF_Page pagina, const std::string& texto, HPDF_REAL ancho, int renglones) {
  std::vector<std::string> lineas;
  std::string resto = texto;
  while (!resto.empty()) {
    // The last allowed line, or a rest that fits whole, ends the loop; with renglones of 1 or less
    // the first line is already the last.
    if (static_cast<int>(lineas.size()) + 1 >= renglones || Ancho(pagina, resto) <= ancho) {
      lineas.push_back(Recortado(pagina, resto, ancho));
      break;
    }
    std::size_t caben = Caben(pagina, resto, ancho, true);
    // No blank fits, so a word wider than the line is cut by characters; at least one byte is
    // taken so the loop always advances.
    if (caben == 0) caben = std::max<std::size_t>(Caben(pagina, resto, ancho, false), 1);
    lineas.push_back(Sin_blancos_finales(resto.substr(0, caben)));
    // Skips the blanks after the break; when only blanks remain, npos is clamped to the size and
    // the rest is emptied.
    resto.erase(0, std::min(resto.find_first_not_of(' ', caben), resto.size()));
  }
  return lineas;
}
