// A disk that fails under the export or the import is told as such, never
// as a damaged archive.
#include <gtest/gtest.h>
#include <sys/syscall.h>

#include <QFileInfo>
#include <QLocale>
#include <cerrno>
#include <functional>
#include <optional>

#include "Espacio_libre_fingido.h"
#include "Espera_de_prueba.h"
#include "Fallos_de_este_hilo.h"
#include "Programa_falso.h"
#include "Sincronizacion_de_prueba.h"
#include "base/Carpetas.h"
#include "base/Errores_del_sistema.h"

namespace {

// The disk fails at any step of the import, reading or writing: the box
// says so, what the import was doing, the folder whose disk failed and
// what the user can do, never that the archive is damaged or its database
// no directory; the data and the previous backup
// stay as they were. The archiver's own reads are failed by a fake one
// that says what the real one says then; the rest by the thread's system
// calls, or the process's limit on a file's size.
TEST_F(Sincronizacion_, ADeviceErrorAtAnyStepIsToldAsADiskErrorWithTheDataUnchanged) {
  const QString archivo = Exporta_otros_datos();
  Escribe(datos + de_windows, "de un disco de Windows");
  previo = Contenido_de(datos);
  const QString real = Archivador_real();
  // The disk named by the folder the step works in: the chosen archive's,
  // the data folder's parent, or the data folder where a data file could
  // not be read; what to do about a failing disk, or about a limit on a
  // file's size.
  const QString junto_a_los_datos = carpeta.Ruta("PROGRAMDATA/Velmora");
  const QString fallando = QString::fromUtf8(
      "El disco puede estar fallando: copie sus datos a otro disco cuanto antes, hágalo revisar o reemplazar, y "
      "muestre este mensaje a quien le da soporte.");
  const auto disco = [](const char* al, const QString& en, const QString& consejo) {
    return QString::fromUtf8("Los datos no se importan: al %1, hubo un error al leer o escribir en el disco de la "
                             "carpeta \"%2\".\n%3\nLos datos no se han modificado.")
        .arg(QString::fromUtf8(al), en, consejo);
  };
  const QString leyendo = disco("leer el archivo elegido", QFileInfo(archivo).path(), fallando);
  const QString descomprimiendo = disco("descomprimir el archivo elegido", junto_a_los_datos, fallando);
  const QString grande =
      QString::fromUtf8("Los datos no se importan: al descomprimir el archivo elegido, se llegó al tamaño máximo "
                        "de archivo que admiten el disco de la carpeta \"%1\" o el sistema.\nMuestre este "
                        "mensaje a quien le da soporte.\nLos datos no se han modificado.")
          .arg(junto_a_los_datos);
  const QString directorio =
      disco("leer su base de datos y escribir el directorio de empresas", junto_a_los_datos, fallando);
  const QString resguardando = disco("hacer la copia de resguardo de los datos actuales", junto_a_los_datos, fallando);
  const QString leyendo_los_datos = disco("hacer la copia de resguardo de los datos actuales", datos, fallando);
  const auto archivador_que = [&](const char* condicion, const char* dice) {
    return QString("if %1; then printf '%2' >&2; exit 2; fi\nexec '%3' \"$@\"\n").arg(condicion, dice, real);
  };
  static std::function<void()> falla;
  static std::optional<Limite_de_archivos> limite;
  const struct {
    const char* caso;
    QString guion;
    std::optional<Paso> desde_el_paso;
    std::optional<Punto_de_importacion> desde_el_punto;
    std::function<void()> fallo;
    QString texto;
  } casos[] = {
      {"reading the archive",
       archivador_que("[ \"$1\" = l ] && [ \"${3##*/}\" = Datos.dat ]",
                      "ERROR: Datos.dat : opening : errno=5 : Input/output error\\nSystem ERROR:\\nerrno=5 : "
                      "Input/output error\\n"),
       {},
       {},
       {},
       leyendo},
      {"unpacking, past the size a file may have", {}, Paso::Descomprimiendo, {}, [] { limite.emplace(1000); }, grande},
      {"syncing what was unpacked",
       {},
       Paso::Descomprimiendo,
       {},
       [] {
         Falla_en_este_hilo({__NR_fsync, __NR_fdatasync}, EIO);
       },
       descomprimiendo},
      {"reading the archive's database",
       {},
       {},
       Punto_de_importacion::Desempaquetada,
       [] { Falla_en_este_hilo({__NR_pread64}, EIO); },
       directorio},
      {"writing the directory",
       {},
       {},
       Punto_de_importacion::Desempaquetada,
       [] { Falla_en_este_hilo({__NR_pwrite64}, EIO); },
       directorio},
      {"reading a data file for its copy",
       {},
       {},
       Punto_de_importacion::Resguardo_empezado,
       [] { Falla_en_este_hilo({__NR_read}, EIO, Cuales_fallan::Desde_el_descriptor_3); },
       leyendo_los_datos},
      // 7-Zip names the file it could not read on the next line; one named
      // in Windows-1252 as it was read on Windows.
      {"reading a data file for the backup",
       archivador_que("[ \"$1\" = a ] && [ \"$3\" = -mx0 ]",
                      "\\nERROR: errno=5 : Input/output error\\n/datos/caf\\351.txt\\n"),
       {}, {}, {},
       resguardando + QString::fromUtf8("\n\nEl programa \"7za\" terminó con el código 2.\n") +
           Texto_de_error(EIO) + QString::fromUtf8("\n/datos/café.txt")},
      {"syncing the backup", {}, {}, Punto_de_importacion::Resguardo_empezado,
       [] { Falla_en_este_hilo({__NR_fsync, __NR_fdatasync}, EIO); }, resguardando},
      {"reading the backup back",
       archivador_que("[ \"$1\" = l ] && [ \"${3##*/}\" = data_BAK.7z ]",
                      "ERROR: data_BAK.7z : opening : errno=5 : Input/output error\\nSystem ERROR:\\nerrno=5 : "
                      "Input/output error\\n"),
       {}, {}, {}, resguardando},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.caso);
    std::optional<Programa_falso> archivador;
    if (!caso.guion.isEmpty()) archivador.emplace(carpeta.Ruta(), "7za", caso.guion);
    falla = caso.fallo;
    avance.Al_empezar = [&](Paso paso) {
      if (paso == caso.desde_el_paso) falla();
    };
    static std::optional<Punto_de_importacion> punto_elegido;
    punto_elegido = caso.desde_el_punto;
    Al_pasar_por = [](Punto_de_importacion punto) {
      if (punto == punto_elegido) falla();
    };
    QString texto;
    Termina_a_tiempo([&] { texto = Rechazo_de(archivo); }, "the import never ended", [&] { avance.Cancelar = true; });
    limite.reset();
    Al_pasar_por = nullptr;
    avance.Al_empezar = nullptr;
    EXPECT_TRUE(texto.startsWith(caso.texto)) << texto.toStdString();
    Sin_cambios();
  }
}

// A disk that fills while the archive is unpacked, its database checked, or
// the backup packed, is told as a full disk with what the import needs;
// the fake archiver says what the real one says then.
TEST_F(Sincronizacion_, AFullDiskIsToldAsAFullDisk) {
  const QString archivo = Exporta_otros_datos();
  const qint64 necesario = Necesario_para_importar_otros();
  // The room the listing found; the disk fills later.
  static qint64 libre;
  libre = necesario;
  const Espacio_libre_fingido espacio([](const QString&) { return libre; });
  const QLocale argentina(QLocale::Spanish, QLocale::Argentina);
  const QString lleno = Archivo_rechazado(
      archivo,
      QString::fromUtf8("sus archivos, con la copia de resguardo de los datos actuales, necesitan %1 MB en \"%2\", "
                        "donde quedan libres %1 MB")
          .arg(argentina.toString(necesario / 1e6, 'f', 1), carpeta.Ruta("PROGRAMDATA/Velmora")),
      QString::fromUtf8("Libere espacio e inténtelo nuevamente."));
  const char* const sin_espacio = "printf '\\n\\nSystem ERROR:\\nerrno=28 : No space left on device\\n' >&2; exit 2";
  const struct {
    const char* paso;
    QString guion;
  } casos[] = {
      {"unpacking", QString("case \"$1 $2\" in \"x \"*Datos.dat) head -c 1000 /dev/zero > \"${3#-o}parcial\"; %1;; esac\n"
                            "exec '%2' \"$@\"\n")
                        .arg(sin_espacio, Archivador_real())},
      {"packing the backup", QString("case \"$*\" in \"a \"*data_BAK.7z*) %1;; esac\nexec '%2' \"$@\"\n")
                                 .arg(sin_espacio, Archivador_real())},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.paso);
    Programa_falso archivador(carpeta.Ruta(), "7za", caso.guion);
    EXPECT_EQ(Rechazo_de(archivo), lleno);
    Sin_cambios();
  }
  // The directory written anew from the archive's rows fills the disk, or
  // the user's quota runs out there. The import runs on a worker, as in
  // Sutelo.
  for (const int error : {ENOSPC, EDQUOT}) {
    SCOPED_TRACE("writing the directory: " + Texto_de_error(error).toStdString());
    static int error_del_disco;
    error_del_disco = error;
    Al_pasar_por = [](Punto_de_importacion punto) {
      if (punto == Punto_de_importacion::Desempaquetada)
        Falla_en_este_hilo({__NR_pwrite64}, error_del_disco);
    };
    QString rechazo;
    Termina_a_tiempo([&] { rechazo = Rechazo_de(archivo); }, "the import never ended", [&] { avance.Cancelar = true; });
    Al_pasar_por = nullptr;
    EXPECT_EQ(rechazo, lleno);
    Sin_cambios();
  }

  // The export's packing is told as a full disk too, with the room left
  // where it packs, and that nothing was exported.
  Programa_falso archivador(carpeta.Ruta(), "7za",
                            QString("[ \"$1\" = a ] && { %1; }\nexec '%2' \"$@\"\n").arg(sin_espacio, Archivador_real()));
  const auto cajas = Cajas_de([&] { Exportacion(datos, avance); });
  ASSERT_EQ(cajas.size(), 1u);
  EXPECT_EQ(cajas[0].Titulo, "Exportar");
  EXPECT_EQ(cajas[0].Texto,
            QString::fromUtf8("No se ha exportado nada: al comprimir los archivos de datos, el disco se "
                              "llenó; en \"%1\" quedan libres %2 MB.\nLibere espacio e inténtelo "
                              "nuevamente.\nLos datos no se han modificado.")
                .arg(Carpeta_temporal(), argentina.toString(necesario / 1e6, 'f', 1)));
}

}  // namespace
