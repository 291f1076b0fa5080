// A lock file beside the data folder that the import cannot use, for a
// reason no closed program mends (a disk that takes no changes or fails
// among them): the box names it, says what stands wrong with it and what to
// do, and the data stay as they were.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <cerrno>
#include <functional>
#include <optional>
#include <string>

#include "Disco_chico.h"
#include "Espera_de_prueba.h"
#include "Fallos_de_este_hilo.h"
#include "Montaje_de_solo_lectura.h"
#include "Permisos_de_este_hilo.h"
#include "Sincronizacion_de_prueba.h"
#include "base/Errores_del_sistema.h"

namespace {

TEST_F(Sincronizacion_, ALockFileThatCannotBeUsedIsNamedWithWhatIsWrongAndWhatToDo) {
  const QString archivo = Exporta_otros_datos();
  const QString velmora = carpeta.Ruta("PROGRAMDATA/Velmora");
  const QString bloqueo = velmora + "/Deveraz i Rarovirad.lock";
  const QByteArray en_el_sistema = QFile::encodeName(bloqueo);
  const QString no_es_comun = QString::fromUtf8(
      "Los datos no se importan: el archivo de bloqueo de los datos, \"%1\", no es un archivo común sino %2.\nCuando "
      "no haya abierto ningún otro programa de la suite, bórrelo e inténtelo nuevamente: Sutelo lo volverá a crear.\n"
      "Los datos no se han modificado.");
  const QString compruebe_o_borrelo = QString::fromUtf8(
      "\nCompruebe que su usuario pueda leer ese archivo o, cuando no haya abierto ningún otro programa de la suite, "
      "bórrelo (Sutelo lo volverá a crear); después, inténtelo nuevamente.\nLos datos no se han modificado.");
  const QString de_otro_usuario =
      QString::fromUtf8("Los datos no se importan: el archivo de bloqueo de los datos, \"%1\", es del usuario %2, y "
                        "su usuario no tiene permiso para leerlo.") +
      compruebe_o_borrelo;
  // Why a case cannot be tried on this machine; what was not tried, said
  // once the others ran.
  std::string no_se_puede, no_probados;
  // A file of the user's that none but they may read, or not even they.
  const auto de = [&](uid_t usuario, mode_t modo = 0600) {
    return [&, usuario, modo] {
      Escribe(bloqueo, "");
      no_se_puede = Da_a_otro_usuario(en_el_sistema, usuario);
      ASSERT_EQ(::chmod(en_el_sistema.constData(), modo), 0);
    };
  };
  const struct {
    const char* caso;
    std::function<void()> prepara;
    QString texto;
    int falla_el_bloqueo = 0;   // the system's reason flock gives
    bool solo_lectura = false;  // the data folder's parent mounted read-only
  } casos[] = {
      {"a link",
       [&] {
         ASSERT_EQ(
             ::symlink(QFile::encodeName(carpeta.Ruta("Documentos/cliente.qf")).constData(), en_el_sistema.constData()),
             0);
       },
       no_es_comun.arg(bloqueo, "un enlace")},
      {"a pipe", [&] { ASSERT_EQ(::mkfifo(en_el_sistema.constData(), 0600), 0); },
       no_es_comun.arg(bloqueo, QString::fromUtf8("una tubería"))},
      // A folder may hold what the user keeps: it is moved, not deleted.
      {"a folder", [&] { ASSERT_TRUE(QDir().mkpath(bloqueo)); },
       QString::fromUtf8("Los datos no se importan: en el lugar del archivo de bloqueo de los datos, \"%1\", hay una "
                         "carpeta.\nCuando no haya abierto ningún otro programa de la suite, cámbiele el nombre a esa "
                         "carpeta o muévala a otro lugar, e inténtelo nuevamente: Sutelo creará el archivo de "
                         "bloqueo.\nLos datos no se han modificado.")
           .arg(bloqueo)},
      {"another user's file", de(65534), de_otro_usuario.arg(bloqueo, "\"nobody\"")},
      {"the file of a user the system has no name for", de(54321),
       de_otro_usuario.arg(bloqueo, QString::fromUtf8("número 54321"))},
      {"another user's file it may read, which the system cannot lock", de(65534, 0644),
       QString::fromUtf8("Los datos no se importan: no se pudo usar el archivo de bloqueo de los datos, \"%1\": no hay "
                         "bloqueos disponibles.")
               .arg(bloqueo) +
           compruebe_o_borrelo,
       ENOLCK},
      {"a file of its own it may not read", de(::geteuid(), 0),
       QString::fromUtf8("Los datos no se importan: no se pudo usar el archivo de bloqueo de los datos, \"%1\": "
                         "permiso denegado.")
               .arg(bloqueo) +
           compruebe_o_borrelo},
      {"none, in a folder it may not write in", [&] { ASSERT_EQ(::chmod(QFile::encodeName(velmora), 0555), 0); },
       QString::fromUtf8("Los datos no se importan: no se pudo crear el archivo de bloqueo de los datos, \"%1\": "
                         "permiso denegado.\nCompruebe que su usuario pueda escribir en la carpeta \"%2\" e "
                         "inténtelo nuevamente.\nLos datos no se han modificado.")
           .arg(bloqueo, velmora)},
      // No permission to check where the disk itself is at fault.
      {"none, on a disk that takes no changes", [] {},
       QString::fromUtf8("Los datos no se importan: no se pudo crear el archivo de bloqueo de los datos, \"%1\": el "
                         "disco no admite cambios (es de solo lectura).\nSi ese disco debería admitir cambios, puede "
                         "estar fallando: hágalo revisar o reemplazar, o copie sus datos a otro disco, y muestre este "
                         "mensaje a quien le da soporte.\nLos datos no se han modificado.")
           .arg(bloqueo),
       0, true},
      {"a file of its own on a disk that fails", de(::geteuid()),
       QString::fromUtf8("Los datos no se importan: no se pudo usar el archivo de bloqueo de los datos, \"%1\": hubo "
                         "un error al leer o escribir en el disco.\nEl disco puede estar fallando: copie sus datos a "
                         "otro disco cuanto antes, hágalo revisar o reemplazar, y muestre este mensaje a quien le da "
                         "soporte.\nLos datos no se han modificado.")
           .arg(bloqueo),
       EIO},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.caso);
    QFile::remove(bloqueo);
    no_se_puede.clear();
    caso.prepara();
    if (!no_se_puede.empty()) {
      no_probados += std::string("\n") + caso.caso + ": " + no_se_puede;
      continue;
    }
    // Root reads and writes whatever it likes: the import runs as a user.
    int sin_montar = 0;
    Termina_a_tiempo(
        [&] {
          SCOPED_TRACE(caso.caso);
          std::optional<Montaje_de_solo_lectura> disco;
          if (caso.solo_lectura && (sin_montar = disco.emplace(velmora).Error()) != 0) return;
          Sin_privilegios_en_este_hilo();
          if (caso.falla_el_bloqueo) Falla_en_este_hilo({__NR_flock}, caso.falla_el_bloqueo);
          EXPECT_EQ(Rechazo_de(archivo), caso.texto);
        },
        "the import never ended", [&] { avance.Cancelar = true; });
    EXPECT_TRUE(sin_montar == 0 || Sin_poder_montar(sin_montar, caso.caso))
        << "cannot mount: " << Texto_de_error(sin_montar).toStdString();
    ::chmod(QFile::encodeName(velmora), 0755);
    QDir(bloqueo).removeRecursively();
    EXPECT_EQ(Contenido_de(datos), previo);
    EXPECT_EQ(Lee(resguardo), "resguardo anterior");
    Sin_restos_de_trabajo();
  }
  // As the box says, once it is gone the import makes it anew.
  QFile::remove(bloqueo);
  Importa_datos(datos, archivo, avance);
  EXPECT_EQ(Sin_base(Contenido_de(datos)), Sin_base(otros));
  if (!no_probados.empty()) GTEST_SKIP() << "Not tried on this machine:" << no_probados;
}

}  // namespace
