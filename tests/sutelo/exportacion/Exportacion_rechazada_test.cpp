// Exports refused for what the data folder holds, or for a file that cannot
// be written: nothing is written, and the user's file stays as it was.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <vector>

#include "Sincronizacion_de_prueba.h"
#include "apoyo/Diario_a_medias.h"
#include "pasos/Fallo_de_sincronizacion.h"

namespace {

// The directory's journal names another file, which SQLite would delete on
// rolling the journal back: the export copies nothing, names the database
// as the user knows it, and says what gives the data back.
TEST_F(Sincronizacion_, AnExportOfADirectoryWhoseJournalNamesAnotherFileSaysNothingWasExportedAndWhatToDo) {
  const QString estudio = carpeta.Ruta("Documentos/Estudios/cliente.qf");
  Escribe(estudio, "<empresa>Matafuegos del Sur S.A.\r\n");
  ASSERT_TRUE(QFile::remove(datos + "orvanta.sqlite"));
  Deja_transaccion_a_medias(datos, "previo");
  Agrega_al_final(datos + "orvanta.sqlite-journal", Cola_de_superdiario(QFile::encodeName(estudio)));
  const Contenido antes = Contenido_de(datos);

  const QString archivo = carpeta.Ruta("Datos.dat");
  const auto cajas = Cajas_de([&] { Exportacion(datos, avance).Guarda_en(archivo); });
  ASSERT_EQ(cajas.size(), 1u);
  EXPECT_EQ(cajas[0].Titulo, "Exportar");
  EXPECT_EQ(cajas[0].Texto,
            QString::fromUtf8("La base de datos \"%1orvanta.sqlite\" no se abre: su diario \"%1orvanta.sqlite-"
                              "journal\" nombra otro archivo, \"%2\", que se borraría al deshacer la transacción que "
                              "quedó a medias.\nNo se ha exportado nada.\n\nPara volver a usar los datos, importe "
                              "con Sutelo (\"Datos > Sincronizar > Importar\") un archivo de datos en buen estado, o "
                              "la copia de resguardo \"%3\".")
                .arg(datos, estudio, resguardo));
  EXPECT_FALSE(QFileInfo::exists(archivo));
  EXPECT_EQ(Lee(estudio), "<empresa>Matafuegos del Sur S.A.\r\n");
  EXPECT_EQ(Contenido_de(datos), antes);
}

// An archive without the directory as a plain file could be imported
// nowhere: without a data folder, or with an "orvanta.sqlite" that is a
// link (to a sound database elsewhere, which is not followed), a folder, a
// pipe or nothing at all, the export says why and writes nothing.
TEST_F(Sincronizacion_, AnExportWithoutTheDirectoryAsAPlainFileIsRefusedBeforeAnythingIsWritten) {
  const QString en_otro_lado = carpeta.Ruta("Documentos/orvanta.sqlite");
  Crea_base(en_otro_lado, "otros");
  const QByteArray base_en_otro_lado = Lee(en_otro_lado);
  const QString base = datos + "orvanta.sqlite";
  const QString sin_base_en = QString::fromUtf8(
      "No se ha exportado nada: en la carpeta de datos \"%1\" no está la base de datos \"orvanta.sqlite\", y un "
      "archivo de datos sin ella no se puede importar.\nSi tiene una copia de resguardo o un archivo exportado de esos "
      "datos, impórtelo (Datos > Sincronizar > Importar); si los datos están en otra computadora, expórtelos desde "
      "allí.");
  const QString no_es_la_base = QString::fromUtf8(
      "No se ha exportado nada: en la carpeta de datos \"%1\", \"orvanta.sqlite\" no es el archivo de la base de "
      "datos sino %2, y un archivo de datos sin ella no se puede importar.\nPonga en su lugar el archivo de la base "
      "de datos e inténtelo nuevamente.");
  const struct {
    const char* caso;
    QString carpeta_datos;
    std::function<void()> prepara;
    QString texto;
  } casos[] = {
      {"no data folder", carpeta.Ruta("no existe/"), [] {},
       QString::fromUtf8("No se ha exportado nada: no existe la carpeta de datos \"%1\".\nSi los datos están en "
                         "otra computadora, expórtelos desde allí.")
           .arg(carpeta.Ruta("no existe/"))},
      {"no database", datos, [&] { QFile::remove(base); }, sin_base_en.arg(datos)},
      {"a link", datos,
       [&] {
         QFile::remove(base);
         ASSERT_EQ(::symlink(QFile::encodeName(en_otro_lado).constData(), QFile::encodeName(base).constData()), 0);
       },
       no_es_la_base.arg(datos, "un enlace")},
      {"a folder", datos,
       [&] {
         QFile::remove(base);
         QDir().mkpath(base);
       },
       no_es_la_base.arg(datos, "una carpeta")},
      {"a pipe", datos,
       [&] {
         QDir(base).removeRecursively();
         ASSERT_EQ(::mkfifo(QFile::encodeName(base).constData(), 0600), 0);
       },
       no_es_la_base.arg(datos, QString::fromUtf8("una tubería"))},
  };
  const QString archivo = carpeta.Ruta("Datos.dat");
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.caso);
    caso.prepara();
    const auto cajas = Cajas_de([&] { Exportacion(caso.carpeta_datos, avance).Guarda_en(archivo); });
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_EQ(cajas[0].Titulo, "Exportar");
    EXPECT_EQ(cajas[0].Texto, caso.texto);
    EXPECT_FALSE(QFileInfo::exists(archivo));
    EXPECT_EQ(Carpetas_de_trabajo_restantes(), QStringList());
    QFile::remove(base);
  }
  EXPECT_EQ(Lee(en_otro_lado), base_en_otro_lado);
}

// A failed write of the chosen file, past the size limit, leaves the file
// the user had, and the box says what to do.
TEST_F(Sincronizacion_, AnExportThatCannotBeWrittenKeepsThePreviousFile) {
  const QString archivo = carpeta.Ruta("Datos.dat");
  Escribe(archivo, "la exportación de ayer");
  Exportacion exportacion(datos, avance);
  std::vector<Caja_de_error> cajas;
  {
    Limite_de_archivos limite(64);
    cajas = Cajas_de([&] { exportacion.Guarda_en(archivo); });
  }
  ASSERT_EQ(cajas.size(), 1u);
  EXPECT_EQ(cajas[0].Titulo, "Exportar");
  EXPECT_EQ(cajas[0].Texto, QString::fromUtf8("No se ha exportado nada: al guardar el archivo \"%1\", se llegó al "
                                              "tamaño máximo de archivo que admiten el disco o el sistema; el archivo "
                                              "quedó como estaba.\nElija una carpeta de otro disco e inténtelo "
                                              "nuevamente; si vuelve a ocurrir, muestre este mensaje a quien le da "
                                              "soporte.\nLos datos no se han modificado.")
                                .arg(archivo));
  EXPECT_EQ(Lee(archivo), "la exportación de ayer");
  EXPECT_EQ(QDir(carpeta.Ruta()).entryList({"Datos.dat*"}), QStringList({"Datos.dat"}));
}

}  // namespace
