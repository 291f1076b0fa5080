#include "Pagina_de_sector.h"

#include <cmath>

#include "Numero_tolerante.h"
#include "Usos_de_ocupacion.h"
#include "base/Conversiones.h"
#include "informe/Texto_a_medida.h"
#include "textos/Textos.h"

namespace {

constexpr HPDF_REAL x_de_titulo = 70;
constexpr HPDF_REAL x_de_valor = 90;
constexpr HPDF_REAL derecha = Margen_derecho;  // of the table, and of every line above it
constexpr HPDF_REAL margen = 5;                // from a cell's edges to its text
constexpr int renglones_del_nombre = 2;
constexpr HPDF_REAL entre_renglones_del_nombre = 16;
constexpr int renglones_del_uso = 3;
constexpr HPDF_REAL entre_renglones_del_uso = 12;

// Where a factor typed by the user stands: in the line of the use's name.
constexpr HPDF_REAL y_del_uso = 610;
constexpr HPDF_REAL bajo_el_uso = 20;  // from the use's last line to the X line

// What a sector whose egress cannot be computed gets instead of a use,
// values and verdicts.
const char* const sin_parametros =
    "No fueron ingresados: no se calculan ni se verifican los medios de escape del sector.";
const char* const sin_factor = "No fue ingresado: no se calculan ni se verifican los medios de escape del sector.";

// Writing one sector's page: every text sets its own font.
class Pagina {
public:
  explicit Pagina(Hoja_de_informe& hoja) : hoja_(hoja) {}

  void Nombre(const QString& nombre) {
    hoja_.Pon_fuente("Helvetica-Bold", 14);
    hoja_.Escribe_renglones(x_de_titulo, 760,
                            hoja_.En_renglones(Convierte_a_string(nombre), derecha - x_de_titulo, renglones_del_nombre),
                            entre_renglones_del_nombre);
  }

  void Titulo(HPDF_REAL y, const char* texto) { Rotulo(x_de_titulo, y, texto, "Helvetica-Bold"); }

  // The use's name in quotes; returns the baseline of its last line.
  HPDF_REAL Uso(const QString& uso) {
    hoja_.Pon_fuente("Helvetica-Oblique", 10);
    return hoja_.Escribe_renglones(
        x_de_titulo, y_del_uso,
        hoja_.En_renglones(Convierte_a_string("\"" + uso + "\""), derecha - x_de_titulo, renglones_del_uso),
        entre_renglones_del_uso);
  }

  // A line that holds a value of the study.
  void Valor(HPDF_REAL y, const QString& texto) { Valor(x_de_valor, y, texto, derecha); }

  // A text that holds a value of the study, from x: what would pass
  // `hasta` is cut.
  void Valor(HPDF_REAL x, HPDF_REAL y, const QString& texto, HPDF_REAL hasta) {
    hoja_.Pon_fuente("Helvetica", 10);
    hoja_.Escribe_linea(x, y, Recortado(Medida_de_texto(hoja_.pagina), Convierte_a_string(texto), hasta - x));
  }

  // A fixed text.
  void Rotulo(HPDF_REAL x, HPDF_REAL y, const char* texto, const char* fuente = "Helvetica") {
    hoja_.Pon_fuente(fuente, 10);
    hoja_.Escribe_linea(x, y, Ansi(texto));
  }

  // A text centred in the column of the observations.
  void Observacion(HPDF_REAL abajo, HPDF_REAL arriba, const QString& texto, const char* fuente = "Helvetica") {
    hoja_.Pon_fuente(fuente, 10);
    hoja_.Escribe_en_caja({450, abajo, 550, arriba}, Convierte_a_string(texto), HPDF_TALIGN_CENTER);
  }

  // A cell stroked on its own, from its lower left corner.
  void Celda(HPDF_REAL x, HPDF_REAL y, HPDF_REAL ancho, HPDF_REAL alto) { hoja_.Traza_rectangulo(x, y, ancho, alto); }

  // The three cells of a row of the table.
  void Fila(HPDF_REAL abajo) {
    Celda(70, abajo, 280, 20);
    Celda(350, abajo, 100, 20);
    Celda(450, abajo, 100, 20);
  }

  // A row of an item with its value; the observation stays empty, so the
  // value may run into its cell.
  void Fila_de_valor(HPDF_REAL abajo, const char* item, const QString& valor) {
    Fila(abajo);
    Rotulo(75, abajo + margen, item);
    Valor(355, abajo + margen, valor, derecha - margen);
  }

  // An item over two rows, "Requerido" and "Actual", and its verdict.
  void Comparacion(HPDF_REAL abajo, const char* item, const QString& requerido, const QString& actual,
                   const QString& dictamen) {
    Celda(70, abajo, 180, 40);
    Rotulo(75, abajo + 18, item);
    const struct {
      HPDF_REAL abajo;
      const char* rotulo;
      const QString& valor;
    } filas[] = {{abajo + 20, "Requerido", requerido}, {abajo, "Actual", actual}};
    for (const auto& fila : filas) {
      Celda(250, fila.abajo, 100, 20);
      Celda(350, fila.abajo, 100, 20);
      Rotulo(255, fila.abajo + margen, fila.rotulo);
      Valor(355, fila.abajo + margen, fila.valor, 450 - margen);
    }
    Celda(450, abajo, 100, 40);
    Observacion(abajo, abajo + 26, dictamen);
  }

private:
  Hoja_de_informe& hoja_;
};

}  // namespace

QString Dictamen_de_medios(const QString& requeridos, const QString& actuales) {
  const int r = StrToIntDef(requeridos, -1);
  const int a = StrToIntDef(actuales, -1);
  if (r < 0 || a < 0) return " ";
  return a < r ? "NO CUMPLE" : "CUMPLE";
}

QString Dictamen_de_ancho(const QString& requerido, const QString& actual) {
  const double r = A_numero_con_cambio(requerido);
  const double a = A_numero_con_cambio(actual);
  if (std::isnan(a)) return " ";
  // A required width that is no number is not met.
  return a >= r ? "CUMPLE" : "NO CUMPLE";
}

HPDF_REAL Pagina_de_sector(Hoja_de_informe& hoja, const ResumenSector& resumen) {
  Nueva_pagina(hoja);
  Pagina pagina(hoja);
  pagina.Nombre(resumen.Denominacion);
  // Nothing is printed that the user did not enter, nor computed from it.
  if (resumen.Sin_parametros) {
    pagina.Titulo(730, "Parámetros de medios de escape:");
    pagina.Rotulo(x_de_valor, 710, sin_parametros);
    return 710;
  }

  pagina.Titulo(730, "Superficie total:");
  pagina.Valor(710, "St = " + resumen.Superficie_total + QString::fromUtf8(" m²"));
  pagina.Titulo(680, "Superficie útil:");
  pagina.Valor(660, "Su = " + resumen.Superficie_transitable + QString::fromUtf8(" m²"));
  pagina.Titulo(630, "Factor de ocupación:");
  const Factor_de_ocupacion factor = Factor_de_codigo(StrToIntDef(resumen.Factor_de_ocupacion, 0));
  if (factor.Metros_por_persona == 0) {
    pagina.Rotulo(x_de_valor, y_del_uso, sin_factor);
    return y_del_uso;
  }
  const HPDF_REAL y0 = factor.Uso >= 0 ? pagina.Uso(Nombre_de_uso(factor.Uso)) - bajo_el_uso : y_del_uso;
  const QString x = QString::number(factor.Metros_por_persona);
  const bool en_segundo_subsuelo = resumen.Segundo_subsuelo == "1";
  const HPDF_REAL b = en_segundo_subsuelo ? y0 - 70 : y0 - 50;

  pagina.Valor(y0, "X = " + x + QString::fromUtf8(" m²/persona"));
  pagina.Titulo(y0 - 30, "Cantidad de personas a evacuar:");
  if (en_segundo_subsuelo) {
    pagina.Valor(y0 - 50, QString::fromUtf8("N = 2 × Su/X = ") + resumen.Personas_a_evacuar + " personas");
    pagina.Valor(y0 - 70, "(duplicada por estar en segundo subsuelo o inferior)");
  } else {
    pagina.Valor(y0 - 50, "N = Su/X = " + resumen.Personas_a_evacuar + " personas");
  }
  pagina.Titulo(b - 30, "Unidades de escape:");
  pagina.Valor(b - 50, "n = N/100 = " + resumen.Unidades_de_escape);
  pagina.Titulo(b - 80, "N° de medios de escape requeridos:");
  pagina.Valor(b - 100, QString::fromUtf8("Para n >= 4 será ME = n/4 + 1; en caso contrario ME será 1."));
  pagina.Valor(b - 120, "ME = " + resumen.Medios_de_escape_requeridos);
  pagina.Titulo(b - 150, "Tipo de edificación:");
  pagina.Valor(b - 170, QString::fromUtf8(resumen.Edificio_nuevo ? "Nueva o capaz de ampliación."
                                                                 : "Existente incapaz de ampliación."));
  pagina.Titulo(b - 200, "Ancho mínimo permitido:");
  pagina.Valor(b - 220, "AMP = " + resumen.Ancho_minimo_requerido + " m");
  pagina.Titulo(b - 260, "Resumen:");

  pagina.Fila(b - 290);
  pagina.Rotulo(75, b - 285, "Ítem", "Helvetica-BoldOblique");
  pagina.Rotulo(355, b - 285, "Valor", "Helvetica-BoldOblique");
  pagina.Observacion(b - 290, b - 276, "Observaciones", "Helvetica-BoldOblique");
  pagina.Fila_de_valor(b - 310, "Factor de ocupación", x + QString::fromUtf8(" m²/persona"));
  pagina.Fila_de_valor(b - 330, "Superficie útil", resumen.Superficie_transitable + QString::fromUtf8(" m²"));
  pagina.Fila_de_valor(b - 350, "Ocupación máxima", resumen.Personas_a_evacuar + " personas");
  pagina.Fila_de_valor(b - 370, "\"n\" unidades de escape", resumen.Unidades_de_escape);
  pagina.Comparacion(b - 410, "Medios de escape", resumen.Medios_de_escape_requeridos,
                     resumen.Medios_de_escape_actuales,
                     Dictamen_de_medios(resumen.Medios_de_escape_requeridos, resumen.Medios_de_escape_actuales));
  pagina.Comparacion(b - 450, "Ancho mínimo permitido", resumen.Ancho_minimo_requerido + " m",
                     resumen.Ancho_minimo_actual + " m",
                     Dictamen_de_ancho(resumen.Ancho_minimo_requerido, resumen.Ancho_minimo_actual));
  return b - 450;
}
