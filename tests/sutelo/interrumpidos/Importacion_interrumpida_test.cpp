// The import killed (SIGKILL, with its archiver) at every step, then the
// next start's set-up: the data folder is exactly the old one or exactly the
// archive's, and the database opens with the old or the new companies.
// Nothing that lies beside the data folder is taken for instructions.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <cerrno>
#include <functional>
#include <optional>
#include <vector>

#include "Datos_de_prueba.h"
#include "Entorno_de_prueba.h"
#include "Espera_de_prueba.h"
#include "Importacion_detenida.h"
#include "Permisos_de_este_hilo.h"
#include "Programa_falso.h"
#include "base/Carpetas.h"
#include "base/Errores_del_sistema.h"
#include "datos/Archivador.h"
#include "datos/Basededatos.h"
#include "datos/Bloqueo_de_datos.h"
#include "datos/Intercambio_de_datos.h"
#include "exportacion/Exportacion.h"
#include "importacion/Importacion.h"
#include "interrumpidos/Restos_de_sincronizacion.h"
#include "pasos/Fallo_de_sincronizacion.h"

namespace {

const QString restituida = QString::fromUtf8(
    "Una importación de datos se interrumpió mientras reemplazaba la carpeta de datos.\nSe ha vuelto a poner en su "
    "lugar la carpeta de datos anterior, \"%1\": los datos son los que había antes de esa importación.");

// The start of the box of a start that found two set-aside data folders.
const QString varias_apartadas = QString::fromUtf8(
    "Una importación de datos se interrumpió mientras reemplazaba la carpeta de datos, y la carpeta de datos "
    "anterior no se pudo volver a poner en su lugar: hay más de una carpeta apartada");

// The staging folder's note that its "datos" holds the unpacked archive,
// as the import writes it.
void Anota_desempaquetada(const QString& provisional) {
  struct stat datos {};
  ASSERT_EQ(::stat(QFile::encodeName(provisional + "datos").constData(), &datos), 0);
  Escribe(provisional + "datos.identidad",
          QByteArray::number(qulonglong(datos.st_dev)) + ' ' + QByteArray::number(qulonglong(datos.st_ino)) + '\n');
}

// A private folder, as the import makes them.
void Crea_privada(const QString& ruta) {
  ASSERT_TRUE(QDir().mkpath(ruta));
  ASSERT_EQ(::chmod(QFile::encodeName(ruta).constData(), 0700), 0);
}

QString Paso_(Paso paso) { return QString::number(int(paso)); }
QString Punto_(Punto_de_importacion punto) { return QString::number(int(punto)); }

class Importacion_interrumpida_ : public ::testing::Test {
protected:
  void SetUp() override {
    const QString otra = carpeta.Ruta("otra/Deveraz i Rarovirad/");
    Llena_datos(otra, "otros");
    Escribe(otra + "solo en la otra", "nuevo");
    Avance avance;
    Exportacion(otra, avance).Guarda_en(archivo);
    const QString desempacados = carpeta.Ruta("desempacados/");
    ASSERT_TRUE(Ejecuta_archivador({"x", archivo, "-o" + desempacados}).Exito());
    nuevos = Contenido_de(desempacados);
    filas_nuevas = Filas_del_directorio(desempacados + "orvanta.sqlite");
    ASSERT_EQ(nuevos.size(), 5u);
  }

  // The data folder as the user had it before the import, and nothing of
  // an earlier import beside it.
  void Pon_datos_previos() {
    for (const QString& nombre : QDir(velmora).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
      QDir(velmora + nombre).removeRecursively();
      QFile::remove(velmora + nombre);
    }
    previos = Llena_datos(datos, "previo");
    filas_previas = Filas_del_directorio(datos + "orvanta.sqlite");
    Escribe(velmora + "data_BAK.7z", "resguardo anterior");
    // Every start takes the lock: its file is there from the first one.
    Escribe(velmora + "Deveraz i Rarovirad.lock", "");
  }

  // Starts the import and kills it, with its archiver, once it stopped
  // where it was told to.
  void Mata_la_importacion(const QStringList& detencion, const QString& elegido = {}) {
    ASSERT_TRUE(Mata_la_importacion_detenida(IMPORTA_HASTA_DETENERSE, elegido.isEmpty() ? archivo : elegido,
                                             carpeta.Ruta("detenida"), detencion));
  }

  // What the next start of Sutelo does before its window shows: the texts
  // of its boxes, and what it named as left behind.
  QString Siguiente_arranque(QStringList* restos = nullptr) {
    Bloqueo_de_datos bloqueo(datos);
    QStringList textos(Toma_carpeta_de_datos(bloqueo, datos));
    if (!Carpeta_de_datos_apartada(datos)) Asegura_base_de_datos();
    const Restos_de_sincronizacion quedan = Borra_restos_de_sincronizacion(datos);
    if (restos) *restos = quedan.Carpetas;
    textos += quedan.Importaciones_terminadas;
    textos.removeAll(QString());
    return textos.join("\n\n");
  }

  // A program's start in a process of its own, as far as the data folder
  // goes: the text of its box. A start that hangs fails the test and is
  // killed.
  QString Arranque_de_un_programa() {
    QProcess programa;
    programa.start(ARRANQUE_DE_UN_PROGRAMA, QStringList());
    if (!programa.waitForFinished(30000)) {
      programa.kill();
      programa.waitForFinished();
      ADD_FAILURE() << "the start hung";
      return {};
    }
    EXPECT_EQ(programa.exitCode(), 0) << programa.readAllStandardError().toStdString();
    return QString::fromUtf8(programa.readAllStandardOutput());
  }

  // The data folder set aside by one interrupted import, and another
  // set-aside folder holding a copy of other data: no start can tell which
  // one to put back.
  void Aparta_dos_carpetas() {
    Pon_datos_previos();
    for (const char* provisional : {"Deveraz i Rarovirad.provisional-aaaaaa", "Deveraz i Rarovirad.provisional-bbbbbb"})
      Crea_privada(velmora + provisional);
    ASSERT_TRUE(QDir().rename(datos, velmora + "Deveraz i Rarovirad.provisional-aaaaaa/anteriores"));
    Llena_datos(velmora + "Deveraz i Rarovirad.provisional-bbbbbb/anteriores/", "otra copia");
  }

  // The data folder holds those files, and a directory with those rows.
  bool Son_los_datos(const Contenido& archivos, const std::map<QString, QStringList>& filas) const {
    return Sin_base(Contenido_de(datos)) == Sin_base(archivos) &&
           Filas_del_directorio(datos + "orvanta.sqlite") == filas;
  }

  // The files the backup beside the data folder holds.
  Contenido En_el_resguardo() const {
    return Contenido_del_comprimido(velmora + "data_BAK.7z", carpeta.Ruta("restituidos/"));
  }

  // The start's text of an import it finished, its backup in place.
  QString Terminada() const {
    return QString::fromUtf8(
               "Una importación de datos se interrumpió después de reemplazar la carpeta de datos, y ahora se "
               "terminó: los datos son los del archivo importado, y la copia de resguardo \"%1\" guarda los "
               "anteriores.")
        .arg(velmora + "data_BAK.7z");
  }

  // The folders beside the data folder that hold what stayed of an old one.
  QStringList Datos_anteriores_apartados() const {
    return QDir(velmora).entryList({QString::fromUtf8("Deveraz i Rarovirad - datos anteriores a la importación del *")},
                                   QDir::Dirs);
  }

  QStringList Provisionales() const {
    return QDir(velmora).entryList({"Deveraz i Rarovirad.provisional-*"}, QDir::AllEntries | QDir::Hidden);
  }

  // Exactly the old files or exactly the archive's, with the old data
  // folder's sub-folder, and nothing left of the import beside them but
  // the backup and what `restos` names.
  void Viejos_o_nuevos(const QStringList& restos = {}) {
    const bool viejos = Son_los_datos(previos, filas_previas);
    EXPECT_TRUE(viejos || Son_los_datos(nuevos, filas_nuevas)) << "a mixed data folder";
    EXPECT_EQ(Empresas_en(datos + "orvanta.sqlite").value(0), viejos ? "Empresa previo 0" : "Empresa otros 0");
    EXPECT_EQ(Empresas_en(datos + "orvanta.sqlite").size(), 200);
    if (restos.isEmpty()) {
      EXPECT_EQ(Lee(datos + "logos/logo.png"), "no es un archivo de datos");
    }
    QStringList junto_a_los_datos = QDir(velmora).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    junto_a_los_datos.removeAll("data_BAK.7z");
    for (const QString& resto : restos) junto_a_los_datos.removeAll(QFileInfo(resto).fileName());
    junto_a_los_datos.sort();
    EXPECT_EQ(junto_a_los_datos, QStringList({"Deveraz i Rarovirad", "Deveraz i Rarovirad.lock"}));
  }

  Carpeta_de_prueba carpeta;
  QString datos = Ruta_de_datos();
  QString velmora = carpeta.Ruta("PROGRAMDATA/Velmora/");
  QString archivo = carpeta.Ruta("Datos.dat");
  Contenido previos, nuevos;
  std::map<QString, QStringList> filas_previas, filas_nuevas;
};

// Killed before the exchange, the data and the previous backup are as
// they were; killed after it, the next start of Sutelo ends the import: the
// new backup, packed aside, takes the previous one's place, the old data
// folder's sub-folder moves into the new one and nothing is left beside.
TEST_F(Importacion_interrumpida_, KilledAtAnyStepTheNextStartFindsTheOldOrTheNewFiles) {
  using P = Punto_de_importacion;
  const QString terminada = Terminada();
  const struct {
    QStringList detencion;
    bool nuevos;
    QString texto;
  } casos[] = {
      {{"paso", Paso_(Paso::Comprobando)}, false, {}},
      {{"paso", Paso_(Paso::Descomprimiendo)}, false, {}},
      {{"punto", Punto_(P::Desempaquetada)}, false, {}},
      {{"paso", Paso_(Paso::Copiando_directorio)}, false, {}},
      {{"punto", Punto_(P::Base_comprobada)}, false, {}},
      {{"paso", Paso_(Paso::Resguardando)}, false, {}},
      {{"punto", Punto_(P::Resguardada)}, false, {}},
      {{"paso", Paso_(Paso::Reemplazando)}, false, {}},
      {{"punto", Punto_(P::Antes_del_intercambio)}, false, {}},
      {{"punto", Punto_(P::Intercambiada)}, true, terminada},
      {{"punto", Punto_(P::Resguardo_puesto)}, true, terminada},
      // Where the two folders cannot be exchanged in one step.
      {{"punto", Punto_(P::Antes_del_intercambio), "sin-intercambio"}, false, {}},
      {{"punto", Punto_(P::Apartada), "sin-intercambio"}, false, restituida.arg(Ruta_de_datos())},
      {{"punto", Punto_(P::Intercambiada), "sin-intercambio"}, true, terminada},
      {{"punto", Punto_(P::Resguardo_puesto), "sin-intercambio"}, true, terminada},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.detencion.join(" ").toStdString());
    Pon_datos_previos();
    Mata_la_importacion(caso.detencion);
    QStringList restos;
    EXPECT_EQ(Siguiente_arranque(&restos), caso.texto);
    EXPECT_EQ(restos, QStringList());
    EXPECT_TRUE(caso.nuevos ? Son_los_datos(nuevos, filas_nuevas) : Son_los_datos(previos, filas_previas));
    Viejos_o_nuevos();
    if (caso.nuevos)
      EXPECT_EQ(En_el_resguardo(), previos);
    else
      EXPECT_EQ(Lee(velmora + "data_BAK.7z"), "resguardo anterior");
    // Nothing more to do.
    EXPECT_EQ(Siguiente_arranque(&restos), QString());
  }
}

// Killed once the data folder was replaced, with its backup packed aside:
// the next start puts that backup in place only when it still lists whole
// and its place is free. Otherwise the previous backup stays byte for byte,
// and the old data folder, which no backup in place holds then, stays
// whole beside the data folder, where the start's box says it is, named by
// the time of the import (its note's), not of the start.
TEST_F(Importacion_interrumpida_, AStagedBackupThatIsDamagedOrHasNoPlaceLeavesTheOldDataWhole) {
  const QString terminada_sin_resguardo = QString::fromUtf8(
      "Una importación de datos se interrumpió después de reemplazar la carpeta de datos: los datos son los del "
      "archivo importado. La copia de resguardo de los datos anteriores no se pudo poner en \"%1\" (%2): los datos "
      "anteriores quedaron enteros en \"%3\". Guárdelos en otro lugar si los necesita.");
  const struct {
    const char* caso;
    std::function<void(const QString& preparada)> estorba;
    QString motivo;
  } casos[] = {
      {"damaged",
       [](const QString& preparada) {
         QFile copia(preparada);
         ASSERT_TRUE(copia.open(QIODevice::ReadWrite));
         ASSERT_TRUE(copia.resize(copia.size() / 2));
       },
       QString::fromUtf8("la copia que esa importación había preparado está dañada")},
      {"a folder at its place",
       [&](const QString&) {
         QFile::remove(velmora + "data_BAK.7z");
         Escribe(velmora + "data_BAK.7z/dentro", "del usuario");
       },
       Texto_de_error_en_la_frase(EISDIR)},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.caso);
    Pon_datos_previos();
    Mata_la_importacion({"punto", Punto_(Punto_de_importacion::Intercambiada)});
    ASSERT_EQ(Provisionales().size(), 1);
    caso.estorba(velmora + Provisionales()[0] + "/data_BAK.7z");
    const qint64 importada = QDateTime(QDate(2023, 3, 4), QTime(5, 6, 30)).toSecsSinceEpoch();
    const timespec tiempos[2] = {{importada, 0}, {importada, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(velmora + Provisionales()[0] + "/datos.identidad").constData(),
                          tiempos, 0),
              0);
    const std::map<QString, QByteArray> en_su_lugar = Todo_bajo(velmora + "data_BAK.7z");

    QStringList restos;
    const QString texto = Siguiente_arranque(&restos);
    const QStringList anteriores = Datos_anteriores_apartados();
    ASSERT_EQ(anteriores.size(), 1);
    EXPECT_EQ(anteriores[0], QString::fromUtf8("Deveraz i Rarovirad - datos anteriores a la importación del 2023-03-04 "
                                               "05.06"));
    EXPECT_EQ(texto, terminada_sin_resguardo.arg(velmora + "data_BAK.7z", caso.motivo, velmora + anteriores[0]));
    EXPECT_EQ(restos, QStringList());
    EXPECT_TRUE(Son_los_datos(nuevos, filas_nuevas));
    EXPECT_EQ(Todo_bajo(velmora + "data_BAK.7z"), en_su_lugar);
    EXPECT_EQ(Contenido_de(velmora + anteriores[0] + "/"), previos);
    EXPECT_EQ(Lee(velmora + anteriores[0] + "/logos/logo.png"), "no es un archivo de datos");
    EXPECT_EQ(Provisionales(), QStringList());
    QDir(velmora + anteriores[0]).removeRecursively();
    QDir(velmora + "data_BAK.7z").removeRecursively();
  }
}

// Killed once the data folder was replaced, with an old data file written
// after the backup copied it: the next start ends the import, and that
// newer version, in neither the data folder nor the backup, goes beside
// the data folder into the folder that the start's box names, never left
// in the staging folder.
TEST_F(Importacion_interrumpida_, AKilledImportsNewerOldFilesGoBesideTheDataFolder) {
  using P = Punto_de_importacion;
  const QStringList detenciones[] = {
      {"punto", Punto_(P::Intercambiada)},
      {"punto", Punto_(P::Resguardo_puesto)},
      {"punto", Punto_(P::Intercambiada), "sin-intercambio"},
  };
  for (const QStringList& detencion : detenciones) {
    SCOPED_TRACE(detencion.join(" ").toStdString());
    Pon_datos_previos();
    Mata_la_importacion(detencion);
    ASSERT_EQ(Provisionales().size(), 1);
    // The old data folder, where the exchange or the setting aside put it.
    const QString provisional = velmora + Provisionales()[0] + "/";
    const QString anterior = provisional + (QFileInfo::exists(provisional + "anteriores") ? "anteriores/" : "datos/");
    Escribe(anterior + "Membrete", "membrete escrito tras el resguardo");

    QStringList restos;
    const QString texto = Siguiente_arranque(&restos);
    const QStringList apartadas = Datos_anteriores_apartados();
    ASSERT_EQ(apartadas.size(), 1);
    EXPECT_EQ(Contenido_de(velmora + apartadas[0] + "/"),
              Contenido({{"Membrete", "membrete escrito tras el resguardo"}}));
    EXPECT_TRUE(texto.contains(velmora + apartadas[0])) << texto.toStdString();
    EXPECT_EQ(restos, QStringList());
    EXPECT_EQ(Provisionales(), QStringList());
    EXPECT_TRUE(Son_los_datos(nuevos, filas_nuevas));
    EXPECT_EQ(En_el_resguardo(), previos);
    Viejos_o_nuevos({velmora + apartadas[0]});
    QDir(velmora + apartadas[0]).removeRecursively();
  }
}

// An import killed past its exchange, and another one started later, as
// from a second Sutelo window that was open all along: that one finishes
// the killed import as a start does, tells what it finished in the
// start's own words and imports nothing. The backup the killed import
// packed is in place byte for byte, holding the data of before it, and
// the old file written after that backup lies where the text says; the
// import asked for, started again, goes on. An import killed before the
// exchange leaves only what needs removing: the next import removes it
// and goes on at once.
TEST_F(Importacion_interrumpida_, AnImportThatFindsOneKilledPastItsExchangeFinishesItAndImportsNothing) {
  using P = Punto_de_importacion;
  const QString tercera = carpeta.Ruta("tercera/Deveraz i Rarovirad/");
  const Contenido terceros = Llena_datos(tercera, "terceros");
  const QString otro_archivo = carpeta.Ruta("Terceros.dat");
  {
    Avance avance;
    Exportacion(tercera, avance).Guarda_en(otro_archivo);
  }
  const std::map<QString, QStringList> filas_terceras = Filas_del_directorio(tercera + "orvanta.sqlite");
  // The import of the third data; what it finished instead, when it did.
  const auto importa_los_terceros = [&]() -> std::optional<Restos_de_sincronizacion> {
    std::optional<Restos_de_sincronizacion> terminados;
    Avance avance;
    Termina_a_tiempo(
        [&] {
          try {
            Importa_datos(datos, otro_archivo, avance);
          } catch (const Importacion_anterior_terminada& terminada) {
            terminados = terminada.Restos;
          }
        },
        "the import never ended", [&] { avance.Cancelar = true; });
    return terminados;
  };
  const struct {
    QStringList detencion;
    bool pasada;  // past the exchange
  } casos[] = {
      {{"punto", Punto_(P::Resguardada)}, false},
      {{"punto", Punto_(P::Antes_del_intercambio)}, false},
      {{"punto", Punto_(P::Apartada), "sin-intercambio"}, false},
      {{"punto", Punto_(P::Intercambiada)}, true},
      {{"punto", Punto_(P::Resguardo_puesto)}, true},
      {{"punto", Punto_(P::Intercambiada), "sin-intercambio"}, true},
      {{"punto", Punto_(P::Resguardo_puesto), "sin-intercambio"}, true},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.detencion.join(" ").toStdString());
    Pon_datos_previos();
    Mata_la_importacion(caso.detencion);
    if (!caso.pasada) {
      EXPECT_FALSE(importa_los_terceros()) << "an import was finished instead";
      EXPECT_TRUE(Son_los_datos(terceros, filas_terceras));
      EXPECT_EQ(En_el_resguardo(), previos);
      EXPECT_EQ(Provisionales(), QStringList());
      continue;
    }
    const QByteArray su_resguardo = Cambia_la_anterior_tras_el_resguardo(velmora);

    const std::optional<Restos_de_sincronizacion> terminados = importa_los_terceros();
    ASSERT_TRUE(terminados) << "the import went on";
    const QStringList apartadas = Datos_anteriores_apartados();
    ASSERT_EQ(apartadas.size(), 1);
    ASSERT_EQ(terminados->Importaciones_terminadas.size(), 1);
    const QString texto = terminados->Importaciones_terminadas[0];
    EXPECT_TRUE(texto.startsWith(Terminada() + "\n\n") && texto.contains(velmora + apartadas[0]))
        << texto.toStdString();
    EXPECT_EQ(terminados->Carpetas, QStringList());
    EXPECT_EQ(terminados->Datos_anteriores, QStringList());
    EXPECT_TRUE(Son_los_datos(nuevos, filas_nuevas)) << "the import was made";
    EXPECT_EQ(Lee(velmora + "data_BAK.7z"), su_resguardo);
    EXPECT_EQ(En_el_resguardo(), previos);
    const Contenido apartado = {{"Membrete", membrete_mas_nuevo}};
    EXPECT_EQ(Contenido_de(velmora + apartadas[0] + "/"), apartado);
    EXPECT_EQ(Provisionales(), QStringList());

    // Asked for again, it is made.
    const Contenido importados = Contenido_de(datos);
    EXPECT_FALSE(importa_los_terceros()) << "an import was finished instead";
    EXPECT_TRUE(Son_los_datos(terceros, filas_terceras));
    EXPECT_EQ(En_el_resguardo(), importados);
    EXPECT_EQ(Contenido_de(velmora + apartadas[0] + "/"), apartado);
    EXPECT_EQ(Provisionales(), QStringList());
  }
}

// A data folder the user may not move (read-only: copied from another
// account or disk) cannot be exchanged with the unpacked archive, which
// was given its permissions for the exchange: the import says so, with the
// data unchanged, and leaves nothing of the archive behind; killed just
// before the exchange, the next start removes it all the same and has
// nothing to say. No start ever presents the archive's files as the
// user's.
TEST_F(Importacion_interrumpida_, WithADataFolderTheUserMayNotMoveNothingOfTheArchiveStays) {
  Pon_datos_previos();
  ASSERT_EQ(::chmod(QFile::encodeName(datos).constData(), 0555), 0);
  std::vector<Caja_de_error> cajas;
  QString texto;
  QStringList restos, quedan_tras_el_fallo;
  Avance avance;
  Termina_a_tiempo(
      [&] {
        Sin_privilegios_en_este_hilo();
        cajas = Cajas_de([&] { Importa_datos(datos, archivo, avance); });
        quedan_tras_el_fallo = Provisionales();
        Mata_la_importacion({"punto", Punto_(Punto_de_importacion::Antes_del_intercambio)});
        texto = Siguiente_arranque(&restos);
      },
      "the import or the next start never ended", [&] { avance.Cancelar = true; });
  ASSERT_EQ(::chmod(QFile::encodeName(datos).constData(), 0755), 0);

  ASSERT_EQ(cajas.size(), 1u);
  EXPECT_EQ(cajas[0].Texto,
            QString::fromUtf8("Los datos no se importan: no se pudo poner la carpeta de datos importada en el lugar de "
                              "la actual, \"%1\": %2.\n"
                              "Compruebe que su usuario pueda modificar esa carpeta e inténtelo nuevamente.\nLos datos "
                              "no se han modificado.")
                .arg(Ruta_de_datos(), Texto_de_error_en_la_frase(EACCES)));
  EXPECT_EQ(quedan_tras_el_fallo, QStringList());
  EXPECT_EQ(texto, QString());
  EXPECT_EQ(restos, QStringList());
  EXPECT_TRUE(Son_los_datos(previos, filas_previas));
  EXPECT_EQ(Lee(velmora + "data_BAK.7z"), "resguardo anterior");
  Viejos_o_nuevos();
}

// The undo that the success box offers, importing "data_BAK.7z" itself,
// killed at every point from its backup on, and the next start: either the
// data of before the undo with the backup byte for byte as it was, or the
// undo done, the backup holding the data of before it. Both are always
// somewhere the user is told of.
TEST_F(Importacion_interrumpida_, TheUndoKilledAtAnyPointFromItsBackupOnLosesNeitherTheDataNorTheBackups) {
  using P = Punto_de_importacion;
  const struct {
    QStringList detencion;
    bool deshecha;
  } casos[] = {
      {{"punto", Punto_(P::Resguardo_empezado)}, false},
      {{"paso", Paso_(Paso::Resguardando)}, false},
      {{"punto", Punto_(P::Resguardada)}, false},
      {{"paso", Paso_(Paso::Reemplazando)}, false},
      {{"punto", Punto_(P::Antes_del_intercambio)}, false},
      {{"punto", Punto_(P::Intercambiada)}, true},
      {{"punto", Punto_(P::Resguardo_puesto)}, true},
      {{"punto", Punto_(P::Antes_del_intercambio), "sin-intercambio"}, false},
      {{"punto", Punto_(P::Apartada), "sin-intercambio"}, false},
      {{"punto", Punto_(P::Intercambiada), "sin-intercambio"}, true},
      {{"punto", Punto_(P::Resguardo_puesto), "sin-intercambio"}, true},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.detencion.join(" ").toStdString());
    Pon_datos_previos();
    Avance avance;
    Importa_datos(datos, archivo, avance);
    const Contenido antes_de_deshacer = Contenido_de(datos);
    const QByteArray su_resguardo = Lee(velmora + "data_BAK.7z");
    ASSERT_EQ(En_el_resguardo(), previos);

    Mata_la_importacion(caso.detencion, velmora + "data_BAK.7z");
    QStringList restos;
    Siguiente_arranque(&restos);
    EXPECT_EQ(restos, QStringList());
    if (caso.deshecha) {
      EXPECT_TRUE(Son_los_datos(previos, filas_previas));
      EXPECT_EQ(En_el_resguardo(), antes_de_deshacer);
    } else {
      EXPECT_EQ(Contenido_de(datos), antes_de_deshacer);
      EXPECT_EQ(Lee(velmora + "data_BAK.7z"), su_resguardo);
    }
  }
}

// The archiver killed in the middle of its work: it has written all it
// would, and is killed with the import before it ends.
TEST_F(Importacion_interrumpida_, KilledWhileTheArchiverRunsTheDataStayAsTheyWere) {
  for (const char* orden : {"l", "x", "a"}) {
    SCOPED_TRACE(orden);
    Pon_datos_previos();
    Programa_falso archivador(
        carpeta.Ruta(), "7za",
        QString("if [ \"$1\" = %1 ]; then '%2' \"$@\" >/dev/null; touch '%3'; exec sleep 600; fi\n"
                "exec '%2' \"$@\"\n")
            .arg(orden, Archivador_real(), carpeta.Ruta("detenida")));
    Mata_la_importacion({"paso", "-1"});
    QStringList restos;
    EXPECT_EQ(Siguiente_arranque(&restos), QString());
    EXPECT_EQ(restos, QStringList());
    EXPECT_EQ(Contenido_de(datos), previos);
    Viejos_o_nuevos();
  }
}

// A program of the suite starting where a kill left no data folder puts
// the set-aside one back before it would write a template, and says so;
// the next start finds nothing to do.
TEST_F(Importacion_interrumpida_, EveryProgramsStartPutsASetAsideDataFolderBack) {
  Pon_datos_previos();
  Mata_la_importacion({"punto", Punto_(Punto_de_importacion::Apartada), "sin-intercambio"});
  ASSERT_FALSE(QFileInfo::exists(datos));
  ASSERT_TRUE(Carpeta_de_datos_apartada(datos));
  EXPECT_EQ(Arranque_de_un_programa(), restituida.arg(datos));
  EXPECT_EQ(Contenido_de(datos), previos);
  EXPECT_EQ(Arranque_de_un_programa(), QString());
  EXPECT_EQ(Contenido_de(datos), previos);
}

// Two set-aside folders: which one holds the data is not guessed. No
// template is written, nothing is moved or removed, and every start says
// where the old data are.
TEST_F(Importacion_interrumpida_, TwoSetAsideFoldersAreLeftForTheUserAndNamed) {
  Aparta_dos_carpetas();
  const auto antes = Todo_bajo(carpeta.Ruta());

  const QString texto = Arranque_de_un_programa();
  EXPECT_TRUE(texto.startsWith(varias_apartadas)) << texto.toStdString();
  EXPECT_TRUE(texto.contains(velmora + "Deveraz i Rarovirad.provisional-aaaaaa/anteriores\n" + velmora +
                             "Deveraz i Rarovirad.provisional-bbbbbb/anteriores"))
      << texto.toStdString();
  EXPECT_EQ(Siguiente_arranque(), texto);
  EXPECT_THROW(Asegura_base_de_datos(), Exception);
  EXPECT_FALSE(Crea_base_de_datos());
  EXPECT_EQ(Cambios(antes, Todo_bajo(carpeta.Ruta())), QStringList());
}

// A program whose start could not put the data folder back does not use
// the data, and lets go of the lock while it stays open: the import that
// would mend the data folder is not kept waiting for it.
TEST_F(Importacion_interrumpida_, AStartThatCannotPutTheDataFolderBackLetsGoOfTheLock) {
  Aparta_dos_carpetas();
  Bloqueo_de_datos programa(datos);
  const QString texto = Toma_carpeta_de_datos(programa, datos);
  EXPECT_TRUE(texto.startsWith(varias_apartadas)) << texto.toStdString();
  Bloqueo_de_datos importacion(datos);
  EXPECT_TRUE(importacion.Toma_exclusivo()) << "the program kept the lock";
}

// An import while set-aside folders wait to be put back would make a data
// folder of its own beside the user's data: it is refused with the box a
// start shows, and changes nothing.
TEST_F(Importacion_interrumpida_, AnImportWhileSetAsideFoldersWaitIsRefusedAndChangesNothing) {
  Aparta_dos_carpetas();
  const auto antes = Todo_bajo(carpeta.Ruta());
  Avance avance;
  QString texto;
  try {
    Importa_datos(datos, archivo, avance);
  } catch (const Fallo_de_sincronizacion& fallo) {
    texto = fallo.Cajas.back().Texto;
  }
  EXPECT_TRUE(texto.startsWith(varias_apartadas)) << texto.toStdString();
  EXPECT_EQ(Cambios(antes, Todo_bajo(carpeta.Ruta())), QStringList());
}

// What an earlier build's journal said, what a staging folder holds, what
// stands at a staging folder's name: none of it is obeyed. The data folder,
// the user's documents and whatever is not the suite's own stay byte for
// byte; of a private staging folder of this user only the copies made for
// the backup go, and of a folder that may be an old data folder, only what
// the backup holds. One holding anything else is left and named.
TEST_F(Importacion_interrumpida_, NothingBesideTheDataFolderIsTakenForInstructions) {
  Pon_datos_previos();
  const QString documentos = carpeta.Ruta("Documentos/");
  Escribe(documentos + "Estudios/cliente.qf", "<empresa>Matafuegos del Sur S.A.\r\n");
  // The journal of an earlier build, claiming the archive brought nothing
  // and every data file was old.
  Escribe(velmora + "Deveraz i Rarovirad.importacion",
          QString("{\"provisional\": \"%1Deveraz i Rarovirad.provisional-abc123/\", \"resguardo\": \"%1data_BAK.7z\", "
                  "\"anteriores\": [\"orvanta.sqlite\", \"Membrete\", \".preferencias\", \"notas ñ.txt\"], "
                  "\"nuevos\": [], \"deshaciendo\": false}")
              .arg(velmora)
              .toUtf8());
  ASSERT_EQ(::symlink(QFile::encodeName(documentos).constData(),
                      QFile::encodeName(velmora + "Deveraz i Rarovirad.provisional-Enlace").constData()),
            0);
  // Not private: someone else's, or made by hand.
  Escribe(velmora + "Deveraz i Rarovirad.provisional-abc123/anteriores/orvanta.sqlite", "otra base");
  const QString con_enlace = velmora + "Deveraz i Rarovirad.provisional-Otra01/";
  Crea_privada(con_enlace);
  ASSERT_EQ(::symlink(QFile::encodeName(documentos).constData(), QFile::encodeName(con_enlace + "datos").constData()),
            0);
  const QString con_carpeta = velmora + "Deveraz i Rarovirad.provisional-Otra02/";
  Crea_privada(con_carpeta);
  Escribe(con_carpeta + "datos/Membrete", "de una importación");
  Escribe(con_carpeta + "datos/logos/logo.png", "del usuario");
  const QString vacia = velmora + "Deveraz i Rarovirad.provisional-Otra03/";
  Crea_privada(vacia);
  Escribe(vacia + "resguardo/Membrete", "copia");
  const auto antes = Todo_bajo(carpeta.Ruta());

  EXPECT_EQ(Arranque_de_un_programa(), QString());
  EXPECT_EQ(Cambios(antes, Todo_bajo(carpeta.Ruta())), QStringList());

  QStringList restos;
  EXPECT_EQ(Siguiente_arranque(&restos), QString());
  restos.sort();
  EXPECT_EQ(restos, QStringList({con_enlace.chopped(1), con_carpeta.chopped(1)}));
  QStringList cambios = Cambios(antes, Todo_bajo(carpeta.Ruta()));
  cambios.sort();
  EXPECT_EQ(cambios, QStringList({vacia.chopped(1), vacia + "resguardo", vacia + "resguardo/Membrete"}));
  EXPECT_EQ(Empresas_en(datos + "orvanta.sqlite").size(), 200);
}

// A killed import's staging folders as the next start of Sutelo finds
// them. Marked as holding the unpacked archive, its folder goes whole,
// sub-folders and links too (never what a link leads to). Unmarked, it may
// be the old data folder: only the files whose bytes the backup holds go,
// and one rewritten to the same size, one the backup lacks and a sub-folder
// stay, named. The copies the backup was packed from go in both.
TEST_F(Importacion_interrumpida_, TheNextStartRemovesOnlyWhatNeverHeldDataOrWhatTheBackupHolds) {
  Pon_datos_previos();
  const QString documentos = carpeta.Ruta("Documentos/");
  Escribe(documentos + "Estudios/cliente.qf", "<empresa>Matafuegos del Sur S.A.\r\n");
  const QString copias = carpeta.Ruta("copias/");
  Escribe(copias + "Membrete", "membrete resguardado");
  Escribe(copias + "notas.txt", "notas resguardadas");
  QFile::remove(velmora + "data_BAK.7z");
  ASSERT_TRUE(Ejecuta_archivador({"a", "-t7z", velmora + "data_BAK.7z", copias + "*"}).Exito());

  const QString desempaque = velmora + "Deveraz i Rarovirad.provisional-Desemp/";
  Crea_privada(desempaque);
  ASSERT_TRUE(QDir().mkpath(desempaque + "datos/carpeta/honda"));
  Escribe(desempaque + "datos/orvanta.sqlite", "del archivo");
  Anota_desempaquetada(desempaque);
  Escribe(desempaque + "datos/carpeta/honda/archivo", "del archivo");
  ASSERT_EQ(::symlink(QFile::encodeName(documentos).constData(),
                      QFile::encodeName(desempaque + "datos/carpeta/enlace").constData()),
            0);
  Escribe(desempaque + "resguardo/Membrete", "copia");
  Escribe(desempaque + "data_BAK.7z", "a medio empaquetar");

  const QString anterior = velmora + "Deveraz i Rarovirad.provisional-Interc/";
  Crea_privada(anterior);
  Escribe(anterior + "datos/Membrete", "membrete resguardado");
  Escribe(anterior + "datos/notas.txt", "Notas resguardadas");
  Escribe(anterior + "datos/nuevo.txt", "escrito tras el resguardo");
  Escribe(anterior + "datos/logos/logo.png", "del usuario");
  Escribe(anterior + "resguardo/Membrete", "membrete resguardado");
  const auto documentos_antes = Todo_bajo(documentos);

  QStringList restos;
  EXPECT_EQ(Siguiente_arranque(&restos), QString());
  EXPECT_EQ(restos, QStringList(anterior.chopped(1)));
  EXPECT_FALSE(QFileInfo::exists(desempaque));
  EXPECT_EQ(Todo_bajo(documentos), documentos_antes);
  QStringList quedan;
  for (const auto& [ruta, contenido] : Todo_bajo(anterior)) quedan << ruta.mid(anterior.size()) + ": " + contenido;
  EXPECT_EQ(quedan, QStringList({"datos: carpeta", "datos/logos: carpeta", "datos/logos/logo.png: del usuario",
                                 "datos/notas.txt: Notas resguardadas", "datos/nuevo.txt: escrito tras el resguardo"}));
}

}  // namespace
