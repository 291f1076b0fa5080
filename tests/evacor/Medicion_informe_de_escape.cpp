// Time to write Evacor's report of studies of 10, 100 and 1000 sectors, one
// summary page each: the cost must grow in step with the sectors.
#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>

#include "Estudio_de_escape_de_prueba.h"
#include "Informe_de_escape.h"
#include "Medicion.h"

int main(int argc, char** argv) {
  QCoreApplication aplicacion(argc, argv);
  QTemporaryDir carpeta;
  qputenv("TMPDIR", carpeta.path().toUtf8());
  const QString pdf = carpeta.path() + "/informe.pdf";

  std::printf("%9s %12s %16s %10s\n", "sectores", "ms (mejor 5)", "us por sector", "KB");
  for (int sectores : {10, 100, 1000}) {
    Estudio_de_escape escape = Estudio_con_sectores(sectores);
    escape.estudio.Comentario = QString("Conclusión del estudio. ").repeated(200);
    const double mejor =
        Mejor_tiempo_ms(5, [&] { Escribe_informe_de_escape(escape.estudio, escape.resumenes, pdf, {}); });
    std::printf("%9d %12.1f %16.1f %10lld\n", sectores, mejor, mejor * 1e3 / sectores, QFileInfo(pdf).size() / 1024);
  }
  return 0;
}
