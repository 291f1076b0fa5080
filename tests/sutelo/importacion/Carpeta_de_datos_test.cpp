// What stands at the data folder's name and keeps the import from it: a
// link, a file, or a folder the user may not open. The box names it, says
// what to do, and nothing changes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <functional>

#include "Espera_de_prueba.h"
#include "Permisos_de_este_hilo.h"
#include "Sincronizacion_de_prueba.h"
#include "base/Errores_del_sistema.h"

namespace {

// Each case puts something the import refuses at the data folder's place, imports without
// privileges, puts the folder back, then checks the refusal text and that the data are unchanged.
TEST_F(Sincronizacion_, WhatStandsAtTheDataFoldersNameIsNamedWithWhatToDo) {
  const QString archivo = Exporta_otros_datos();
  // The data path ends in a separator; dropping it lets rename, symlink and chmod act on the
  // folder's own entry rather than through it.
  const QString lugar = datos.chopped(1);
  const QString en_otro_lado = carpeta.Ruta("Documentos/datos de verdad");
  QDir().mkpath(carpeta.Ruta("Documentos"));
  const struct {
    const char* caso;
    std::function<void()> prepara, restituye;
    QString texto;
  } casos[] = {
      {"a link to the data, elsewhere",
       [&] {
         // The real folder moves aside so the link has data to point at; restoring removes the
         // link and moves the folder back.
         ASSERT_TRUE(QDir().rename(lugar, en_otro_lado));
         ASSERT_EQ(::symlink(QFile::encodeName(en_otro_lado).constData(), QFile::encodeName(lugar).constData()), 0);
       },
       [&] {
         QFile::remove(lugar);
         QDir().rename(en_otro_lado, lugar);
       },
       QString::fromUtf8(
           "Los datos no se importan: en el lugar de la carpeta de datos, \"%1\", hay un enlace.\nSutelo "
           "importa los datos solo en la carpeta misma: ponga la carpeta de datos en ese lugar en vez del "
           "enlace e inténtelo nuevamente.\nLos datos no se han modificado.")
           .arg(datos)},
      {"a file",
       [&] {
         ASSERT_TRUE(QDir().rename(lugar, en_otro_lado));
         Escribe(lugar, "un archivo");
       },
       [&] {
         QFile::remove(lugar);
         QDir().rename(en_otro_lado, lugar);
       },
       QString::fromUtf8("Los datos no se importan: en el lugar de la carpeta de datos, \"%1\", hay un archivo.\n"
                         "Cámbiele el nombre o muévalo a otra carpeta, e inténtelo nuevamente.\nLos datos no se han "
                         "modificado.")
           .arg(datos)},
      {"a folder the user may not open", [&] { ::chmod(QFile::encodeName(lugar).constData(), 0); },
       [&] { ::chmod(QFile::encodeName(lugar).constData(), 0755); },
       QString::fromUtf8("Los datos no se importan: no se pudo abrir la carpeta de datos \"%1\": %2.\nCompruebe que su "
                         "usuario pueda abrir y modificar esa carpeta e inténtelo nuevamente.\nLos datos no se han "
                         "modificado.")
           .arg(datos, Texto_de_error_en_la_frase(EACCES))},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.caso);
    caso.prepara();
    // An ASSERT inside the preparing lambda only leaves that lambda, so a failed preparation is
    // caught here, before the import runs.
    ASSERT_FALSE(HasFatalFailure());
    QString texto;
    // A thread of its own, bound by the permissions as a user is.
    Termina_a_tiempo(
        [&] {
          SCOPED_TRACE(caso.caso);
          // Privileges are dropped only in this worker thread, so the main thread can still undo
          // the case afterwards.
          Sin_privilegios_en_este_hilo();
          texto = Rechazo_de(archivo);
        },
        "the import never ended", [&] { avance.Cancelar = true; });
    // The place is restored before the checks, since Sin_cambios reads the data folder and the
    // next case needs it whole.
    caso.restituye();
    EXPECT_EQ(texto, caso.texto);
    Sin_cambios();
  }
}

}  // namespace
