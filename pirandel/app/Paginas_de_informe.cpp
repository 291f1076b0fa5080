/*
 * Adds the study picture alone on a new last page. The PNG is loaded into the document and checked
 * with Comprueba before any page is added; the page size is read from the current page before
 * Nueva_pagina and used to place the picture on the new one.
 */
#include "Paginas_de_informe.h"

#include <QFile>

// With a 595 by 842 page and margin 70, the free area is 455 by 702; a 910 by 600 picture is
// fitted to width 455 and height 600·455/910 = 300, then centred at x = (595−455)/2 = 70, y =
// (842−300)/2 = 271.
Lugar_de_imagen Coloca_imagen(HPDF_REAL ancho_de_pagina, HPDF_REAL alto_de_pagina, HPDF_REAL margen,
                              HPDF_REAL ancho_de_imagen, HPDF_REAL alto_de_imagen) {
  const HPDF_REAL ancho_libre = ancho_de_pagina - 2 * margen;
  const HPDF_REAL alto_libre = alto_de_pagina - 2 * margen;
  HPDF_REAL ancho = ancho_de_imagen;
  HPDF_REAL alto = alto_de_imagen;
  if (ancho > ancho_libre) {
    ancho = ancho_libre;
    alto = alto_de_imagen * ancho_libre / ancho_de_imagen;
  }
  // Scales from the original size, keeping the same proportions, so a picture still too tall after
  // the width fit ends within both limits.
  if (alto > alto_libre) {
    alto = alto_libre;
    ancho = ancho_de_imagen * alto_libre / alto_de_imagen;
  }
  return {(ancho_de_pagina - ancho) * 0.5f, (alto_de_pagina - alto) * 0.5f, ancho, alto};
}

void Agrega_pagina_con_imagen(Hoja_de_informe& hoja, const QString& ruta_png) {
  const HPDF_Image imagen = HPDF_LoadPngImageFromFile(hoja.documento.Handle(), QFile::encodeName(ruta_png).constData());
  hoja.documento.Comprueba();
  const HPDF_REAL ancho_de_pagina = HPDF_Page_GetWidth(hoja.pagina);
  const HPDF_REAL alto_de_pagina = HPDF_Page_GetHeight(hoja.pagina);
  Nueva_pagina(hoja);
  const Lugar_de_imagen lugar = Coloca_imagen(ancho_de_pagina, alto_de_pagina, hoja.marco.left,
                                              static_cast<HPDF_REAL>(HPDF_Image_GetWidth(imagen)),
                                              static_cast<HPDF_REAL>(HPDF_Image_GetHeight(imagen)));
  HPDF_Page_DrawImage(hoja.pagina, imagen, lugar.x, lugar.y, lugar.ancho, lugar.alto);
  hoja.documento.Comprueba();
}
