#include "formularios/Sistema.h"

#include <QApplication>
#include <QProcess>

void MessageBeep() { QApplication::beep(); }

bool Abre_documento(const QString& ruta) { return QProcess::startDetached("xdg-open", {ruta}); }
