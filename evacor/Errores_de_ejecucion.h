#pragma once
// Evacor's words for a start through the desktop that failed (a program,
// the help file, the written report) and the plain box that shows them.
#include <QString>

class QWidget;

// Evacor words the start errors its own way; Pirandel's table is the one
// of Directorioempresas.h.
namespace Evacor {
// "OK" for a start code above 32 (see Abrirpdf.h); else the table's text
// for the code, preceded by "[" + the file name + "]" and a line feed when
// the name is not empty.
QString Mensaje_error_ejecucion(int resultado, const QString& archivo);
}  // namespace Evacor

// A modal box with the text under the caption and an OK button.
void Mostrar_mensaje(const QString& texto, const QString& titulo, QWidget* propietario);
