#pragma once
// Texts of a study fitted to the room that a report's page gives them,
// measured in the page's current font and size (single-byte texts, see
// Texto_pdf).
#include <hpdf.h>

#include <string>
#include <vector>

// The text as it is when it is at most `ancho` points wide; else its
// longest start that fits with "…" after it.
std::string Recortado(HPDF_Page pagina, const std::string& texto, HPDF_REAL ancho);

// The text in lines of at most `ancho` points, broken at blanks (a word
// wider than a line is broken inside); at most `renglones` lines, the last
// one cut as Recortado when the text goes on.
std::vector<std::string> En_renglones(HPDF_Page pagina, const std::string& texto, HPDF_REAL ancho, int renglones);
