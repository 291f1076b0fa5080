#include "Sincronizacion.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>
#include <cerrno>

#include "Archivador.h"
#include "Basededatos.h"
#include "Bloqueo_de_datos.h"
#include "Datos_de_prueba.h"
#include "Entorno_de_prueba.h"
#include "Impresion.h"
#include "Programa_falso.h"
#include "base/Carpetas.h"
#include "base/Errores_del_sistema.h"

namespace {

const QString no_valido = QString::fromUtf8(
    "El archivo elegido no se puede importar: está dañado, protegido con contraseña o no es un archivo de "
    "datos.\nLos datos no se han modificado.\n\n");
const QString sin_base = QString::fromUtf8(
    "El archivo elegido no contiene la base de datos \"orvanta.sqlite\".\nLos datos no se han modificado.");
const QString cierre = QString::fromUtf8(
    "Se produjo un error al intentar importar los datos seleccionados.\nCierre todos los programas e inténtelo "
    "nuevamente.");
const QString sin_resguardo = QString::fromUtf8(
    "No se ha podido hacer una copia de resguardo de los archivos de datos.\nSe recomienda cerrar todas las "
    "aplicaciones e intentarlo nuevamente.\n\n");
const QString resguardo_fallido = QString::fromUtf8(
    "\nHa ocurrido un error al intentar \"Importar\" los datos.\nInténtelo nuevamente; y si fuera necesario, "
    "repita la operación luego de reiniciar el equipo.\n\nEs posible que deba reinstalar la aplicación.\n\n");
const QString no_encontrado = QString::fromUtf8("El programa invocado no se encuentra en la ruta especificada. ");

// The boxes of the failure the action throws; none when it throws nothing.
std::vector<Caja_de_error> Cajas_de(const std::function<void()>& accion) {
  try {
    accion();
  } catch (const Fallo_de_sincronizacion& fallo) {
    return fallo.Cajas;
  }
  return {};
}

class Sincronizacion_ : public ::testing::Test {
protected:
  // What the data folder held before: the import must leave it so, byte
  // for byte, whenever it fails.
  void SetUp() override {
    previo = Llena_datos(datos, "previo");
    Escribe(resguardo, "resguardo anterior");
  }

  // An archive exported from another machine's data folder.
  QString Exporta_otros_datos() {
    otros = Llena_datos(carpeta.Ruta("otra/Deveraz i Rarovirad/"), "otros");
    Escribe(carpeta.Ruta("otra/Deveraz i Rarovirad/solo en la otra"), "nuevo");
    otros = Contenido_de(carpeta.Ruta("otra/Deveraz i Rarovirad/"));
    const QString archivo = carpeta.Ruta("Datos.dat");
    Exportacion(carpeta.Ruta("otra/Deveraz i Rarovirad/")).Guarda_en(archivo);
    return archivo;
  }

  // Nothing changed: the data, the sub-folder, the previous backup, and no
  // working folder or provisional backup left behind.
  void Sin_cambios() {
    EXPECT_EQ(Contenido_de(datos), previo);
    EXPECT_EQ(Lee(datos + "logos/logo.png"), "no es un archivo de datos");
    EXPECT_EQ(Lee(resguardo), "resguardo anterior");
    Sin_restos();
  }

  void Sin_restos() {
    EXPECT_EQ(Carpetas_de_trabajo_restantes(), QStringList());
    EXPECT_EQ(QDir(carpeta.Ruta("PROGRAMDATA/Velmora")).entryList({"*.tmp*"}, QDir::AllEntries | QDir::Hidden),
              QStringList());
  }

  Carpeta_de_prueba carpeta;
  QString datos = Ruta_de_datos();
  QString resguardo = carpeta.Ruta("PROGRAMDATA/Velmora/data_BAK.7z");
  Contenido previo, otros;
};

TEST_F(Sincronizacion_, ExportThenImportOnAnotherMachineBringsTheSameBytes) {
  // A file an earlier command left in the old, shared working folder is
  // never packed again.
  Escribe(Carpeta_temporal() + "/Daduvorez_u_Zezorer/de otra exportacion", "viejo");
  const QString archivo = Exporta_otros_datos();
  EXPECT_EQ(Nombres_en(archivo), QStringList({".preferencias", "Membrete", "notas ñ.txt", "orvanta.sqlite",
                                              "solo en la otra"}));

  Importa_datos(datos, archivo);
  EXPECT_EQ(Contenido_de(datos), otros);
  EXPECT_EQ(Lee(datos + "logos/logo.png"), "no es un archivo de datos") << "sub-folders are left alone";

  // The backup holds what the data folder held.
  const QString restituidos = carpeta.Ruta("restituidos/");
  ASSERT_TRUE(Ejecuta_archivador({"x", resguardo, "-o" + restituidos}).Exito());
  EXPECT_EQ(Contenido_de(restituidos), previo);
  EXPECT_EQ(Carpetas_de_trabajo_restantes(), QStringList({"Daduvorez_u_Zezorer"}));
}

// The backup is an archive like any other: importing it undoes the import.
TEST_F(Sincronizacion_, ImportingTheBackupUndoesTheImport) {
  Importa_datos(datos, Exporta_otros_datos());
  Importa_datos(datos, resguardo);
  EXPECT_EQ(Contenido_de(datos), previo);
  Sin_restos();
}

TEST_F(Sincronizacion_, ArchivesThatAreNoDataExportAreRefusedWithTheDataUntouched) {
  const QString valido = Exporta_otros_datos();
  const QByteArray bytes = Lee(valido);
  Escribe(carpeta.Ruta("basura.dat"), QByteArray(4096, '\x5a'));
  Escribe(carpeta.Ruta("cortado.dat"), bytes.left(bytes.size() / 2));
  Escribe(carpeta.Ruta("solo notas/notas.txt"), "sin base de datos");
  Empaqueta(carpeta.Ruta("sin base.dat"), carpeta.Ruta("solo notas/"));
  const QString otra = carpeta.Ruta("otra/Deveraz i Rarovirad/");
  Empaqueta(carpeta.Ruta("con clave.dat"), otra, {"-pclave"});
  Empaqueta(carpeta.Ruta("con clave y nombres ocultos.dat"), otra, {"-pclave", "-mhe=on"});
  Escribe(carpeta.Ruta("vacio.dat"), "");

  const struct {
    const char* archivo;
    QString texto;
  } casos[] = {
      {"basura.dat", no_valido},
      {"cortado.dat", no_valido},
      {"vacio.dat", no_valido},
      {"con clave.dat", no_valido},
      {"con clave y nombres ocultos.dat", no_valido},
      {"sin base.dat", sin_base},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.archivo);
    const auto cajas = Cajas_de([&] { Importa_datos(datos, carpeta.Ruta(caso.archivo)); });
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_EQ(cajas[0].Titulo, "Importar");
    EXPECT_TRUE(cajas[0].Texto.startsWith(caso.texto)) << cajas[0].Texto.toStdString();
    Sin_cambios();
  }
}

TEST_F(Sincronizacion_, AnUnreadableDataFileStopsTheImportBeforeAnythingIsDeleted) {
  // Reading this process's memory at address 0 fails whoever runs the
  // test, root included.
  ASSERT_EQ(::symlink("/proc/self/mem", QFile::encodeName(datos + "ilegible").constData()), 0);
  previo = Contenido_de(datos);
  const auto cajas = Cajas_de([&] { Importa_datos(datos, Exporta_otros_datos()); });
  const QString motivo = Texto_de_error(EIO);
  ASSERT_EQ(cajas.size(), 2u);
  EXPECT_EQ(cajas[0].Titulo, "Exportar");
  EXPECT_EQ(cajas[0].Texto, "Se ha producido un error al intentar copiar los archivos; con mensaje:\n" + motivo);
  EXPECT_EQ(cajas[1].Titulo, "Importar");
  EXPECT_EQ(cajas[1].Texto, motivo + resguardo_fallido);
  Sin_cambios();
  EXPECT_TRUE(QFileInfo(datos + "ilegible").isSymLink());
}

// A backup that did not end well, or does not list every file about to be
// replaced, stops the import: the data and the previous backup stay.
TEST_F(Sincronizacion_, ABackupThatCannotBeVerifiedStopsTheImport) {
  const QString archivo = Exporta_otros_datos();
  const QString real = Archivador_real();
  const struct {
    const char* caso;
    QString guion;
    QString motivo;
  } casos[] = {
      {"packing fails", QString("[ \"$1\" = a ] && { '%1' \"$@\"; exit 2; }\nexec '%1' \"$@\"\n").arg(real),
       QString::fromUtf8("El programa \"7za\" terminó con el código 2.")},
      {"packing is killed", QString("[ \"$1\" = a ] && { '%1' \"$@\"; kill -9 $$; }\nexec '%1' \"$@\"\n").arg(real),
       QString::fromUtf8("El programa \"7za\" fue interrumpido (señal 9).")},
      {"the listing names nothing", QString("[ \"$1\" = l ] && { echo ----------; exit 0; }\nexec '%1' \"$@\"\n").arg(real),
       QString::fromUtf8("La copia de resguardo no contiene el archivo \".preferencias\" completo.")},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.caso);
    Programa_falso archivador(carpeta.Ruta(), "7za", caso.guion);
    const auto cajas = Cajas_de([&] { Importa_datos(datos, archivo); });
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_EQ(cajas[0].Titulo, "Importar");
    EXPECT_TRUE(cajas[0].Texto.startsWith(sin_resguardo + caso.motivo)) << cajas[0].Texto.toStdString();
    Sin_cambios();
  }
}

// The unpacking into the data folder dies or fails after it has written
// there: the folder comes back from the backup, files of the archive gone.
TEST_F(Sincronizacion_, AnUnpackingThatFailsIsUndoneFromTheBackup) {
  const QString archivo = Exporta_otros_datos();
  const struct {
    const char* caso;
    const char* final;
    QString motivo;
  } casos[] = {
      {"killed", "kill -9 $$", QString::fromUtf8("El programa \"7za\" fue interrumpido (señal 9).")},
      {"failed", "exit 2", QString::fromUtf8("El programa \"7za\" terminó con el código 2.")},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.caso);
    const QString guion = QString(
                              "if [ \"$1\" = x ] && [ \"$3\" = '-o%1' ] && [ \"${2##*/}\" = Datos.dat ]; then\n"
                              "  '%2' \"$@\" >/dev/null\n"
                              "  %3\n"
                              "fi\n"
                              "exec '%2' \"$@\"\n")
                              .arg(datos, Archivador_real(), caso.final);
    Programa_falso archivador(carpeta.Ruta(), "7za", guion);
    const auto cajas = Cajas_de([&] { Importa_datos(datos, archivo); });
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_EQ(cajas[0].Titulo, "Importar");
    EXPECT_EQ(cajas[0].Texto, "Se produjo un error al intentar importar los datos seleccionados.\n\n" + caso.motivo +
                                  "\n\nLos datos anteriores se han restituido desde la copia de resguardo.");
    EXPECT_EQ(Contenido_de(datos), previo);
    EXPECT_EQ(Lee(datos + "logos/logo.png"), "no es un archivo de datos");
    Sin_restos();
    // The backup made for this attempt holds the data as they were.
    Escribe(resguardo, "resguardo anterior");
  }
}

TEST_F(Sincronizacion_, ARunningProgramOfTheSuiteStopsTheImport) {
  const QString archivo = Exporta_otros_datos();
  {
    Bloqueo_de_datos programa;
    ASSERT_TRUE(programa.Toma_compartido());
    const auto cajas = Cajas_de([&] { Importa_datos(datos, archivo); });
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_EQ(cajas[0].Texto, cierre);
    EXPECT_EQ(cajas[0].Titulo, "Importar");
    Sin_cambios();
  }
  Importa_datos(datos, archivo);
  EXPECT_EQ(Contenido_de(datos), otros);
}

// Firmario holds the data folder for as long as it runs.
TEST_F(Sincronizacion_, ARunningFirmarioStopsTheImportUntilItEnds) {
  const QString archivo = Exporta_otros_datos();
  // A database Firmario can open.
  ASSERT_TRUE(QFile::remove(datos + "orvanta.sqlite"));
  Asegura_base_de_datos();
  previo = Contenido_de(datos);
  QProcess firmario;
  firmario.start(PROGRAMA_FIRMARIO, QStringList());
  ASSERT_TRUE(firmario.waitForStarted());
  QElapsedTimer reloj;
  reloj.start();
  while (Bloqueo_de_datos().Toma_exclusivo() && reloj.elapsed() < 10000) QThread::msleep(20);
  ASSERT_LT(reloj.elapsed(), 10000) << "Firmario never took the lock";

  const auto cajas = Cajas_de([&] { Importa_datos(datos, archivo); });
  ASSERT_EQ(cajas.size(), 1u);
  EXPECT_EQ(cajas[0].Texto, cierre);
  EXPECT_EQ(Contenido_de(datos), previo);

  firmario.terminate();
  ASSERT_TRUE(firmario.waitForFinished(5000));
  Importa_datos(datos, archivo);
  EXPECT_EQ(Contenido_de(datos), otros);
}

TEST_F(Sincronizacion_, WithoutTheArchiverBothCommandsShowTheStartErrorWithTheWorkingFolder) {
  const QString archivo = Exporta_otros_datos();
  const QByteArray path = qgetenv("PATH");
  qputenv("PATH", QFile::encodeName(carpeta.Ruta("sin programas")));
  const auto exportacion = Cajas_de([&] { Exportacion{datos}; });
  const auto importacion = Cajas_de([&] { Importa_datos(datos, archivo); });
  qputenv("PATH", path);

  const QRegularExpression texto("^\\[" + QRegularExpression::escape(Carpeta_temporal()) +
                                 "/Daduvorez_u_Zezorer-[^/]+/\\]\n" + QRegularExpression::escape(no_encontrado) + "$");
  for (const auto& cajas : {exportacion, importacion}) {
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_EQ(cajas[0].Titulo, "Error de acceso");
    EXPECT_TRUE(texto.match(cajas[0].Texto).hasMatch()) << cajas[0].Texto.toStdString();
  }
  Sin_cambios();
}

TEST_F(Sincronizacion_, TheExportWorksInAFreshPrivateFolderAndRemovesIt) {
  QString carpeta_de_trabajo;
  {
    Exportacion exportacion(datos);
    Exportacion otra(datos);
    carpeta_de_trabajo = exportacion.Carpeta_temporal();
    EXPECT_NE(carpeta_de_trabajo, otra.Carpeta_temporal());
    EXPECT_TRUE(QDir(carpeta_de_trabajo).dirName().startsWith("Daduvorez_u_Zezorer-"));
    struct stat estado {};
    ASSERT_EQ(::stat(QFile::encodeName(carpeta_de_trabajo).constData(), &estado), 0);
    EXPECT_EQ(estado.st_mode & 0777, 0700u);
    EXPECT_TRUE(exportacion.Ruta_comprimido.startsWith(carpeta_de_trabajo));
    EXPECT_TRUE(QRegularExpression("/[1-9][0-9]*_[0-9]+_daten\\.7z$").match(exportacion.Ruta_comprimido).hasMatch());
  }
  EXPECT_FALSE(QFileInfo::exists(carpeta_de_trabajo));
  EXPECT_EQ(Carpetas_de_trabajo_restantes(), QStringList());
}

TEST_F(Sincronizacion_, AnEmptyOrMissingDataFolderExportsAnEmptyArchive) {
  for (const QString& carpeta_vacia : {carpeta.Ruta("vacia/"), carpeta.Ruta("no existe/")}) {
    QDir().mkpath(carpeta.Ruta("vacia"));
    const QString archivo = carpeta.Ruta("vacio.dat");
    Exportacion(carpeta_vacia).Guarda_en(archivo);
    EXPECT_EQ(Nombres_en(archivo), QStringList());
  }
}

// A failed write of the chosen file leaves the file the user had.
TEST_F(Sincronizacion_, AnExportThatCannotBeWrittenKeepsThePreviousFile) {
  const QString archivo = carpeta.Ruta("Datos.dat");
  Escribe(archivo, "la exportación de ayer");
  Exportacion exportacion(datos);
  std::vector<Caja_de_error> cajas;
  {
    Limite_de_archivos limite(64);
    cajas = Cajas_de([&] { exportacion.Guarda_en(archivo); });
  }
  ASSERT_EQ(cajas.size(), 1u);
  EXPECT_EQ(cajas[0].Titulo, "Exportar");
  EXPECT_EQ(cajas[0].Texto, "Se ha producido un error al intentar copiar el archivo de datos; con mensaje:\n" +
                                Texto_de_error(EFBIG));
  EXPECT_EQ(Lee(archivo), "la exportación de ayer");
  EXPECT_EQ(QDir(carpeta.Ruta()).entryList({"Datos.dat*"}), QStringList({"Datos.dat"}));
}

TEST(Nombre_del_comprimido, DayAndMillisecondNumbersWithoutLeadingZeros) {
  const struct {
    QDateTime momento;
    const char* nombre;
  } casos[] = {
      {QDateTime(QDate(2024, 5, 17), QTime(12, 34, 56, 789)), "739023_45296789_daten.7z"},
      {QDateTime(QDate(2024, 5, 17), QTime(0, 0, 0, 5)), "739023_5_daten.7z"},
      {QDateTime(QDate(1, 1, 1), QTime(0, 0)), "1_0_daten.7z"},
      {QDateTime(QDate(2000, 3, 1), QTime(23, 59, 59, 999)), "730180_86399999_daten.7z"},
  };
  for (const auto& caso : casos) EXPECT_EQ(Nombre_del_comprimido(caso.momento), caso.nombre);
}

}  // namespace
