#pragma once
// A fake "xdg-open" first on PATH that writes down every document it is
// asked to open, so tests see what the desktop would have opened.
#include <QString>
#include <QStringList>

#include "Programa_falso.h"

class Lector_falso {
public:
  explicit Lector_falso(const QString& carpeta);

  // The documents opened so far, once the first is written down: it waits
  // a little for a start in flight.
  QStringList Abiertos() const;
  // The documents whose opening began before this call, for telling that
  // none was, without a fixed wait: the desktop is asked to open a marker
  // of the test's, as the programs ask it, and what the reader wrote down
  // is read once the marker is there.
  QStringList Abiertos_hasta_aqui();

private:
  // The documents written down, without the markers.
  QStringList Sin_marcas(QStringList escritos) const;

  QString registro_;
  Programa_falso programa_;
  int marcas_ = 0;
};
