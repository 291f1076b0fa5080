// Not a test: a program that imports an archive into the data folder its
// environment names, as Sutelo does, and stops dead at a chosen point for a
// test to kill it there: at the start of a step, or at the n-th progress
// report of the swap (1: the journal is written, 2: one file is in place...).
// It writes the marker file once stopped.
//
//   importa_hasta_detenerse ARCHIVO MARCA PASO [N]
#include <signal.h>
#include <unistd.h>

#include <QFile>
#include <cstdlib>

#include "Sincronizacion.h"
#include "datos/Basededatos.h"

namespace {

[[noreturn]] void Detente(const char* marca) {
  QFile(QString::fromLocal8Bit(marca)).open(QIODevice::WriteOnly);
  for (;;) ::pause();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) return 2;
  // A group of its own: the test kills it together with its archiver.
  ::setpgid(0, 0);
  const char* marca = argv[2];
  const auto paso = static_cast<Paso>(std::atoi(argv[3]));
  const int reporte = argc > 4 ? std::atoi(argv[4]) : 0;

  Avance avance;
  Paso actual = Paso::Copiando;
  int reportes = 0;
  avance.Al_empezar = [&](Paso nuevo) {
    actual = nuevo;
    if (nuevo == paso && reporte == 0) Detente(marca);
  };
  avance.Al_avanzar = [&](int) {
    if (actual == paso && ++reportes == reporte) Detente(marca);
  };
  try {
    Importa_datos(Ruta_de_datos(), QString::fromLocal8Bit(argv[1]), avance);
  } catch (const std::exception&) {
    QFile(QString::fromLocal8Bit(marca) + ".fallo").open(QIODevice::WriteOnly);
    return 1;
  }
  return 0;
}
