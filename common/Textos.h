#pragma once
// Single-byte texts for SQLite, the PDF writer and runtime errors.
#include <QString>
#include <string>
#include <vector>

// Each character up to U+00FF becomes the byte of the same value, any other
// "?"; a NUL character ends the result.
std::string Convierte_a_string(const QString& texto);
// Appends the pieces between delimiter bytes to `piezas`.
void Divide_texto(const std::string& texto, std::vector<std::string>& piezas,
                  const std::string& delimitadores, bool omitir_vacios);
