#include "Pagina_de_sector.h"

#include <cmath>

#include "Numero_tolerante.h"
#include "Tabla_de_resumen.h"
#include "Usos_de_ocupacion.h"
#include "base/Conversiones.h"
#include "informe/Texto_a_medida.h"
#include "textos/Textos.h"

namespace {

constexpr HPDF_REAL x_de_titulo = 70;
constexpr HPDF_REAL x_de_valor = 90;
constexpr HPDF_REAL derecha = Margen_derecho;  // of every line above the table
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

  // A line that holds a value of the study: what would pass the right
  // margin is cut.
  void Valor(HPDF_REAL y, const QString& texto) {
    hoja_.Pon_fuente("Helvetica", 10);
    hoja_.Escribe_linea(x_de_valor, y,
                        Recortado(Medida_de_texto(hoja_.pagina), Convierte_a_string(texto), derecha - x_de_valor));
  }

  // A fixed text.
  void Rotulo(HPDF_REAL x, HPDF_REAL y, const char* texto, const char* fuente = "Helvetica") {
    hoja_.Pon_fuente(fuente, 10);
    hoja_.Escribe_linea(x, y, Ansi(texto));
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
  const QString medios = Dictamen_de_medios(resumen.Medios_de_escape_requeridos, resumen.Medios_de_escape_actuales);
  const QString ancho = Dictamen_de_ancho(resumen.Ancho_minimo_requerido, resumen.Ancho_minimo_actual);
  return Escribe_resumen(
      hoja, b - 260,
      {x + QString::fromUtf8(" m²/persona"), resumen.Superficie_transitable + QString::fromUtf8(" m²"),
       resumen.Personas_a_evacuar + " personas", resumen.Unidades_de_escape, resumen.Medios_de_escape_requeridos,
       resumen.Medios_de_escape_actuales, medios, resumen.Ancho_minimo_requerido + " m",
       resumen.Ancho_minimo_actual + " m", ancho});
}
