#pragma once
// "Generar Informe" as both programs run it, around the report that each
// writes in its own way.
#include <QString>
#include <functional>

#include "formularios/Dialogos.h"
#include "informe/Imagen_de_informe.h"

// The report's file and the picture made for it (empty when there is none).
using Escritura_de_informe = std::function<void(const QString& ruta_pdf, const QString& ruta_png)>;

// When the study has a picture, a worker makes it ready while the save
// dialog, set to PDF files and proposing the study's name with ".pdf"
// (never the study file itself; nothing for a study never saved), asks for
// the report's file. Whatever the answer, the worker is then waited for and
// a picture that could not be made is told in a box with the worker's
// text. A cancelled dialog ends there; otherwise `escribe` gets the chosen
// file and the PNG, which is removed afterwards. Failures leave as
// exceptions.
void Genera_informe_pdf(TSaveDialog& dialogo, const QString& ruta_del_estudio, const QString& ruta_imagen,
                        const Reduccion_de_imagen& reduccion, const Escritura_de_informe& escribe);
