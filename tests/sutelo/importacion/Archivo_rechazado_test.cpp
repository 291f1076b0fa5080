// Archives the import refuses, for what they hold or for what the archiver
// makes of them: the data and the previous backup stay as they were.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <string>

#include "Espacio_libre_fingido.h"
#include "Programa_falso.h"
#include "Sincronizacion_de_prueba.h"
#include "apoyo/Diario_a_medias.h"

namespace {

const QString sin_base = QString::fromUtf8("no contiene la base de datos \"orvanta.sqlite\"");

// What the import advises about an archive that is none of Sutelo's, or is
// damaged.
const QString elija_otro_archivo = QString::fromUtf8(
    "Elija un archivo exportado con Sutelo (Datos > Sincronizar > Exportar), o pida a quien se lo dio que lo exporte "
    "de nuevo.");
const QString no_es_de_datos = QString::fromUtf8("está dañado, protegido con contraseña o no es un archivo de datos");
// What it advises about an entry or a database that no window of the suite
// mends.
const QString muestrelo_a_soporte = QString::fromUtf8("Muestre este mensaje a quien le da soporte.");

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
    QString motivo;
    bool con_detalle;  // what the archiver said, after a blank line
  } casos[] = {
      {"basura.dat", no_es_de_datos, true},
      {"cortado.dat", no_es_de_datos, true},
      {"vacio.dat", no_es_de_datos, true},
      {"con clave.dat", no_es_de_datos, true},
      {"con clave y nombres ocultos.dat", no_es_de_datos, true},
      {"sin base.dat", sin_base, false},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.archivo);
    const QString archivo = carpeta.Ruta(caso.archivo);
    const QString texto = Rechazo_de(archivo);
    const QString esperado = Archivo_rechazado(archivo, caso.motivo, elija_otro_archivo);
    if (caso.con_detalle)
      EXPECT_TRUE(texto.startsWith(esperado + "\n\n")) << texto.toStdString();
    else
      EXPECT_EQ(texto, esperado);
    Sin_cambios();
  }
}

// An entry the import refuses is named with what the user can do: one
// that Firmario mends, where the archive was exported; one that no window
// shows, such as a contact or an address of a company the programs never
// made, by whoever gives support, who reads its table and id.
TEST_F(Sincronizacion_, ARefusedEntrySaysWhatTheUserCanDoAboutIt) {
  const QString corrija = QString::fromUtf8(
      "Corrija esa entrada con Firmario en la computadora desde la que se exportó el archivo, y expórtelo de nuevo.");
  const struct {
    const char* caso;
    std::string sql;
    QString motivo;
    QString consejo;
  } casos[] = {
      {"a company of a role no program writes", "UPDATE Entidades SET rol = 7 WHERE id = 9;",
       QString::fromUtf8("la empresa \"Empresa importada 2\" tiene como rol el número 7, que Firmario no guarda "
                         "(tabla Entidades, id 9)"),
       corrija},
      {"a contact of a company the programs never made",
       "INSERT INTO Personas (id, entidad, nombre, apellido) VALUES (77, 10, 'Ana', 'Perez');",
       QString::fromUtf8("el contacto \"Ana Perez\" pertenece a una empresa que todavía no existe, la número 10, y "
                         "pasaría a la primera empresa nueva que se guarde (tabla Personas, id 77)"),
       muestrelo_a_soporte},
      {"an address of a company the programs never made",
       "INSERT INTO Domicilios (id, calle, entidad) VALUES (40, 'Calle 1', 11);",
       QString::fromUtf8("el domicilio \"Calle 1\" pertenece a una empresa que todavía no existe, la número 11, y "
                         "pasaría a la primera empresa nueva que se guarde (tabla Domicilios, id 40)"),
       muestrelo_a_soporte},
  };
  int vuelta = 0;
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.caso);
    const QString otra = carpeta.Ruta(QString("otra %1/").arg(++vuelta));
    Base_hecha_con(otra, caso.sql);
    const QString archivo = carpeta.Ruta(QString("Datos %1.dat").arg(vuelta));
    Empaqueta(archivo, otra);
    EXPECT_EQ(Rechazo_de(archivo), Archivo_rechazado(archivo, caso.motivo, caso.consejo));
    Sin_cambios();
  }
}

// A directory larger than what the memory takes is refused with its size
// and the advice to free memory or import it elsewhere: not a fault of its
// entries, so also for a backup Sutelo made.
TEST_F(Sincronizacion_, ADirectoryTooLargeForTheMemoryAdvisesFreeingMemoryOrAnotherComputer) {
  const QString otra = carpeta.Ruta("grande/");
  Base_hecha_con(otra, "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 16) INSERT INTO "
                       "Logotipo (nombre) SELECT zeroblob(1000000) FROM n;");
  const QString megabytes =
      QLocale(QLocale::Spanish, QLocale::Argentina).toString(QFileInfo(otra + "orvanta.sqlite").size() / 1e6, 'f', 1);
  const QString motivo =
      QString::fromUtf8("su directorio de empresas, de %1 MB, es demasiado grande para la memoria de esta computadora")
          .arg(megabytes);
  const QString libere_memoria = QString::fromUtf8(
      "Cierre los demás programas e inténtelo nuevamente, o impórtelo en una computadora con más memoria.");
  for (const char* nombre : {"Datos.dat", "resguardos/data_BAK.7z"}) {
    SCOPED_TRACE(nombre);
    const QString archivo = carpeta.Ruta(nombre);
    QDir().mkpath(QFileInfo(archivo).path());
    Empaqueta(archivo, otra);
    const sqlite3_int64 previo = sqlite3_hard_heap_limit64(-1);
    sqlite3_hard_heap_limit64(8 << 20);
    const QString rechazo = Rechazo_de(archivo);
    sqlite3_hard_heap_limit64(previo);
    EXPECT_EQ(rechazo, Archivo_rechazado(archivo, motivo, libere_memoria));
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
    ASSERT_TRUE(proceso.waitForFinished()) << "tar never ended";
    ASSERT_EQ(proceso.exitCode(), 0) << proceso.readAllStandardError().toStdString();
  };
  tar("sube.dat", {"orvanta.sqlite", "notas", "--transform", "s,^notas$,../notas,"});
  tar("absoluto.dat", {"-P", "orvanta.sqlite", buena + "notas"});

  const QString no_es_la_base =
      QString::fromUtf8("su \"orvanta.sqlite\" no es la base de datos de un directorio de empresas (%1)");
  const QString no_es_un_archivo = QString::fromUtf8(
      "contiene \"%1\", que no es un archivo de datos: solo se importan archivos sueltos, sin carpetas ni enlaces");
  const struct {
    const char* archivo;
    QString motivo;
    QString consejo;
  } casos[] = {
      {"texto.dat", no_es_la_base.arg("el archivo no es una base de datos"), muestrelo_a_soporte},
      {"sin directorio.dat", no_es_la_base.arg("falta la tabla Entidades"), muestrelo_a_soporte},
      {"vista.dat", no_es_la_base.arg("Entidades no es una tabla"), muestrelo_a_soporte},
      {"virtual.dat", no_es_la_base.arg("Entidades no es una tabla"), muestrelo_a_soporte},
      {"sin ciudad.dat", no_es_la_base.arg("la tabla Domicilios no tiene la columna ciudad"), muestrelo_a_soporte},
      {"carpeta.dat", no_es_un_archivo.arg("sub"), elija_otro_archivo},
      {"carpeta de windows.dat", no_es_un_archivo.arg(QString::fromUtf8("café.txt")), elija_otro_archivo},
      {"enlace.dat", no_es_un_archivo.arg("enlace"), elija_otro_archivo},
      {"sube.dat", no_es_un_archivo.arg("../notas"), elija_otro_archivo},
      {"absoluto.dat", no_es_un_archivo.arg(buena + "notas"), elija_otro_archivo},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.archivo);
    const QString archivo = carpeta.Ruta(caso.archivo);
    EXPECT_EQ(Rechazo_de(archivo), Archivo_rechazado(archivo, caso.motivo, caso.consejo));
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
  const Espacio_libre_fingido espacio([](const QString&) { return libre; });
  const qint64 necesario = Necesario_para_importar_otros();
  libre = necesario - 1;
  const auto cajas = Cajas_de([&] { Importa_datos(datos, archivo, avance); });
  ASSERT_EQ(cajas.size(), 1u);
  const QLocale argentina(QLocale::Spanish, QLocale::Argentina);
  EXPECT_EQ(cajas[0].Texto,
            Archivo_rechazado(archivo,
                              QString::fromUtf8("sus archivos, con la copia de resguardo de los datos actuales, "
                                                "necesitan %1 MB en \"%2\", donde quedan libres %3 MB")
                                  .arg(argentina.toString(necesario / 1e6, 'f', 1),
                                       carpeta.Ruta("PROGRAMDATA/Velmora"), argentina.toString(libre / 1e6, 'f', 1)),
                              QString::fromUtf8("Libere espacio e inténtelo nuevamente.")));
  Sin_cambios();

  libre = necesario;
  Importa_datos(datos, archivo, avance);
  EXPECT_EQ(Sin_base(Contenido_de(datos)), Sin_base(otros));
}

// The archiver dies or fails while it lists or unpacks the archive aside:
// the data are untouched, and a killed archiver is not taken for a damaged
// archive.
TEST_F(Sincronizacion_, AListingOrUnpackingThatFailsLeavesTheDataAndSaysWhy) {
  const QString archivo = Exporta_otros_datos();
  const QString interrumpido = QString::fromUtf8(
      "Los datos no se importan: el programa 7za, que lee el archivo elegido, se detuvo antes de terminar.\nInténtelo "
      "nuevamente.\nLos datos no se han modificado.\n\nEl programa \"7za\" fue interrumpido (señal 9).");
  const QString no_valido = Archivo_rechazado(archivo, no_es_de_datos, elija_otro_archivo) + "\n\n";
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
  EXPECT_EQ(Rechazo_de(archivo), Archivo_rechazado(archivo, no_es_de_datos, elija_otro_archivo) + "\n\n" +
                                     QString::fromUtf8("No se obtuvieron los archivos que lista."));
  Sin_cambios();
  EXPECT_EQ(Lee(documentos + "estudio.qf"), "del usuario");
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
              Archivo_rechazado(archivo,
                                QString::fromUtf8("su diario \"orvanta.sqlite-journal\" nombra otro archivo, \"%1\", "
                                                  "que se borraría al deshacer la transacción que quedó a medias")
                                    .arg(QFile::decodeName(nombre)),
                                muestrelo_a_soporte));
    EXPECT_EQ(Lee(estudio), "<empresa>Matafuegos del Sur S.A.\r\n");
    Sin_cambios();
  }
}

}  // namespace
