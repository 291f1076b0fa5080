// Not a test: a program that imports an archive into the data folder its
// environment names, as Sutelo does, and stops dead at a chosen point for a
// test to kill it there: at the start of a step ("paso" and its number), or
// at a point between a check and its use ("punto" and its number). With
// "sin-intercambio" its file system cannot exchange two folders in one
// step. It writes the marker file once stopped.
//
//   importa_hasta_detenerse ARCHIVO MARCA (paso|punto) N [sin-intercambio]
#include <signal.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "importacion/Importacion.h"
#include "datos/Basededatos.h"
#include "datos/Intercambio_de_datos.h"

namespace {

const char* marca = nullptr;
int punto_elegido = -1;

[[noreturn]] void Detente() {
  QFile(QString::fromLocal8Bit(marca)).open(QIODevice::WriteOnly);
  for (;;) ::pause();
}

void Al_pasar(Punto_de_importacion punto) {
  if (int(punto) == punto_elegido) Detente();
}

int Sin_intercambio(int, const char*, int, const char*) {
  errno = EINVAL;
  return -1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5) return 2;
  // A group of its own: the test kills it together with its archiver.
  ::setpgid(0, 0);
  marca = argv[2];
  const bool por_paso = std::strcmp(argv[3], "paso") == 0;
  const int numero = std::atoi(argv[4]);
  if (argc > 5 && std::strcmp(argv[5], "sin-intercambio") == 0) Intercambia_entradas = Sin_intercambio;

  Avance avance;
  if (por_paso) {
    avance.Al_empezar = [&](Paso paso) {
      if (int(paso) == numero) Detente();
    };
  } else {
    punto_elegido = numero;
    Al_pasar_por = Al_pasar;
  }
  try {
    Importa_datos(Ruta_de_datos(), QString::fromLocal8Bit(argv[1]), avance);
  } catch (const std::exception&) {
    QFile(QString::fromLocal8Bit(marca) + ".fallo").open(QIODevice::WriteOnly);
    return 1;
  }
  return 0;
}
