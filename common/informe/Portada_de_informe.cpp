#include "informe/Portada_de_informe.h"

#include "textos/Textos.h"

namespace {

constexpr HPDF_REAL izquierda = 70;
constexpr HPDF_REAL derecha = Margen_derecho;
constexpr HPDF_REAL alto_del_titulo = 60;
constexpr HPDF_REAL tamano_del_titulo = 19;
constexpr HPDF_REAL x_de_etiqueta = 90;
constexpr HPDF_REAL x_de_valor = 240;
// Used both as the step before each field after the company and as the gap between the wrapped
// lines of one value.
constexpr int entre_lineas = 15;
constexpr int renglones_de_valor = 3;

struct Linea_de_cliente {
  const char* etiqueta;
  // A pointer to member, so that one loop reads every field in the table's order.
  QString Datos_del_cliente::*campo;
};

const Linea_de_cliente lineas_de_cliente[] = {
    {"Empresa", &Datos_del_cliente::Empresa},
    {"Id. Tributaria", &Datos_del_cliente::CUIT},
    {"Domicilio", &Datos_del_cliente::Direccion},
    {"Localidad", &Datos_del_cliente::Localidad},
    {"Fecha de relevamiento", &Datos_del_cliente::Fecha_de_relevamiento},
    {"Fecha de confección", &Datos_del_cliente::Fecha_de_confeccion},
    {"Confeccionado por", &Datos_del_cliente::Confeccionado_por},
    {"Firmado por", &Datos_del_cliente::Firmado_por},
};

void Escribe_titulo(Hoja_de_informe& hoja, const Portada_de_informe& portada) {
  Marco_de_escritura& marco = hoja.marco;
  marco.left = izquierda;
  marco.right = derecha;
  // Example: on A4 the title box runs from a top of 721.89 down to a bottom of 661.89.
  marco.top = Pagina_alto - 120;
  marco.bottom = marco.top - alto_del_titulo;
  hoja.Traza_rectangulo(izquierda, marco.bottom, derecha - izquierda, alto_del_titulo);

  hoja.Pon_fuente("Helvetica-Bold", tamano_del_titulo);
  const HPDF_Box caja = HPDF_Font_GetBBox(hoja.fuente);
  hoja.documento.Comprueba();
  // One line centred up and down inside the frame.
  const HPDF_REAL alto_de_linea = (caja.top - caja.bottom) * tamano_del_titulo / 1000;
  // Lowering the box's top by half the height the line does not use centres the line up and down.
  hoja.Escribe_en_caja({izquierda, marco.bottom, derecha, marco.top - (alto_del_titulo - alto_de_linea) / 2},
                       Ansi(portada.Titulo), HPDF_TALIGN_CENTER);

  hoja.Pon_fuente("Helvetica-Bold", 12);
  // Example: the subtitle frame goes from a top of 681.89 down to a bottom of 661.89.
  marco.top -= 40;
  marco.bottom = marco.top - 20;
  hoja.Escribe_en_caja({izquierda, marco.bottom, derecha, Pagina_alto - portada.Subtitulo_bajo_el_borde},
                       Ansi("Informe Técnico"), HPDF_TALIGN_CENTER);
}

}  // namespace

int Escribe_portada(Hoja_de_informe& hoja, const Portada_de_informe& portada, const Datos_del_cliente& cliente) {
  hoja.Agrega_pagina();
  Escribe_titulo(hoja, portada);

  // Example: 661.89 − 70 is truncated to 591, the company's baseline.
  int y = static_cast<int>(hoja.marco.bottom - 70);
  for (const Linea_de_cliente& linea : lineas_de_cliente) {
    const QString& valor = cliente.*linea.campo;
    if (valor.isEmpty()) continue;
    // The company, the first line, stands at the starting height.
    const bool es_empresa = linea.campo == &Datos_del_cliente::Empresa;
    // Only the company skips this step. With no company, the first filled field is written at 576,
    // not at 591.
    if (!es_empresa) y -= entre_lineas;
    hoja.Pon_fuente("Helvetica", es_empresa ? portada.Tamano_de_empresa : portada.Tamano_de_cliente);
    hoja.Escribe_linea(x_de_etiqueta, y, Ansi(linea.etiqueta));
    // A long value goes on in lines of its own: the next label follows
    // its last one.
    y = static_cast<int>(hoja.Escribe_renglones(
        x_de_valor, static_cast<HPDF_REAL>(y),
        hoja.En_renglones(Convierte_a_string(valor), derecha - x_de_valor, renglones_de_valor), entre_lineas));
  }
  // When every field is empty, nothing is written and 591 is returned.
  return y;
}
