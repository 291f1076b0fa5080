#include "informe/Texto_a_medida.h"

#include <algorithm>

namespace {

const std::string puntos_suspensivos = "\x85";  // "…" in WinAnsiEncoding

// Control characters have no width: without this limit a line of them
// could grow past what libharu takes in one text.
constexpr std::size_t bytes_por_renglon = HPDF_LIMIT_MAX_STRING_LEN;

bool Es_salto(char c) { return c == '\r' || c == '\n'; }
bool Es_blanco(char c) { return c == ' ' || c == '\t'; }
bool Separa_palabras(char c) { return Es_blanco(c) || Es_salto(c); }

std::string Sin_blancos_finales(std::string texto) {
  texto.erase(texto.find_last_not_of(' ') + 1);
  return texto;
}

// How many bytes from the start of `texto` fit in `ancho`, at most `maximo`.
std::size_t Caben(const Medida_de_texto& medida, std::string_view texto, double ancho, std::size_t maximo) {
  double usado = 0;
  std::size_t caben = 0;
  while (caben < texto.size() && caben < maximo) {
    usado += medida.Ancho(texto.substr(caben, 1));
    if (usado > ancho) break;
    ++caben;
  }
  return caben;
}

// Breaks one paragraph, the text from `desde` to `hasta` without line
// breaks, into lines. The line being filled is kept with its width, so
// that each word is measured once.
class Parrafo {
public:
  Parrafo(const std::string& texto, const Medida_de_texto& medida, HPDF_REAL ancho, std::vector<Renglon>& renglones)
      : texto_(texto), medida_(medida), ancho_(ancho), renglones_(renglones) {}

  void Parte(std::size_t desde, std::size_t hasta) {
    linea_.clear();
    ancho_de_linea_ = 0;
    inicio_ = desde;
    std::size_t p = desde;
    for (;;) {
      std::size_t palabra = p;
      while (palabra < hasta && Es_blanco(texto_[palabra])) ++palabra;
      if (palabra == hasta) break;  // blanks at the paragraph's end are not printed
      std::size_t fin = palabra;
      while (fin < hasta && !Es_blanco(texto_[fin])) ++fin;
      Agrega(p, palabra, fin);
      p = fin;
    }
    renglones_.push_back({linea_, inicio_, false});
  }

private:
  // The word from `palabra` to `fin`, after the blanks from `blancos`.
  void Agrega(std::size_t blancos, std::size_t palabra, std::size_t fin) {
    const std::string separacion(palabra - blancos, ' ');
    const std::string_view texto(texto_);
    const double ancho_de_palabra = medida_.Ancho(texto.substr(palabra, fin - palabra));
    const double con_palabra = ancho_de_linea_ + medida_.Ancho(separacion) + ancho_de_palabra;
    if (Cabe(con_palabra, linea_.size() + separacion.size() + fin - palabra)) {
      if (linea_.empty()) inicio_ = blancos;
      linea_ += separacion;
      linea_.append(texto_, palabra, fin - palabra);
      ancho_de_linea_ = con_palabra;
      return;
    }
    const bool cabe_sola = Cabe(ancho_de_palabra, fin - palabra);
    // A line ended by a word that must be broken stays as it is: stretched,
    // its few words would stand far apart.
    if (!linea_.empty()) renglones_.push_back({linea_, inicio_, cabe_sola});
    std::size_t desde = palabra;
    if (!cabe_sola) {
      for (;;) {
        const std::size_t trozo =
            std::max<std::size_t>(Caben(medida_, texto.substr(desde, fin - desde), ancho_, bytes_por_renglon), 1);
        if (desde + trozo >= fin) break;
        renglones_.push_back({texto_.substr(desde, trozo), desde, false});
        desde += trozo;
      }
    }
    linea_ = texto_.substr(desde, fin - desde);
    inicio_ = desde;
    ancho_de_linea_ = medida_.Ancho(linea_);
  }

  bool Cabe(double ancho, std::size_t bytes) const { return ancho <= ancho_ && bytes <= bytes_por_renglon; }

  const std::string& texto_;
  const Medida_de_texto& medida_;
  const double ancho_;
  std::vector<Renglon>& renglones_;
  std::string linea_;
  std::size_t inicio_ = 0;
  double ancho_de_linea_ = 0;
};

}  // namespace

std::string Sin_nulos(std::string_view texto) {
  std::string dibujable(texto);
  std::erase(dibujable, '\0');
  return dibujable;
}

Medida_de_texto::Medida_de_texto(HPDF_Page pagina)
    : fuente_(HPDF_Page_GetCurrentFont(pagina)), tamano_(HPDF_Page_GetCurrentFontSize(pagina)) {}

HPDF_REAL Medida_de_texto::Ancho(std::string_view texto) const {
  // libharu measures no more than it writes at once.
  HPDF_UINT ancho = 0;
  for (std::size_t desde = 0; desde < texto.size(); desde += bytes_por_renglon) {
    const std::string_view trozo = texto.substr(desde, bytes_por_renglon);
    ancho += HPDF_Font_TextWidth(fuente_, reinterpret_cast<const HPDF_BYTE*>(trozo.data()),
                                 static_cast<HPDF_UINT>(trozo.size()))
                 .width;
  }
  return static_cast<HPDF_REAL>(ancho) * tamano_ / 1000;
}

std::vector<Renglon> Parte_en_renglones(const std::string& texto, const Medida_de_texto& medida, HPDF_REAL ancho) {
  std::vector<Renglon> renglones;
  Parrafo parrafo(texto, medida, ancho, renglones);
  std::size_t desde = 0;
  while (desde < texto.size()) {
    std::size_t hasta = desde;
    while (hasta < texto.size() && !Es_salto(texto[hasta])) ++hasta;
    parrafo.Parte(desde, hasta);
    desde = hasta + (texto.compare(hasta, 2, "\r\n") == 0 ? 2 : 1);
  }
  return renglones;
}

HPDF_REAL Palabra_mas_ancha(const Medida_de_texto& medida, std::string_view texto) {
  HPDF_REAL mas_ancha = 0;
  std::size_t p = 0;
  while (p < texto.size()) {
    while (p < texto.size() && Separa_palabras(texto[p])) ++p;
    std::size_t fin = p;
    while (fin < texto.size() && !Separa_palabras(texto[fin])) ++fin;
    mas_ancha = std::max(mas_ancha, medida.Ancho(texto.substr(p, fin - p)));
    p = fin;
  }
  return mas_ancha;
}

std::string Recortado(const Medida_de_texto& medida, const std::string& texto, HPDF_REAL ancho) {
  if (medida.Ancho(texto) <= ancho) return texto;
  const std::size_t caben = Caben(medida, texto, ancho - medida.Ancho(puntos_suspensivos), texto.size());
  return Sin_blancos_finales(texto.substr(0, caben)) + puntos_suspensivos;
}

std::vector<std::string> En_renglones(const Medida_de_texto& medida, const std::string& texto, HPDF_REAL ancho,
                                      int renglones) {
  const std::vector<Renglon> partes = Parte_en_renglones(texto, medida, ancho);
  std::vector<std::string> lineas;
  for (const Renglon& parte : partes) {
    if (static_cast<int>(lineas.size()) + 1 == renglones && &parte != &partes.back()) {
      lineas.push_back(Recortado(medida, texto.substr(parte.inicio), ancho));
      break;
    }
    lineas.push_back(parte.texto);
  }
  return lineas;
}
