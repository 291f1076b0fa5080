// The archiver as a step of the export and the import: missing, or failing
// in the folders it was given.
#include <gtest/gtest.h>

#include <QFile>

#include "Programa_falso.h"
#include "Sincronizacion_de_prueba.h"
#include "base/Carpetas.h"
#include "pasos/Fallo_de_sincronizacion.h"

namespace {

TEST_F(Sincronizacion_, WithoutTheArchiverBothCommandsSayThat7zaIsNeeded) {
  const QString archivo = Exporta_otros_datos();
  const QByteArray path = qgetenv("PATH");
  qputenv("PATH", QFile::encodeName(carpeta.Ruta("sin programas")));
  const auto exportacion = Cajas_de([&] { Exportacion(datos, avance); });
  const auto importacion = Cajas_de([&] { Importa_datos(datos, archivo, avance); });
  qputenv("PATH", path);

  const QString falta = QString::fromUtf8(
      "No se encuentra el programa compresor \"7za\", que se necesita para exportar e importar los datos.\n"
      "Instálelo (en Debian, el paquete p7zip-full) e inténtelo nuevamente.");
  ASSERT_EQ(exportacion.size(), 1u);
  EXPECT_EQ(exportacion[0].Titulo, "Exportar");
  EXPECT_EQ(exportacion[0].Texto, falta);
  ASSERT_EQ(importacion.size(), 1u);
  EXPECT_EQ(importacion[0].Titulo, "Importar");
  EXPECT_EQ(importacion[0].Texto, falta + "\nLos datos no se han modificado.");
  Sin_cambios();
}

// What the archiver says of the folders it works in names them as the user
// finds them, never by the descriptors it reached them through: the
// export's packing, and the import's unpacking, backup and check of the
// backup, each failing with the paths it was given.
TEST_F(Sincronizacion_, TheArchiversFailuresNameItsFoldersByTheirPaths) {
  const QString archivo = Exporta_otros_datos();
  const QString trabajo = Carpeta_temporal() + "/Daduvorez_u_Zezorer-";
  const QString provisional = carpeta.Ruta("PROGRAMDATA/Velmora/Deveraz i Rarovirad.provisional-");
  const struct {
    const char* paso;
    const char* condicion;
    QString carpeta;
  } casos[] = {
      {"export", "[ \"$1\" = a ] && [ \"$3\" != -mx0 ]", trabajo},
      {"unpacking", "[ \"$1\" = x ]", provisional},
      {"backup", "[ \"$1\" = a ] && [ \"$3\" = -mx0 ]", provisional},
      {"backup's listing", "[ \"$1\" = l ] && [ \"${3%data_BAK.7z}\" != \"$3\" ]", provisional},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.paso);
    Programa_falso archivador(carpeta.Ruta(), "7za",
                              QString("if %1; then echo \"ERROR: $*\" >&2; exit 2; fi\nexec '%2' \"$@\"\n")
                                  .arg(caso.condicion, Archivador_real()));
    const auto cajas = Cajas_de([&] {
      if (caso.carpeta == trabajo) Exportacion(datos, avance);
      else Importa_datos(datos, archivo, avance);
    });
    ASSERT_FALSE(cajas.empty());
    for (const Caja_de_error& caja : cajas) {
      EXPECT_FALSE(caja.Texto.contains("/proc/self/fd")) << caja.Texto.toStdString();
      EXPECT_TRUE(caja.Texto.contains(caso.carpeta)) << caja.Texto.toStdString();
    }
    Sin_cambios();
  }
}

}  // namespace
