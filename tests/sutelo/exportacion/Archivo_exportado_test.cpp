// What the export packs of the data folder, and where it works meanwhile.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <atomic>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

#include "Disco_chico.h"
#include "Espera_de_prueba.h"
#include "Montaje_de_solo_lectura.h"
#include "Permisos_de_este_hilo.h"
#include "Sincronizacion_de_prueba.h"
#include "base/Errores_del_sistema.h"
#include "datos/Archivador.h"

namespace {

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

// Another program writes the directory while it is exported: the archive
// holds the database as one transaction or the next left it, never torn.
TEST_F(Sincronizacion_, AnExportWhileTheDirectoryIsWrittenHoldsWholeTransactions) {
  std::atomic<int> lotes = 0;
  // Stopped and waited for on every way out, a failed assertion's too.
  std::jthread escritor([&](std::stop_token terminar) {
    sqlite3* base = nullptr;
    sqlite3_open(QFile::encodeName(datos + "orvanta.sqlite").constData(), &base);
    sqlite3_busy_timeout(base, 10000);
    for (int lote = 0; !terminar.stop_requested(); ++lote) {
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
  escritor.request_stop();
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

// A temporary folder the user may not write, or on a disk that takes no
// changes: the working folder cannot be made there, and the export's box
// names that folder (never the one that would have been), says why and
// what to do. A read-only disk asks for no permission.
TEST_F(Sincronizacion_, AWorkingFolderThatCannotBeMadeIsNamedWithWhatToDo) {
  const QString temporal = carpeta.Ruta("TMPDIR");
  const struct {
    const char* caso;
    bool solo_lectura;  // or not the user's to write
    QString texto;
  } casos[] = {
      {"a folder the user may not write in", false,
       QString::fromUtf8("No se ha exportado nada: no se pudo crear una carpeta de trabajo en \"%1\": %2.\nCompruebe "
                         "que su usuario pueda escribir en esa carpeta e inténtelo nuevamente.")
           .arg(temporal, Texto_de_error_en_la_frase(EACCES))},
      {"a disk that takes no changes", true,
       QString::fromUtf8(
           "No se ha exportado nada: no se pudo crear una carpeta de trabajo en \"%1\": el disco no "
           "admite cambios (es de solo lectura).\nSi ese disco debería admitir cambios, puede estar "
           "fallando: hágalo revisar o reemplazar, o copie sus datos a otro disco, y muestre este mensaje "
           "a quien le da soporte.\nLos datos no se han modificado.")
           .arg(temporal)},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.caso);
    int sin_montar = 0;
    std::vector<Caja_de_error> cajas;
    // A thread of its own: what it gives up, and the disk it sees, stay with
    // it.
    Termina_a_tiempo(
        [&] {
          std::optional<Montaje_de_solo_lectura> disco;
          if (caso.solo_lectura) {
            sin_montar = disco.emplace(temporal).Error();
          } else {
            ::chmod(QFile::encodeName(temporal).constData(), 0555);
            Sin_privilegios_en_este_hilo();
          }
          if (sin_montar == 0) cajas = Cajas_de([&] { Exportacion exportacion(datos, avance); });
        },
        "the export never ended", [&] { avance.Cancelar = true; });
    ::chmod(QFile::encodeName(temporal).constData(), 0755);
    if (Sin_poder_montar(sin_montar, caso.caso)) continue;
    ASSERT_EQ(sin_montar, 0) << "cannot mount: " << Texto_de_error(sin_montar).toStdString();
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_EQ(cajas[0].Titulo, "Exportar");
    EXPECT_EQ(cajas[0].Texto, caso.texto);
    EXPECT_EQ(Carpetas_de_trabajo_restantes(), QStringList());
  }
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
