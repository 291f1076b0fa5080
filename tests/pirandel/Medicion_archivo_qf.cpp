// Times saving and opening studies of 10, 100 and 1000 sectors, so that one
// can see the time grow with the number of sectors and no faster, and sets
// beside each the plain Qt work on the same bytes: writing the saved file's
// text (converted by Qt, flushed to disk as the save is) and reading it back
// into lines. The two of a pair take turns, so that both meet the same disk
// and the same load of the machine; each figure is the best of its runs.
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

#include "Archivo_qf.h"
#include "Bloque_de_sector.h"
#include "Medicion.h"

namespace {

constexpr int repeticiones = 31;

Proyecto Estudio_de(int sectores) {
  Proyecto estudio;
  estudio.Cliente.Empresa = "Panadería La Espiga S.R.L.";
  estudio.Comentario = "Primera línea\r\nSegunda línea";
  for (int numero = 1; numero <= sectores; ++numero) {
    const QString id = QString::number(numero);
    estudio.Sectores.push_back({id, "Depósito " + id, "120", "A", "3", "35,42", "6 A - 10 B", "F 60", "C1 C4~E8"});
    const Datos_de_sector datos{id,      "A",   "3",  {{"Harina", "8000"}, {"Cartón", "450"}, {"Madera", "1200"}, {"Papel", "300"}},
                                "35,42", "6 A", "10 B", "F 60", 0, "C1 C4", "E8"};
    estudio.Bloques_de_sector[numero] = Lineas_de_bloque_de_sector(datos);
  }
  return estudio;
}

QByteArray Bytes_de(const QString& ruta) {
  QFile archivo(ruta);
  if (!archivo.open(QIODevice::ReadOnly)) std::abort();
  return archivo.readAll();
}

void Escribe_con_qt(const QString& ruta, const QString& texto) {
  QFile archivo(ruta);
  if (!archivo.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
  archivo.write(texto.toLatin1());
  archivo.flush();
  ::fsync(archivo.handle());
}

QStringList Lee_con_qt(const QString& ruta) {
  QFile archivo(ruta);
  if (!archivo.open(QIODevice::ReadOnly)) std::abort();
  return QString::fromLatin1(archivo.readAll()).split("\r\n");
}

}  // namespace

int main() {
  QTemporaryDir carpeta;
  const QString ruta = carpeta.filePath("medicion.qf");
  const QString ruta_qt = carpeta.filePath("qt.qf");
  std::printf("%9s %9s | %13s %13s %6s | %11s %11s %6s\n", "sectores", "bytes", "guardar (ms)", "Qt escribe", "veces",
              "abrir (ms)", "Qt lee", "veces");
  for (const int sectores : {10, 100, 1000}) {
    const Proyecto estudio = Estudio_de(sectores);
    Guarda_archivo_qf(estudio, ruta);
    const QByteArray bytes = Bytes_de(ruta);
    // Every character of this study is Latin-1, so Qt's own conversion
    // gives the same bytes.
    const QString texto = QString::fromLatin1(bytes);
    if (texto.toLatin1() != bytes) std::abort();

    const auto [guardar, escribir] = Mejores_tiempos_en_turnos_ms(repeticiones, [&] { Guarda_archivo_qf(estudio, ruta); },
                                                        [&] { Escribe_con_qt(ruta_qt, texto); });
    const auto [abrir, leer] = Mejores_tiempos_en_turnos_ms(repeticiones,
        [&] {
          if (Lee_archivo_qf(ruta).Estudio.Sectores.size() != static_cast<std::size_t>(sectores)) std::abort();
        },
        [&] {
          if (Lee_con_qt(ruta).isEmpty()) std::abort();
        });
    std::printf("%9d %9lld | %13.3f %13.3f %6.1f | %11.3f %11.3f %6.1f\n", sectores,
                static_cast<long long>(bytes.size()), guardar, escribir, guardar / escribir, abrir, leer,
                abrir / leer);
  }
}
