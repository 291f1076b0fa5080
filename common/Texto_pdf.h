#pragma once
// Texts for the reports' fonts, which are in WinAnsiEncoding (Windows-1252):
// every character that code page holds keeps its byte, so "€", "–" and the
// typographic quotation marks are printed as typed; any other character
// becomes "?" and a NUL ends the text.
#include <QString>
#include <string>

std::string Texto_pdf(const QString& texto);
