#include "Filas_de_tabla.h"

#include <algorithm>

#include "informe/Texto_a_medida.h"

namespace {

constexpr HPDF_REAL relleno = 2;         // from a cell's sides to its text
constexpr HPDF_REAL sobre_el_texto = 5;  // from a row's top to its first line's ascent

using Renglones_de_celdas = std::vector<std::vector<Renglon>>;

// A no-break space is written as the blank it stands for, so that the
// PDF's text reads, searches and copies as plain words.
std::string Con_blancos(std::string texto) {
  std::replace(texto.begin(), texto.end(), static_cast<char>(Blanco_que_no_parte), ' ');
  return texto;
}

// Each cell's text in the lines its column holds.
Renglones_de_celdas En_celdas(const Medida_de_texto& medida, const Bordes& bordes, const Textos_de_fila& textos) {
  Renglones_de_celdas celdas;
  for (std::size_t i = 0; i < bordes.size(); ++i)
    celdas.push_back(Parte_en_renglones(textos[i], medida, bordes[i].derecha - bordes[i].izquierda - 2 * relleno));
  return celdas;
}

// The lines of the row's tallest cell; at least one.
std::size_t Renglones_de_fila(const Renglones_de_celdas& celdas) {
  std::size_t renglones = 1;
  for (const std::vector<Renglon>& celda : celdas) renglones = std::max(renglones, celda.size());
  return renglones;
}

// How many lines a row holds from `arriba` down to `pie`; at least one.
std::size_t Caben(HPDF_REAL arriba, HPDF_REAL pie) {
  const HPDF_REAL sobra = arriba - pie - Alto_de_fila;
  return sobra < 0 ? 1 : static_cast<std::size_t>(sobra / Entre_renglones) + 1;
}

// The part of a row that holds the lines `desde` to `hasta` of every cell,
// from the frame's top down: each cell's rectangle, and its lines, the
// first one ascent below 5 under the top.
void Escribe_parte(Hoja_de_informe& hoja, const Bordes& bordes, const Renglones_de_celdas& celdas, std::size_t desde,
                   std::size_t hasta) {
  Marco_de_escritura& marco = hoja.marco;
  marco.bottom = marco.top - Alto_de_fila_de(hasta - desde);
  const HPDF_REAL ascenso = HPDF_Font_GetBBox(hoja.fuente).top * HPDF_Page_GetCurrentFontSize(hoja.pagina) / 1000;
  for (std::size_t i = 0; i < bordes.size(); ++i) {
    marco.left = bordes[i].izquierda;
    marco.right = bordes[i].derecha;
    hoja.Traza_rectangulo(marco.left, marco.bottom, marco.right - marco.left, marco.top - marco.bottom);
    HPDF_REAL y = marco.top - sobre_el_texto - ascenso;
    for (std::size_t j = desde; j < std::min(hasta, celdas[i].size()); ++j) {
      hoja.Escribe_linea(marco.left + relleno, y, Con_blancos(celdas[i][j].texto));
      y -= Entre_renglones;
    }
  }
}

}  // namespace

Bordes Columnas_a_medida(const Hoja_de_informe& hoja, const Bordes& bordes, std::size_t nombres,
                         const std::vector<Textos_de_fila>& filas) {
  const Medida_de_texto medida(hoja.pagina);
  std::vector<HPDF_REAL> necesarios(bordes.size(), 0);
  for (const Textos_de_fila& fila : filas)
    for (std::size_t i = 0; i < bordes.size(); ++i)
      necesarios[i] = std::max(necesarios[i], Ancho_para(Palabra_mas_ancha(medida, fila[i]), relleno));
  necesarios[nombres] = Ancho_para(Palabra_mas_ancha(medida, filas.front()[nombres]), relleno);
  return Reparte_columnas(bordes, nombres, necesarios);
}

HPDF_REAL Alto_de_textos(const Hoja_de_informe& hoja, const Bordes& bordes, const Textos_de_fila& textos) {
  return Alto_de_fila_de(Renglones_de_fila(En_celdas(Medida_de_texto(hoja.pagina), bordes, textos)));
}

void Escribe_fila(Hoja_de_informe& hoja, const Bordes& bordes, const Textos_de_fila& textos, HPDF_REAL pie) {
  const Renglones_de_celdas celdas = En_celdas(Medida_de_texto(hoja.pagina), bordes, textos);
  const std::size_t renglones = Renglones_de_fila(celdas);

  Marco_de_escritura& marco = hoja.marco;
  marco.top = marco.bottom;
  const bool cabe_aqui = marco.top - Alto_de_fila_de(renglones) >= pie;
  const bool cabe_en_una_pagina = Arriba_de_pagina - Alto_de_fila_de(renglones) >= pie;
  // A row that no page holds starts where it is, when its first line fits.
  if (!cabe_aqui && (cabe_en_una_pagina || marco.top - Alto_de_fila < pie)) Nueva_pagina(hoja);
  for (std::size_t desde = 0;;) {
    const std::size_t hasta = std::min(renglones, desde + Caben(marco.top, pie));
    Escribe_parte(hoja, bordes, celdas, desde, hasta);
    if (hasta == renglones) break;
    Nueva_pagina(hoja);
    desde = hasta;
  }
  marco.top = marco.bottom + Alto_de_fila;
}
