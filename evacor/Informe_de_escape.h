#pragma once
// Evacor's PDF report of an egress study, written without any window.
#include <QString>

#include "Proyecto_me.h"
#include "ResumenSector.h"
#include "informe/Hoja_de_informe.h"

// Writes the report: the cover with the client data, one page per sector
// summary in the order of their rows, the conclusion (the study's comment)
// and, when `ruta_png` is not empty, that picture (Pagina_de_imagen). The
// file at `ruta_pdf` is replaced only by a complete report. Returns what
// the user must be told of a picture left out, else an empty text. Every
// failure, libharu's included, is thrown as Exception.
QString Escribe_informe_de_escape(const Proyecto_me& estudio, const Mapa_de_resumenes& resumenes,
                                  const QString& ruta_pdf, const QString& ruta_png);

// Where the picture goes, one point a pixel: below the frame's top on the
// current page when it then ends 60 points or more above the page's
// bottom, else 20 points below the top of a page of its own; centred
// across. Page sizes in whole points.
struct Lugar_de_imagen {
  bool Pagina_propia;
  HPDF_REAL x, y;  // lower left corner
};
Lugar_de_imagen Coloca_imagen(HPDF_REAL arriba, int ancho, int alto, int ancho_de_pagina, int alto_de_pagina);

// The picture of a PNG file at the frame's top (Coloca_imagen), the frame
// left as Nueva_pagina leaves it when the picture took a page of its own.
// A picture larger than the page is left out: the text returned says so.
QString Pagina_de_imagen(Hoja_de_informe& hoja, const QString& ruta_png);
