#pragma once
// What the benchmarks of both programs' project files print: for studies of
// 10, 100 and 1000 sectors, the time to save and to open each, set beside
// the plain Qt work on the same bytes (writing the saved file's text,
// converted by Qt and flushed to disk as the save is, and reading it back
// into lines), and the time per sector. The two of a pair take turns, so
// that both meet the same disk and the same load of the machine; each
// figure is the best of its runs.
#include <unistd.h>

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "Medicion.h"

struct Proyecto_medido {
  // Makes a study of that many sectors ready to be saved.
  std::function<void(int sectores)> Prepara;
  std::function<void(const QString& ruta)> Guarda;
  // The number of sectors of the study read.
  std::function<std::size_t(const QString& ruta)> Abre;
};

inline int Mide_archivo_de_proyecto(const QString& extension, const Proyecto_medido& proyecto) {
  constexpr int repeticiones = 31;
  const auto bytes_de = [](const QString& ruta) {
    QFile archivo(ruta);
    if (!archivo.open(QIODevice::ReadOnly)) std::abort();
    return archivo.readAll();
  };
  QTemporaryDir carpeta;
  const QString ruta = carpeta.filePath("medicion." + extension);
  const QString ruta_qt = carpeta.filePath("qt." + extension);
  std::printf("%9s %9s | %13s %13s %6s | %11s %11s %6s | %12s %12s\n", "sectores", "bytes", "guardar (ms)",
              "Qt escribe", "veces", "abrir (ms)", "Qt lee", "veces", "guardar/sec", "abrir/sec");
  for (const int sectores : {10, 100, 1000}) {
    proyecto.Prepara(sectores);
    proyecto.Guarda(ruta);
    const QByteArray bytes = bytes_de(ruta);
    // Every character of the studies measured is Latin-1, so Qt's own
    // conversion gives the same bytes.
    const QString texto = QString::fromLatin1(bytes);
    if (texto.toLatin1() != bytes) std::abort();

    const auto [guardar, escribir] = Mejores_tiempos_en_turnos_ms(
        repeticiones, [&] { proyecto.Guarda(ruta); },
        [&] {
          QFile archivo(ruta_qt);
          if (!archivo.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
          archivo.write(texto.toLatin1());
          archivo.flush();
          ::fsync(archivo.handle());
        });
    const auto [abrir, leer] = Mejores_tiempos_en_turnos_ms(
        repeticiones,
        [&] {
          if (proyecto.Abre(ruta) != static_cast<std::size_t>(sectores)) std::abort();
        },
        [&] {
          if (QString::fromLatin1(bytes_de(ruta)).split("\r\n").isEmpty()) std::abort();
        });
    std::printf("%9d %9lld | %13.3f %13.3f %6.1f | %11.3f %11.3f %6.1f | %9.1f µs %9.1f µs\n", sectores,
                static_cast<long long>(bytes.size()), guardar, escribir, guardar / escribir, abrir, leer,
                abrir / leer, 1000 * guardar / sectores, 1000 * abrir / sectores);
  }
  return 0;
}
