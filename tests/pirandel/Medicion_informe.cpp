// Time to write the report of studies of 10, 100 and 1000 sectors with
// materials: the cost must grow in step with the sectors.
#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>

#include "Documento_de_informe.h"
#include "Estudio_de_prueba.h"
#include "Medicion.h"

int main(int argc, char** argv) {
  QCoreApplication aplicacion(argc, argv);
  // The materials list and every file stay in a folder of the benchmark's own.
  QTemporaryDir carpeta;
  qputenv("PROGRAMDATA", carpeta.path().toUtf8());
  qputenv("TMPDIR", carpeta.path().toUtf8());
  const QString pdf = carpeta.path() + "/informe.pdf";

  std::printf("%9s %12s %16s %10s\n", "sectores", "ms (mejor 5)", "us por sector", "KB");
  for (int sectores : {10, 100, 1000}) {
    Proyecto estudio = Estudio_con_sectores(sectores);
    estudio.Comentario = QString("Comentario del estudio. ").repeated(200);
    const double mejor = Mejor_tiempo_ms(5, [&] { Escribe_informe(estudio, pdf, {}); });
    std::printf("%9d %12.1f %16.1f %10lld\n", sectores, mejor, mejor * 1e3 / sectores, QFileInfo(pdf).size() / 1024);
  }
  return 0;
}
