/*
 * Narrows report text to single bytes, the same way as every other single-byte text.
 */
#include "Texto_pdf.h"

#include "Textos.h"

std::string Texto_pdf(const QString& texto) { return Convierte_a_string(texto); }
