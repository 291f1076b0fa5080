// The directory an import writes anew, built in a file as a large
// archive's is: kept only once it is on disk.
#include "directorio_importado/Directorio_nuevo.h"

#include <gtest/gtest.h>
#include <sys/syscall.h>

#include <QDir>
#include <cerrno>

#include "Datos_de_prueba.h"
#include "Error_de_disco_en_un_hilo.h"
#include "apoyo/Entorno_de_prueba.h"
#include "datos/Carpeta_abierta.h"

namespace {

// A disk that cannot sync the file (fsync, fdatasync) fails the save with
// its reason, and no file is left where the directory was to go; one that
// syncs keeps it, the template's tables and all.
TEST(Directorio_nuevo, ADirectoryBuiltInAFileIsKeptOnlyOnceItIsOnDisk) {
  Carpeta_de_prueba carpeta;
  Escribe_plantilla(carpeta.Ruta("plantilla.sqlite"));
  for (const int error : {0, EIO, ENOSPC}) {
    SCOPED_TRACE(error);
    const QString nueva = carpeta.Ruta(QString("%1/").arg(error));
    ASSERT_TRUE(QDir().mkpath(nueva));
    const Carpeta_abierta destino = Carpeta_abierta::Abre(nueva);
    int dicho = 0;
    {
      // Built on a sound disk: only the save meets the fault.
      Directorio_nuevo directorio(destino, "orvanta.sqlite", true);
      dicho = Error_de_disco_en_un_hilo([&] { directorio.Guarda(); }, {__NR_fsync, __NR_fdatasync}, error);
    }
    EXPECT_EQ(dicho, error);
    if (error == 0)
      EXPECT_EQ(Esquema_de(nueva + "orvanta.sqlite"), Esquema_de(carpeta.Ruta("plantilla.sqlite")));
    else
      EXPECT_EQ(QDir(nueva).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
  }
}

}  // namespace
