#pragma once
// Evacor's words for a start through the desktop that failed (a program,
// the help file, the written report), the plain box that shows them, and
// starting Firmario.
#include <QString>

#include "base/Carpetas.h"

class QWidget;

// Evacor words the start errors its own way; Pirandel's table is the one
// of Directorioempresas.h.
namespace Evacor {
// "OK" for a start code above 32 (see Abrirpdf.h); else the table's text
// for the code, preceded by "[" + the file name + "]" and a line feed when
// the name is not empty.
QString Mensaje_error_ejecucion(int resultado, const QString& archivo);

// Starts Firmario from the folder (see Arranca_firmario). A start the system
// refuses throws Exception with Evacor's words for it after Firmario's
// path, every character of the path as it is.
void Directorio_empresas(const QString& carpeta_de_programas = Carpeta_del_programa());
}  // namespace Evacor

// A modal box with the text under the caption and an OK button.
void Mostrar_mensaje(const QString& texto, const QString& titulo, QWidget* propietario);
