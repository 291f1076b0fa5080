#pragma once
// Evacor's help file, "Ayuda de Evacor.pdf", beside the program.
#include <QString>

#include "base/Carpetas.h"

class QWidget;

// Opens the help file of the folder in the PDF reader; when it cannot, says
// why in a box captioned "Archivo de Ayuda" over the owner.
void Abre_ayuda(QWidget* propietario, const QString& carpeta_del_programa = Carpeta_del_programa());
