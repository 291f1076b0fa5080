#pragma once
// A long free text (a study's comment or conclusion) written into a report
// as one justified paragraph in Helvetica-Oblique 9, framed, carried over as
// many pages as it needs.
#include <hpdf.h>

#include <functional>
#include <string>

#include "Documento_pdf.h"
#include "Marco_de_escritura.h"

// Adds a page the way the calling report starts its text pages, sets the
// frame's top and bottom for it and returns it.
using Nueva_pagina_de_informe = std::function<HPDF_Page(Marco_de_escritura&)>;

// The text is single-byte WinAnsiEncoding (Texto_pdf) and may hold
// line breaks. It begins at the frame's top, between its left and right
// with an inner margin of 5; each page gets its own rectangle, and the
// frame's top is left 30 below the last rectangle. A page is started first
// when the frame's top is 35 or lower, and after the paragraph when its last
// line lies below 50. `pagina` becomes the page the paragraph ends on.
// libharu errors are thrown as Exception.
void Escribe_parrafo(Documento_pdf& documento, HPDF_Page& pagina, Marco_de_escritura& marco, const std::string& texto,
                     const Nueva_pagina_de_informe& nueva_pagina);
