#pragma once
// The report's last page with the study picture.
#include <QString>

#include "informe/Hoja_de_informe.h"

// Where a picture is drawn on a page: one pixel a point, shrunk to the
// page less the margin on all four sides keeping its proportions (never
// enlarged), centred on the whole page.
struct Lugar_de_imagen {
  HPDF_REAL x, y, ancho, alto;
};
Lugar_de_imagen Coloca_imagen(HPDF_REAL ancho_de_pagina, HPDF_REAL alto_de_pagina, HPDF_REAL margen,
                              HPDF_REAL ancho_de_imagen, HPDF_REAL alto_de_imagen);

// Adds a page (as Nueva_pagina) holding only the PNG, placed by
// Coloca_imagen with the frame's left as the margin.
void Agrega_pagina_con_imagen(Hoja_de_informe& hoja, const QString& ruta_png);
