#include "Documento_de_informe.h"

#include "Escribe_parrafo.h"
#include "Paginas_de_informe.h"
#include "Portada_de_informe.h"
#include "Tablas_de_sectores.h"
#include "Texto_pdf.h"

void Escribe_informe(const Proyecto& estudio, const QString& ruta_pdf, const QString& ruta_png) {
  Documento_pdf documento;
  const HPDF_Doc pdf = documento.Handle();
  HPDF_SetInfoAttr(pdf, HPDF_INFO_CREATOR, "Pirandel Velmora");
  HPDF_SetInfoAttr(pdf, HPDF_INFO_TITLE, "Informe de Carga de Fuego y Potencial Extintor");
  HPDF_SetCompressionMode(pdf, HPDF_COMP_ALL);
  Hoja_de_informe hoja{documento};
  hoja.fuente = HPDF_GetFont(pdf, "Helvetica-Bold", "WinAnsiEncoding");
  documento.Comprueba();

  Escribe_sectores(hoja, estudio, Escribe_portada(hoja, estudio));

  hoja.marco.left = 70;
  hoja.marco.right = 550;
  hoja.marco.top -= 60;
  Escribe_parrafo(documento, hoja.pagina, hoja.marco, Texto_pdf(estudio.Comentario),
                  [&hoja](Marco_de_escritura&) {
                    Nueva_pagina(hoja);
                    return hoja.pagina;
                  });

  if (!ruta_png.isEmpty()) Agrega_pagina_con_imagen(hoja, ruta_png);
  documento.Guarda(ruta_pdf);
}
