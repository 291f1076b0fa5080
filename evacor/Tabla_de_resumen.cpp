#include "Tabla_de_resumen.h"

#include <algorithm>
#include <string>
#include <vector>

#include "informe/Columnas_de_tabla.h"
#include "informe/Texto_a_medida.h"
#include "textos/Textos.h"

namespace {

constexpr HPDF_REAL x_de_titulo = 70;
constexpr HPDF_REAL bajo_el_titulo = 10;
constexpr HPDF_REAL margen = 5;  // from a cell's edges to its text
// The lowest a table that long values have grown may end.
constexpr HPDF_REAL pie = 30;
// The most lines a value takes, so that the table fits a page even when
// every value is that long. Nothing the dialog computes or takes reaches it
// but a surface of a hundred digits; a longer value's last line ends in
// "…".
constexpr int renglones_de_valor = 6;

// Left to right: the items, "Requerido" and "Actual", the values, the
// observations. The items give the values the room their words need.
const Bordes columnas = {{70, 250}, {250, 350}, {350, 450}, {450, 550}};
constexpr std::size_t de_items = 0;
constexpr std::size_t de_rotulos = 1;
constexpr std::size_t de_valores = 2;
constexpr std::size_t de_observaciones = 3;
const char* const items_comparados[] = {"Medios de escape", "Ancho mínimo permitido"};

const char* const encabezado = "Helvetica-BoldOblique";

using Renglones = std::vector<std::string>;

HPDF_REAL Alto(const Renglones& renglones) { return Alto_de_fila_de(renglones.size()); }

class Tabla {
public:
  Tabla(Hoja_de_informe& hoja, const Valores_del_resumen& v) : hoja_(hoja), valores_(v) {
    hoja_.Pon_fuente("Helvetica", 10);
    const Medida_de_texto medida(hoja_.pagina);
    const QString* textos[] = {&v.Factor_de_ocupacion, &v.Superficie_util, &v.Ocupacion_maxima, &v.Unidades_de_escape,
                               &v.Medios_requeridos,   &v.Medios_actuales, &v.Ancho_requerido,  &v.Ancho_actual};
    std::vector<HPDF_REAL> necesarios(columnas.size(), 0);
    for (const char* item : items_comparados)
      necesarios[de_items] = std::max(necesarios[de_items], Ancho_para(medida.Ancho(Ansi(item)), margen));
    for (const QString* texto : textos)
      necesarios[de_valores] =
          std::max(necesarios[de_valores], Ancho_para(Palabra_mas_ancha(medida, Convierte_a_string(*texto)), margen));
    bordes_ = Reparte_columnas(columnas, de_items, necesarios);
    const HPDF_REAL ancho = bordes_[de_valores].derecha - bordes_[de_valores].izquierda - 2 * margen;
    for (const QString* texto : textos)
      renglones_.push_back(En_renglones(medida, Convierte_a_string(*texto), ancho, renglones_de_valor));
  }

  HPDF_REAL Alto_total() const {
    HPDF_REAL alto = Alto_de_fila;
    for (const Renglones& renglones : renglones_) alto += Alto(renglones);
    return alto;
  }

  // From the top down; returns the lower edge.
  HPDF_REAL Escribe(HPDF_REAL arriba) {
    arriba = Encabezado(arriba);
    arriba = Fila_de_valor(arriba, "Factor de ocupación", renglones_[0]);
    arriba = Fila_de_valor(arriba, "Superficie útil", renglones_[1]);
    arriba = Fila_de_valor(arriba, "Ocupación máxima", renglones_[2]);
    arriba = Fila_de_valor(arriba, "\"n\" unidades de escape", renglones_[3]);
    arriba = Comparacion(arriba, items_comparados[0], renglones_[4], renglones_[5], valores_.Dictamen_de_medios);
    return Comparacion(arriba, items_comparados[1], renglones_[6], renglones_[7], valores_.Dictamen_de_ancho);
  }

private:
  void Celda(std::size_t desde, std::size_t hasta, HPDF_REAL abajo, HPDF_REAL alto) {
    hoja_.Traza_rectangulo(bordes_[desde].izquierda, abajo, bordes_[hasta].derecha - bordes_[desde].izquierda, alto);
  }

  // A fixed text on the first line of a cell that begins in the column.
  void Rotulo(std::size_t columna, HPDF_REAL arriba, const char* texto, const char* fuente = "Helvetica") {
    hoja_.Pon_fuente(fuente, 10);
    hoja_.Escribe_linea(bordes_[columna].izquierda + margen, arriba - Alto_de_fila + margen, Ansi(texto));
  }

  // A text centred in the column of the observations, in the box from
  // `abajo` up to `arriba`.
  void Observacion(HPDF_REAL abajo, HPDF_REAL arriba, const std::string& texto, const char* fuente = "Helvetica") {
    hoja_.Pon_fuente(fuente, 10);
    hoja_.Escribe_en_caja({bordes_[de_observaciones].izquierda, abajo, bordes_[de_observaciones].derecha, arriba},
                          texto, HPDF_TALIGN_CENTER);
  }

  void Valor(HPDF_REAL arriba, const Renglones& renglones) {
    hoja_.Pon_fuente("Helvetica", 10);
    hoja_.Escribe_renglones(bordes_[de_valores].izquierda + margen, arriba - Alto_de_fila + margen, renglones,
                            Entre_renglones);
  }

  HPDF_REAL Encabezado(HPDF_REAL arriba) {
    const HPDF_REAL abajo = arriba - Alto_de_fila;
    Celda(de_items, de_rotulos, abajo, Alto_de_fila);
    Celda(de_valores, de_valores, abajo, Alto_de_fila);
    Celda(de_observaciones, de_observaciones, abajo, Alto_de_fila);
    Rotulo(de_items, arriba, "Ítem", encabezado);
    Rotulo(de_valores, arriba, "Valor", encabezado);
    Observacion(abajo, arriba - 6, Ansi("Observaciones"), encabezado);
    return abajo;
  }

  // An item with its value; the observation stays empty.
  HPDF_REAL Fila_de_valor(HPDF_REAL arriba, const char* item, const Renglones& valor) {
    const HPDF_REAL alto = Alto(valor);
    const HPDF_REAL abajo = arriba - alto;
    Celda(de_items, de_rotulos, abajo, alto);
    Celda(de_valores, de_valores, abajo, alto);
    Celda(de_observaciones, de_observaciones, abajo, alto);
    Rotulo(de_items, arriba, item);
    Valor(arriba, valor);
    return abajo;
  }

  // An item over two rows, "Requerido" and "Actual", and its verdict. The
  // item's name and the verdict keep their places below the top of a
  // comparison of two rows of one line, near their middle.
  HPDF_REAL Comparacion(HPDF_REAL arriba, const char* item, const Renglones& requerido, const Renglones& actual,
                        const QString& dictamen) {
    const HPDF_REAL abajo = arriba - Alto(requerido) - Alto(actual);
    Celda(de_items, de_items, abajo, arriba - abajo);
    hoja_.Pon_fuente("Helvetica", 10);
    hoja_.Escribe_linea(bordes_[de_items].izquierda + margen, arriba - 22, Ansi(item));
    const struct {
      const char* rotulo;
      const Renglones& valor;
    } filas[] = {{"Requerido", requerido}, {"Actual", actual}};
    HPDF_REAL fila = arriba;
    for (const auto& [rotulo, valor] : filas) {
      Celda(de_rotulos, de_rotulos, fila - Alto(valor), Alto(valor));
      Celda(de_valores, de_valores, fila - Alto(valor), Alto(valor));
      Rotulo(de_rotulos, fila, rotulo);
      Valor(fila, valor);
      fila -= Alto(valor);
    }
    Celda(de_observaciones, de_observaciones, abajo, arriba - abajo);
    Observacion(abajo, arriba - 14, Convierte_a_string(dictamen));
    return abajo;
  }

  Hoja_de_informe& hoja_;
  const Valores_del_resumen& valores_;
  Bordes bordes_;
  std::vector<Renglones> renglones_;  // of each value, in the table's order
};

}  // namespace

HPDF_REAL Escribe_resumen(Hoja_de_informe& hoja, HPDF_REAL y, const Valores_del_resumen& valores) {
  Tabla tabla(hoja, valores);
  if (y - bajo_el_titulo - tabla.Alto_total() < pie) {
    Nueva_pagina(hoja);
    y = hoja.marco.top;
  }
  hoja.Pon_fuente("Helvetica-Bold", 10);
  hoja.Escribe_linea(x_de_titulo, y, "Resumen:");
  return tabla.Escribe(y - bajo_el_titulo);
}
