#include <gtest/gtest.h>
#include <sys/syscall.h>

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <algorithm>
#include <cerrno>
#include <functional>
#include <optional>

#include "Datos_de_prueba.h"
#include "Entorno_de_prueba.h"
#include "Espacio_libre_fingido.h"
#include "Espera_de_prueba.h"
#include "Fallos_de_este_hilo.h"
#include "Impresion.h"
#include "Permisos_de_este_hilo.h"
#include "Programa_falso.h"
#include "base/Carpetas.h"
#include "base/Errores_del_sistema.h"
#include "base/Fallas_de_disco.h"
#include "base/Nombres_de_archivo.h"
#include "datos/Archivador.h"
#include "datos/Basededatos.h"
#include "datos/Lugares_de_importacion.h"
#include "datos/Velsqlite.h"
#include "exportacion/Exportacion.h"
#include "importacion/Importacion.h"
#include "pasos/Fallo_de_sincronizacion.h"

namespace {

// Bytes no compression makes smaller, always the same ones.
QByteArray Al_azar(qsizetype tamanio) {
  QByteArray bytes(tamanio, '\0');
  QRandomGenerator(7).fillRange(reinterpret_cast<quint32*>(bytes.data()), bytes.size() / 4);
  return bytes;
}

class Exportacion_ : public ::testing::Test {
protected:
  void SetUp() override { Llena_datos(datos, "datos"); }

  // The export of the data folder refused before anything was written: the
  // text of its one box, captioned "Exportar", with the user's file as it
  // was and no working folder left.
  QString Rechazo(const std::function<void()>& exporta) {
    Escribe(archivo, "la exportación de ayer");
    const auto cajas = Cajas_de(exporta);
    EXPECT_EQ(Lee(archivo), "la exportación de ayer");
    EXPECT_EQ(QDir(carpeta.Ruta()).entryList({"Datos.dat*"}), QStringList({"Datos.dat"}));
    EXPECT_EQ(Carpetas_de_trabajo_restantes(), QStringList());
    if (cajas.size() != 1) {
      ADD_FAILURE() << cajas.size() << " boxes instead of one";
      return {};
    }
    EXPECT_EQ(cajas[0].Titulo, "Exportar");
    return cajas[0].Texto;
  }

  Carpeta_de_prueba carpeta;
  Avance avance;
  QString datos = Ruta_de_datos();
  QString archivo = carpeta.Ruta("Datos.dat");
};

// Names that no archive brings back to an import are left out, with the
// reason, and so are sub-folders; every other name, however odd, goes, and
// the archive imports.
TEST_F(Exportacion_, FilesWhoseNamesNoArchiveBringsBackAndSubFoldersAreLeftOutAndNamed) {
  const QString origen = carpeta.Ruta("otra/Deveraz i Rarovirad/");
  Llena_datos(origen, "otros");
  const struct {
    QString nombre;
    QString motivo;
  } fuera[] = {
      {"nota\nde ayer", QString::fromUtf8("tiene un salto de línea")},
      {"nota\r", QString::fromUtf8("termina en un retorno de carro")},
      {"..\\afuera", QString::fromUtf8("tiene \".\" o \"..\" entre barras \"\\\", que en Windows nombran carpetas")},
      {"x\\.", QString::fromUtf8("tiene \".\" o \"..\" entre barras \"\\\", que en Windows nombran carpetas")},
  };
  for (const auto& archivo_fuera : fuera) Escribe(origen + archivo_fuera.nombre, "fuera");
  const QStringList raros = {"   ", "-y", "Path = x", "a\\b", "c\rd", "\ttab", Nombre_desde_bytes("caf\xE9"),
                             QString(127, QChar(0xF1))};
  for (const QString& nombre : raros) Escribe(origen + nombre, nombre.toUtf8());
  QDir().mkpath(origen + "vacía");

  Exportacion exportacion(origen, avance);
  exportacion.Guarda_en(archivo);
  EXPECT_EQ(exportacion.Subcarpetas, QStringList({"logos", QString::fromUtf8("vacía")}));
  ASSERT_EQ(exportacion.Nombres_no_archivables.size(), std::size(fuera));
  for (std::size_t i = 0; i < std::size(fuera); ++i) {
    SCOPED_TRACE(i);
    const auto hallado = std::find_if(exportacion.Nombres_no_archivables.begin(),
                                      exportacion.Nombres_no_archivables.end(),
                                      [&](const Nombre_no_archivable& n) { return n.Nombre == fuera[i].nombre; });
    ASSERT_NE(hallado, exportacion.Nombres_no_archivables.end());
    EXPECT_EQ(hallado->Motivo, fuera[i].motivo);
  }

  // The archive is the data folder less those, and the import takes it.
  Contenido esperado = Contenido_de(origen);
  for (const auto& archivo_fuera : fuera) esperado.erase(archivo_fuera.nombre);
  Importa_datos(datos, archivo, avance);
  EXPECT_EQ(Sin_base(Contenido_de(datos)), Sin_base(esperado));
}

// The rule the export leaves names out by, and the import's own listing,
// agree name by name: the archiver packs and lists each name, and it comes
// back just as it went exactly when the rule lets it through.
TEST(Nombres_no_archivables, TheRuleLetsThroughExactlyTheNamesTheListingBringsBack) {
  Carpeta_de_prueba carpeta;
  const QStringList nombres = {"nota\nde ayer", "nota\r", "..\\afuera", "x\\.", "\\..", ".\\y", "   ", "-y",
                               "Path = x", "a\\b", "c\rd", "\r ", "\ttab", "a = b", Nombre_desde_bytes("caf\xE9"),
                               QString(127, QChar(0xF1)), "..."};
  for (const QString& nombre : nombres) {
    SCOPED_TRACE(Nombre_en_una_linea(nombre).toStdString());
    const QString solo = carpeta.Ruta(QString("solo %1/").arg(nombres.indexOf(nombre)));
    Escribe(solo + nombre, "x");
    const QString comprimido = solo + "../" + QString::number(nombres.indexOf(nombre)) + ".7z";
    ASSERT_TRUE(Ejecuta_archivador({"a", "-t7z", comprimido, solo + "*"}).Exito());
    const Resultado_del_archivador listado = Ejecuta_archivador({"l", "-slt", comprimido});
    ASSERT_TRUE(listado.Exito());
    const auto entradas = Entradas_listadas(listado.Salida);
    const bool vuelve = entradas.size() == 1 && Entrada_de_datos(entradas[0]) && entradas[0].Ruta == nombre;
    EXPECT_EQ(vuelve, Motivo_de_nombre_no_archivable(nombre).isEmpty());
  }
}

// The archive's listing must give back, by the import's rules, just the
// files copied with their sizes; an archiver that lists anything else is
// not believed, and the export says which file is wrong.
TEST_F(Exportacion_, AnArchiveThatDoesNotListBackAsPackedIsRefusedWithNothingWritten) {
  const QString nada = QString::fromUtf8("No se ha exportado nada: el archivo comprimido ");
  const QString otra_vez =
      QString::fromUtf8("\nInténtelo nuevamente; si vuelve a ocurrir, muestre este mensaje a quien le da soporte.");
  const QString ajena = nada +
                        QString::fromUtf8("contiene \"%1\", que no es ninguno de los archivos de datos copiados, y no "
                                          "se podría importar.") +
                        otra_vez;
  const QString incompleto =
      nada + QString::fromUtf8("no contiene \"%1\" tal como se copió de la carpeta de datos, y no se podría importar.") +
      otra_vez;
  const struct {
    const char* caso;
    const char* listado;
    QString texto;
  } casos[] = {
      {"a file missing", "printf '%s\\n' \"$listado\" | sed '/^Path = Membrete$/,/^$/d'", incompleto.arg("Membrete")},
      {"another size", "printf '%s\\n' \"$listado\" | sed '/^Path = Membrete$/,/^$/s/^Size = .*/Size = 1/'",
       incompleto.arg("Membrete")},
      {"the database missing", "printf '%s\\n' \"$listado\" | sed '/^Path = orvanta.sqlite$/,/^$/d'",
       incompleto.arg("orvanta.sqlite")},
      {"a file listed as a link", "printf '%s\\n' \"$listado\" | sed '/^Path = Membrete$/a Symbolic Link = /etc'",
       ajena.arg("Membrete")},
      {"a file more", "printf '%s\\n\\nPath = intruso\\nSize = 3\\n' \"$listado\"", ajena.arg("intruso")},
      {"a file twice",
       "printf '%s\\n\\n' \"$listado\"; printf '%s\\n' \"$listado\" | sed -n '/^Path = Membrete$/,/^$/p'",
       nada + QString::fromUtf8("contiene \"Membrete\" más de una vez, y no se podría importar.") + otra_vez},
      {"a listing that fails", "echo 'ERROR: no se puede' >&2; exit 2",
       nada.left(25) + QString::fromUtf8("no se pudo comprobar el archivo comprimido.") + otra_vez +
           QString::fromUtf8("\n\nEl programa \"7za\" terminó con el código 2.\nERROR: no se puede")},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.caso);
    Programa_falso archivador(carpeta.Ruta(), "7za",
                              QString("if [ \"$1\" = l ]; then listado=$('%1' \"$@\") || exit $?; %2; exit; fi\n"
                                      "exec '%1' \"$@\"\n")
                                  .arg(Archivador_real(), caso.listado));
    EXPECT_EQ(Rechazo([&] { Exportacion(datos, avance).Guarda_en(archivo); }), caso.texto);
  }
}

// When the export's faults start: as it starts a step, on the thread that
// judges the copy's rows while it packs them, or once it is done and about
// to save (where they fail the save's write, or the reading back of the
// archive before it); those of the archiver's listing come with it.
enum class Desde { Copiar, Comprimir, Juzgar, Comprobar, Guardar, Releer };

// A disk that fails the export at any of its steps, whatever it fails
// (a read, a write, a sync, a file grown past the size limit, a disk that
// takes no writes), is told as a failing disk, named by the folder where
// it failed, with what the user can do and that the data are as they were:
// never as a file the step could not handle, nor as a damaged archive or
// an archiver interrupted. Nothing is written, and the user's file stays
// as it was. The faults come
// from the kernel for the thread that exports and the archiver it starts,
// or for the thread that judges the copy's rows;
// the archiver's own reads, which its loader shares, are failed by a fake
// one that says what the real one says then. Saving fails its write only
// by the size limit: the failure it throws is a type the sanitized build
// checks by a write of its own (Fallos_de_este_hilo.h).
TEST_F(Exportacion_, ADiskThatFailsAtAnyStepIsToldAsADiskErrorAndNothingIsWritten) {
  // Bigger than the database and than the limit below, and beyond
  // compression, so that the copy and the archive both grow past it.
  Escribe(datos + "planos.pdf", Al_azar(2 << 20));
  constexpr rlim_t limite_del_archivo = 1 << 20;

  using Falla = std::function<void(std::optional<Limite_de_archivos>&)>;
  const auto en_el_hilo = [](const std::vector<long>& llamadas, int error,
                             Cuales_fallan cuales = Cuales_fallan::Todas) -> Falla {
    return [=](std::optional<Limite_de_archivos>&) { Falla_en_este_hilo(llamadas, error, cuales); };
  };
  const Falla lectura = en_el_hilo({__NR_read}, EIO, Cuales_fallan::Desde_el_descriptor_3);
  const Falla escritura = en_el_hilo({__NR_write}, EIO, Cuales_fallan::Desde_el_descriptor_3);
  const Falla solo_lectura = en_el_hilo({__NR_openat}, EROFS, Cuales_fallan::Al_abrir_para_escribir);
  const auto limite = [](rlim_t bytes) -> Falla {
    return [=](std::optional<Limite_de_archivos>& limite) { limite.emplace(bytes); };
  };
  // 7-Zip's words for a file it could not read while packing, and for an
  // archive it could not read at all.
  const QString sin_leer_al_comprimir =
      QString("[ \"$1\" = a ] && { printf '\\nERROR: errno=5 : Input/output error\\n%1planos.pdf\\n\\n\\n\\nSystem "
              "ERROR:\\nerrno=5 : Input/output error\\n' >&2; exit 2; }\nexec '%2' \"$@\"\n")
          .arg(datos, Archivador_real());
  const QString sin_leer_al_listar =
      QString("[ \"$1\" = l ] && { printf '\\nERROR: %s : opening : errno=5 : Input/output error\\n\\n\\nSystem "
              "ERROR:\\nerrno=5 : Input/output error\\n' \"$3\" >&2; exit 2; }\nexec '%1' \"$@\"\n")
          .arg(Archivador_real());
  // The disk is named by the folder where it failed: the data folder for
  // what the copy reads there, the temporary folder for what the export
  // writes and reads back; the save names its file instead.
  const struct {
    const char* caso;
    Desde desde;
    Falla falla;
    int error;
    QString archivador = {};
    bool en_los_datos = false;
  } casos[] = {
      {"copying a file: a read", Desde::Copiar, lectura, EIO, {}, true},
      {"copying a file: a write", Desde::Copiar, escritura, EIO},
      {"copying a file: too large", Desde::Copiar, limite(limite_del_archivo), EFBIG},
      {"copying the database: a read", Desde::Copiar, en_el_hilo({__NR_pread64}, EIO), EIO, {}, true},
      {"copying the database: a write", Desde::Copiar, en_el_hilo({__NR_pwrite64}, EIO), EIO},
      {"copying the database: a sync", Desde::Copiar, en_el_hilo({__NR_fsync, __NR_fdatasync}, EIO), EIO},
      {"copying the database: too large", Desde::Copiar, limite(16384), EFBIG},
      {"copying: a read-only disk", Desde::Copiar, solo_lectura, EROFS},
      {"packing: a read", Desde::Comprimir, nullptr, EIO, sin_leer_al_comprimir},
      {"packing: a write", Desde::Comprimir, escritura, EIO},
      {"packing: too large", Desde::Comprimir, limite(limite_del_archivo), EFBIG},
      {"packing: a read-only disk", Desde::Comprimir, solo_lectura, EROFS},
      {"judging the copy's rows: a read", Desde::Juzgar, en_el_hilo({__NR_pread64}, EIO), EIO},
      {"checking the archive: a read", Desde::Comprobar, nullptr, EIO, sin_leer_al_listar},
      {"saving: reading the archive back", Desde::Releer, lectura, EIO},
      {"saving: a sync", Desde::Guardar, en_el_hilo({__NR_fsync, __NR_fdatasync}, EIO), EIO},
      {"saving: too large", Desde::Guardar, limite(limite_del_archivo), EFBIG},
      {"saving: a read-only disk", Desde::Guardar, solo_lectura, EROFS},
  };
  const char* const pasos[] = {"copiar los archivos de datos", "comprimir los archivos de datos",
                               "comprobar el directorio de empresas copiado", "comprobar el archivo comprimido"};
  // The judgement's thread starts with the export's own.
  static Falla en_el_juicio;
  Al_juzgar_las_filas = [] {
    std::optional<Limite_de_archivos> sin_limite;
    if (en_el_juicio) en_el_juicio(sin_limite);
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.caso);
    std::optional<Programa_falso> archivador;
    if (!caso.archivador.isEmpty()) archivador.emplace(carpeta.Ruta(), "7za", caso.archivador);
    en_el_juicio = caso.desde == Desde::Juzgar ? caso.falla : nullptr;
    const QString texto = Rechazo([&] {
      std::optional<Fallo_de_sincronizacion> fallo;
      // A thread of its own: its faults stay with it.
      Termina_a_tiempo(
          [&] {
            std::optional<Limite_de_archivos> limite;
            avance.Al_empezar = [&](Paso paso) {
              if ((paso == Paso::Copiando && caso.desde == Desde::Copiar) ||
                  (paso == Paso::Comprimiendo && caso.desde == Desde::Comprimir && caso.falla))
                caso.falla(limite);
            };
            try {
              Exportacion exportacion(datos, avance);
              if (caso.desde == Desde::Guardar || caso.desde == Desde::Releer) caso.falla(limite);
              exportacion.Guarda_en(archivo);
            } catch (const Fallo_de_sincronizacion& error) {
              fallo = error;
            } catch (const std::exception& error) {
              ADD_FAILURE() << "told by no box: " << error.what();
            }
          },
          "the export never ended", [&] { avance.Cancelar = true; });
      avance.Al_empezar = nullptr;
      if (fallo) throw *fallo;
    });
    // Reading the archive back fails the working folder's disk, not the
    // chosen one.
    const bool al_escribir_lo_elegido = caso.desde == Desde::Guardar;
    const QString al = caso.desde == Desde::Releer ? QString::fromUtf8("leer el archivo comprimido")
                       : al_escribir_lo_elegido    ? QString()
                                                   : QString::fromUtf8(pasos[int(caso.desde)]);
    const QString sin_cambios = QString::fromUtf8("\nLos datos no se han modificado.");
    const QString esperado =
        al_escribir_lo_elegido
            ? QString::fromUtf8("No se ha exportado nada: al guardar el archivo \"%1\", %2; el archivo quedó como "
                                "estaba.\n%3")
                      .arg(archivo, Texto_de_error_de_disco(caso.error),
                           Consejo_de_disco(caso.error, Lugar_del_disco::Elegido)) +
                  sin_cambios
            : QString::fromUtf8("No se ha exportado nada: al %1, %2.\n%3")
                      .arg(al, Texto_de_error_de_disco(caso.error, caso.en_los_datos ? datos : Carpeta_temporal()),
                           Consejo_de_disco(caso.error, Lugar_del_disco::De_los_programas)) +
                  sin_cambios;
    // What the archiver said, naming the file, may follow.
    EXPECT_TRUE(texto == esperado || (!al_escribir_lo_elegido && texto.startsWith(esperado + "\n\n")))
        << texto.toStdString();
  }
  Al_juzgar_las_filas = nullptr;
}

// A data file or folder the user may not read, and a disk that fills while
// the export copies or saves: one box names the file or the folder, says why
// and what to do, and that nothing was exported; the user's file stays as
// it was.
TEST_F(Exportacion_, AnUnreadableDataFileOrFolderOrAFullDiskIsToldNamingItWithNothingWritten) {
  // Beyond compression: the archive's size, which a full disk tells as
  // what the save needs, is some 2,1 MB.
  Escribe(datos + "planos.pdf", Al_azar(2 << 20));
  ::chmod(QFile::encodeName(datos + "Membrete").constData(), 0);
  const Espacio_libre_fingido espacio([](const QString&) -> qint64 { return 1500000; });
  const QString permiso = Texto_de_error_en_la_frase(EACCES);
  const auto sin_leer = [&](const QString& nombre, const QString& motivo) {
    return QString::fromUtf8("No se ha exportado nada: no se pudo leer el archivo de datos \"%1\": %2.\nCompruebe "
                             "que su usuario pueda leer ese archivo e inténtelo nuevamente.")
        .arg(datos + nombre, motivo);
  };
  const struct {
    const char* caso;
    std::function<void()> falla;
    bool al_guardar;
    QString texto;
  } casos[] = {
      {"a data file the user may not read", Sin_privilegios_en_este_hilo, false, sin_leer("Membrete", permiso)},
      {"a database the user may not read",
       [&] {
         ::chmod(QFile::encodeName(datos + "Membrete").constData(), 0644);
         ::chmod(QFile::encodeName(datos + "orvanta.sqlite").constData(), 0);
         Sin_privilegios_en_este_hilo();
       },
       false,
       sin_leer("orvanta.sqlite",
                QString::fromUtf8("no se puede abrir el archivo de la base de datos: %1").arg(Texto_de_error(EACCES)))},
      {"a data folder the user may not read",
       [&] {
         ::chmod(QFile::encodeName(datos).constData(), 0);
         Sin_privilegios_en_este_hilo();
       },
       false,
       QString::fromUtf8("No se ha exportado nada: no se pudo leer la carpeta de datos \"%1\": %2.\nCompruebe que su "
                         "usuario pueda leer esa carpeta e inténtelo nuevamente.")
           .arg(datos, permiso)},
      {"a full disk as the database is copied", [] { Llena_el_disco_de_este_hilo(ENOSPC); }, false,
       QString::fromUtf8("No se ha exportado nada: al copiar los archivos de datos, el disco se llenó; en \"%1\" "
                         "quedan libres 1,5 MB.\nLibere espacio e inténtelo nuevamente.\nLos datos no se han "
                         "modificado.")
           .arg(Carpeta_temporal())},
      {"a full disk as the file is saved",
       [] {
         Falla_en_este_hilo({__NR_fsync, __NR_fdatasync}, ENOSPC);
       },
       true,
       QString::fromUtf8(
           "No se ha exportado nada: al guardar el archivo \"%1\", el disco se llenó: se necesitan "
           "2,1 MB en \"%2\", donde quedan libres 1,5 MB; el archivo quedó como estaba.\nLibere espacio o "
           "elija otro lugar, e inténtelo nuevamente.\nLos datos no se han modificado.")
           .arg(archivo, QFileInfo(archivo).absolutePath())},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.caso);
    EXPECT_EQ(Rechazo([&] {
                std::optional<Fallo_de_sincronizacion> fallo;
                // A thread of its own: what it gives up stays with it.
                Termina_a_tiempo(
                    [&] {
                      if (!caso.al_guardar) caso.falla();
                      try {
                        Exportacion exportacion(datos, avance);
                        if (caso.al_guardar) caso.falla();
                        exportacion.Guarda_en(archivo);
                      } catch (const Fallo_de_sincronizacion& error) {
                        fallo = error;
                      }
                    },
                    "the export never ended", [&] { avance.Cancelar = true; });
                if (fallo) throw *fallo;
              }),
              caso.texto);
  }
  ::chmod(QFile::encodeName(datos).constData(), 0755);
  ::chmod(QFile::encodeName(datos + "orvanta.sqlite").constData(), 0644);
}

// A save that fails where there was no file at that name says that none
// was made, never that a file stayed as it was; a full disk says what the
// save needs, the archive's size, beside the room left.
TEST_F(Exportacion_, ASaveThatFailsWhereThereWasNoFileSaysNoneWasMade) {
  Escribe(datos + "planos.pdf", Al_azar(2 << 20));
  const Espacio_libre_fingido espacio([](const QString&) -> qint64 { return 1500000; });
  const QString copia = carpeta.Ruta("copia");
  ASSERT_TRUE(QDir().mkpath(copia));
  const QString nuevo = copia + "/Datos.dat";
  const struct {
    const char* caso;
    std::function<void()> falla;
    QString texto;
  } casos[] = {
      {"a full disk", [] { Falla_en_este_hilo({__NR_fsync, __NR_fdatasync}, ENOSPC); },
       QString::fromUtf8("No se ha exportado nada: al guardar el archivo \"%1\", el disco se llenó: se necesitan "
                         "2,1 MB en \"%2\", donde quedan libres 1,5 MB; el archivo no se creó.\nLibere espacio o "
                         "elija otro lugar, e inténtelo nuevamente.\nLos datos no se han modificado.")
           .arg(nuevo, copia)},
      {"a disk that fails",
       [] {
         Falla_en_este_hilo({__NR_fsync, __NR_fdatasync}, EIO);
       },
       QString::fromUtf8("No se ha exportado nada: al guardar el archivo \"%1\", hubo un error al leer o escribir en "
                         "el disco; el archivo no se creó.\nEl disco puede estar fallando: elija una carpeta de otro "
                         "disco e inténtelo nuevamente, y haga revisar o reemplazar el que falló.\nLos datos no se han "
                         "modificado.")
           .arg(nuevo)},
      {"a folder the user may not write in",
       [&] {
         ::chmod(QFile::encodeName(copia).constData(), 0555);
         Sin_privilegios_en_este_hilo();
       },
       QString::fromUtf8("No se ha exportado nada: no se pudo guardar el archivo \"%1\": %2; el archivo no se creó.\n"
                         "Elija otro lugar o nombre e inténtelo nuevamente.")
           .arg(nuevo, Texto_de_error_en_la_frase(EACCES))},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.caso);
    std::vector<Caja_de_error> cajas;
    // A thread of its own: what it gives up stays with it.
    Termina_a_tiempo(
        [&] {
          Exportacion exportacion(datos, avance);
          caso.falla();
          cajas = Cajas_de([&] { exportacion.Guarda_en(nuevo); });
        },
        "the save never ended", [&] { avance.Cancelar = true; });
    ::chmod(QFile::encodeName(copia).constData(), 0755);
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_EQ(cajas[0].Titulo, "Exportar");
    EXPECT_EQ(cajas[0].Texto, caso.texto);
    EXPECT_EQ(QDir(copia).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    EXPECT_EQ(Carpetas_de_trabajo_restantes(), QStringList());
  }
}

// A row the import would refuse is never exported: the export judges the
// copy it packed by the import's own rules, and names the entry, with what
// to do. One that no window can mend says whom to show it to.
TEST_F(Exportacion_, ARowTheImportWouldRefuseIsNotExported) {
  const auto ejecuta = [&](const std::string& sql) {
    Velsqlite(QFile::encodeName(datos + "orvanta.sqlite").toStdString()).Ejecuta(sql);
  };
  const QString id = Consulta_en(datos + "orvanta.sqlite", "SELECT id FROM Entidades WHERE nombre = 'Empresa datos 4';")
                         .value(0);
  const QString tope = Consulta_en(datos + "orvanta.sqlite", "SELECT max(id) + 1 FROM Entidades;").value(0);
  const struct {
    const char* caso;
    std::string sql;
    QString texto;
  } casos[] = {
      {"a company of a role no program writes", "UPDATE Entidades SET rol = 7 WHERE nombre = 'Empresa datos 4';",
       QString::fromUtf8("No se ha exportado nada: en los datos, la empresa \"Empresa datos 4\" tiene como rol el "
                         "número 7, que Firmario no guarda (tabla Entidades, id %1), y un archivo exportado con esa "
                         "entrada no se podría importar.\nCorrija esa entrada con Firmario (en Sutelo, Datos > "
                         "Directorio de empresas) y vuelva a exportar.")
           .arg(id)},
      {"a contact of a company not made yet",
       "UPDATE Entidades SET rol = 1; INSERT INTO Personas (id, entidad, nombre, apellido) VALUES (77, " +
           tope.toStdString() + ", 'Ana', 'Perez');",
       QString::fromUtf8("No se ha exportado nada: el archivo exportado no se podría importar, porque el contacto "
                         "\"Ana Perez\" pertenece a una empresa que todavía no existe, la número %1, y pasaría a la "
                         "primera empresa nueva que se guarde (tabla Personas, id 77).\nMuestre este mensaje a quien le "
                         "da soporte.")
           .arg(tope)},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.caso);
    ejecuta(caso.sql);
    EXPECT_EQ(Rechazo([&] { Exportacion(datos, avance).Guarda_en(archivo); }), caso.texto);
  }
}

}  // namespace
