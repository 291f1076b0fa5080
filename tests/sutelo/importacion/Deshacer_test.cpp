// The undo of an import: importing its backup, "data_BAK.7z", itself.
#include <gtest/gtest.h>
#include <sys/syscall.h>

#include <QDir>
#include <QFile>
#include <cerrno>
#include <map>

#include "Espera_de_prueba.h"
#include "Fallos_de_este_hilo.h"
#include "Sincronizacion_de_prueba.h"
#include "datos/Archivador.h"
#include "datos/Basededatos.h"
#include "datos/Intercambio_de_datos.h"
#include "datos/Velsqlite.h"
#include "pasos/Fallo_de_sincronizacion.h"

namespace {

// The backup is an archive like any other: importing it undoes the import.
TEST_F(Sincronizacion_, ImportingTheBackupUndoesTheImport) {
  const std::map<QString, QStringList> directorio = Filas_del_directorio(datos + "orvanta.sqlite");
  Importa_datos(datos, Exporta_otros_datos(), avance);
  Importa_datos(datos, resguardo, avance);
  EXPECT_EQ(Sin_base(Contenido_de(datos)), Sin_base(previo));
  EXPECT_EQ(Filas_del_directorio(datos + "orvanta.sqlite"), directorio);
  Sin_restos();
}

// A backup whose earlier data the import would not take, as the success
// box said: importing it, beside the data folder or kept elsewhere under
// its name, says what is true of it (it keeps the earlier data as they
// were, to keep and to show to whoever gives support), never to correct an
// entry on the computer it was exported from. The same bytes under another
// name are taken for an archive exported elsewhere.
TEST_F(Sincronizacion_, TheUndoOfABackupTheImportRefusesSaysTheBackupKeepsTheEarlierData) {
  Velsqlite(URI_base_de_datos()).Ejecuta("UPDATE Entidades SET rol = 7 WHERE nombre = 'Empresa previo 2';");
  const QString motivo =
      QString::fromUtf8("la empresa \"Empresa previo 2\" tiene como rol el número 7, que Firmario no guarda (tabla "
                        "Entidades, id %1)")
          .arg(Consulta_en(datos + "orvanta.sqlite", "SELECT id FROM Entidades WHERE nombre = 'Empresa previo 2';")
                   .value(0));
  ASSERT_FALSE(Importa_datos(datos, Exporta_otros_datos(), avance).Sin_deshacer.isEmpty());
  const Contenido importados = Contenido_de(datos);
  const QByteArray su_resguardo = Lee(resguardo);
  const QString del_resguardo =
      QString::fromUtf8("Es una copia de resguardo que Sutelo hizo antes de una importación, y guarda los datos de "
                        "entonces tal como estaban: consérvela y muestre este mensaje a quien le da soporte.");
  const struct {
    const char* caso;
    QString archivo;
    QString consejo;
  } casos[] = {
      {"the backup beside the data folder", resguardo, del_resguardo},
      {"the backup kept elsewhere", carpeta.Ruta("Documentos/data_BAK.7z"), del_resguardo},
      {"the backup kept elsewhere, its name's letter case changed", carpeta.Ruta("Documentos/DATA_bak.7z"),
       del_resguardo},
      {"the backup's bytes under another name", carpeta.Ruta("Documentos/Datos.dat"),
       QString::fromUtf8("Corrija esa entrada con Firmario en la computadora desde la que se exportó el archivo, y "
                         "expórtelo de nuevo.")},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.caso);
    if (caso.archivo != resguardo) Escribe(caso.archivo, su_resguardo);
    EXPECT_EQ(Rechazo_de(caso.archivo), Archivo_rechazado(caso.archivo, motivo, caso.consejo));
    EXPECT_EQ(Contenido_de(datos), importados);
    EXPECT_EQ(Lee(resguardo), su_resguardo);
    Sin_restos_de_trabajo();
  }
}

// An old data folder without its database: an import of its backup would
// be refused, since an archive without one is, so the import does not
// offer that backup as its undo, and says that it lacks the directory.
TEST_F(Sincronizacion_, TheBackupOfDataWithoutTheirDatabaseIsNotOfferedAsTheUndo) {
  const QString archivo = Exporta_otros_datos();
  ASSERT_TRUE(QFile::remove(datos + "orvanta.sqlite"));
  const Importacion_hecha hecha = Importa_datos(datos, archivo, avance);
  EXPECT_TRUE(hecha.Sin_deshacer.contains(QString::fromUtf8("no tiene el directorio de empresas")))
      << hecha.Sin_deshacer.toStdString();
  EXPECT_FALSE(Rechazo_de(resguardo).isEmpty()) << "the backup was taken after all";
}

// The undo, importing "data_BAK.7z" itself, cancelled or refused at every
// point from its backup on: the data of before the undo and the backup stay
// byte for byte as they were. A cancel that comes after the last moment
// the import looks for one lets it end: the data are the backup's, and the
// backup holds those of before the undo. Nothing is lost either way.
TEST_F(Sincronizacion_, TheUndoCancelledOrRefusedAtAnyPointFromItsBackupOnLosesNothing) {
  using P = Punto_de_importacion;
  Importa_datos(datos, Exporta_otros_datos(), avance);
  const Contenido antes_de_deshacer = Contenido_de(datos);
  const QByteArray su_resguardo = Lee(resguardo);
  const QString intercambio_fallido =
      QString::fromUtf8("Los datos no se importan: no se pudo poner la carpeta de datos importada en el lugar de la "
                        "actual, \"%1\": hubo un error al leer o escribir en el disco.\nEl disco puede estar "
                        "fallando: copie sus datos a otro disco cuanto antes, hágalo revisar o reemplazar, y muestre "
                        "este mensaje a quien le da soporte.\nLos datos no se han modificado.")
          .arg(datos);
  static P punto_elegido;
  static bool cancela;
  static Avance* en_curso;
  const struct {
    P punto;
    bool cancela;  // or refuse there
    bool deshecha;
  } casos[] = {
      {P::Resguardo_empezado, true, false},     {P::Base_comprobada, true, false},
      {P::Resguardada, true, false},            {P::Antes_del_intercambio, true, true},
      {P::Antes_del_intercambio, false, false}, {P::Resguardo_empezado, false, false},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(std::to_string(int(caso.punto)) + (caso.cancela ? " cancelled" : " refused"));
    punto_elegido = caso.punto;
    cancela = caso.cancela;
    Avance deshacer;
    en_curso = &deshacer;
    Al_pasar_por = [](P punto) {
      if (punto != punto_elegido) return;
      if (cancela) {
        en_curso->Cancelar = true;
      } else if (punto == P::Resguardo_empezado) {
        // The data files cannot be read for the backup.
        Falla_en_este_hilo({__NR_read}, EIO, Cuales_fallan::Desde_el_descriptor_3);
      } else {
        Intercambia_entradas = [](int, const char*, int, const char*) {
          errno = EIO;
          return -1;
        };
      }
    };
    const auto intercambio = Intercambia_entradas;
    QString texto;
    bool cancelada = false;
    Termina_a_tiempo(
        [&] {
          try {
            Importa_datos(datos, resguardo, deshacer);
          } catch (const Fallo_de_sincronizacion& fallo) {
            texto = fallo.Cajas.back().Texto;
          } catch (const Sincronizacion_cancelada&) {
            cancelada = true;
          }
        },
        "the undo never ended", [&] { deshacer.Cancelar = true; });
    Al_pasar_por = nullptr;
    Intercambia_entradas = intercambio;
    if (caso.deshecha) {
      EXPECT_EQ(Sin_base(Contenido_de(datos)), Sin_base(previo));
      const QString restituidos = carpeta.Ruta("restituidos/");
      QDir(restituidos).removeRecursively();
      ASSERT_TRUE(Ejecuta_archivador({"x", resguardo, "-o" + restituidos}).Exito());
      EXPECT_EQ(Contenido_de(restituidos), antes_de_deshacer);
      // As it was before, for the next case.
      Importa_datos(datos, resguardo, avance);
      ASSERT_EQ(Contenido_de(datos), antes_de_deshacer);
      Escribe(resguardo, su_resguardo);
      continue;
    }
    EXPECT_TRUE(caso.cancela ? cancelada : texto.startsWith(caso.punto == P::Resguardo_empezado
                                                                  ? QString::fromUtf8("Los datos no se importan: al "
                                                                                      "hacer la copia de resguardo")
                                                                  : intercambio_fallido))
        << texto.toStdString();
    EXPECT_EQ(Contenido_de(datos), antes_de_deshacer);
    EXPECT_EQ(Lee(resguardo), su_resguardo);
  }
}

}  // namespace
