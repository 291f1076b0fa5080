// Dibuja_metarchivo PATH: draws the metafile at PATH and answers on its
// standard output as Dibujo_de_metarchivo.h says. The loader starts it for
// every metafile and stops it when it runs too long; it bounds itself too.
#include <sys/resource.h>
#include <unistd.h>

#include <QFile>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QtEndian>
#include <cerrno>

#include "base/Errores_del_sistema.h"
#include "imagen/Dibujo_de_metarchivo.h"
#include "imagen/Pinta_metarchivo.h"

namespace {

using namespace Dibujo_de_metarchivo;

bool Escribe_todo(int descriptor, const char* datos, qint64 bytes) {
  while (bytes > 0) {
    const ssize_t escritos = ::write(descriptor, datos, size_t(bytes));
    if (escritos < 0 && errno == EINTR) continue;
    if (escritos <= 0) return false;
    datos += escritos;
    bytes -= escritos;
  }
  return true;
}

int Sin_dibujo_por(int salida, const QByteArray& motivo) {
  Escribe_todo(salida, motivo.constData(), std::min<qint64>(motivo.size(), Bytes_maximos_de_motivo));
  return Sin_dibujo;
}

// GCC says it builds with the address sanitizer by a macro, clang by a
// feature test.
#if defined(__SANITIZE_ADDRESS__)
#define CON_SANITIZADOR_DE_DIRECCIONES 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CON_SANITIZADOR_DE_DIRECCIONES 1
#endif
#endif

// The loader's watchdog kills a drawer that runs too long; these hold also
// when the loader is gone. No core file of a hostile metafile either.
void Limita_recursos() {
  const rlimit cpu{Segundos_maximos + 5, Segundos_maximos + 5}, sin_core{0, 0};
  ::setrlimit(RLIMIT_CPU, &cpu);
  ::setrlimit(RLIMIT_CORE, &sin_core);
#ifndef CON_SANITIZADOR_DE_DIRECCIONES  // the address sanitizer reserves terabytes of address space
  const rlim_t memoria = rlim_t(2) * 1024 * 1024 * 1024 + rlim_t(Pixeles_maximos) * 8;
  const rlimit espacio{memoria, memoria};
  ::setrlimit(RLIMIT_AS, &espacio);
#endif
}

}  // namespace

int main(int argc, char** argv) {
  // The answer goes out on a descriptor of its own: whatever the libraries
  // print lands on the standard error instead of in the picture.
  const int salida = ::dup(STDOUT_FILENO);
  if (salida < 0 || ::dup2(STDERR_FILENO, STDOUT_FILENO) < 0) return 2;
  Limita_recursos();
  if (argc != 2) return 2;

  // Text needs fonts, and fonts need the application object; no display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QLoggingCategory::setFilterRules("qt.svg.warning=false");  // features the renderer skips
  int solo_el_nombre = 1;
  QGuiApplication aplicacion(solo_el_nombre, argv);

  QFile archivo(QFile::decodeName(argv[1]));
  if (!archivo.open(QIODevice::ReadOnly))
    return Sin_dibujo_por(salida, Motivo_en_castellano(archivo.errorString()).toUtf8());
  const QByteArray datos = archivo.read(Bytes_maximos + 1);
  if (datos.size() > Bytes_maximos) return Sin_dibujo_por(salida, "el archivo es demasiado grande");

  QImage imagen;
  try {
    imagen = Pinta_metarchivo(datos);
  } catch (const Metarchivo_ilegible& motivo) {
    return Sin_dibujo_por(salida, motivo.what());
  }
  char cabecera[Bytes_de_cabecera];
  std::copy(std::begin(Marca), std::end(Marca), cabecera);
  qToLittleEndian(quint32(imagen.width()), cabecera + 4);
  qToLittleEndian(quint32(imagen.height()), cabecera + 8);
  const bool escrito = Escribe_todo(salida, cabecera, sizeof cabecera) &&
                       Escribe_todo(salida, reinterpret_cast<const char*>(imagen.constBits()), imagen.sizeInBytes());
  return escrito ? 0 : 2;
}
