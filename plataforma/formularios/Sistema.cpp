/*
 * Beeps, or only counts the beep while the test responder is active, and opens documents through
 * xdg-open.
 */
#include "formularios/Sistema.h"

#include <QApplication>
#include <QProcess>

#include "formularios/Respondedor.h"

void MessageBeep() {
  if (Respondedor::Activo()) return Respondedor::Anota_pitido();
  QApplication::beep();
}

bool Abre_documento(const QString& ruta) { return QProcess::startDetached("xdg-open", {ruta}); }
