// Not a test: what every program of the suite does with the data folder
// its environment names, at its start and before any window shows: takes
// the data folder, finishing or undoing an interrupted import, and writes
// the database template where it may. It prints the text its box would
// show. A test runs it as a process of its own, so that a start that hangs
// can be told and killed.
#include <cstdio>

#include "datos/Basededatos.h"
#include "datos/Bloqueo_de_datos.h"
#include "datos/Intercambio_de_datos.h"

int main() {
  Bloqueo_de_datos bloqueo;
  const QByteArray texto = Toma_carpeta_de_datos(bloqueo).toUtf8();
  Crea_base_de_datos();
  std::fwrite(texto.constData(), 1, size_t(texto.size()), stdout);
  return 0;
}
