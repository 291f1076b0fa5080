/*
 * Derives row heights from line counts and column widths from measured words, and widens columns
 * by taking room from one elastic column while the table's outer edges stay fixed.
 */
#include "informe/Columnas_de_tabla.h"

#include <algorithm>
#include <cmath>

HPDF_REAL Alto_de_fila_de(std::size_t renglones) {
  // Zero lines count as one; three lines give 20 + 2 × 12 = 44.
  return Alto_de_fila + Entre_renglones * static_cast<HPDF_REAL>(std::max<std::size_t>(renglones, 1) - 1);
}

HPDF_REAL Ancho_para(HPDF_REAL palabra, HPDF_REAL margen) { return std::ceil(palabra + 2 * margen); }

Bordes Reparte_columnas(const Bordes& bordes, std::size_t elastica, const std::vector<HPDF_REAL>& necesarios) {
  std::vector<HPDF_REAL> mas(bordes.size(), 0);
  HPDF_REAL sobra =
      std::max<HPDF_REAL>(bordes[elastica].derecha - bordes[elastica].izquierda - necesarios[elastica], 0);
  for (std::size_t i = 0; i < bordes.size(); ++i) {
    if (i == elastica) continue;
    // Spare room beyond the elastic column's own need is handed out in index order until it is
    // spent.
    mas[i] = std::min(std::max<HPDF_REAL>(necesarios[i] - (bordes[i].derecha - bordes[i].izquierda), 0), sobra);
    sobra -= mas[i];
  }
  // The columns left of the elastic one move right, those right of it move
  // left; an edge nothing pushes stays exactly where it was.
  Bordes repartidos = bordes;
  HPDF_REAL desplazamiento = 0;
  for (std::size_t i = 0; i < elastica; ++i) {
    repartidos[i].izquierda += desplazamiento;
    desplazamiento += mas[i];
    repartidos[i].derecha += desplazamiento;
  }
  repartidos[elastica].izquierda += desplazamiento;
  desplazamiento = 0;
  // Example: edges 0–100, 100–300, 300–350, elastic column 1, needs 120, 150, 70: each side column
  // takes 20, giving 0–120, 120–280, 330–350.
  for (std::size_t i = bordes.size(); i-- > elastica + 1;) {
    repartidos[i].derecha -= desplazamiento;
    desplazamiento += mas[i];
    repartidos[i].izquierda -= desplazamiento;
  }
  repartidos[elastica].derecha -= desplazamiento;
  return repartidos;
}
