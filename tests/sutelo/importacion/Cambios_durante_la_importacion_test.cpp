// Whoever can write the folder that holds the data folder may put a link,
// or another folder, where the import checked one, at any moment. At each
// point between a check and its use the import meets such a change: the
// user's documents stay byte for byte, and the data folder ends wholly old
// or wholly new, never anything else.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <cerrno>
#include <functional>
#include <memory>

#include "Datos_de_prueba.h"
#include "Entorno_de_prueba.h"
#include "base/Errores_del_sistema.h"
#include "datos/Basededatos.h"
#include "datos/Intercambio_de_datos.h"
#include "exportacion/Exportacion.h"
#include "importacion/Importacion.h"
#include "interrumpidos/Restos_de_sincronizacion.h"
#include "pasos/Fallo_de_sincronizacion.h"

namespace {

using P = Punto_de_importacion;

// Another program changed the data folder, or the staging folder, while
// the import worked: the box, the data unchanged.
QString Cambiada(const QString& datos) {
  return QString::fromUtf8(
             "Los datos no se importan: mientras se importaban, otro programa cambió la carpeta de datos, \"%1\", o "
             "la carpeta provisional de la importación.\nCierre los programas que trabajen en esa carpeta (de copias "
             "de seguridad o de sincronización de archivos, por ejemplo) e inténtelo nuevamente.\nLos datos no se han "
             "modificado.")
      .arg(datos);
}

void Enlaza(const QString& destino, const QString& enlace) {
  ASSERT_EQ(::symlink(QFile::encodeName(destino).constData(), QFile::encodeName(enlace).constData()), 0) << enlace.toStdString();
}

// Moves the entry aside and puts a link to the destination at its name.
void Cambia_por_enlace(const QString& ruta, const QString& destino) {
  ASSERT_TRUE(QDir().rename(ruta, ruta + ".movida")) << ruta.toStdString();
  Enlaza(destino, ruta);
}

std::function<void(P)> accion;
void Al_pasar(P punto) { accion(punto); }

// While it lives, the file system cannot exchange two folders in one step:
// the import sets the old data folder aside, then renames the new one into
// its place. `al_negarse` runs where the exchange is refused, right before
// the first of those renames.
class Sin_intercambio {
public:
  explicit Sin_intercambio(std::function<void()> al_negarse = {}) {
    al_negarse_ = std::move(al_negarse);
    Intercambia_entradas = Niega;
  }
  ~Sin_intercambio() {
    Intercambia_entradas = previo_;
    al_negarse_ = {};
  }
  Sin_intercambio(const Sin_intercambio&) = delete;
  Sin_intercambio& operator=(const Sin_intercambio&) = delete;

private:
  static int Niega(int, const char*, int, const char*) {
    if (al_negarse_) al_negarse_();
    errno = EINVAL;
    return -1;
  }
  static inline std::function<void()> al_negarse_;
  int (*const previo_)(int, const char*, int, const char*) = Intercambia_entradas;
};

class Cambios_durante_la_importacion : public ::testing::Test {
protected:
  void SetUp() override { Prepara(); }
  void TearDown() override { Al_pasar_por = nullptr; }

  // A fresh data folder, documents and archive, for each case.
  void Prepara() {
    carpeta.reset();
    carpeta = std::make_unique<Carpeta_de_prueba>();
    datos = Ruta_de_datos();
    velmora = carpeta->Ruta("PROGRAMDATA/Velmora/");
    documentos = carpeta->Ruta("Documentos/");
    archivo = carpeta->Ruta("Datos.dat");
    previo = Llena_datos(datos, "previo");
    Escribe(documentos + "Estudios/cliente.qf", "<empresa>Matafuegos del Sur S.A.\r\n");
    Crea_base(documentos + "otra.sqlite", "de otro");
    Avance avance;
    const QString otra = carpeta->Ruta("otra/Deveraz i Rarovirad/");
    otros = Llena_datos(otra, "otros");
    Exportacion(otra, avance).Guarda_en(archivo);
    documentos_antes = Todo_bajo(documentos);
    Al_pasar_por = Al_pasar;
  }

  QString Provisional() const {
    const QStringList provisionales =
        QDir(velmora).entryList({"Deveraz i Rarovirad.provisional-*"}, QDir::Dirs | QDir::Hidden);
    EXPECT_EQ(provisionales.size(), 1);
    return velmora + provisionales.value(0) + "/";
  }

  // The import with the change made at the point: the text of the box it
  // failed with, or empty when it succeeded.
  QString Importa_cambiando(P en, const std::function<void()>& cambio) {
    accion = [&](P punto) {
      if (punto == en) cambio();
    };
    Avance avance;
    try {
      Importa_datos(datos, archivo, avance);
    } catch (const Fallo_de_sincronizacion& fallo) {
      return fallo.Cajas.back().Texto;
    }
    return {};
  }

  // The documents byte for byte; the data as they were or as the archive
  // brings them.
  void Documentos_intactos_y_datos(bool nuevos, const QString& carpeta_de_datos) {
    EXPECT_EQ(Todo_bajo(documentos), documentos_antes);
    EXPECT_EQ(Sin_base(Contenido_de(carpeta_de_datos)), Sin_base(nuevos ? otros : previo));
    EXPECT_EQ(Empresas_en(carpeta_de_datos + "orvanta.sqlite").value(0),
              nuevos ? "Empresa otros 0" : "Empresa previo 0");
  }

  std::unique_ptr<Carpeta_de_prueba> carpeta;
  QString datos, velmora, documentos, archivo;
  Contenido previo, otros;
  std::map<QString, QByteArray> documentos_antes;
};

// The staging folder's name taken over by a link to the documents, the
// folder itself moved aside: the import goes on in its own folder, which it
// holds, and never through the link.
TEST_F(Cambios_durante_la_importacion, AStagingFolderMovedAndReplacedByALinkIsNeverFollowed) {
  for (const P punto : {P::Desempaquetada, P::Base_comprobada, P::Resguardada, P::Antes_del_intercambio}) {
    SCOPED_TRACE(int(punto));
    Prepara();
    EXPECT_EQ(Importa_cambiando(punto, [&] { Cambia_por_enlace(Provisional().chopped(1), documentos); }), QString());
    Documentos_intactos_y_datos(true, datos);
    EXPECT_EQ(Lee(datos + "logos/logo.png"), "no es un archivo de datos");
  }
}

// The folder of the archive's files, or the data folder, swapped for a link
// after they were checked, up to the very rename that exchanges them: the
// import stops with the data as they were. Once the data folder is
// replaced, a link in the old one's place is not followed either.
TEST_F(Cambios_durante_la_importacion, AFolderSwappedForALinkAfterItsCheckIsRefusedOrNeverFollowed) {
  const struct {
    const char* caso;
    P punto;
    bool datos_de_sitio;  // the data folder is the one that moves
    bool nuevos;          // the import ends, with no box
  } casos[] = {
      {"the archive's files, unpacked", P::Desempaquetada, false, false},
      {"the archive's files, at the last moment", P::Antes_del_intercambio, false, false},
      {"the data folder, backed up", P::Resguardada, true, false},
      {"the data folder, at the last moment", P::Antes_del_intercambio, true, false},
      {"the old data folder, replaced", P::Intercambiada, false, true},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.caso);
    Prepara();
    const QString texto = Importa_cambiando(caso.punto, [&] {
      Cambia_por_enlace(caso.datos_de_sitio ? datos.chopped(1) : Provisional() + "datos", documentos);
    });
    EXPECT_EQ(texto, caso.nuevos ? QString() : Cambiada(datos));
    // Where the data folder moved, its old data are where it went.
    const QString con_datos = caso.datos_de_sitio && !caso.nuevos ? datos.chopped(1) + ".movida/" : datos;
    Documentos_intactos_y_datos(caso.nuevos, con_datos);
  }
}

// A staged file hard-linked to a database outside the suite: it has two
// names, so it is never installed, and the file outside keeps its bytes.
TEST_F(Cambios_durante_la_importacion, AStagedHardLinkIsNeverInstalled) {
  for (const P punto : {P::Desempaquetada, P::Base_comprobada}) {
    SCOPED_TRACE(int(punto));
    Prepara();
    EXPECT_EQ(Importa_cambiando(punto,
                                [&] {
                                  const QString base = Provisional() + "datos/orvanta.sqlite";
                                  ASSERT_TRUE(QFile::remove(base));
                                  ASSERT_EQ(::link(QFile::encodeName(documentos + "otra.sqlite").constData(),
                                                   QFile::encodeName(base).constData()),
                                            0);
                                }),
              Cambiada(datos));
    Documentos_intactos_y_datos(false, datos);
  }
}

// A link put at the backup's name is replaced, never written through.
TEST_F(Cambios_durante_la_importacion, ALinkAtTheBackupsNameIsReplacedNotWrittenThrough) {
  EXPECT_EQ(Importa_cambiando(P::Base_comprobada,
                              [&] { Enlaza(documentos + "Estudios/cliente.qf", velmora + "data_BAK.7z"); }),
            QString());
  Documentos_intactos_y_datos(true, datos);
  EXPECT_FALSE(QFileInfo(velmora + "data_BAK.7z").isSymLink());
  EXPECT_EQ(Nombres_en(velmora + "data_BAK.7z"), QStringList({".preferencias", "Membrete", "notas ñ.txt", "orvanta.sqlite"}));
}

// Where two renames replace the data folder, something put at its name
// between them takes nothing's place: the old folder goes back, or, where
// it cannot, the box says where it is.
TEST_F(Cambios_durante_la_importacion, BetweenTheTwoRenamesAFolderPutAtTheDataFoldersNameIsNotReplaced) {
  QString provisional;
  QString texto;
  {
    const Sin_intercambio sin_intercambio;
    texto = Importa_cambiando(P::Apartada, [&] {
      provisional = Provisional();
      Enlaza(documentos, datos.chopped(1));
    });
  }
  EXPECT_EQ(
      texto,
      QString::fromUtf8(
          "Los datos no se importan: no se pudo poner la carpeta de datos importada en el lugar de la actual, \"%1\": "
          "%2.\nLa carpeta de datos anterior no se pudo volver a poner en su lugar: sus "
          "datos están en \"%3\".")
          .arg(datos, Texto_de_error_en_la_frase(EEXIST), provisional + "anteriores"));
  EXPECT_EQ(Todo_bajo(documentos), documentos_antes);
  EXPECT_EQ(Contenido_de(provisional + "anteriores/"), previo);
  // Sutelo's next start leaves it where the box said, and names it as the
  // data of before the import.
  const Restos_de_sincronizacion restos = Borra_restos_de_sincronizacion(datos);
  EXPECT_EQ(restos.Carpetas, QStringList(provisional.chopped(1)));
  EXPECT_EQ(restos.Datos_anteriores, QStringList(provisional + "anteriores"));
  EXPECT_EQ(Contenido_de(provisional + "anteriores/"), previo);
}

// Where two renames replace the data folder and only the second fails,
// the archive's folder gone from the staging folder or another folder in
// its place by then, the old data folder goes back to its name, whole, and
// the box says that the data are unchanged.
TEST_F(Cambios_durante_la_importacion, WhenOnlyTheSecondOfTheTwoRenamesFailsTheOldDataFolderGoesBack) {
  const QString reemplazo_fallido = QString::fromUtf8(
      "Los datos no se importan: no se pudo poner la carpeta de datos importada en el lugar de la actual, \"%1\": %2.\n"
      "Inténtelo nuevamente; si vuelve a ocurrir, muestre este mensaje a quien le da soporte.\nLos "
      "datos no se han modificado.");
  const struct {
    const char* caso;
    bool otra_en_su_lugar;
  } casos[] = {
      {"the archive's folder moved away", false},
      {"another folder in its place", true},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.caso);
    Prepara();
    const Sin_intercambio sin_intercambio;
    const QString texto = Importa_cambiando(P::Apartada, [&] {
      const QString nuevos = Provisional() + "datos";
      ASSERT_TRUE(QDir().rename(nuevos, carpeta->Ruta("movida")));
      if (caso.otra_en_su_lugar) {
        ASSERT_TRUE(QDir().mkdir(nuevos));
      }
    });
    // The data folder is the case's own.
    EXPECT_EQ(texto, caso.otra_en_su_lugar ? Cambiada(datos)
                                           : reemplazo_fallido.arg(datos, Texto_de_error_en_la_frase(ENOENT)));
    EXPECT_EQ(Contenido_de(datos), previo);
    Documentos_intactos_y_datos(false, datos);
    EXPECT_EQ(Lee(datos + "logos/logo.png"), "no es un archivo de datos");
  }
}

// Where two renames replace the data folder, another folder put at its
// name just before the first of them is not taken for the data folder: it
// goes back to that name untouched and the import stops; the data folder
// keeps the user's data wherever it was moved, and nothing of the import
// is left beside them.
TEST_F(Cambios_durante_la_importacion, AFolderSwappedInJustBeforeTheFirstOfTheTwoRenamesGoesBackUntouched) {
  const QString movida = datos.chopped(1) + ".movida/";
  std::map<QString, QByteArray> la_otra;
  const Sin_intercambio sin_intercambio([&] {
    ASSERT_TRUE(QDir().rename(datos, movida));
    Escribe(datos + "Membrete", "de otra carpeta");
    la_otra = Todo_bajo(datos);
  });
  EXPECT_EQ(Importa_cambiando(P::Apartada, [] { ADD_FAILURE() << "the other folder was set aside"; }), Cambiada(datos));
  ASSERT_FALSE(la_otra.empty());
  EXPECT_EQ(Todo_bajo(datos), la_otra);
  EXPECT_EQ(Contenido_de(movida), previo);
  Documentos_intactos_y_datos(false, movida);
  EXPECT_EQ(Lee(movida + "logos/logo.png"), "no es un archivo de datos");
  EXPECT_EQ(QDir(velmora).entryList({"Deveraz i Rarovirad.provisional-*"}, QDir::AllEntries | QDir::Hidden),
            QStringList());
}

}  // namespace
