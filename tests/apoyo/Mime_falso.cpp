/*
 * Puts the fake xdg-mime in place: its script echoes the desktop file given, or nothing when that
 * is empty.
 */
#include "Mime_falso.h"

Mime_falso::Mime_falso(const QString& carpeta, const QString& aplicacion)
    : programa_(carpeta, "xdg-mime", aplicacion.isEmpty() ? QString() : QString("echo '%1'\n").arg(aplicacion)) {}
