#pragma once
// A long free text (a study's comment or conclusion) written into a report
// as one justified paragraph in Helvetica-Oblique 9, framed, carried over as
// many pages as it needs.
#include <hpdf.h>

#include <functional>
#include <string>

#include "informe/Documento_pdf.h"
#include "informe/Marco_de_escritura.h"

// Adds a page the way the calling report starts its text pages, sets the
// frame's top and bottom for it and returns it.
using Nueva_pagina_de_informe = std::function<HPDF_Page(Marco_de_escritura&)>;

// The text is single-byte WinAnsiEncoding (Convierte_a_string) and may
// hold line breaks. It is broken into lines as Parte_en_renglones breaks it, between
// the frame's left and right with an inner margin of 5, and begins 5 below
// the frame's top; the lines are always the font's height apart, none
// reaches below 35, and only the blanks of a line are stretched to justify
// it. When fewer than two of its lines fit where it begins, the paragraph
// begins on a new page instead. Each page gets its own rectangle, from the
// frame's top down to 5 below its last line; a new page is started only for
// lines still to be written. The frame's top is left 30 below the last
// rectangle (below its bottom when the text is empty), and `pagina` is the
// page the paragraph ends on. libharu errors are thrown as Exception.
void Escribe_parrafo(Documento_pdf& documento, HPDF_Page& pagina, Marco_de_escritura& marco, const std::string& texto,
                     const Nueva_pagina_de_informe& nueva_pagina);
