// A disk that fails under the launcher's export or import, provoked for
// real where the machine allows: a disk mounted read-only, a small disk
// that fills, a process's limit on a file's size; a disk that fails to put
// a file on it through the platform's one seam for that. Each box, as the
// user sees it, names the file or folder, says what happened and what to
// do, and that the data are as they were; they are, byte for byte.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <cerrno>
#include <functional>
#include <memory>
#include <optional>

#include "Datos_de_prueba.h"
#include "Disco_chico.h"
#include "Entorno_de_prueba.h"
#include "Montaje_de_solo_lectura.h"
#include "Orden_con_plazo.h"
#include "Prueba_de_formulario.h"
#include "base/Carpetas.h"
#include "base/Errores_del_sistema.h"
#include "datos/Basededatos.h"
#include "ventana/Lanzadera.h"

namespace {

// Bytes no compression makes smaller.
QByteArray Al_azar(qsizetype tamanio) {
  // Each quint32 holds four bytes, so size/4 words cover the array; for 300 * 1024 bytes that is
  // 76800 words. Trailing bytes of a size not divisible by 4 stay zero. The fixed seed 11 gives
  // the same bytes on every run.
  QByteArray bytes(tamanio, '\0');
  QRandomGenerator(11).fillRange(reinterpret_cast<quint32*>(bytes.data()), bytes.size() / 4);
  return bytes;
}

// A box's text where "#" stands for a size in MB, as the boxes write it.
bool Coincide(const QString& texto, const QString& patron) {
  // escape() also turns "#" into "\#", which is then swapped for a number with a comma decimal,
  // such as "12,5" or "menos de 0,1".
  const QString cifras = QRegularExpression::escape(patron).replace("\\#", "(menos de )?[0-9.]+,[0-9]");
  // The anchored pattern must match the whole text, so any extra or missing sentence fails the
  // comparison.
  return QRegularExpression(QRegularExpression::anchoredPattern(cifras)).match(texto).hasMatch();
}

// This sentence is appended to every expected text, since each failure must say the data were left
// as they were.
const QString sin_cambios = QString::fromUtf8("\nLos datos no se han modificado.");
const QString disco_de_solo_lectura = QString::fromUtf8("el disco no admite cambios (es de solo lectura)");
const QString revise_el_disco = QString::fromUtf8(
    "Si ese disco debería admitir cambios, puede estar fallando: hágalo revisar o reemplazar, o copie sus datos a otro "
    "disco, y muestre este mensaje a quien le da soporte.");
const QString muestrelo = QString::fromUtf8("Muestre este mensaje a quien le da soporte.");

enum class Comando { Exportar, Importar };

class Discos_de_la_lanzadera : public Prueba_de_formulario {
protected:
  // The window goes before the fixture's own teardown, whichever case left it open.
  void TearDown() override {
    v.reset();
    Prueba_de_formulario::TearDown();
  }

  // The window is made active so that the commands ordered on it reach it.
  TFormPpal& Abre() {
    v = std::make_unique<TFormPpal>(nullptr, carpeta.Ruta("programas"));
    v->Show();
    QApplication::setActiveWindow(v.get());
    return *v;
  }

  std::unique_ptr<TFormPpal> v;
};

TEST_F(Discos_de_la_lanzadera, EachBoxOfAFailingDiskSaysWhatHappenedWhatToDoAndThatTheDataAreAsTheyWere) {
  const QString velmora = carpeta.Ruta("PROGRAMDATA/Velmora");
  const QString resguardo = velmora + "/data_BAK.7z";
  const QString memoria = carpeta.Ruta("memoria");
  const QString exportado = memoria + "/Datos.dat";
  const QString importado = carpeta.Ruta("Datos.dat");
  // Another machine's data, with a file larger than the limit below.
  Llena_datos(carpeta.Ruta("otra/"), "otros");
  // Only files are left beside the database.
  QDir(carpeta.Ruta("otra/logos")).removeRecursively();
  // The file is 300 KiB of random bytes, above the 100 KiB limit set below, and compression cannot
  // shrink it under that limit.
  Escribe(carpeta.Ruta("otra/planos.pdf"), Al_azar(300 * 1024));
  Empaqueta(importado, carpeta.Ruta("otra/"));

  // Each condition is emplaced by a case's lambda and undone after the command. Resetting an empty
  // optional does nothing, so each case can reset all three.
  std::optional<Montaje_de_solo_lectura> solo_lectura;
  std::optional<Disco_chico> disco_chico;
  std::optional<Limite_de_archivos> limite;
  struct Caso {
    const char* caso;
    Comando comando;
    // Before the data are written and the launcher opens: 0, or why the
    // disk could not be had.
    std::function<int()> antes;
    // Once the launcher is open, as the command is chosen.
    std::function<int()> falla;
    QString texto;             // "#" for a size
    bool con_detalle = false;  // what the archiver said follows
  };
  const Caso casos[] = {
      {"the export saved on a disk that takes no changes", Comando::Exportar,
       [&] {
         Escribe(exportado, "la exportación de ayer");
         return 0;
       },
       [&] { return solo_lectura.emplace(memoria).Error(); },
       QString::fromUtf8("No se ha exportado nada: al guardar el archivo \"%1\", %2; el archivo quedó como estaba.\n"
                         "Elija una carpeta de otro disco e inténtelo nuevamente.")
               .arg(exportado, disco_de_solo_lectura) +
           sin_cambios},
      {"the export saved on a disk that fills", Comando::Exportar,
       [&] {
         Escribe(Ruta_de_datos() + "planos.pdf", Al_azar(300 * 1024));
         return 0;
       },
       [&] { return disco_chico.emplace(memoria, 64 * 1024).Error(); },
       QString::fromUtf8(
           "No se ha exportado nada: al guardar el archivo \"%1\", el disco se llenó: se necesitan # MB en "
           "\"%2\", donde quedan libres # MB; el archivo no se creó.\nLibere espacio o elija otro lugar, "
           "e inténtelo nuevamente.")
               .arg(exportado, memoria) +
           sin_cambios},
      {"the export saved on a disk that fails", Comando::Exportar,
       [&] {
         Escribe(exportado, "la exportación de ayer");
         return 0;
       },
       [] {
         // Every call fails with EIO until the loop puts ::fsync back after the command.
         Asienta_en_disco = [](int) {
           errno = EIO;
           return -1;
         };
         return 0;
       },
       QString::fromUtf8("No se ha exportado nada: al guardar el archivo \"%1\", hubo un error al leer o escribir en "
                         "el disco; el archivo quedó como estaba.\nEl disco puede estar fallando: elija una carpeta de "
                         "otro disco e inténtelo nuevamente, y haga revisar o reemplazar el que falló.")
               .arg(exportado) +
           sin_cambios},
      {"the export past the size a file may have", Comando::Exportar,
       [&] {
         Escribe(Ruta_de_datos() + "planos.pdf", Al_azar(300 * 1024));
         return 0;
       },
       [&] {
         // The 100 KiB limit is below the 300 KiB planos.pdf, which the export must copy.
         limite.emplace(100 * 1024);
         return 0;
       },
       QString::fromUtf8("No se ha exportado nada: al copiar los archivos de datos, se llegó al tamaño máximo de "
                         "archivo que admiten el disco de la carpeta \"%1\" o el sistema.\n%2")
               .arg(Carpeta_temporal(), muestrelo) +
           sin_cambios},
      {"the export with its temporary folder on a disk that takes no changes", Comando::Exportar, [] { return 0; },
       [&] { return solo_lectura.emplace(Carpeta_temporal()).Error(); },
       QString::fromUtf8("No se ha exportado nada: no se pudo crear una carpeta de trabajo en \"%1\": %2.\n%3")
               .arg(Carpeta_temporal(), disco_de_solo_lectura, revise_el_disco) +
           sin_cambios},
      // Never a permission to check, nor a folder that was never made.
      {"the import beside the data on a disk that takes no changes", Comando::Importar, [] { return 0; },
       [&] { return solo_lectura.emplace(velmora).Error(); },
       QString::fromUtf8("Los datos no se importan: no se pudo crear una carpeta de trabajo en \"%1\": %2.\n%3")
               .arg(velmora, disco_de_solo_lectura, revise_el_disco) +
           sin_cambios},
      {"the import without a lock file, on a disk that takes no changes", Comando::Importar, [] { return 0; },
       [&] {
         // Without the lock file, the launcher has to create one on the read-only disk.
         QFile::remove(velmora + "/Deveraz i Rarovirad.lock");
         return solo_lectura.emplace(velmora).Error();
       },
       QString::fromUtf8(
           "Los datos no se importan: no se pudo crear el archivo de bloqueo de los datos, \"%1\": %2.\n%3")
               .arg(velmora + "/Deveraz i Rarovirad.lock", disco_de_solo_lectura, revise_el_disco) +
           sin_cambios},
      {"the import past the size a file may have", Comando::Importar, [] { return 0; },
       [&] {
         // Importing the archive means unpacking its 300 KiB planos.pdf under this 100 KiB limit.
         limite.emplace(100 * 1024);
         return 0;
       },
       QString::fromUtf8("Los datos no se importan: al descomprimir el archivo elegido, se llegó al tamaño máximo de "
                         "archivo que admiten el disco de la carpeta \"%1\" o el sistema.\n%2")
               .arg(velmora, muestrelo) +
           sin_cambios,
       true},
      {"the import beside the data on a disk too small", Comando::Importar,
       [&] { return disco_chico.emplace(velmora, 256 * 1024).Error(); }, [] { return 0; },
       QString::fromUtf8("El archivo elegido, \"%1\", no se puede importar: sus archivos, con la copia de resguardo de "
                         "los datos actuales, necesitan # MB en \"%2\", donde quedan libres # MB.\nLibere espacio e "
                         "inténtelo nuevamente.")
               .arg(importado, velmora) +
           sin_cambios},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.caso);
    Respondedor::Activa(true);
    // Both folders are emptied and made again, so no case sees what an earlier one wrote.
    QDir(memoria).removeRecursively();
    QDir(velmora).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(memoria));
    ASSERT_TRUE(QDir().mkpath(velmora));
    // A nonzero value means the disk could not be had. From here on, nothing more is prepared,
    // opened or ordered for that case.
    int sin_montar = caso.antes();
    const Contenido previo = sin_montar == 0 ? Llena_datos(Ruta_de_datos(), "previo") : Contenido();
    // This backup is written so the test can prove the failed command neither replaced nor removed
    // it.
    Escribe(resguardo, "resguardo anterior");
    // The export file is read beforehand; where there is none, both the read and the existence
    // flag are compared afterwards.
    const QByteArray exportado_antes = Lee(exportado);
    const bool habia_exportado = QFileInfo::exists(exportado);
    if (sin_montar == 0) Abre();
    if (sin_montar == 0) sin_montar = caso.falla();
    if (sin_montar == 0) {
      Respondedor::Elige_archivo(caso.comando == Comando::Exportar ? exportado : importado);
      // The file dialog asks before it names a file there is.
      if (caso.comando == Comando::Exportar && habia_exportado) Respondedor::Responde_mensaje(IDYES);
      Ordena_con_plazo(*v, caso.comando == Comando::Exportar ? v->Exportar1 : v->Importar1);
    }
    // Every fault is undone before anything is read or the next case starts, whatever this case
    // set.
    Asienta_en_disco = ::fsync;
    limite.reset();
    solo_lectura.reset();
    QList<Caja_mostrada> cajas = Respondedor::Cajas();
    // Only the question boxes are dropped, such as the overwrite confirmation, which leaves just
    // the failure box.
    cajas.removeIf([](const Caja_mostrada& caja) { return caja.Tipo & MB_ICONQUESTION; });
    const Contenido ahora = Contenido_de(Ruta_de_datos());
    const QByteArray exportado_ahora = Lee(exportado);
    const bool hay_exportado = QFileInfo::exists(exportado);
    const QByteArray resguardo_ahora = Lee(resguardo);
    const QStringList junto_a_los_datos =
        QDir(velmora).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    // The small disk is released only after its contents have been read and the window closed.
    v.reset();
    disco_chico.reset();
    // A case whose disk could not be had may be skipped here; otherwise the next assertion fails
    // and names the error.
    if (Sin_poder_montar(sin_montar, caso.caso)) continue;
    ASSERT_EQ(sin_montar, 0) << "cannot mount: " << Texto_de_error(sin_montar).toStdString();

    ASSERT_EQ(cajas.size(), 1);
    EXPECT_EQ(cajas[0].Titulo, caso.comando == Comando::Exportar ? "Exportar" : "Importar");
    EXPECT_EQ(cajas[0].Tipo, unsigned(MB_OK | MB_ICONERROR));
    // With con_detalle, only the text before the first blank line is compared, because the
    // archiver's own words follow it.
    const QString texto = caso.con_detalle ? cajas[0].Texto.section("\n\n", 0, 0) : cajas[0].Texto;
    EXPECT_TRUE(Coincide(texto, caso.texto)) << texto.toStdString() << "\ninstead of\n" << caso.texto.toStdString();
    // The data must match byte for byte what was written before the command.
    EXPECT_EQ(ahora, previo);
    EXPECT_EQ(resguardo_ahora, "resguardo anterior");
    EXPECT_EQ(hay_exportado, habia_exportado);
    EXPECT_EQ(exportado_ahora, exportado_antes);
    // No working folder may remain, and no ".provisional-" entry beside the data.
    EXPECT_EQ(Carpetas_de_trabajo_restantes(), QStringList());
    EXPECT_TRUE(junto_a_los_datos.filter(".provisional-").isEmpty()) << junto_a_los_datos.join(", ").toStdString();
  }
}

}  // namespace
