#pragma once
// "Generar Informe": the PDF report of the study open in the main window.
#include <QString>
#include <QWidget>

#include "Proyecto.h"
#include "formularios/Dialogos.h"

// Makes the study picture ready on a worker thread while the user chooses
// the file in the save dialog (set to PDF files and proposing the study's
// name with ".pdf", never the study file itself), writes the report there
// and opens it in the desktop's PDF reader. A cancelled dialog writes
// nothing. A picture that could not be made is reported and the report goes
// on without it; a reader that cannot be started is reported after the
// report is saved. Failures leave as exceptions: the window shows them.
void Genera_informe(QWidget* ventana, TSaveDialog& SaveDialog1, const Proyecto& estudio,
                    const QString& ruta_del_estudio);
