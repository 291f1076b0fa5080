#pragma once
// Single-byte texts for SQLite, the PDF writer and runtime errors, and
// values for the lines of the project files.
#include <QString>
#include <string>
#include <vector>

// The text in Windows-1252, the code page of the shared database's texts
// (the earlier Windows programs wrote theirs in it) and of the reports'
// fonts (WinAnsiEncoding): "€", "–" and the typographic quotation marks
// keep their bytes; a character the code page lacks becomes one "?". A NUL
// character is a byte 0 of the result, as the database holds it: a text is
// never cut there.
std::string Convierte_a_string(const QString& texto);
// Appends the pieces between delimiter bytes to `piezas`.
void Divide_texto(const std::string& texto, std::vector<std::string>& piezas, const std::string& delimitadores,
                  bool omitir_vacios);

// Each line break of the text (CR LF, a lone CR or a lone LF) replaced.
QString Cambia_saltos_de_linea(const QString& texto, const QString& por);

// A value of a project file is one line: a line break inside it would start
// another line, which the reader could take for a tag of its own. Each line
// break becomes a blank.
QString En_una_linea(const QString& valor);
