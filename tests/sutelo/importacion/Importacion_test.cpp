// Imports that replace the data folder: what comes of the archive, and what
// becomes of what the old data folder held.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <map>

#include "Sincronizacion_de_prueba.h"
#include "base/Carpetas.h"
#include "datos/Archivador.h"
#include "interrumpidos/Restos_de_sincronizacion.h"

namespace {

TEST_F(Sincronizacion_, ExportThenImportOnAnotherMachineBringsTheSameBytes) {
  // A file an earlier command left in the old, shared working folder is
  // never packed again.
  Escribe(Carpeta_temporal() + "/Daduvorez_u_Zezorer/de otra exportacion", "viejo");
  const QString archivo = Exporta_otros_datos();
  EXPECT_EQ(Nombres_en(archivo), QStringList({".preferencias", "Membrete", "notas ñ.txt", "orvanta.sqlite",
                                              "solo en la otra"}));

  const Importacion_hecha hecha = Importa_datos(datos, archivo, avance);
  EXPECT_EQ(hecha.Resguardo, resguardo);
  EXPECT_EQ(hecha.Archivos_apartados, QStringList());
  EXPECT_EQ(hecha.Otros_restos, QStringList());
  EXPECT_EQ(Sin_base(Contenido_de(datos)), Sin_base(otros));
  EXPECT_EQ(Empresas_en(datos + "orvanta.sqlite"), Empresas_en(carpeta.Ruta("otra/Deveraz i Rarovirad/orvanta.sqlite")));
  EXPECT_EQ(Empresas_en(datos + "orvanta.sqlite").size(), 200);
  EXPECT_EQ(Lee(datos + "logos/logo.png"), "no es un archivo de datos") << "sub-folders are left alone";

  // The backup holds what the data folder held.
  const QString restituidos = carpeta.Ruta("restituidos/");
  ASSERT_TRUE(Ejecuta_archivador({"x", resguardo, "-o" + restituidos}).Exito());
  EXPECT_EQ(Contenido_de(restituidos), previo);
  EXPECT_EQ(Carpetas_de_trabajo_restantes(), QStringList({"Daduvorez_u_Zezorer"}));
}

// The first import on a machine, with no data folder yet, makes it from
// the archive; its backup, of nothing, takes the previous one's place.
TEST_F(Sincronizacion_, TheFirstImportMakesTheDataFolder) {
  const QString archivo = Exporta_otros_datos();
  ASSERT_TRUE(QDir(datos).removeRecursively());
  const Importacion_hecha hecha = Importa_datos(datos, archivo, avance);
  EXPECT_EQ(hecha.Resguardo_no_puesto, QString());
  EXPECT_EQ(Sin_base(Contenido_de(datos)), Sin_base(otros));
  EXPECT_EQ(Empresas_en(datos + "orvanta.sqlite"), Empresas_marcadas("otros"));
  EXPECT_EQ(Nombres_en(resguardo), QStringList());
  Sin_restos();
}

// A directory of the earlier version is taken with every row of every
// table, the columns it lacks given the set-up's default.
TEST_F(Sincronizacion_, ADirectoryOfTheEarlierVersionIsImported) {
  const QString anterior = carpeta.Ruta("anterior/");
  Crea_base(anterior + "orvanta.sqlite", "anterior", 0);
  sqlite3* base = nullptr;
  sqlite3_open(QFile::encodeName(anterior + "orvanta.sqlite").constData(), &base);
  ASSERT_EQ(sqlite3_exec(base,
                         "ALTER TABLE Entidades DROP COLUMN CUIT; ALTER TABLE Personas DROP COLUMN Notas;"
                         "INSERT INTO Entidades (nombre, rol) VALUES ('Matafuegos del Sur S.A.', 1);"
                         "PRAGMA user_version = 1;",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(base);
  const std::map<QString, QStringList> filas = Filas_del_directorio(anterior + "orvanta.sqlite");
  Empaqueta(carpeta.Ruta("anterior.dat"), anterior);
  Importa_datos(datos, carpeta.Ruta("anterior.dat"), avance);
  EXPECT_EQ(Empresas_en(datos + "orvanta.sqlite"), QStringList{"Matafuegos del Sur S.A."});
  EXPECT_EQ(Filas_del_directorio(datos + "orvanta.sqlite"), filas);
  EXPECT_EQ(Consulta_en(datos + "orvanta.sqlite", "PRAGMA user_version;"), QStringList{"2"});
}

// An archive of the earlier programs carries the database with its hot
// journal: the journal is rolled back where the archive is unpacked, and
// none of the database's companions reaches the data folder.
TEST_F(Sincronizacion_, AnArchiveHoldingADatabaseWithItsHotJournalImportsRolledBack) {
  const QString caida = carpeta.Ruta("caida/");
  Deja_transaccion_a_medias(caida, "otros");
  Escribe(caida + "orvanta.sqlite-mj0A1B2C93F", "superdiario de otra transacción");
  Escribe(caida + "orvanta.sqlite-respaldo 2025", "respaldo del usuario");
  const QString archivo = carpeta.Ruta("caida.dat");
  Empaqueta(archivo, caida);
  ASSERT_TRUE(Nombres_en(archivo).contains("orvanta.sqlite-journal"));

  Importa_datos(datos, archivo, avance);
  const Contenido importado = Contenido_de(datos);
  QStringList nombres;
  for (const auto& [nombre, bytes] : importado) nombres << nombre;
  EXPECT_EQ(nombres, QStringList({"orvanta.sqlite", "orvanta.sqlite-respaldo 2025"}));
  EXPECT_EQ(Consulta_en(datos + "orvanta.sqlite", "PRAGMA integrity_check;"), QStringList{"ok"});
  EXPECT_EQ(Empresas_en(datos + "orvanta.sqlite"), Empresas_marcadas("otros"));
  Sin_restos();
}

TEST_F(Sincronizacion_, TheImportBacksUpAndReplacesAFileWhoseNameIsNotUtf8) {
  Escribe(datos + de_windows, "de un disco de Windows");
  previo = Contenido_de(datos);
  const Importacion_hecha hecha = Importa_datos(datos, Exporta_otros_datos(), avance);
  EXPECT_EQ(hecha.Archivos_apartados, QStringList());
  EXPECT_EQ(hecha.Otros_restos, QStringList());
  EXPECT_EQ(Sin_base(Contenido_de(datos)), Sin_base(otros));
  Sin_restos();
  const QString restituidos = carpeta.Ruta("restituidos/");
  ASSERT_TRUE(Ejecuta_archivador({"x", resguardo, "-o" + restituidos}).Exito());
  EXPECT_EQ(Contenido_de(restituidos), previo);
}

TEST_F(Sincronizacion_, AnArchiveHoldingAFileWhoseNameIsNotUtf8IsImported) {
  const QString otra = carpeta.Ruta("otra/");
  Crea_base(otra + "orvanta.sqlite", "otros");
  Escribe(otra + de_windows, "de un disco de Windows");
  const Contenido en_el_archivo = Contenido_de(otra);
  const std::map<QString, QStringList> directorio = Filas_del_directorio(otra + "orvanta.sqlite");
  const QString archivo = carpeta.Ruta("de windows.dat");
  Empaqueta(archivo, otra);
  Importa_datos(datos, archivo, avance);
  EXPECT_EQ(Sin_base(Contenido_de(datos)), Sin_base(en_el_archivo));
  EXPECT_EQ(Filas_del_directorio(datos + "orvanta.sqlite"), directorio);
  Sin_restos();
}

// What the data folder holds besides its plain files (a sub-folder, links
// of the user's, a pipe) is not the archive's to replace: it moves, never
// opened, into the new data folder, which keeps the old one's permissions.
TEST_F(Sincronizacion_, WhatTheDataFolderHoldsBesidesItsFilesMovesIntoTheNewOne) {
  Escribe(carpeta.Ruta("Documentos/cliente.qf"), "<empresa>Matafuegos del Sur S.A.\r\n");
  ASSERT_EQ(::symlink(QFile::encodeName(carpeta.Ruta("Documentos/cliente.qf")).constData(),
                      QFile::encodeName(datos + "estudio").constData()),
            0);
  ASSERT_EQ(::mkfifo(QFile::encodeName(datos + "tubo").constData(), 0600), 0);
  Escribe(datos + "logos/viejos/logo.png", "más hondo");
  ASSERT_EQ(::chmod(QFile::encodeName(datos).constData(), 0750), 0);

  const Importacion_hecha hecha = Importa_datos(datos, Exporta_otros_datos(), avance);
  EXPECT_EQ(hecha.Archivos_apartados, QStringList());
  EXPECT_EQ(hecha.Otros_restos, QStringList());
  Contenido importados = Sin_base(Contenido_de(datos));
  importados.erase("estudio");
  EXPECT_EQ(importados, Sin_base(otros));
  EXPECT_EQ(QFileInfo(datos + "estudio").symLinkTarget(), carpeta.Ruta("Documentos/cliente.qf"));
  EXPECT_EQ(Lee(carpeta.Ruta("Documentos/cliente.qf")), "<empresa>Matafuegos del Sur S.A.\r\n");
  struct stat estado {};
  ASSERT_EQ(::lstat(QFile::encodeName(datos + "tubo").constData(), &estado), 0);
  EXPECT_TRUE(S_ISFIFO(estado.st_mode));
  EXPECT_EQ(Lee(datos + "logos/logo.png"), "no es un archivo de datos");
  EXPECT_EQ(Lee(datos + "logos/viejos/logo.png"), "más hondo");
  ASSERT_EQ(::stat(QFile::encodeName(datos).constData(), &estado), 0);
  EXPECT_EQ(estado.st_mode & 07777, 0750u);
  Sin_restos();
}

// Rewrites the file in place with other bytes of the same length, and puts
// its modification time back: only its bytes tell it changed.
void Reescribe_igual_de_largo(const QString& ruta) {
  struct stat antes {};
  ASSERT_EQ(::stat(QFile::encodeName(ruta).constData(), &antes), 0);
  QFile archivo(ruta);
  ASSERT_TRUE(archivo.open(QIODevice::ReadWrite));
  QByteArray bytes = archivo.readAll();
  ASSERT_FALSE(bytes.isEmpty());
  bytes[0] = char(bytes[0] ^ 0x20);
  archivo.seek(0);
  archivo.write(bytes);
  archivo.close();
  const timespec tiempos[2] = {antes.st_atim, antes.st_mtim};
  ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(ruta).constData(), tiempos, 0), 0);
}

// An entry of the old data folder that cannot move into the new one (a
// sub-folder named as a file of the archive), a file added to and one
// rewritten to the same size and time after the backup copied them stay
// beside the data folder, in a folder whose name says what it holds: the
// success box names it, and no later start of Sutelo takes it for what an
// interrupted command left.
TEST_F(Sincronizacion_, WhatCannotMoveOrWasNotBackedUpStaysAndIsNamed) {
  QFile::remove(datos + "Membrete");
  Escribe(datos + "Membrete/dentro", "una carpeta con el nombre de un archivo importado");
  Al_pasar_por = [](Punto_de_importacion punto) {
    if (punto == Punto_de_importacion::Resguardada) {
      QFile notas(Ruta_de_datos() + "notas ñ.txt");
      ASSERT_TRUE(notas.open(QIODevice::Append));
      notas.write("escrito después del resguardo");
      Reescribe_igual_de_largo(Ruta_de_datos() + ".preferencias");
    }
  };
  const Importacion_hecha hecha = Importa_datos(datos, Exporta_otros_datos(), avance);
  Al_pasar_por = nullptr;
  EXPECT_EQ(Sin_base(Contenido_de(datos)), Sin_base(otros));
  const QString anterior = hecha.Anterior;
  EXPECT_EQ(QFileInfo(anterior).path(), carpeta.Ruta("PROGRAMDATA/Velmora"));
  EXPECT_TRUE(QFileInfo(anterior).fileName().startsWith(
      QString::fromUtf8("Deveraz i Rarovirad - datos anteriores a la importación del ")))
      << anterior.toStdString();
  EXPECT_EQ(hecha.Archivos_apartados, QStringList({".preferencias", "notas ñ.txt"}));
  EXPECT_EQ(hecha.Otros_restos, QStringList({"Membrete"}));
  const std::map<QString, QByteArray> apartado = Todo_bajo(anterior);
  EXPECT_EQ(Lee(anterior + "/Membrete/dentro"), "una carpeta con el nombre de un archivo importado");
  EXPECT_EQ(Lee(anterior + "/notas ñ.txt"), "notas previo\r\nescrito después del resguardo");
  EXPECT_EQ(Lee(anterior + "/.preferencias"), "Oculto previo");
  EXPECT_EQ(QDir(anterior).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList({".preferencias", "Membrete", "notas ñ.txt"}));

  // Sutelo's next starts leave it where the box said, with nothing to say
  // about it: no working folder stayed.
  Sin_restos_de_trabajo();
  for (int arranque = 0; arranque < 2; ++arranque) {
    const Restos_de_sincronizacion restos = Borra_restos_de_sincronizacion(datos);
    EXPECT_EQ(restos.Carpetas, QStringList());
    EXPECT_EQ(restos.Importaciones_terminadas, QStringList());
    EXPECT_EQ(Todo_bajo(anterior), apartado);
  }
}

}  // namespace
