#pragma once
// Pirandel's PDF report of a study, written without any window.
#include <QString>

#include "Proyecto.h"

// Writes the report: the cover with the client data, the sector part, the
// comment and, when `ruta_png` is not empty, a last page with that picture.
// The file at `ruta_pdf` is replaced only by a complete report. Every
// failure, libharu's included, is thrown as Exception.
void Escribe_informe(const Proyecto& estudio, const QString& ruta_pdf, const QString& ruta_png);
