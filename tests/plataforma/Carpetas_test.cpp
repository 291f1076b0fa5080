/*
 * Tests the platform helpers for folders and files. They cover the common data and temporary
 * folders taken from environment variables, the program's own folder, and telling files from other
 * entries. They also cover creating folder chains, showing descriptor paths as user paths, reading
 * a descriptor in blocks, and the two ways of writing a file. Carpeta_de_prueba gives each test a
 * scratch folder and puts back the variables the tests change. Escritura_segura fixes a
 * destination folder. Enlaces_rechazados makes link creation fail with a chosen error so the
 * fallback paths can be reached.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "apoyo/Enlaces_rechazados.h"
#include "apoyo/Entorno_de_prueba.h"
#include "base/Carpetas.h"
#include "base/Excepciones.h"
#include "base/Procesos.h"

namespace {

// Gives an empty array when the file cannot be opened, so a missing file compares like an empty
// one.
QByteArray Lee(const QString& ruta) {
  QFile archivo(ruta);
  return archivo.open(QIODevice::ReadOnly) ? archivo.readAll() : QByteArray();
}

// Hidden entries are listed too, so a leftover temporary file whose name starts with a dot would
// still fail the comparisons.
QStringList Archivos_en(const QString& carpeta) {
  return QDir(carpeta).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

TEST(Carpetas, DatosComunesSegunElEntorno) {
  Carpeta_de_prueba carpeta;  // restores the variables it points
  const struct {
    const char* programdata;
    const char* xdg_data_home;
    const char* home;
    const char* carpeta;
  } casos[] = {
      {"/datos/comunes/", "/xdg", "/casa", "/datos/comunes"},
      {"", "/xdg//", "/casa", "/xdg"},
      {"", "", "/casa/", "/casa/.local/share"},
      {"", "", "", ""},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.carpeta);
    qputenv("PROGRAMDATA", caso.programdata);
    qputenv("XDG_DATA_HOME", caso.xdg_data_home);
    qputenv("HOME", caso.home);
    EXPECT_EQ(Carpeta_datos_comunes().toStdString(), caso.carpeta);
  }
}

TEST(Carpetas, TemporalSegunElEntorno) {
  Carpeta_de_prueba carpeta;
  // A trailing slash is dropped, and an empty TMPDIR falls back to "/tmp".
  qputenv("TMPDIR", "/var/tmp/");
  EXPECT_EQ(Carpeta_temporal().toStdString(), "/var/tmp");
  qputenv("TMPDIR", "");
  EXPECT_EQ(Carpeta_temporal().toStdString(), "/tmp");
}

TEST(Carpetas, ElProgramaEstaEnSuCarpeta) {
  const QString carpeta = Carpeta_del_programa();
  EXPECT_FALSE(carpeta.endsWith('/'));
  // program_invocation_short_name is glibc's name of the running executable, so the test binary
  // must sit in the returned folder.
  EXPECT_TRUE(Existe_archivo(carpeta + "/" + program_invocation_short_name)) << carpeta.toStdString();
}

TEST(Carpetas, DistingueArchivosDeCualquierOtraCosa) {
  Carpeta_de_prueba carpeta;
  const QString archivo = carpeta.Ruta("archivo.txt");
  QFile(archivo).open(QIODevice::WriteOnly);
  QFile::link(archivo, carpeta.Ruta("enlace"));
  QFile::link(carpeta.Ruta("no-existe"), carpeta.Ruta("enlace-roto"));

  const struct {
    QString ruta;
    bool es_archivo;
    bool hay_algo;
  } casos[] = {
      {archivo, true, true},
      {carpeta.Ruta("enlace"), true, true},
      {carpeta.Ruta(), false, true},
      {carpeta.Ruta("enlace-roto"), false, true},
      {carpeta.Ruta("no-existe"), false, false},
      {"", false, false},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.ruta.toStdString());
    EXPECT_EQ(Existe_archivo(caso.ruta), caso.es_archivo);
    EXPECT_EQ(Hay_algo_en(caso.ruta), caso.hay_algo);
  }
}

TEST(Carpetas, ForceDirectoriesCreaLaCadenaEntera) {
  Carpeta_de_prueba carpeta;
  const QString anidada = carpeta.Ruta("a/b/c");
  EXPECT_TRUE(ForceDirectories(anidada));
  EXPECT_TRUE(QDir(anidada).exists());
  // A second call on an existing chain must still succeed. A regular file standing in the path, or
  // an empty path, makes it fail.
  EXPECT_TRUE(ForceDirectories(anidada));

  QFile(carpeta.Ruta("archivo")).open(QIODevice::WriteOnly);
  EXPECT_FALSE(ForceDirectories(carpeta.Ruta("archivo")));
  EXPECT_FALSE(ForceDirectories(carpeta.Ruta("archivo/d")));
  EXPECT_FALSE(ForceDirectories(""));
}

// A path through a descriptor reaches its folder wherever the folder is
// now, but tells the user nothing: it is shown as the folder's own path.
// In what a started program says, each folder it got is named so by its
// own number alone, and every other byte stays.
TEST(Carpetas, LasRutasPorDescriptorSeMuestranComoLasVeElUsuario) {
  Carpeta_de_prueba carpeta;
  ASSERT_TRUE(QDir().mkpath(carpeta.Ruta("datos")) && QDir().mkpath(carpeta.Ruta("trabajo")));
  const auto abre = [&](const char* nombre) {
    return ::open(QFile::encodeName(carpeta.Ruta(nombre)).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  };
  const int datos = abre("datos"), trabajo = abre("trabajo");
  ASSERT_TRUE(datos >= 0 && trabajo >= 0);
  // The folder is renamed after its descriptor was opened, so the shown path must be the new name.
  ASSERT_TRUE(QDir().rename(carpeta.Ruta("datos"), carpeta.Ruta("datos ñ")));

  const QString propia = QString("/proc/self/fd/%1").arg(datos);
  EXPECT_EQ(Ruta_a_la_vista(propia + "/orvanta.sqlite"), carpeta.Ruta("datos ñ/orvanta.sqlite"));
  EXPECT_EQ(Ruta_a_la_vista(propia), carpeta.Ruta("datos ñ"));
  // An unopened descriptor number, a number followed by other text, a relative path and an
  // ordinary path are returned unchanged.
  for (const QString& otra : {QString("/proc/self/fd/99999/orvanta.sqlite"), propia + "x/orvanta.sqlite",
                              QString("orvanta.sqlite"), carpeta.Ruta("trabajo")})
    EXPECT_EQ(Ruta_a_la_vista(otra), otra);

  // The list passed to Con_rutas_a_la_vista gives the numbering: inherited folder 0 is "trabajo"
  // and 1 is "datos". "primera" followed by "4" names another number and stays. Folder 2 has no
  // descriptor in the list and stays. The bare "/proc/self/fd/" and the byte 0xff pass through
  // untouched.
  const QByteArray primera = QFile::encodeName(Ruta_heredada(0)), segunda = QFile::encodeName(Ruta_heredada(1));
  const QByteArray dicho = "ERROR: " + primera + "/1_2_daten.7z\n" + segunda + "/Membrete " + primera + "4/otra " +
                           QFile::encodeName(Ruta_heredada(2)) + " /proc/self/fd/ \xff\n";
  EXPECT_EQ(Con_rutas_a_la_vista(dicho, {trabajo, datos}),
            "ERROR: " + QFile::encodeName(carpeta.Ruta("trabajo")) + "/1_2_daten.7z\n" +
                QFile::encodeName(carpeta.Ruta("datos ñ")) + "/Membrete " + primera + "4/otra " +
                QFile::encodeName(Ruta_heredada(2)) + " /proc/self/fd/ \xff\n");
  ::close(datos);
  ::close(trabajo);
}

// A file longer than one block comes whole and in order; the first error,
// the system's or the reader's own, ends the reading and is what it gives.
TEST(Carpetas, LeePorBloquesHastaElFinOHastaElPrimerError) {
  Carpeta_de_prueba carpeta;
  QByteArray contenido;
  // Increasing numbers make any lost, repeated or reordered block show up in the comparison with
  // what was read.
  for (int i = 0; contenido.size() < 200000; ++i) contenido += QByteArray::number(i) + ' ';
  QFile escrito(carpeta.Ruta("largo.bin"));
  ASSERT_TRUE(escrito.open(QIODevice::WriteOnly) && escrito.write(contenido) == contenido.size());
  escrito.close();
  const int archivo = ::open(QFile::encodeName(carpeta.Ruta("largo.bin")).constData(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(archivo, 0);

  QByteArray leido;
  int bloques = 0;
  EXPECT_EQ(Lee_por_bloques(archivo, [&](const char* bloque, qsizetype largo) {
              leido.append(bloque, largo);
              ++bloques;
              return 0;
            }),
            0);
  EXPECT_EQ(leido, contenido);
  EXPECT_GT(bloques, 1);

  // The first read left the offset at the end, so it is rewound before the second read.
  ASSERT_EQ(::lseek(archivo, 0, SEEK_SET), 0);
  bloques = 0;
  // The callback's nonzero return on the second block stops the reading and becomes the result.
  EXPECT_EQ(Lee_por_bloques(archivo, [&](const char*, qsizetype) { return ++bloques == 2 ? ENOSPC : 0; }), ENOSPC);
  EXPECT_EQ(bloques, 2);
  ::close(archivo);

  const int carpeta_abierta = ::open(QFile::encodeName(carpeta.Ruta()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(carpeta_abierta, 0);
  // read on a directory descriptor fails with EISDIR, and that system error is what comes back.
  EXPECT_EQ(Lee_por_bloques(carpeta_abierta, [](const char*, qsizetype) { return 0; }), EISDIR);
  ::close(carpeta_abierta);
}

class Escritura_segura : public ::testing::Test {
protected:
  void SetUp() override { ASSERT_TRUE(QDir().mkpath(destino)); }

  // Members initialise in declaration order, so carpeta must come before destino and destino
  // before ruta, which are built from it.
  Carpeta_de_prueba carpeta;
  QString destino = carpeta.Ruta("destino");
  QString ruta = destino + "/datos.bin";
};

TEST_F(Escritura_segura, ReemplazaElContenidoYConservaLosPermisos) {
  Escribe_archivo_seguro(ruta, "primero");
  ASSERT_TRUE(QFile::setPermissions(ruta, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
  const QByteArray binario("a\0\r\n\xFF", 5);
  Escribe_archivo_seguro(ruta, binario);

  EXPECT_EQ(Lee(ruta), binario);
  // Qt reports the User bits alongside the Owner bits when the running user owns the file. The
  // group read bit set between the two writes must survive the replacement. Only the target may
  // remain in the folder.
  EXPECT_EQ(QFile::permissions(ruta), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser |
                                          QFile::ReadGroup);
  EXPECT_EQ(Archivos_en(destino), QStringList({"datos.bin"}));
}

TEST_F(Escritura_segura, UnFalloLanzaConLaRutaYElErrorDelSistema) {
  const QString sin_carpeta = destino + "/falta/datos.bin";
  try {
    Escribe_archivo_seguro(sin_carpeta, "x");
    FAIL() << "no lanzó";
  } catch (const Exception& error) {
    EXPECT_TRUE(error.Message.contains(sin_carpeta)) << error.Message.toStdString();
    // The message must carry the failing path and end with the system's text for the error.
    EXPECT_TRUE(error.Message.endsWith(": No existe el archivo o la carpeta")) << error.Message.toStdString();
  }
}

TEST_F(Escritura_segura, SiNoPuedeReemplazarNoDejaNadaAMedias) {
  const QString ocupada = destino + "/ocupada";
  ASSERT_TRUE(QDir().mkpath(ocupada + "/dentro"));
  // A folder holding an entry cannot be replaced by a file. Afterwards neither folder may hold a
  // temporary file or a partial write.
  EXPECT_THROW(Escribe_archivo_seguro(ocupada, "x"), Exception);
  EXPECT_EQ(Archivos_en(destino), QStringList({"ocupada"}));
  EXPECT_EQ(Archivos_en(ocupada), QStringList({"dentro"}));
}

TEST_F(Escritura_segura, ElEnlaceSimbolicoQuedaYSeReemplazaSuDestino) {
  const QString otra = carpeta.Ruta("otra");
  ASSERT_TRUE(QDir().mkpath(otra));
  const QString objetivo = otra + "/estudio.qf";
  const struct {
    const char* caso;
    QString enlace;
    QString apunta_a;  // as the link holds it
  } casos[] = {
      {"absolute", destino + "/absoluto.qf", objetivo},
      {"relative to the link's folder", destino + "/relativo.qf", "../otra/estudio.qf"},
      {"a chain of links", destino + "/cadena.qf", "absoluto.qf"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.caso);
    ASSERT_TRUE(QFile::link(caso.apunta_a, caso.enlace) || QFileInfo(caso.enlace).isSymLink());
    // Each case starts from known content with 0600 permissions, so the later checks show the
    // written data and the kept permissions.
    Escribe_archivo_seguro(objetivo, "viejo");
    ASSERT_TRUE(QFile::setPermissions(objetivo, QFile::ReadOwner | QFile::WriteOwner));
    const QString apuntaba = QFile::symLinkTarget(caso.enlace);

    Escribe_archivo_seguro(caso.enlace, "nuevo");

    // The link itself must stay a link with the same stored target. Only the file it finally
    // reaches gets the new content, and no temporary file may be left beside it.
    EXPECT_TRUE(QFileInfo(caso.enlace).isSymLink());
    EXPECT_EQ(QFile::symLinkTarget(caso.enlace), apuntaba);
    EXPECT_EQ(Lee(objetivo), "nuevo");
    EXPECT_EQ(QFile::permissions(objetivo), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
    EXPECT_EQ(Archivos_en(otra), QStringList({"estudio.qf"}));
  }

  // A link to nothing yet: the save creates the file it leads to.
  const QString roto = destino + "/roto.qf";
  ASSERT_TRUE(QFile::link(otra + "/nuevo.qf", roto));
  Escribe_archivo_seguro(roto, "creado");
  EXPECT_TRUE(QFileInfo(roto).isSymLink());
  EXPECT_EQ(Lee(otra + "/nuevo.qf"), "creado");

  // Links that lead round in a circle are a failure, not a loop.
  ASSERT_TRUE(QFile::link("b.qf", destino + "/a.qf"));
  ASSERT_TRUE(QFile::link("a.qf", destino + "/b.qf"));
  // The circular links must end in EEscritura rather than endless resolving, and a.qf must stay a
  // link afterwards.
  EXPECT_THROW(Escribe_archivo_seguro(destino + "/a.qf", "x"), EEscritura);
  EXPECT_TRUE(QFileInfo(destino + "/a.qf").isSymLink());
}

TEST_F(Escritura_segura, UnArchivoNuevoSeCreaAunqueElSistemaNoAdmitaEnlaces) {
  // FAT refuses with EPERM; network shares with EOPNOTSUPP or ENOSYS.
  for (const int error : {EPERM, EOPNOTSUPP, ENOSYS}) {
    SCOPED_TRACE(std::strerror(error));
    // Each error starts without the file, so the write really creates it.
    QFile::remove(ruta);
    Enlaces_rechazados sin_enlaces(error);

    Escribe_archivo_nuevo(ruta, QByteArray("plantilla\0completa", 18));

    // A single refused link means one attempt and then the fallback. The 18 bytes include an
    // embedded NUL and must all arrive.
    EXPECT_EQ(sin_enlaces.Rechazados(), 1);
    EXPECT_EQ(Lee(ruta), QByteArray("plantilla\0completa", 18));
    EXPECT_EQ(Archivos_en(destino), QStringList({"datos.bin"}));
  }
}

TEST_F(Escritura_segura, SinEnlacesTampocoReemplazaLoQueOtroPuso) {
  Enlaces_rechazados sin_enlaces(EPERM);
  ASSERT_TRUE(QFile::link(carpeta.Ruta("de-otro"), ruta));
  // With links refused, a link already at the path is left in place and its target is not created.
  Escribe_archivo_nuevo(ruta, "nuevo");
  EXPECT_EQ(QFile::symLinkTarget(ruta), carpeta.Ruta("de-otro"));
  EXPECT_FALSE(QFile::exists(carpeta.Ruta("de-otro")));

  QFile::remove(ruta);
  Escribe_archivo_nuevo(ruta, "primero");
  Escribe_archivo_nuevo(ruta, "segundo");
  // Escribe_archivo_nuevo only creates: a second call leaves the first content.
  EXPECT_EQ(Lee(ruta), "primero");
  EXPECT_EQ(Archivos_en(destino), QStringList({"datos.bin"}));
}

TEST_F(Escritura_segura, OtroRechazoDelEnlaceSigueSiendoUnFallo) {
  Enlaces_rechazados sin_permiso(EACCES);
  // EACCES is not taken as a lack of link support, so the write fails and nothing is left in the
  // folder.
  EXPECT_THROW(Escribe_archivo_nuevo(ruta, "x"), EEscritura);
  EXPECT_TRUE(Archivos_en(destino).isEmpty());
}

}  // namespace
