#pragma once
// A fake "xdg-mime" first on PATH that answers every query with the desktop
// file given (none when empty), so tests choose whether the desktop has a
// PDF reader.
#include <QString>

#include "Programa_falso.h"

class Mime_falso {
public:
  Mime_falso(const QString& carpeta, const QString& aplicacion);

private:
  Programa_falso programa_;
};
