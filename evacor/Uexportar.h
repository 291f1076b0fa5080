#pragma once
// "Generar Informe": the PDF report of the egress study open in Evacor's
// main window.
#include <QString>
#include <QWidget>

#include "Proyecto_me.h"
#include "ResumenSector.h"
#include "formularios/Dialogos.h"

// Reduces the study picture on a worker thread while the user chooses the
// file in the save dialog (Genera_informe_pdf: PDF files, the study's name
// with ".pdf"), writes the report there from the study and its sector
// summaries, and opens it in the desktop's PDF reader. A cancelled dialog
// writes nothing. A picture that could not be made is told and the report
// goes on without it; a reader that cannot be started is told, under
// "Visor de archivos PDF", after the report is saved. Failures leave as
// exceptions: the window shows them.
void Genera_informe(QWidget* ventana, TSaveDialog& SaveDialog1, const Proyecto_me& estudio,
                    const Mapa_de_resumenes& resumenes, const QString& ruta_del_estudio);
