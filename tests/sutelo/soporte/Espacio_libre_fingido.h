#pragma once
// The free room the export and the import see, as a test wants it.
#include <QString>

#include "pasos/Espacio_libre.h"

// While it lives, Espacio_libre is `fingido`; the system's answer comes
// back when it goes, also when a failed assertion leaves the test early.
class Espacio_libre_fingido {
public:
  explicit Espacio_libre_fingido(qint64 (*fingido)(const QString& carpeta)) { Espacio_libre = fingido; }
  ~Espacio_libre_fingido() { Espacio_libre = previo_; }
  Espacio_libre_fingido(const Espacio_libre_fingido&) = delete;
  Espacio_libre_fingido& operator=(const Espacio_libre_fingido&) = delete;

private:
  qint64 (*const previo_)(const QString& carpeta) = Espacio_libre;
};
