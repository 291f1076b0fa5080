#pragma once
// Services of the desktop: the beep and opening a document with the
// desktop's application for it.
#include <QString>

void MessageBeep();
// Starts "xdg-open" with the path, detached; false when it could not start.
bool Abre_documento(const QString& ruta);
