// The import killed (SIGKILL, with its archiver) at every step, then the
// next start's set-up: the data folder holds exactly the old files or
// exactly the archive's, and the database opens with the old or the new
// companies.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QThread>
#include <functional>

#include "Datos_de_prueba.h"
#include "Entorno_de_prueba.h"
#include "Programa_falso.h"
#include "Sincronizacion.h"
#include "base/Carpetas.h"
#include "datos/Archivador.h"
#include "datos/Basededatos.h"
#include "datos/Bloqueo_de_datos.h"
#include "datos/Intercambio_de_datos.h"

namespace {

const QString completada = QString::fromUtf8(
    "Una importación de datos se interrumpió antes de terminar.\nSe ha completado ahora: la carpeta de datos "
    "contiene los datos importados.\n\nLa copia de resguardo de los datos anteriores está en \"%1\".");
const QString deshecha = QString::fromUtf8(
    "Una importación de datos se interrumpió antes de terminar y no se pudo completar.\nSe han restituido los "
    "datos anteriores desde la copia de resguardo \"%1\".");

const QString desconocido = QString::fromUtf8(
    "Hay un registro de importación de datos que no se reconoce en \"%1\".\nLos datos no se han modificado.\n\n"
    "Mientras ese registro esté allí, los programas no usan la base de datos. Si no queda ninguna importación por "
    "terminar, quítelo y vuelva a abrir el programa.");

// Everything under the folder as it stands: plain files with their bytes,
// links as where they lead (never followed), folders and anything else by
// their kind (never opened).
std::map<QString, QByteArray> Todo_bajo(const QString& raiz) {
  std::map<QString, QByteArray> todo;
  QDirIterator recorrido(raiz, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
  while (recorrido.hasNext()) {
    const QString ruta = recorrido.next();
    struct stat datos {};
    ::lstat(QFile::encodeName(ruta).constData(), &datos);
    if (S_ISREG(datos.st_mode))
      todo[ruta] = Lee(ruta);
    else if (S_ISLNK(datos.st_mode))
      todo[ruta] = "enlace a " + QFile::encodeName(QFileInfo(ruta).symLinkTarget());
    else
      todo[ruta] = S_ISDIR(datos.st_mode) ? "carpeta" : "especial";
  }
  return todo;
}

// The paths that are not the same in both.
QStringList Cambios(const std::map<QString, QByteArray>& antes, const std::map<QString, QByteArray>& despues) {
  QStringList cambios;
  for (const auto& [ruta, contenido] : antes)
    if (!despues.count(ruta) || despues.at(ruta) != contenido) cambios << ruta;
  for (const auto& [ruta, contenido] : despues)
    if (!antes.count(ruta)) cambios << ruta;
  return cambios;
}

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
    ASSERT_EQ(nuevos.size(), 5u);
  }

  // The data folder as the user had it before the import.
  void Pon_datos_previos() {
    QDir(datos).removeRecursively();
    previos = Llena_datos(datos, "previo");
    QFile::remove(resguardo);
  }

  // Starts the import and kills it, with its archiver, once it stopped
  // where it was told to.
  void Mata_la_importacion(const QStringList& detencion) {
    const QString marca = carpeta.Ruta("detenida");
    QFile::remove(marca);
    QProcess importacion;
    importacion.start(IMPORTA_HASTA_DETENERSE, QStringList{archivo, marca} + detencion);
    ASSERT_TRUE(importacion.waitForStarted());
    QElapsedTimer reloj;
    reloj.start();
    while (!QFile::exists(marca) && importacion.state() == QProcess::Running && reloj.elapsed() < 30000)
      QThread::msleep(10);
    ASSERT_TRUE(QFile::exists(marca)) << "it never stopped there: " << importacion.readAllStandardError().toStdString();
    ::kill(-static_cast<pid_t>(importacion.processId()), SIGKILL);
    ASSERT_TRUE(importacion.waitForFinished(10000));
  }

  // What the next start of Sutelo does before its window shows.
  QString Siguiente_arranque() {
    Bloqueo_de_datos bloqueo(datos);
    const QString texto = Toma_carpeta_de_datos(bloqueo, datos);
    Borra_restos_de_sincronizacion(datos);
    if (!Importacion_interrumpida(datos)) Asegura_base_de_datos();
    return texto;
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

  // The journal as the killed import left it, and a changed one in its
  // place, whatever stood there.
  QJsonObject Diario() const { return QJsonDocument::fromJson(Lee(Ruta_del_diario(datos))).object(); }
  void Pon_diario(const QByteArray& bytes) const {
    ::unlink(QFile::encodeName(Ruta_del_diario(datos)).constData());
    Escribe(Ruta_del_diario(datos), bytes);
  }
  QString Provisionales() const { return Diario()["provisional"].toString() + "datos/"; }

  // Exactly the old files or exactly the archive's, and nothing left of
  // the import beside them.
  void Viejos_o_nuevos(const QString& texto) {
    const Contenido ahora = Contenido_de(datos);
    const bool viejos = ahora == previos;
    EXPECT_TRUE(viejos || ahora == nuevos) << "a mixed data folder";
    EXPECT_EQ(Empresas_en(datos + "orvanta.sqlite").value(0),
              viejos ? "Empresa previo 0" : "Empresa otros 0");
    EXPECT_EQ(Empresas_en(datos + "orvanta.sqlite").size(), 200);
    EXPECT_EQ(Lee(datos + "logos/logo.png"), "no es un archivo de datos");
    EXPECT_FALSE(Importacion_interrumpida(datos));
    QStringList junto_a_los_datos = QDir(carpeta.Ruta("PROGRAMDATA/Velmora")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    junto_a_los_datos.removeAll("data_BAK.7z");
    junto_a_los_datos.sort();
    EXPECT_EQ(junto_a_los_datos, QStringList({"Deveraz i Rarovirad", "Deveraz i Rarovirad.lock"}));
    if (!texto.isEmpty()) {
      EXPECT_EQ(texto, (viejos ? deshecha : completada).arg(resguardo));
    }
  }

  Carpeta_de_prueba carpeta;
  QString datos = Ruta_de_datos();
  QString archivo = carpeta.Ruta("Datos.dat");
  QString resguardo = carpeta.Ruta("PROGRAMDATA/Velmora/data_BAK.7z");
  Contenido previos, nuevos;
};

QString Numero(Paso paso) { return QString::number(int(paso)); }

TEST_F(Importacion_interrumpida_, KilledAtAnyStepTheNextStartFindsTheOldOrTheNewFiles) {
  std::vector<QStringList> detenciones = {
      {Numero(Paso::Comprobando)}, {Numero(Paso::Descomprimiendo)}, {Numero(Paso::Resguardando)},
      {Numero(Paso::Reemplazando)}};
  // In the swap: once the journal is written, after each file put in place.
  for (int reporte = 1; reporte <= 6; ++reporte)
    detenciones.push_back({Numero(Paso::Reemplazando), QString::number(reporte)});
  for (const QStringList& detencion : detenciones) {
    SCOPED_TRACE(detencion.join(" ").toStdString());
    Pon_datos_previos();
    Mata_la_importacion(detencion);
    const QString texto = Siguiente_arranque();
    Viejos_o_nuevos(texto);
    // Once the journal is written the import is finished, and says so.
    if (detencion.size() > 1) {
      EXPECT_EQ(Contenido_de(datos), nuevos);
      EXPECT_EQ(texto, completada.arg(resguardo));
    } else {
      EXPECT_EQ(Contenido_de(datos), previos);
      EXPECT_TRUE(texto.isEmpty());
    }
  }
}

// The archiver killed in the middle of its work: it has written all it
// would, and is killed with the import before it ends.
TEST_F(Importacion_interrumpida_, KilledWhileTheArchiverRunsTheDataStayAsTheyWere) {
  for (const char* orden : {"l", "x", "a"}) {
    SCOPED_TRACE(orden);
    Pon_datos_previos();
    const QString marca = carpeta.Ruta("archivador detenido");
    Programa_falso archivador(carpeta.Ruta(), "7za",
                              QString("if [ \"$1\" = %1 ]; then '%2' \"$@\" >/dev/null; touch '%3'; exec sleep 600; fi\n"
                                      "exec '%2' \"$@\"\n")
                                  .arg(orden, Archivador_real(), carpeta.Ruta("detenida")));
    Mata_la_importacion({"-1"});
    Viejos_o_nuevos(Siguiente_arranque());
    EXPECT_EQ(Contenido_de(datos), previos);
  }
}

// The archive's files lost from the staging folder after the journal was
// written: the import cannot be finished and is undone from the backup,
// also when the first attempt finds no archiver.
TEST_F(Importacion_interrumpida_, AnImportThatCannotBeFinishedIsUndoneFromTheBackup) {
  Pon_datos_previos();
  Mata_la_importacion({Numero(Paso::Reemplazando), "2"});
  for (const QString& provisional :
       QDir(carpeta.Ruta("PROGRAMDATA/Velmora")).entryList({"Deveraz i Rarovirad.provisional-*"}, QDir::Dirs))
    QDir(carpeta.Ruta("PROGRAMDATA/Velmora/" + provisional + "/datos")).removeRecursively();

  const QByteArray path = qgetenv("PATH");
  qputenv("PATH", QFile::encodeName(carpeta.Ruta("sin programas")));
  const QString sin_archivador = Siguiente_arranque();
  qputenv("PATH", path);
  EXPECT_TRUE(sin_archivador.contains("no se pudo completar ni deshacer")) << sin_archivador.toStdString();
  EXPECT_TRUE(sin_archivador.contains("p7zip-full")) << sin_archivador.toStdString();
  EXPECT_TRUE(sin_archivador.contains(resguardo)) << sin_archivador.toStdString();
  EXPECT_TRUE(Importacion_interrumpida(datos));
  EXPECT_THROW(Asegura_base_de_datos(), Exception) << "no template where the import is pending";
  EXPECT_FALSE(Crea_base_de_datos());

  const QString texto = Siguiente_arranque();
  EXPECT_EQ(texto, deshecha.arg(resguardo));
  EXPECT_EQ(Contenido_de(datos), previos);
  Viejos_o_nuevos(texto);
}

// A journal is what the import writes, or it is not acted on: a program's
// start that finds any other leaves every file where it is, byte for byte,
// writes no template and says so at once; a journal that is no file at all
// is never opened. The import's own journal, put back, is then finished.
TEST_F(Importacion_interrumpida_, AJournalTheImportWouldNotHaveWrittenTouchesNothing) {
  Pon_datos_previos();
  Mata_la_importacion({Numero(Paso::Reemplazando), "1"});
  const QString diario = Ruta_del_diario(datos);
  const QByteArray escrito = Lee(diario);
  const QJsonObject objeto = Diario();
  ASSERT_TRUE(objeto.contains("huellas"));

  const QString velmora = carpeta.Ruta("PROGRAMDATA/Velmora/");
  const QString documentos = carpeta.Ruta("Documentos/");
  Escribe(documentos + "estudio.qf", "<empresa>Matafuegos del Sur S.A.\r\n");
  Escribe(documentos + "informe.pdf", "%PDF-1.4");
  Escribe(documentos + "diario", escrito);
  ASSERT_TRUE(QFile::copy(resguardo, documentos + "data_BAK.7z"));
  const QString en_otra_parte = documentos + "Deveraz i Rarovirad.provisional-abc123/";
  Escribe(en_otra_parte + "datos/orvanta.sqlite", "la base de otro");
  // Named as the import names its staging folders: a link to the user's
  // documents, and a real folder whose archive's files are a link to them.
  const QString enlace = velmora + "Deveraz i Rarovirad.provisional-Enlace/";
  ASSERT_EQ(::symlink(QFile::encodeName(documentos).constData(), QFile::encodeName(enlace.chopped(1)).constData()), 0);
  const QString con_enlace = velmora + "Deveraz i Rarovirad.provisional-Otra01/";
  QDir().mkpath(con_enlace);
  ASSERT_EQ(::symlink(QFile::encodeName(documentos).constData(), QFile::encodeName(con_enlace + "datos").constData()), 0);

  const auto cambiado = [&](const std::function<void(QJsonObject&)>& cambio) {
    QJsonObject otro = objeto;
    cambio(otro);
    return QJsonDocument(otro).toJson();
  };
  const auto con_un_anterior = [&](const QString& nombre) {
    return cambiado([&](QJsonObject& otro) {
      QJsonArray anteriores = otro["anteriores"].toArray();
      anteriores.append(nombre);
      otro["anteriores"] = anteriores;
    });
  };
  // The first file of the archive renamed, in the list and in the hashes.
  const auto con_un_nuevo = [&](const QString& nombre) {
    return cambiado([&](QJsonObject& otro) {
      QJsonArray nuevos = otro["nuevos"].toArray();
      QJsonObject huellas = otro["huellas"].toObject();
      huellas[nombre] = huellas.take(nuevos[0].toString());
      nuevos[0] = nombre;
      otro["nuevos"] = nuevos;
      otro["huellas"] = huellas;
    });
  };
  const auto con = [&](const char* clave, const QJsonValue& valor) {
    return cambiado([&](QJsonObject& otro) { otro[clave] = valor; });
  };
  QJsonObject huella_falsa = objeto["huellas"].toObject();
  huella_falsa[huella_falsa.keys().first()] = QJsonObject{{"tamanio", 0}, {"sha256", "0"}};
  // Valid but for its size: blanks between its first tokens.
  QByteArray enorme = escrito;
  enorme.insert(1, QByteArray(17 << 20, ' '));

  const auto enlace_en_el_diario = [&](const QString& destino) {
    ::unlink(QFile::encodeName(diario).constData());
    ASSERT_EQ(::symlink(QFile::encodeName(destino).constData(), QFile::encodeName(diario).constData()), 0);
  };
  const struct {
    const char* caso;
    std::function<void()> pon_diario;
  } casos[] = {
      {"staging folder: the user's documents", [&] { Pon_diario(con("provisional", documentos)); }},
      {"staging folder: the data folder", [&] { Pon_diario(con("provisional", datos)); }},
      {"staging folder: the data folder's parent", [&] { Pon_diario(con("provisional", velmora)); }},
      {"staging folder: named so, elsewhere", [&] { Pon_diario(con("provisional", en_otra_parte)); }},
      {"staging folder: a link", [&] { Pon_diario(con("provisional", enlace)); }},
      {"staged files: a link", [&] { Pon_diario(con("provisional", con_enlace)); }},
      {"an old file's name that climbs out", [&] { Pon_diario(con_un_anterior("../../../Documentos/estudio.qf")); }},
      {"an old file's absolute name", [&] { Pon_diario(con_un_anterior(documentos + "estudio.qf")); }},
      {"an empty name", [&] { Pon_diario(con_un_anterior("")); }},
      {"a new file's name that climbs out", [&] { Pon_diario(con_un_nuevo("..\\..\\Documentos\\informe.pdf")); }},
      {"a backup elsewhere", [&] { Pon_diario(con("resguardo", documentos + "data_BAK.7z")); }},
      {"a list that is a text", [&] { Pon_diario(con("nuevos", "orvanta.sqlite")); }},
      {"a hash that is none", [&] { Pon_diario(con("huellas", huella_falsa)); }},
      {"a key the import never writes", [&] { Pon_diario(con("borrar", documentos)); }},
      {"truncated", [&] { Pon_diario(escrito.left(escrito.size() / 2)); }},
      {"empty", [&] { Pon_diario(""); }},
      {"huge", [&] { Pon_diario(enorme); }},
      {"a FIFO",
       [&] {
         ::unlink(QFile::encodeName(diario).constData());
         ASSERT_EQ(::mkfifo(QFile::encodeName(diario).constData(), 0600), 0);
       }},
      {"a link to /dev/zero", [&] { enlace_en_el_diario("/dev/zero"); }},
      {"a link to the import's journal", [&] { enlace_en_el_diario(documentos + "diario"); }},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.caso);
    caso.pon_diario();
    const auto antes = Todo_bajo(carpeta.Ruta());
    EXPECT_EQ(Arranque_de_un_programa(), desconocido.arg(diario));
    EXPECT_EQ(Cambios(antes, Todo_bajo(carpeta.Ruta())), QStringList());
  }

  Pon_diario(escrito);
  EXPECT_EQ(Arranque_de_un_programa(), completada.arg(resguardo));
  EXPECT_EQ(Contenido_de(datos), nuevos);
}

// After a kill in the swap the import is finished only when every file of
// the archive is staged or in place with the content it had when the swap
// began; otherwise it is undone and the data folder holds exactly the old
// files. A journal of the earlier build, which tells no content, is
// finished only while every file is still staged.
TEST_F(Importacion_interrumpida_, AnImportIsFinishedOnlyWhenEveryFileOfTheArchiveIsThere) {
  // Of the old files' names, one still staged and one already in place
  // (two of the five files are in place at the third report).
  const auto provisional_de_los_previos = [&] {
    for (const QString& nombre : QDir(Provisionales()).entryList(QDir::Files | QDir::Hidden))
      if (previos.count(nombre)) return Provisionales() + nombre;
    ADD_FAILURE() << "no old file's name is staged";
    return QString();
  };
  const auto colocado_de_los_previos = [&] {
    for (const auto& [nombre, bytes] : previos)
      if (!QFileInfo::exists(Provisionales() + nombre) && nuevos.count(nombre)) return nombre;
    ADD_FAILURE() << "no old file's name is in place";
    return QString();
  };
  const auto sin_huellas = [&] {
    QJsonObject diario = Diario();
    diario.remove("huellas");
    Pon_diario(QJsonDocument(diario).toJson());
  };
  const struct {
    const char* caso;
    const char* reporte;
    std::function<void()> cambio;
    bool completada;
  } casos[] = {
      {"a staged file lost", "3", [&] { ASSERT_TRUE(QFile::remove(provisional_de_los_previos())); }, false},
      {"a staged file changed", "3", [&] { Escribe(provisional_de_los_previos(), "otro contenido"); }, false},
      {"a file in place that is the old one again", "3",
       [&] {
         const QString nombre = colocado_de_los_previos();
         Escribe(datos + nombre, previos[nombre]);
       },
       false},
      {"earlier build, every file staged", "1", sin_huellas, true},
      {"earlier build, files in place", "3", sin_huellas, false},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.caso);
    Pon_datos_previos();
    Mata_la_importacion({Numero(Paso::Reemplazando), caso.reporte});
    caso.cambio();
    const QString texto = Siguiente_arranque();
    EXPECT_EQ(Contenido_de(datos), caso.completada ? nuevos : previos);
    EXPECT_EQ(texto, (caso.completada ? completada : deshecha).arg(resguardo));
    Viejos_o_nuevos(texto);
  }
}

// SQLite would roll the old database's journal, which the archive never
// brings, back into the new database: it is gone before the first file of
// the archive is put in place.
TEST_F(Importacion_interrumpida_, TheOldDatabasesJournalIsGoneBeforeAnyNewFileIsInPlace) {
  for (int reporte = 1; reporte <= 6; ++reporte) {
    SCOPED_TRACE(reporte);
    Pon_datos_previos();
    Escribe(datos + "orvanta.sqlite-journal", "diario de la base anterior");
    previos = Contenido_de(datos);
    Mata_la_importacion({Numero(Paso::Reemplazando), QString::number(reporte)});
    EXPECT_EQ(QFileInfo::exists(datos + "orvanta.sqlite-journal"), reporte == 1);
    Viejos_o_nuevos(Siguiente_arranque());
  }
}

// An import that cannot be finished, and a backup that is gone or cannot
// be trusted: nothing is deleted, nothing of the backup is unpacked, the
// journal stays, and the box says where the data folder, the staging folder
// and the backup are, naming no backup that is not there. With the backup
// back, the next start undoes the import.
TEST_F(Importacion_interrumpida_, WithoutAUsableBackupAnUnfinishedImportDeletesNothing) {
  Pon_datos_previos();
  Mata_la_importacion({Numero(Paso::Reemplazando), "3"});
  const QString provisional = Diario()["provisional"].toString();
  ASSERT_TRUE(QFile::remove(Provisionales() + "orvanta.sqlite"));
  const QString verdadero = carpeta.Ruta("resguardo verdadero.7z");
  ASSERT_TRUE(QFile::rename(resguardo, verdadero));

  const QString con_enlace = carpeta.Ruta("con enlace/");
  ASSERT_TRUE(Ejecuta_archivador({"x", verdadero, "-o" + con_enlace}).Exito());
  ASSERT_EQ(::symlink("/etc", QFile::encodeName(con_enlace + "enlace").constData()), 0);
  Empaqueta(carpeta.Ruta("con enlace.7z"), con_enlace, {"-snl"});
  const QString con_carpeta = carpeta.Ruta("con carpeta/");
  ASSERT_TRUE(Ejecuta_archivador({"x", verdadero, "-o" + con_carpeta}).Exito());
  Escribe(con_carpeta + "logos/logo.png", "dentro de una carpeta");
  Empaqueta(carpeta.Ruta("con carpeta.7z"), con_carpeta);
  const QString incompleto = carpeta.Ruta("incompleto/");
  ASSERT_TRUE(Ejecuta_archivador({"x", verdadero, "-o" + incompleto}).Exito());
  ASSERT_TRUE(QFile::remove(incompleto + "Membrete"));
  Empaqueta(carpeta.Ruta("incompleto.7z"), incompleto);

  const Contenido en_datos = Contenido_de(datos);
  const struct {
    const char* caso;
    QString copia;
    QString motivo;
  } casos[] = {
      {"no backup", {}, QString::fromUtf8("No se encuentra la copia de resguardo de los datos anteriores.")},
      {"a backup with a link", carpeta.Ruta("con enlace.7z"),
       QString::fromUtf8("La copia de resguardo contiene \"enlace\", que no es un archivo de datos.")},
      {"a backup with a folder", carpeta.Ruta("con carpeta.7z"),
       QString::fromUtf8("La copia de resguardo contiene \"logos\", que no es un archivo de datos.")},
      {"a backup without an old file", carpeta.Ruta("incompleto.7z"),
       QString::fromUtf8("La copia de resguardo no contiene el archivo \"Membrete\".")},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.caso);
    QFile::remove(resguardo);
    if (!caso.copia.isEmpty()) {
      ASSERT_TRUE(QFile::copy(caso.copia, resguardo));
    }
    QString esperado = QString::fromUtf8(
                           "Una importación de datos se interrumpió antes de terminar y no se pudo completar ni "
                           "deshacer:\n%1\n\nNo se ha borrado ningún archivo: la carpeta de datos \"%2\" quedó como "
                           "estaba al interrumpirse la importación.\nLa carpeta provisional de la importación es "
                           "\"%3\".")
                           .arg(caso.motivo, datos, provisional);
    if (!caso.copia.isEmpty())
      esperado += QString::fromUtf8("\nLos datos anteriores están en la copia de resguardo \"%1\".").arg(resguardo);
    esperado += QString::fromUtf8(
        "\n\nHasta que la importación se complete o se deshaga, los programas no usan la base de datos: resuelva "
        "el problema y vuelva a abrir el programa.");
    EXPECT_EQ(Siguiente_arranque(), esperado);
    EXPECT_EQ(Contenido_de(datos), en_datos);
    EXPECT_TRUE(Importacion_interrumpida(datos));
    EXPECT_FALSE(QFileInfo::exists(provisional + "anteriores")) << "something of the backup was unpacked";
  }

  QFile::remove(resguardo);
  ASSERT_TRUE(QFile::copy(verdadero, resguardo));
  const QString texto = Siguiente_arranque();
  EXPECT_EQ(texto, deshecha.arg(resguardo));
  EXPECT_EQ(Contenido_de(datos), previos);
  Viejos_o_nuevos(texto);
}

}  // namespace
