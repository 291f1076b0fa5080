#include "exportacion/Exportacion.h"
#include "importacion/Importacion.h"
#include "interrumpidos/Restos_de_sincronizacion.h"
#include "pasos/Espacio_libre.h"
#include "pasos/Fallo_de_sincronizacion.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <fcntl.h>
#include <sys/syscall.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>
#include <atomic>
#include <functional>
#include <optional>
#include <thread>
#include <cerrno>

#include "Datos_de_prueba.h"
#include "apoyo/Diario_a_medias.h"
#include "Entorno_de_prueba.h"
#include "Fallos_de_este_hilo.h"
#include "Permisos_de_este_hilo.h"
#include "Impresion.h"
#include "Programa_falso.h"
#include "base/Carpetas.h"
#include "base/Errores_del_sistema.h"
#include "base/Nombres_de_archivo.h"
#include "datos/Archivador.h"
#include "datos/Basededatos.h"
#include "datos/Bloqueo_de_datos.h"
#include "datos/Intercambio_de_datos.h"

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

// A name as a file copied from an old Windows disk may have it: "café.txt"
// in Windows-1252, which is not UTF-8.
const QString de_windows = Nombre_desde_bytes("caf\xE9.txt");

// The companies that Crea_base writes, in order.
QStringList Empresas_marcadas(const QString& marca) {
  QStringList empresas;
  for (int i = 0; i < 200; ++i) empresas << QString("Empresa %1 %2").arg(marca).arg(i);
  return empresas;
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
    Exportacion(carpeta.Ruta("otra/Deveraz i Rarovirad/"), avance).Guarda_en(archivo);
    return archivo;
  }

  // The room the import of the other data needs beside the data folder:
  // each file takes whole blocks of 4 KiB, the archive's files, the
  // directory written anew, the copies of the data files and the backup
  // packed from them.
  qint64 Necesario_para_importar_otros() const {
    const auto en_bloques = [](qint64 bytes) { return (bytes + 4095) / 4096 * 4096; };
    // The directory is written anew beside the archive's.
    qint64 necesario = en_bloques(otros.at("orvanta.sqlite").size()), resguardo = 0;
    for (const auto& [nombre, bytes] : otros) necesario += en_bloques(bytes.size());
    for (const auto& [nombre, bytes] : previo) {
      necesario += en_bloques(bytes.size());
      resguardo += bytes.size();
    }
    return necesario + en_bloques(resguardo);
  }

  // Nothing changed: the data, the sub-folder, the previous backup, and no
  // working folder or provisional backup left behind.
  void Sin_cambios() {
    EXPECT_EQ(Contenido_de(datos), previo);
    EXPECT_EQ(Lee(datos + "logos/logo.png"), "no es un archivo de datos");
    EXPECT_EQ(Lee(resguardo), "resguardo anterior");
    Sin_restos();
  }

  // The import of the archive refused: the text of its one box, which is
  // captioned "Importar".
  QString Rechazo_de(const QString& archivo) {
    const auto cajas = Cajas_de([&] { Importa_datos(datos, archivo, avance); });
    if (cajas.size() != 1) {
      ADD_FAILURE() << cajas.size() << " boxes instead of one";
      return {};
    }
    EXPECT_EQ(cajas[0].Titulo, "Importar");
    return cajas[0].Texto;
  }

  // No working or staging folder left.
  void Sin_restos_de_trabajo() {
    EXPECT_EQ(Carpetas_de_trabajo_restantes(), QStringList());
    EXPECT_EQ(QDir(carpeta.Ruta("PROGRAMDATA/Velmora")).entryList({"*.provisional-*"}, QDir::AllEntries | QDir::Hidden),
              QStringList());
  }

  void Sin_restos() {
    EXPECT_EQ(Carpetas_de_trabajo_restantes(), QStringList());
    QStringList junto_a_los_datos =
        QDir(carpeta.Ruta("PROGRAMDATA/Velmora")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    junto_a_los_datos.sort();
    EXPECT_EQ(junto_a_los_datos, QStringList({"Deveraz i Rarovirad", "Deveraz i Rarovirad.lock", "data_BAK.7z"}))
        << "no staging folder, provisional backup or journal left";
  }

  Carpeta_de_prueba carpeta;
  Avance avance;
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

// The backup is an archive like any other: importing it undoes the import.
TEST_F(Sincronizacion_, ImportingTheBackupUndoesTheImport) {
  const std::map<QString, QStringList> directorio = Filas_del_directorio(datos + "orvanta.sqlite");
  Importa_datos(datos, Exporta_otros_datos(), avance);
  Importa_datos(datos, resguardo, avance);
  EXPECT_EQ(Sin_base(Contenido_de(datos)), Sin_base(previo));
  EXPECT_EQ(Filas_del_directorio(datos + "orvanta.sqlite"), directorio);
  Sin_restos();
}

// The undo, importing "data_BAK.7z" itself, cancelled or refused at every
// point from its backup on: the data of before the undo and the backup stay
// byte for byte as they were. A cancel that comes after the last moment
// the import looks for one lets it end: the data are the backup's, and the
// backup holds those of before the undo. Nothing is lost either way.
TEST_F(Sincronizacion_, TheUndoCancelledOrRefusedAtAnyPointFromItsBackupOnLosesNothing) {
  using P = Punto_de_importacion;
  Importa_datos(datos, Exporta_otros_datos(), avance);
  const Contenido antes_de_deshacer = Contenido_de(datos);
  const QByteArray su_resguardo = Lee(resguardo);
  const QString intercambio_fallido = QString::fromUtf8(
      "No se pudo poner la carpeta de datos importada en el lugar de la actual, \"%1\": %2.\nLos datos no se han "
      "modificado.")
                                          .arg(datos, Texto_de_error(EIO));
  static P punto_elegido;
  static bool cancela;
  static Avance* en_curso;
  const struct {
    P punto;
    bool cancela;  // or refuse there
    bool deshecha;
  } casos[] = {
      {P::Resguardo_empezado, true, false},     {P::Base_comprobada, true, false},
      {P::Resguardada, true, false},            {P::Antes_del_intercambio, true, true},
      {P::Antes_del_intercambio, false, false}, {P::Resguardo_empezado, false, false},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(std::to_string(int(caso.punto)) + (caso.cancela ? " cancelled" : " refused"));
    punto_elegido = caso.punto;
    cancela = caso.cancela;
    Avance deshacer;
    en_curso = &deshacer;
    Al_pasar_por = [](P punto) {
      if (punto != punto_elegido) return;
      if (cancela) {
        en_curso->Cancelar = true;
      } else if (punto == P::Resguardo_empezado) {
        // The data files cannot be read for the backup.
        Falla_en_este_hilo({__NR_read}, EIO, Cuales_fallan::Desde_el_descriptor_3);
      } else {
        Intercambia_entradas = [](int, const char*, int, const char*) {
          errno = EIO;
          return -1;
        };
      }
    };
    const auto intercambio = Intercambia_entradas;
    QString texto;
    bool cancelada = false;
    std::thread([&] {
      try {
        Importa_datos(datos, resguardo, deshacer);
      } catch (const Fallo_de_sincronizacion& fallo) {
        texto = fallo.Cajas.back().Texto;
      } catch (const Sincronizacion_cancelada&) {
        cancelada = true;
      }
    }).join();
    Al_pasar_por = nullptr;
    Intercambia_entradas = intercambio;
    if (caso.deshecha) {
      EXPECT_EQ(Sin_base(Contenido_de(datos)), Sin_base(previo));
      const QString restituidos = carpeta.Ruta("restituidos/");
      QDir(restituidos).removeRecursively();
      ASSERT_TRUE(Ejecuta_archivador({"x", resguardo, "-o" + restituidos}).Exito());
      EXPECT_EQ(Contenido_de(restituidos), antes_de_deshacer);
      // As it was before, for the next case.
      Importa_datos(datos, resguardo, avance);
      ASSERT_EQ(Contenido_de(datos), antes_de_deshacer);
      Escribe(resguardo, su_resguardo);
      continue;
    }
    EXPECT_TRUE(caso.cancela ? cancelada : texto.startsWith(caso.punto == P::Resguardo_empezado
                                                                  ? QString::fromUtf8("Los datos no se importan: al "
                                                                                      "hacer la copia de resguardo")
                                                                  : intercambio_fallido))
        << texto.toStdString();
    EXPECT_EQ(Contenido_de(datos), antes_de_deshacer);
    EXPECT_EQ(Lee(resguardo), su_resguardo);
  }
}

TEST_F(Sincronizacion_, ArchivesThatAreNoDataExportAreRefusedWithTheDataUntouched) {
  const QString valido = Exporta_otros_datos();
  const QByteArray bytes = Lee(valido);
  Escribe(carpeta.Ruta("basura.dat"), QByteArray(4096, '\x5a'));
  Escribe(carpeta.Ruta("cortado.dat"), bytes.left(bytes.size() / 2));
  Escribe(carpeta.Ruta("solo notas/notas.txt"), "sin base de datos");
  Empaqueta(carpeta.Ruta("sin base.dat"), carpeta.Ruta("solo notas/"));
  const QString otra = carpeta.Ruta("otra/Deveraz i Rarovirad/");
  QDir(otra + "logos").removeRecursively();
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
    const QString texto = Rechazo_de(carpeta.Ruta(caso.archivo));
    EXPECT_TRUE(texto.startsWith(caso.texto)) << texto.toStdString();
    Sin_cambios();
  }
}

// Only plain files at the archive's top are taken, and only a company
// directory as its database; each refusal says what is wrong.
TEST_F(Sincronizacion_, AnArchiveWithAnythingButPlainFilesAndADirectoryIsRefused) {
  const QString buena = carpeta.Ruta("buena/");
  Crea_base(buena + "orvanta.sqlite", "otros");
  Escribe(buena + "notas", "notas");
  // A database made by the SQL alone, or by the SQL on the template with a
  // few companies.
  const auto base_con = [&](const QString& nombre, const std::string& sql, bool de_la_plantilla = false) {
    const QString carpeta_de_la_base = carpeta.Ruta("bases/" + nombre + "/");
    QDir().mkpath(carpeta_de_la_base);
    if (de_la_plantilla) Crea_base(carpeta_de_la_base + "orvanta.sqlite", "otros", 3);
    sqlite3* base = nullptr;
    sqlite3_open(QFile::encodeName(carpeta_de_la_base + "orvanta.sqlite").constData(), &base);
    EXPECT_EQ(sqlite3_exec(base, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(base);
    sqlite3_close(base);
    Empaqueta(carpeta.Ruta(nombre + ".dat"), carpeta_de_la_base);
  };
  base_con("sin directorio", "CREATE TABLE Clientes (id INTEGER, nombre TEXT);");
  base_con("sin ciudad",
           "CREATE TABLE Entidades (id INTEGER, nombre TEXT, rol INT, CUIT VARCHAR);"
           "CREATE TABLE Personas (id INTEGER, entidad INT, apellido TEXT, nombre TEXT, Notas VARCHAR);"
           "CREATE TABLE Domicilios (id INTEGER, pais TEXT, provincia TEXT, codigopostal TEXT, calle TEXT, "
           "entidad INT);");
  base_con("vista", "ALTER TABLE Entidades RENAME TO Empresas; CREATE VIEW Entidades AS SELECT * FROM Empresas;",
           true);
  base_con("disparador", "CREATE TRIGGER Borra_contactos AFTER INSERT ON Entidades BEGIN DELETE FROM Personas; END;",
           true);
  base_con("otra vista", "CREATE VIEW Clientes AS SELECT nombre FROM Entidades WHERE rol = 1;", true);
  base_con("virtual",
           "ALTER TABLE Entidades RENAME TO Empresas; CREATE VIRTUAL TABLE Entidades USING fts5(id, nombre, rol, CUIT);",
           true);
  Escribe(carpeta.Ruta("texto/orvanta.sqlite"), "esto no es una base de datos\n");
  Empaqueta(carpeta.Ruta("texto.dat"), carpeta.Ruta("texto/"));

  Escribe(buena + "sub/interior", "dentro de una carpeta");
  Empaqueta(carpeta.Ruta("carpeta.dat"), buena);
  Escribe(carpeta.Ruta("de windows/") + de_windows + "/interior", "dentro de una carpeta");
  Empaqueta(carpeta.Ruta("carpeta de windows.dat"), carpeta.Ruta("de windows/"));
  QDir(buena + "sub").removeRecursively();
  ASSERT_EQ(::symlink("notas", QFile::encodeName(buena + "enlace").constData()), 0);
  Empaqueta(carpeta.Ruta("enlace.dat"), buena, {"-snl"});
  QFile::remove(buena + "enlace");
  const auto tar = [&](const QString& nombre, const QStringList& parametros) {
    QProcess proceso;
    proceso.start("tar", QStringList{"-cf", carpeta.Ruta(nombre), "-C", buena} + parametros);
    ASSERT_TRUE(proceso.waitForFinished());
    ASSERT_EQ(proceso.exitCode(), 0) << proceso.readAllStandardError().toStdString();
  };
  tar("sube.dat", {"orvanta.sqlite", "notas", "--transform", "s,^notas$,../notas,"});
  tar("absoluto.dat", {"-P", "orvanta.sqlite", buena + "notas"});

  const QString no_es_la_base = QString::fromUtf8(
      "El archivo elegido no se puede importar: su \"orvanta.sqlite\" no es la base de datos de un directorio de "
      "empresas (%1).\nLos datos no se han modificado.");
  const QString no_es_un_archivo = QString::fromUtf8(
      "El archivo elegido no se puede importar: contiene \"%1\", que no es un archivo de datos. Solo se importan "
      "archivos sueltos, sin carpetas ni enlaces.\nLos datos no se han modificado.");
  const struct {
    const char* archivo;
    QString texto;
  } casos[] = {
      {"texto.dat", no_es_la_base.arg("el archivo no es una base de datos")},
      {"sin directorio.dat", no_es_la_base.arg("falta la tabla Entidades")},
      {"vista.dat", no_es_la_base.arg("Entidades no es una tabla")},
      {"virtual.dat", no_es_la_base.arg("Entidades no es una tabla")},
      {"sin ciudad.dat", no_es_la_base.arg("la tabla Domicilios no tiene la columna ciudad")},
      {"carpeta.dat", no_es_un_archivo.arg("sub")},
      {"carpeta de windows.dat", no_es_un_archivo.arg(QString::fromUtf8("café.txt"))},
      {"enlace.dat", no_es_un_archivo.arg("enlace")},
      {"sube.dat", no_es_un_archivo.arg("../notas")},
      {"absoluto.dat", no_es_un_archivo.arg(buena + "notas")},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.archivo);
    EXPECT_EQ(Rechazo_de(carpeta.Ruta(caso.archivo)), caso.texto);
    Sin_cambios();
  }
  // A trigger or a view of the archive's stays behind with its file: the
  // directory installed is one the suite writes, holding the rows.
  for (const char* archivo : {"disparador.dat", "otra vista.dat"}) {
    SCOPED_TRACE(archivo);
    Importa_datos(datos, carpeta.Ruta(archivo), avance);
    EXPECT_EQ(Empresas_en(datos + "orvanta.sqlite"), Empresas_marcadas("otros").mid(0, 3));
    EXPECT_EQ(Consulta_en(datos + "orvanta.sqlite", "SELECT name FROM sqlite_schema WHERE type IN ('trigger', 'view');"),
              QStringList());
  }
}

// The archive's files and the backup must fit where they go, beside the
// data folder; one that does not is refused before anything is written.
TEST_F(Sincronizacion_, AnArchiveThatDoesNotFitIsRefusedBeforeAnythingIsWritten) {
  const QString archivo = Exporta_otros_datos();
  static qint64 libre;
  const auto previo_espacio = Espacio_libre;
  Espacio_libre = [](const QString&) { return libre; };
  const qint64 necesario = Necesario_para_importar_otros();
  libre = necesario - 1;
  const auto cajas = Cajas_de([&] { Importa_datos(datos, archivo, avance); });
  ASSERT_EQ(cajas.size(), 1u);
  const QLocale argentina(QLocale::Spanish, QLocale::Argentina);
  EXPECT_EQ(cajas[0].Texto, QString::fromUtf8("El archivo elegido no se puede importar: sus archivos, con la copia de "
                                               "resguardo de los datos actuales, necesitan %1 MB en \"%2\", donde "
                                               "quedan libres %3 MB.\nLos datos no se han modificado.")
                                .arg(argentina.toString(necesario / 1e6, 'f', 1), carpeta.Ruta("PROGRAMDATA/Velmora"),
                                     argentina.toString(libre / 1e6, 'f', 1)));
  Sin_cambios();

  libre = necesario;
  Importa_datos(datos, archivo, avance);
  Espacio_libre = previo_espacio;
  EXPECT_EQ(Sin_base(Contenido_de(datos)), Sin_base(otros));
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
  EXPECT_EQ(hecha.Resguardo_no_puesto, Texto_de_error(EISDIR));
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

// A data file that cannot be copied for the backup, for a reason that is
// not the disk's: one the user may not read (a file copied from another
// account), or one whose copy may not be written. One box, the import's,
// names the file and why and says that the data are as they were; it
// gives no advice to restart or reinstall. Nothing is replaced.
TEST_F(Sincronizacion_, ADataFileThatCannotBeCopiedStopsTheImportNamingIt) {
  const QString archivo = Exporta_otros_datos();
  const QString motivo = Texto_de_error(EACCES);
  const QString en_minuscula = motivo.left(1).toLower() + motivo.mid(1);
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
                                  "carpeta de trabajo \"%2\": %3.\nLos datos no se han modificado.")
             .arg(archivo, copias, en_minuscula);
       }},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.caso);
    std::vector<Caja_de_error> cajas;
    std::thread([&] {
      caso.prepara();
      cajas = Cajas_de([&] { Importa_datos(datos, archivo, avance); });
    }).join();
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

// The disk fails at any step of the import, reading or writing: the box
// says so, and what the import was doing, never that the archive is
// damaged or its database no directory; the data and the previous backup
// stay as they were. The archiver's own reads are failed by a fake one
// that says what the real one says then; the rest by the thread's system
// calls, or the process's limit on a file's size.
TEST_F(Sincronizacion_, ADeviceErrorAtAnyStepIsToldAsADiskErrorWithTheDataUnchanged) {
  const QString archivo = Exporta_otros_datos();
  Escribe(datos + de_windows, "de un disco de Windows");
  previo = Contenido_de(datos);
  const QString real = Archivador_real();
  const auto disco = [](const char* al, const QString& motivo = {}) {
    return QString::fromUtf8("Los datos no se importan: al %1, hubo un error al leer o escribir en el disco%2.\nLos "
                             "datos no se han modificado.")
        .arg(QString::fromUtf8(al), motivo);
  };
  const QString leyendo = disco("leer el archivo elegido");
  const QString descomprimiendo = disco("descomprimir el archivo elegido");
  const QString grande = disco("descomprimir el archivo elegido",
                               " (" + Texto_de_error(EFBIG).left(1).toLower() + Texto_de_error(EFBIG).mid(1) + ")");
  const QString directorio = disco("leer su base de datos y escribir el directorio de empresas");
  const QString resguardando = disco("hacer la copia de resguardo de los datos actuales");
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
       {}, {}, {}, leyendo},
      {"unpacking, past the size a file may have", {}, Paso::Descomprimiendo, {}, [] { limite.emplace(1000); },
       grande},
      {"syncing what was unpacked", {}, Paso::Descomprimiendo, {},
       [] { Falla_en_este_hilo({__NR_fsync, __NR_fdatasync}, EIO); }, descomprimiendo},
      {"reading the archive's database", {}, {}, Punto_de_importacion::Desempaquetada,
       [] { Falla_en_este_hilo({__NR_pread64}, EIO); }, directorio},
      {"writing the directory", {}, {}, Punto_de_importacion::Desempaquetada,
       [] { Falla_en_este_hilo({__NR_pwrite64}, EIO); }, directorio},
      {"reading a data file for its copy", {}, {}, Punto_de_importacion::Resguardo_empezado,
       [] { Falla_en_este_hilo({__NR_read}, EIO, Cuales_fallan::Desde_el_descriptor_3); }, resguardando},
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
    std::thread([&] { texto = Rechazo_de(archivo); }).join();
    limite.reset();
    Al_pasar_por = nullptr;
    avance.Al_empezar = nullptr;
    EXPECT_TRUE(texto.startsWith(caso.texto)) << texto.toStdString();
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

// The archiver dies or fails while it lists or unpacks the archive aside:
// the data are untouched, and a killed archiver is not taken for a damaged
// archive.
TEST_F(Sincronizacion_, AListingOrUnpackingThatFailsLeavesTheDataAndSaysWhy) {
  const QString archivo = Exporta_otros_datos();
  const QString interrumpido = QString::fromUtf8(
      "Se produjo un error al intentar importar los datos seleccionados.\nLos datos no se han modificado.\n\nEl "
      "programa \"7za\" fue interrumpido (señal 9).");
  const struct {
    const char* orden;
    const char* final;
    QString texto;
  } casos[] = {
      {"l", "kill -9 $$", interrumpido},
      {"x", "kill -9 $$", interrumpido},
      {"l", "exit 2", no_valido + QString::fromUtf8("El programa \"7za\" terminó con el código 2.")},
      {"x", "exit 2", no_valido + QString::fromUtf8("El programa \"7za\" terminó con el código 2.")},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(std::string(caso.orden) + ": " + caso.final);
    const QString guion = QString("case \"$1 $2 $3\" in \"%1 \"*Datos.dat*) '%2' \"$@\" >/dev/null; %3;; esac\n"
                                  "exec '%2' \"$@\"\n")
                              .arg(caso.orden, Archivador_real(), caso.final);
    Programa_falso archivador(carpeta.Ruta(), "7za", guion);
    EXPECT_EQ(Rechazo_de(archivo), caso.texto);
    Sin_cambios();
  }
}

// An unpacking that brings what the listing did not name (a folder, a link
// out of it) is refused, and nothing of it stays: not the staging folder,
// and never what the link leads to.
TEST_F(Sincronizacion_, AnUnpackingThatBringsMoreIsRefusedAndLeavesNothing) {
  const QString archivo = Exporta_otros_datos();
  const QString documentos = carpeta.Ruta("Documentos/");
  Escribe(documentos + "estudio.qf", "del usuario");
  Programa_falso archivador(
      carpeta.Ruta(), "7za",
      QString("case \"$1 $2\" in \"x \"*Datos.dat) '%1' \"$@\" || exit; o=\"${3#-o}\"; mkdir -p \"$o/carpeta/honda\"; "
              "echo sorpresa > \"$o/carpeta/honda/archivo\"; ln -s '%2' \"$o/enlace\"; ln -s '%2' \"$o/carpeta/enlace\"; "
              "exit 0;; esac\nexec '%1' \"$@\"\n")
          .arg(Archivador_real(), documentos));
  EXPECT_EQ(Rechazo_de(archivo), no_valido + QString::fromUtf8("No se obtuvieron los archivos que lista."));
  Sin_cambios();
  EXPECT_EQ(Lee(documentos + "estudio.qf"), "del usuario");
}

// A program died while writing the directory: the database lies beside its
// hot journal. The export takes the database as SQLite opens it, with the
// unfinished transaction rolled back.
TEST_F(Sincronizacion_, AnExportAfterACrashHoldsTheDatabaseRolledBack) {
  ASSERT_TRUE(QFile::remove(datos + "orvanta.sqlite"));
  Deja_transaccion_a_medias(datos, "previo");
  // Without its journal the file does not hold what was committed.
  Escribe(carpeta.Ruta("sin diario/orvanta.sqlite"), Lee(datos + "orvanta.sqlite"));
  ASSERT_NE(Empresas_en(carpeta.Ruta("sin diario/orvanta.sqlite")), Empresas_marcadas("previo"));

  const QString archivo = carpeta.Ruta("Datos.dat");
  Exportacion(datos, avance).Guarda_en(archivo);
  EXPECT_EQ(Nombres_en(archivo), QStringList({".preferencias", "Membrete", "notas ñ.txt", "orvanta.sqlite"}));
  const QString exportados = carpeta.Ruta("exportados/");
  ASSERT_TRUE(Ejecuta_archivador({"x", archivo, "-o" + exportados}).Exito());
  EXPECT_EQ(Consulta_en(exportados + "orvanta.sqlite", "PRAGMA integrity_check;"), QStringList{"ok"});
  EXPECT_EQ(Empresas_en(exportados + "orvanta.sqlite"), Empresas_marcadas("previo"));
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

// The same journal ending with the name of another file, as SQLite writes
// a transaction over several databases: rolled back, SQLite would delete
// that file, whether the name is absolute or relative to Sutelo's working
// folder. The archive is refused, and the file keeps its bytes.
TEST_F(Sincronizacion_, AnArchiveWhoseJournalNamesAnotherFileIsRefusedAndTheFileKept) {
  const QString estudio = carpeta.Ruta("Documentos/Estudios/cliente.qf");
  Escribe(estudio, "<empresa>Matafuegos del Sur S.A.\r\n");
  const Carpeta_actual_de_prueba actual(carpeta.Ruta("Documentos/Estudios"));
  for (const QByteArray& nombre : {QFile::encodeName(estudio), QByteArray("cliente.qf")}) {
    SCOPED_TRACE(nombre.toStdString());
    const QString caida = carpeta.Ruta("caida " + QString::fromUtf8(nombre.toHex()) + "/");
    Deja_transaccion_a_medias(caida, "otros");
    Agrega_al_final(caida + "orvanta.sqlite-journal", Cola_de_superdiario(nombre));
    const QString archivo = carpeta.Ruta("caida.dat");
    QFile::remove(archivo);
    Empaqueta(archivo, caida);
    EXPECT_EQ(Rechazo_de(archivo),
              QString::fromUtf8("El archivo elegido no se puede importar: su diario \"orvanta.sqlite-journal\" nombra "
                                "otro archivo, \"%1\", que se borraría al deshacer la transacción que quedó a medias."
                                "\nLos datos no se han modificado.")
                  .arg(QFile::decodeName(nombre)));
    EXPECT_EQ(Lee(estudio), "<empresa>Matafuegos del Sur S.A.\r\n");
    Sin_cambios();
  }
}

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

// Only SQLite's own files beside the database stay out of the archive.
TEST_F(Sincronizacion_, EveryFileButTheDatabasesCompanionsIsExported) {
  const QString carpeta_datos = carpeta.Ruta("otros datos/");
  Crea_base(carpeta_datos + "orvanta.sqlite", "otros");
  for (const char* nombre :
       {"orvanta.sqlite-respaldo 2025", "orvanta.sqlite-journal", "orvanta.sqlite-wal", "orvanta.sqlite-shm",
        "orvanta.sqlite-mj0A1B2C93F", "orvanta.sqlite-mj", "orvanta.sqlite-mjx1", "orvanta.sqlite-journal.txt",
        "Orvanta.sqlite-wal"})
    Escribe(carpeta_datos + nombre, nombre);
  const QString archivo = carpeta.Ruta("Datos.dat");
  Exportacion(carpeta_datos, avance).Guarda_en(archivo);
  EXPECT_EQ(Nombres_en(archivo),
            QStringList({"Orvanta.sqlite-wal", "orvanta.sqlite", "orvanta.sqlite-journal.txt", "orvanta.sqlite-mj",
                         "orvanta.sqlite-mjx1", "orvanta.sqlite-respaldo 2025"}));
}

// The export packs what lies in the data folder: a link there, to a file or
// a folder of the user's, is not followed out of it, and a pipe is not
// waited on; both are left out and named. A sub-folder is not exported
// either, as ever, and needs no mention.
TEST_F(Sincronizacion_, TheExportLeavesLinksAndPipesOutAndNamesThem) {
  Escribe(carpeta.Ruta("Documentos/Estudios/cliente.qf"), "<empresa>Matafuegos del Sur S.A.\r\n");
  ASSERT_EQ(::symlink(QFile::encodeName(carpeta.Ruta("Documentos/Estudios/cliente.qf")).constData(),
                      QFile::encodeName(datos + "cliente.qf").constData()),
            0);
  ASSERT_EQ(::symlink(QFile::encodeName(carpeta.Ruta("Documentos")).constData(),
                      QFile::encodeName(datos + "Documentos").constData()),
            0);
  ASSERT_EQ(::mkfifo(QFile::encodeName(datos + "tubo").constData(), 0600), 0);
  const QString archivo = carpeta.Ruta("Datos.dat");
  Exportacion exportacion(datos, avance);
  exportacion.Guarda_en(archivo);
  EXPECT_EQ(Nombres_en(archivo), QStringList({".preferencias", "Membrete", "notas ñ.txt", "orvanta.sqlite"}));
  EXPECT_EQ(exportacion.Dejados_fuera, QStringList({"Documentos", "cliente.qf", "tubo"}));
}

// A file whose name is not UTF-8 is exported, backed up, replaced and
// imported as the bytes its name is.
TEST_F(Sincronizacion_, TheExportPacksAFileWhoseNameIsNotUtf8) {
  Escribe(datos + de_windows, "de un disco de Windows");
  const QString archivo = carpeta.Ruta("Datos.dat");
  Exportacion(datos, avance).Guarda_en(archivo);
  EXPECT_EQ(Nombres_en(archivo), QStringList({".preferencias", "Membrete", de_windows, "notas ñ.txt", "orvanta.sqlite"}));
  const QString exportados = carpeta.Ruta("exportados/");
  ASSERT_TRUE(Ejecuta_archivador({"x", archivo, "-o" + exportados}).Exito());
  EXPECT_EQ(Sin_base(Contenido_de(exportados)), Sin_base(Contenido_de(datos)));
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

// Sutelo started while another Sutelo exports or imports leaves their
// folders alone: a command holds its folder's lock while it runs, and the
// start's clean-up takes only the folders of commands that were killed.
// The import is met after its backup, when its staging folder holds the
// archive's files and the copies, and after the exchange, when it holds
// the old data folder.
TEST_F(Sincronizacion_, TheStartsCleanUpLeavesTheFoldersOfRunningCommandsAlone) {
  const QString archivo = Exporta_otros_datos();
  const Exportacion exportacion(datos, avance);
  static QString raiz;
  static Punto_de_importacion punto_elegido;
  static QStringList quedan, cambios;
  raiz = carpeta.Ruta();
  Al_pasar_por = [](Punto_de_importacion punto) {
    if (punto != punto_elegido) return;
    const auto antes = Todo_bajo(raiz);
    const Restos_de_sincronizacion restos = Borra_restos_de_sincronizacion(Ruta_de_datos());
    quedan = restos.Carpetas + restos.Importaciones_terminadas;
    cambios = Cambios(antes, Todo_bajo(raiz));
  };
  for (const Punto_de_importacion punto : {Punto_de_importacion::Resguardada, Punto_de_importacion::Intercambiada}) {
    SCOPED_TRACE(int(punto));
    punto_elegido = punto;
    quedan = cambios = {};
    const auto cajas = Cajas_de([&] { Importa_datos(datos, archivo, avance); });
    EXPECT_EQ(cajas.size(), 0u) << cajas.front().Texto.toStdString();
    EXPECT_EQ(quedan, QStringList());
    EXPECT_EQ(cambios, QStringList());
    EXPECT_EQ(Sin_base(Contenido_de(datos)), Sin_base(otros));
  }
  Al_pasar_por = nullptr;
  const QString guardado = carpeta.Ruta("Guardado.dat");
  exportacion.Guarda_en(guardado);
  EXPECT_EQ(Nombres_en(guardado), QStringList({".preferencias", "Membrete", "notas ñ.txt", "orvanta.sqlite"}));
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
  const auto previo_espacio = Espacio_libre;
  Espacio_libre = [](const QString&) { return libre; };
  const QLocale argentina(QLocale::Spanish, QLocale::Argentina);
  const QString lleno =
      QString::fromUtf8("El archivo elegido no se puede importar: sus archivos, con la copia de resguardo de los datos "
                        "actuales, necesitan %1 MB en \"%2\", donde quedan libres %1 MB.\nLos datos no se han "
                        "modificado.")
          .arg(argentina.toString(necesario / 1e6, 'f', 1), carpeta.Ruta("PROGRAMDATA/Velmora"));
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
    std::thread([&] { rechazo = Rechazo_de(archivo); }).join();
    Al_pasar_por = nullptr;
    EXPECT_EQ(rechazo, lleno);
    Sin_cambios();
  }

  // The export's packing is told as a full disk too, with the room left
  // where it packs, and that nothing was exported.
  Programa_falso archivador(carpeta.Ruta(), "7za",
                            QString("[ \"$1\" = a ] && { %1; }\nexec '%2' \"$@\"\n").arg(sin_espacio, Archivador_real()));
  const auto cajas = Cajas_de([&] { Exportacion(datos, avance); });
  Espacio_libre = previo_espacio;
  ASSERT_EQ(cajas.size(), 1u);
  EXPECT_EQ(cajas[0].Titulo, "Exportar");
  EXPECT_EQ(cajas[0].Texto, QString::fromUtf8("No se ha exportado nada: al comprimir los archivos de datos, el disco se "
                                              "llenó; en \"%1\" quedan libres %2 MB.\nLibere espacio e inténtelo "
                                              "nuevamente.")
                                .arg(Carpeta_temporal(), argentina.toString(necesario / 1e6, 'f', 1)));
}

// Whatever holds the data folder stops the import, which says what holds
// it where the system tells: another Sutelo that imports or exports, or a
// program it cannot name; an export waits for no import under way either.
// The data stay as they were, and the import goes once the holder lets go.
TEST_F(Sincronizacion_, WhatHoldsTheDataStopsTheImportSayingWhat) {
  const QString archivo = Exporta_otros_datos();
  const QString lock = carpeta.Ruta("PROGRAMDATA/Velmora/Deveraz i Rarovirad.lock");
  // A program named Sutelo that holds the lock shared, as an export does.
  QFile::copy("/usr/bin/flock", carpeta.Ruta("Sutelo"));
  const struct {
    const char* caso;
    std::function<void(std::optional<Bloqueo_de_datos>&, QProcess&)> toma;
    QString importacion;
    QString exportacion;
  } casos[] = {
      {"a program it cannot name",
       [](std::optional<Bloqueo_de_datos>& bloqueo, QProcess&) { bloqueo.emplace().Toma_compartido(); },
       cierre + "\nLos datos no se han modificado.", QString()},
      {"another Sutelo's export",
       [&](std::optional<Bloqueo_de_datos>&, QProcess& otro) {
         // Closed in the command it runs, which ends with its input: the lock
         // goes with the program.
         otro.start(carpeta.Ruta("Sutelo"), {"-s", "-o", lock, "-c", "cat > /dev/null"});
         ASSERT_TRUE(otro.waitForStarted());
         QElapsedTimer reloj;
         reloj.start();
         while (Bloqueo_de_datos().Toma_exclusivo() && reloj.elapsed() < 10000) QThread::msleep(10);
       },
       QString::fromUtf8("Los datos no se importan: se están exportando los datos en otra ventana de Sutelo. Espere a "
                         "que esa exportación termine e inténtelo nuevamente.\nLos datos no se han modificado."),
       QString()},
      {"another Sutelo's import",
       [](std::optional<Bloqueo_de_datos>& bloqueo, QProcess&) { bloqueo.emplace().Toma_exclusivo(); },
       QString::fromUtf8("Los datos no se importan: ya se están importando datos en otra ventana de Sutelo. Espere a "
                         "que esa importación termine.\nLos datos no se han modificado."),
       QString::fromUtf8("No se ha exportado nada: se están importando datos en otra ventana de Sutelo. Espere a que "
                         "esa importación termine e inténtelo nuevamente.")},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.caso);
    {
      std::optional<Bloqueo_de_datos> bloqueo;
      QProcess otro;
      caso.toma(bloqueo, otro);
      EXPECT_EQ(Rechazo_de(archivo), caso.importacion);
      const auto cajas = Cajas_de([&] { Exportacion(datos, avance); });
      if (caso.exportacion.isEmpty()) {
        EXPECT_TRUE(cajas.empty());
      } else {
        ASSERT_EQ(cajas.size(), 1u);
        EXPECT_EQ(cajas[0].Titulo, "Exportar");
        EXPECT_EQ(cajas[0].Texto, caso.exportacion);
      }
      Sin_cambios();
      otro.kill();
      otro.waitForFinished();
    }
  }
  Importa_datos(datos, archivo, avance);
  EXPECT_EQ(Sin_base(Contenido_de(datos)), Sin_base(otros));
}

// Firmario holds the data folder for as long as it runs, and the import
// says so by its name.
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

  const auto cajas = Cajas_de([&] { Importa_datos(datos, archivo, avance); });
  ASSERT_EQ(cajas.size(), 1u);
  EXPECT_EQ(cajas[0].Texto, QString::fromUtf8("Los datos no se importan: Firmario está abierto y usa los datos. Cierre "
                                              "Firmario e inténtelo nuevamente.\nLos datos no se han modificado."));
  EXPECT_EQ(Contenido_de(datos), previo);

  firmario.terminate();
  ASSERT_TRUE(firmario.waitForFinished(5000));
  Importa_datos(datos, archivo, avance);
  EXPECT_EQ(Sin_base(Contenido_de(datos)), Sin_base(otros));
}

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

// Another program writes the directory while it is exported: the archive
// holds the database as one transaction or the next left it, never torn.
TEST_F(Sincronizacion_, AnExportWhileTheDirectoryIsWrittenHoldsWholeTransactions) {
  std::atomic<bool> terminar = false;
  std::atomic<int> lotes = 0;
  std::thread escritor([&] {
    sqlite3* base = nullptr;
    sqlite3_open(QFile::encodeName(datos + "orvanta.sqlite").constData(), &base);
    sqlite3_busy_timeout(base, 10000);
    for (int lote = 0; !terminar; ++lote) {
      std::string sql = "BEGIN;";
      for (int i = 0; i < 50; ++i)
        sql += "INSERT INTO Entidades (nombre, rol) VALUES ('lote " + std::to_string(lote) + "', 1);";
      sql += "COMMIT;";
      if (sqlite3_exec(base, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK) ++lotes;
      else sqlite3_exec(base, "ROLLBACK;", nullptr, nullptr, nullptr);
    }
    sqlite3_close(base);
  });
  for (int exportacion = 0; exportacion < 5; ++exportacion) {
    SCOPED_TRACE(exportacion);
    const QString archivo = carpeta.Ruta("Datos.dat");
    Exportacion(datos, avance).Guarda_en(archivo);
    const QString desempacados = carpeta.Ruta(QString("exportada %1/").arg(exportacion));
    ASSERT_TRUE(Ejecuta_archivador({"x", archivo, "-o" + desempacados}).Exito());
    sqlite3* base = nullptr;
    ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(desempacados + "orvanta.sqlite").constData(), &base,
                              SQLITE_OPEN_READONLY, nullptr),
              SQLITE_OK);
    std::vector<std::string> filas;
    const auto consulta = [&](const char* sql) {
      filas.clear();
      EXPECT_EQ(sqlite3_exec(
                    base, sql,
                    [](void* destino, int, char** valores, char**) {
                      static_cast<std::vector<std::string>*>(destino)->push_back(valores[0] ? valores[0] : "");
                      return 0;
                    },
                    &filas, nullptr),
                SQLITE_OK);
      return filas;
    };
    EXPECT_EQ(consulta("PRAGMA integrity_check;"), std::vector<std::string>{"ok"});
    EXPECT_EQ(consulta("SELECT COUNT(*) FROM Entidades WHERE nombre LIKE 'lote %' GROUP BY nombre HAVING COUNT(*) <> 50;"),
              std::vector<std::string>{})
        << "a transaction cut in two";
    sqlite3_close(base);
  }
  terminar = true;
  escritor.join();
  EXPECT_GT(lotes, 0);
}

TEST_F(Sincronizacion_, TheExportWorksInAFreshPrivateFolderAndRemovesIt) {
  QString carpeta_de_trabajo;
  {
    Exportacion exportacion(datos, avance);
    Exportacion otra(datos, avance);
    carpeta_de_trabajo = QFileInfo(exportacion.Ruta_comprimido).path();
    EXPECT_NE(carpeta_de_trabajo, QFileInfo(otra.Ruta_comprimido).path());
    EXPECT_TRUE(QDir(carpeta_de_trabajo).dirName().startsWith("Daduvorez_u_Zezorer-"));
    struct stat estado {};
    ASSERT_EQ(::stat(QFile::encodeName(carpeta_de_trabajo).constData(), &estado), 0);
    EXPECT_EQ(estado.st_mode & 0777, 0700u);
    EXPECT_TRUE(QRegularExpression("/[1-9][0-9]*_[0-9]+_daten\\.7z$").match(exportacion.Ruta_comprimido).hasMatch());
  }
  EXPECT_FALSE(QFileInfo::exists(carpeta_de_trabajo));
  EXPECT_EQ(Carpetas_de_trabajo_restantes(), QStringList());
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
      "archivo de datos sin ella no se puede importar.");
  const QString no_es_la_base = QString::fromUtf8(
      "No se ha exportado nada: en la carpeta de datos \"%1\", \"orvanta.sqlite\" no es el archivo de la base de "
      "datos sino %2, y un archivo de datos sin ella no se puede importar.");
  const struct {
    const char* caso;
    QString carpeta_datos;
    std::function<void()> prepara;
    QString texto;
  } casos[] = {
      {"no data folder", carpeta.Ruta("no existe/"), [] {},
       QString::fromUtf8("No se ha exportado nada: no existe la carpeta de datos \"%1\".")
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

// A failed write of the chosen file leaves the file the user had.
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
  EXPECT_EQ(cajas[0].Texto, QString::fromUtf8("No se ha exportado nada: al guardar el archivo \"%1\", hubo un error "
                                              "al leer o escribir en el disco (el archivo es demasiado grande); el "
                                              "archivo quedó como estaba.")
                                .arg(archivo));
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
