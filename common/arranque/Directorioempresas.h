#pragma once
// Starting Firmario, the suite's company-directory editor, and the messages
// for a start that fails. Firmario lies beside the running program; nothing
// is passed to it and nobody waits for it: the two share only the database.
#include <QString>

#include "arranque/Arranque.h"
#include "base/Carpetas.h"

// "Firmario" in the folder.
QString Ruta_de_firmario(const QString& carpeta_de_programas);
// Starts Firmario from the folder, detached, and gives the start code: for a
// start the system refuses, the code of the start-error table; above 32
// when it started, or when no regular file is there (nothing happens then).
int Arranca_firmario(const QString& carpeta_de_programas);

// Arranca_firmario; when the system refuses the start, throws
// std::runtime_error whose single-byte text (Convierte_a_string) is
// Mensaje_error_ejecucion of the failure and the program's path.
void Directorio_empresas(const QString& carpeta_de_programas = Carpeta_del_programa());

// "OK" for a code of 33 or more; else "[" + ruta + "]", a line feed and the
// table's text for the code.
QString Mensaje_error_ejecucion(int codigo, const QString& ruta);
