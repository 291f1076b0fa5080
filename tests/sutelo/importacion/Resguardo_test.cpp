// The backup an import makes of the data files before it replaces them:
// one it cannot make, check or put in place.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/syscall.h>

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <cerrno>
#include <functional>
#include <vector>

#include "Espera_de_prueba.h"
#include "Fallos_de_este_hilo.h"
#include "Permisos_de_este_hilo.h"
#include "Programa_falso.h"
#include "Sincronizacion_de_prueba.h"
#include "base/Errores_del_sistema.h"
#include "pasos/Fallo_de_sincronizacion.h"

namespace {

const QString sin_resguardo = QString::fromUtf8(
    "No se ha podido hacer una copia de resguardo de los archivos de datos.\nSe recomienda cerrar todas las "
    "aplicaciones e intentarlo nuevamente.\n\n");

// Where the new backup cannot take the previous one's place (a folder of
// the user's stands at its name), the data folder is replaced all the same,
// and the old one stays whole beside it, under a name that says what it is
// and that the result gives; the folder at the backup's name is left as it
// was, and no working folder stays.
TEST_F(Sincronizacion_, ABackupThatCannotTakeItsPlaceLeavesTheOldDataFolderWhole) {
  const QString archivo = Exporta_otros_datos();
  QFile::remove(resguardo);
  Escribe(resguardo + "/dentro", "del usuario");
  const Importacion_hecha hecha = Importa_datos(datos, archivo, avance);
  EXPECT_EQ(hecha.Resguardo_no_puesto, Texto_de_error_en_la_frase(EISDIR));
  EXPECT_EQ(Sin_base(Contenido_de(datos)), Sin_base(otros));
  EXPECT_EQ(QFileInfo(hecha.Anterior).path(), carpeta.Ruta("PROGRAMDATA/Velmora"));
  EXPECT_TRUE(QFileInfo(hecha.Anterior).fileName().startsWith(
      QString::fromUtf8("Deveraz i Rarovirad - datos anteriores a la importación del ")))
      << hecha.Anterior.toStdString();
  EXPECT_EQ(Contenido_de(hecha.Anterior + "/"), previo);
  EXPECT_EQ(Lee(hecha.Anterior + "/logos/logo.png"), "no es un archivo de datos");
  EXPECT_EQ(Lee(resguardo + "/dentro"), "del usuario");
  Sin_restos_de_trabajo();
}

// A data file whose name the backup's listing could not carry back (a line
// break in it) stops the import before anything is written, and the box
// names it, as it reads, with what to do; it does not send the user to close
// the programs.
TEST_F(Sincronizacion_, ADataFileWhoseNameTheBackupCannotKeepIsNamedAndStopsTheImport) {
  const QString archivo = Exporta_otros_datos();
  Escribe(datos + "notas\nde marzo.txt", "notas");
  previo = Contenido_de(datos);
  EXPECT_EQ(Rechazo_de(archivo),
            QString::fromUtf8("Los datos no se importan: la carpeta de datos tiene el archivo \"notas⏎de marzo.txt\", "
                              "que la copia de resguardo no puede guardar porque su nombre tiene un salto de línea. "
                              "Cámbiele el nombre, o sáquelo de la carpeta de datos, e inténtelo nuevamente.\nLos "
                              "datos no se han modificado."));
  Sin_cambios();
}

// A data file that cannot be copied for the backup, for a reason that is
// not the disk's: one the user may not read (a file copied from another
// account), or one whose copy may not be written. One box, the import's,
// names the file and why, what to do, and that the data are as they were;
// it gives no advice to restart or reinstall. Nothing is replaced.
TEST_F(Sincronizacion_, ADataFileThatCannotBeCopiedStopsTheImportNamingIt) {
  const QString archivo = Exporta_otros_datos();
  const QString en_minuscula = Texto_de_error_en_la_frase(EACCES);
  const struct {
    const char* caso;
    std::function<void()> prepara;
    // Given the file and the folder the box names, where the case cannot
    // know them beforehand.
    std::function<QString(const QString& archivo, const QString& copias)> texto;
  } casos[] = {
      {"a file the user may not read",
       [&] {
         ::chmod(QFile::encodeName(datos + "Membrete").constData(), 0);
         Sin_privilegios_en_este_hilo();
       },
       [&](const QString&, const QString&) {
         return QString::fromUtf8("Los datos no se importan: no se pudo leer el archivo de datos \"%1\": %2.\n"
                                  "Compruebe que su usuario pueda leer ese archivo e inténtelo nuevamente.\nLos "
                                  "datos no se han modificado.")
             .arg(datos + "Membrete", en_minuscula);
       }},
      {"a copy that may not be written",
       [] {
         Al_pasar_por = [](Punto_de_importacion punto) {
           if (punto == Punto_de_importacion::Resguardo_empezado)
             Falla_en_este_hilo({__NR_openat}, EACCES, Cuales_fallan::Al_abrir_para_escribir);
         };
       },
       [&](const QString& archivo, const QString& copias) {
         EXPECT_TRUE(previo.count(QFileInfo(archivo).fileName())) << archivo.toStdString();
         EXPECT_TRUE(copias.startsWith(carpeta.Ruta("PROGRAMDATA/Velmora/Deveraz i Rarovirad.provisional-")))
             << copias.toStdString();
         return QString::fromUtf8("Los datos no se importan: no se pudo copiar el archivo de datos \"%1\" en la "
                                  "carpeta de trabajo \"%2\": %3.\nInténtelo nuevamente; si vuelve a ocurrir, "
                                  "muestre este mensaje a quien le da soporte.\nLos datos no se han modificado.")
             .arg(archivo, copias, en_minuscula);
       }},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.caso);
    std::vector<Caja_de_error> cajas;
    Termina_a_tiempo(
        [&] {
          caso.prepara();
          cajas = Cajas_de([&] { Importa_datos(datos, archivo, avance); });
        },
        "the import never ended", [&] { avance.Cancelar = true; });
    Al_pasar_por = nullptr;
    ::chmod(QFile::encodeName(datos + "Membrete").constData(), 0644);
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_EQ(cajas[0].Titulo, "Importar");
    static const QRegularExpression nombrados("archivo de datos \"([^\"]*)\"(?: en la carpeta de trabajo \"([^\"]*)\")?");
    const QRegularExpressionMatch nombres = nombrados.match(cajas[0].Texto);
    EXPECT_EQ(cajas[0].Texto, caso.texto(nombres.captured(1), nombres.captured(2)));
    EXPECT_FALSE(cajas[0].Texto.contains("reinstalar") || cajas[0].Texto.contains("reiniciar"));
    Sin_cambios();
  }
}

// A backup that did not end well, or does not list every file about to be
// replaced, stops the import: the data and the previous backup stay.
TEST_F(Sincronizacion_, ABackupThatCannotBeVerifiedStopsTheImport) {
  const QString archivo = Exporta_otros_datos();
  Escribe(datos + de_windows, "de un disco de Windows");
  previo = Contenido_de(datos);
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
      // An archiver that cannot keep a name that is not UTF-8.
      {"the listing names a file otherwise",
       QString("[ \"$1\" = l ] && [ \"${3##*/}\" = data_BAK.7z ] && { '%1' \"$@\" | tr '\\351' '?'; exit 0; }\n"
               "exec '%1' \"$@\"\n")
           .arg(real),
       QString::fromUtf8("La copia de resguardo no contiene el archivo \"café.txt\" completo.")},
      {"the listing names nothing",
       QString("[ \"$1\" = l ] && [ \"${3##*/}\" = data_BAK.7z ] && { echo ----------; exit 0; }\nexec '%1' \"$@\"\n")
           .arg(real),
       QString::fromUtf8("La copia de resguardo no contiene el archivo \".preferencias\" completo.")},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.caso);
    Programa_falso archivador(carpeta.Ruta(), "7za", caso.guion);
    const QString texto = Rechazo_de(archivo);
    EXPECT_TRUE(texto.startsWith(sin_resguardo + caso.motivo)) << texto.toStdString();
    EXPECT_FALSE(texto.contains("errno")) << texto.toStdString();
    Sin_cambios();
  }
}

}  // namespace
