/*
 * Builds the whole report in one pass: the cover, the sector part continuing below the cover's
 * last client line, the comment in a narrower frame set 60 points lower, and the optional picture
 * page; the document is saved only after all of it is written.
 */
#include "Documento_de_informe.h"

#include "Paginas_de_informe.h"
#include "Tablas_de_sectores.h"
#include "informe/Portada_de_informe.h"
#include "textos/Textos.h"

namespace {

const Portada_de_informe portada = {"Carga de Fuego y Potencial Extintor", 165, 10, 10};

}  // namespace

void Escribe_informe(const Proyecto& estudio, const QString& ruta_pdf, const QString& ruta_png) {
  Documento_pdf documento;
  documento.Describe("Pirandel Velmora", "Informe de Carga de Fuego y Potencial Extintor");
  Hoja_de_informe hoja{documento};

  Escribe_sectores(hoja, estudio, Escribe_portada(hoja, portada, estudio.Cliente));

  hoja.marco.left = 70;
  hoja.marco.right = 550;
  hoja.marco.top -= 60;
  Escribe_parrafo(hoja, Convierte_a_string(estudio.Comentario));

  if (!ruta_png.isEmpty()) Agrega_pagina_con_imagen(hoja, ruta_png);
  documento.Guarda(ruta_pdf);
}
