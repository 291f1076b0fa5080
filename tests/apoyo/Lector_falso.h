#pragma once
// A fake "xdg-open" first on PATH that writes down every document it is
// asked to open, so tests see what the desktop would have opened.
#include <QString>
#include <QStringList>

#include "Programa_falso.h"

class Lector_falso {
public:
  explicit Lector_falso(const QString& carpeta);

  // The documents opened so far; waits a little for a start in flight.
  QStringList Abiertos(int esperados = 1) const;

private:
  QString registro_;
  Programa_falso programa_;
};
