// Times saving and opening studies of 10, 100 and 1000 sectors, so that one
// can see the time grow with the number of sectors and no faster. Each
// figure is the best of several runs; saving includes flushing to disk.
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>

#include "Archivo_qf.h"
#include "Bloque_de_sector.h"
#include "Medicion.h"

namespace {

constexpr int repeticiones = 7;

Proyecto Estudio_de(int sectores) {
  Proyecto estudio;
  estudio.Empresa = "Panadería La Espiga S.R.L.";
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

}  // namespace

int main() {
  QTemporaryDir carpeta;
  const QString ruta = carpeta.filePath("medicion.qf");
  std::printf("%9s %14s %12s %14s %12s\n", "sectores", "guardar (ms)", "ms/sector", "abrir (ms)", "ms/sector");
  for (const int sectores : {10, 100, 1000}) {
    const Proyecto estudio = Estudio_de(sectores);
    const double guardar = Mejor_tiempo_ms(repeticiones, [&] { Guarda_archivo_qf(estudio, ruta); });
    const double abrir = Mejor_tiempo_ms(repeticiones, [&] {
      if (Lee_archivo_qf(ruta).Estudio.Sectores.size() != static_cast<std::size_t>(sectores)) std::abort();
    });
    std::printf("%9d %14.3f %12.5f %14.3f %12.5f\n", sectores, guardar, guardar / sectores, abrir, abrir / sectores);
  }
}
