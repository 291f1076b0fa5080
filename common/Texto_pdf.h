#pragma once
// Texts for the reports' fonts, which are in WinAnsiEncoding: Windows-1252,
// the suite's single-byte code page, so they are narrowed as every other
// single-byte text (Convierte_a_string): "€", "–" and the typographic
// quotation marks are printed as typed; any other character becomes "?"
// and a NUL ends the text.
#include <QString>
#include <string>

std::string Texto_pdf(const QString& texto);
