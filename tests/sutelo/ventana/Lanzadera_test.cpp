#include "ventana/Lanzadera.h"

#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <functional>
#include <optional>

#include "Datos_de_prueba.h"
#include "Entorno_de_prueba.h"
#include "Espera_de_prueba.h"
#include "Fallos_de_este_hilo.h"
#include "Importacion_detenida.h"
#include "Lector_falso.h"
#include "Mime_falso.h"
#include "Orden_con_plazo.h"
#include "Programa_falso.h"
#include "Prueba_de_formulario.h"
#include "Teclado_de_prueba.h"
#include "Textos_que_no_caben.h"
#include "base/Carpetas.h"
#include "base/Excepciones.h"
#include "base/Nombres_de_archivo.h"
#include "datos/Basededatos.h"
#include "datos/Plantilla.h"
#include "datos/Velsqlite.h"
#include "dialogos/ABOUT.h"
#include "importacion/Importacion.h"
#include "ventana/Acerca_de_sutelo.h"
#include "ventana/Progreso.h"

namespace {

const QString no_encontrado = QString::fromUtf8("El programa invocado no se encuentra en la ruta especificada. ");
const QString sin_permiso = QString::fromUtf8("El sistema operativo niega el permiso para acceder al programa.");

class Lanzadera : public Prueba_de_formulario {
protected:
  void TearDown() override {
    v.reset();
    Prueba_de_formulario::TearDown();
  }

  TFormPpal& Abre() {
    v = std::make_unique<TFormPpal>(nullptr, programas);
    v->Show();
    QApplication::setActiveWindow(v.get());
    return *v;
  }

  // A program of the suite that writes down that it started.
  void Pon_programa(const QString& nombre, QFile::Permissions permisos) {
    Escribe(programas + "/" + nombre,
            QString("#!/bin/sh\ntouch '%1'\n").arg(carpeta.Ruta("arrancado-" + nombre)).toUtf8());
    QFile::setPermissions(programas + "/" + nombre, permisos);
  }

  void Ordena(QAction* comando) { Ordena_con_plazo(*v, comando); }

  // Waits for the program to write down that it started.
  void Espera_el_arranque(const QString& nombre) {
    Espera_que([&] { return QFile::exists(carpeta.Ruta("arrancado-" + nombre)); },
               nombre.toStdString() + " never started");
  }

  static constexpr QFile::Permissions ejecutable = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;

  QString programas = carpeta.Ruta("programas");
  std::unique_ptr<TFormPpal> v;
};

TEST_F(Lanzadera, AFirstStartWritesTheDatabaseTemplateAndALaterOneLeavesTheDatabaseAlone) {
  EXPECT_EQ(Abre().Caption(), "Sutelo Velmora - Interfaz de acceso");
  const QByteArray plantilla(reinterpret_cast<const char*>(Plantilla_orvanta), Plantilla_orvanta_tamano);
  EXPECT_EQ(Lee(Ruta_base_de_datos()), plantilla);
  EXPECT_EQ(v->Carpeta_datos, Ruta_de_datos());
  v.reset();

  Escribe(Ruta_base_de_datos(), "la base de datos del usuario");
  Abre();
  EXPECT_EQ(Lee(Ruta_base_de_datos()), "la base de datos del usuario");
}

TEST_F(Lanzadera, ADataFolderThatCannotBeMadeEndsTheStart) {
  Escribe(carpeta.Ruta("PROGRAMDATA/Velmora"), "un archivo donde va la carpeta");
  EXPECT_THROW(TFormPpal(nullptr, programas), Exception);
}

// Each program with its button or menu item: started from the launcher's
// folder; a missing or not executable one reported by Sutelo's box. The
// four buttons close the launcher in every case, Firmario leaves it open.
TEST_F(Lanzadera, EachProgramStartsFromTheLaunchersFolderOrItsFailureIsShown) {
  const struct {
    const char* programa;
    TSpeedButton* TFormPpal::*boton;
    bool cierra;
  } programas_del_conjunto[] = {
      {"Pirandel", &TFormPpal::Pirandel, true},
      {"Evacor", &TFormPpal::Evacor, true},
      {"Balvardo", &TFormPpal::Presupuestos, true},
      {"Tesmiro", &TFormPpal::Informes, true},
      {"Firmario", nullptr, false},
  };
  const struct {
    const char* caso;
    bool presente;
    QFile::Permissions permisos;
    QString texto;
  } estados[] = {
      {"present", true, ejecutable, {}},
      {"missing", false, {}, no_encontrado},
      {"not executable", true, QFile::ReadOwner | QFile::WriteOwner, sin_permiso},
  };
  for (const auto& estado : estados) {
    for (const auto& programa : programas_del_conjunto) {
      SCOPED_TRACE(std::string(programa.programa) + ", " + estado.caso);
      QDir(programas).removeRecursively();
      QDir().mkpath(programas);
      QFile::remove(carpeta.Ruta(QString("arrancado-") + programa.programa));
      if (estado.presente) Pon_programa(programa.programa, estado.permisos);
      Respondedor::Activa(true);

      Abre();
      QSignalSpy cerrado(v.get(), &TForm::Cerrado);
      if (programa.boton)
        QTest::mouseClick(v.get()->*programa.boton, Qt::LeftButton);
      else
        v->DatosEmpresas->trigger();

      EXPECT_EQ(cerrado.size(), programa.cierra ? 1 : 0);
      EXPECT_EQ(v->isVisible(), !programa.cierra);
      if (estado.texto.isEmpty()) {
        Espera_el_arranque(programa.programa);
        EXPECT_TRUE(Respondedor::Cajas().isEmpty());
      } else {
        ASSERT_EQ(Respondedor::Cajas().size(), 1);
        const Caja_mostrada& caja = Respondedor::Cajas()[0];
        EXPECT_EQ(caja.Titulo, "Error de acceso");
        EXPECT_EQ(caja.Texto, "[" + programas + "/" + programa.programa + "]\n" + estado.texto);
        EXPECT_EQ(caja.Tipo, MB_OK | MB_ICONERROR);
      }
    }
  }
}

// The launcher has nothing else to type into: Tab reaches its buttons and
// the space bar presses them.
TEST_F(Lanzadera, TheButtonsAreReachedByKeyboard) {
  QDir().mkpath(programas);
  Pon_programa("Evacor", ejecutable);
  Abre();
  v->Pirandel->setFocus();
  QTest::keyClick(v->Pirandel, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), v->Evacor);
  QTest::keyClick(v->Evacor, Qt::Key_Space);
  Espera_el_arranque("Evacor");
  EXPECT_FALSE(v->isVisible());
}

// F10 opens the first menu. Every menu and item answers to a letter of its
// caption ("&Archivo" to the one written so): Alt and the letter open the
// menu, and the letter in the open menu chooses the item.
TEST_F(Lanzadera, TheMenusAreReachedByKeyboard) {
  Abre();
  EXPECT_EQ(Menus_de(v->MainMenu1),
            QStringList({"&Archivo: &Salir", "&Datos: &Directorio de empresas, &Sincronizar (&Exportar, &Importar)",
                         "A&yuda: &Contenido de la ayuda, C&ontacto, &Acerca de Sutelo Velmora"}));
  EXPECT_EQ(Menu_que_abre(v.get(), Qt::Key_F10), "&Archivo");
  EXPECT_EQ(Menus_que_abre_con_alt(v.get(), v->MainMenu1), QStringList({"&Archivo", "&Datos", "A&yuda"}));
  EXPECT_TRUE(Elige_del_menu(v.get(), Qt::Key_A, Qt::Key_S));
  EXPECT_FALSE(v->isVisible()) << "\"Salir\" was not chosen";
}

TEST_F(Lanzadera, HelpOpensTheHelpFileBesideTheProgramAndSaysNothingWhenItCannot) {
  Lector_falso lector(carpeta.Ruta());
  Mime_falso mime(carpeta.Ruta(), "lector.desktop");
  Abre();
  QTest::keyClick(v.get(), Qt::Key_F1);
  EXPECT_TRUE(lector.Abiertos_hasta_aqui().isEmpty());

  Escribe(programas + "/Ayuda de Sutelo.pdf", "%PDF-1.3\n");
  QTest::keyClick(v.get(), Qt::Key_F1);
  EXPECT_EQ(lector.Abiertos(), QStringList{programas + "/Ayuda de Sutelo.pdf"});
  EXPECT_TRUE(v->isVisible());
  EXPECT_TRUE(Respondedor::Cajas().isEmpty());
}

TEST_F(Lanzadera, ContactOpensTheMakersContactPage) {
  Lector_falso lector(carpeta.Ruta());
  Abre().Contacto1->trigger();
  EXPECT_EQ(lector.Abiertos(), QStringList{Pagina_de_contacto});
  EXPECT_TRUE(v->isVisible());
}

TEST_F(Lanzadera, TheAboutBoxShowsSutelosTextsAndVersion) {
  QCoreApplication::setApplicationVersion("3.8.4.0");
  Respondedor::Al_mostrar([](TForm& f) {
    auto& caja = dynamic_cast<TAboutBox&>(f);
    EXPECT_EQ(caja.Caption(), "Acerca de Sutelo Velmora");
    EXPECT_EQ(caja.ProductName->text(), "Sutelo Velmora");
    ASSERT_NE(caja.Label2, nullptr);
    EXPECT_EQ(caja.Label2->text(), "Interfaz de acceso");
    EXPECT_EQ(caja.Version->text(), "3.8.4.0");
    EXPECT_EQ(caja.Comments->text(), "Interfaz de acceso a los módulos de Cálulo, Presupuestos e Informes");
    EXPECT_EQ(caja.OKButton->text(), "OK");
    EXPECT_FALSE(caja.ProgramIcon->pixmap().isNull());
    caja.OKButton->Click();
  });
  Abre().AcercadeDeveraziRarovirad1->trigger();
  QCoreApplication::setApplicationVersion(VERSION_DEL_CONJUNTO);
  EXPECT_TRUE(v->isVisible());
}

TEST_F(Lanzadera, NoTextOfTheWindowOrOfItsAboutBoxIsCut) {
  EXPECT_EQ(Textos_que_no_caben(&Abre()), QStringList());
  TAboutBox acerca(v.get(), Acerca_de_sutelo());
  Espera_que_quepan({&acerca});
}

// The success box names what the data folder holds that is not exported,
// a link and a pipe; a sub-folder ("logos") goes unmentioned.
TEST_F(Lanzadera, ExportAsksForTheFileAfterPackingAndReportsSuccess) {
  Abre();
  Llena_datos(Ruta_de_datos(), "datos");
  Escribe(carpeta.Ruta("Documentos/cliente.qf"), "<empresa>Matafuegos del Sur S.A.\r\n");
  ASSERT_EQ(::symlink(QFile::encodeName(carpeta.Ruta("Documentos/cliente.qf")).constData(),
                      QFile::encodeName(Ruta_de_datos() + "estudio").constData()),
            0);
  ASSERT_EQ(::mkfifo(QFile::encodeName(Ruta_de_datos() + "tubo").constData(), 0600), 0);
  // Names no archive brings back to an import, each shown on a line of its
  // own, its line break visible.
  Escribe(Ruta_de_datos() + "nota\nde ayer", "fuera");
  Escribe(Ruta_de_datos() + "nota\r", "fuera");
  Escribe(Ruta_de_datos() + "..\\afuera", "fuera");
  const QString archivo = carpeta.Ruta("copia/Datos.dat");
  QDir().mkpath(carpeta.Ruta("copia"));
  Respondedor::Elige_archivo(archivo);
  Ordena(v->Exportar1);
  ASSERT_EQ(Respondedor::Cajas().size(), 1);
  EXPECT_EQ(
      Respondedor::Cajas()[0].Texto,
      QString::fromUtf8("Archivos de datos exportados exitosamente.\n\nNo se exportaron, porque no son archivos "
                        "comunes:\n%1estudio\n%1tubo\n\nNo se exportaron estas carpetas, porque solo se exportan "
                        "los archivos de la carpeta de datos:\n%1logos\n\nNo se exportaron estos archivos, porque "
                        "con esos nombres el archivo exportado no se podría importar:\n"
                        "%1..\\afuera (tiene \".\" o \"..\" entre barras \"\\\", que en Windows nombran carpetas)\n"
                        "%1nota⏎de ayer (tiene un salto de línea)\n%1nota⏎ (termina en un retorno de carro)")
          .arg(Ruta_de_datos()));
  EXPECT_EQ(Respondedor::Cajas()[0].Titulo, "Exportar");
  EXPECT_EQ(Respondedor::Cajas()[0].Tipo, MB_OK | MB_ICONINFORMATION);
  EXPECT_EQ(Nombres_en(archivo), QStringList({".preferencias", "Membrete", "notas ñ.txt", "orvanta.sqlite"}));
  EXPECT_EQ(Carpetas_de_trabajo_restantes(), QStringList());

  // Cancelling the file dialog ends it silently, leaving nothing behind.
  Respondedor::Elige_archivo("");
  Ordena(v->Exportar1);
  EXPECT_EQ(Respondedor::Cajas().size(), 1);
  EXPECT_EQ(Carpetas_de_trabajo_restantes(), QStringList());
  EXPECT_TRUE(v->isVisible());
}

// Without a data folder, or with a link where the database should be, the
// export says why before it asks for a file: nothing is written anywhere.
TEST_F(Lanzadera, AnExportWithNoDirectoryToExportIsRefusedBeforeTheFileIsAskedFor) {
  Abre();
  const QString datos = Ruta_de_datos();
  Crea_base(carpeta.Ruta("Documentos/orvanta.sqlite"), "otros");
  ASSERT_TRUE(QFile::remove(datos + "orvanta.sqlite"));
  ASSERT_EQ(::symlink(QFile::encodeName(carpeta.Ruta("Documentos/orvanta.sqlite")).constData(),
                      QFile::encodeName(datos + "orvanta.sqlite").constData()),
            0);
  Ordena(v->Exportar1);
  ASSERT_TRUE(QFile::remove(datos + "orvanta.sqlite"));
  ASSERT_TRUE(QDir().rmdir(datos));
  Ordena(v->Exportar1);

  ASSERT_EQ(Respondedor::Cajas().size(), 2);
  EXPECT_EQ(Respondedor::Cajas()[0].Texto,
            QString::fromUtf8("No se ha exportado nada: en la carpeta de datos \"%1\", \"orvanta.sqlite\" no es el "
                              "archivo de la base de datos sino un enlace, y un archivo de datos sin ella no se puede "
                              "importar.\nPonga en su lugar el archivo de la base de datos e inténtelo nuevamente.")
                .arg(datos));
  EXPECT_EQ(Respondedor::Cajas()[1].Texto,
            QString::fromUtf8("No se ha exportado nada: no existe la carpeta de datos \"%1\".\nSi los datos están en "
                              "otra computadora, expórtelos desde allí.")
                .arg(datos));
  for (const Caja_mostrada& caja : Respondedor::Cajas()) {
    EXPECT_EQ(caja.Titulo, "Exportar");
    EXPECT_EQ(caja.Tipo, MB_OK | MB_ICONERROR);
  }
  EXPECT_EQ(Carpetas_de_trabajo_restantes(), QStringList());
}

TEST_F(Lanzadera, ImportReportsSuccessOnlyOnceTheDataAreReplacedAndShowsEachFailureBox) {
  Abre();
  const Contenido otros = Llena_datos(carpeta.Ruta("otra/"), "otros");
  QDir(carpeta.Ruta("otra/logos")).removeRecursively();
  const QString archivo = carpeta.Ruta("Datos.dat");
  Empaqueta(archivo, carpeta.Ruta("otra/"));

  Respondedor::Elige_archivo(archivo);
  Ordena(v->Importar1);
  ASSERT_EQ(Respondedor::Cajas().size(), 1);
  EXPECT_EQ(Respondedor::Cajas()[0].Texto,
            QString::fromUtf8("Archivos de datos importados exitosamente.\n\nLa copia de resguardo de los datos "
                              "anteriores está en \"%1\": para volver a ellos, importe ese archivo.")
                .arg(carpeta.Ruta("PROGRAMDATA/Velmora/data_BAK.7z")));
  EXPECT_EQ(Respondedor::Cajas()[0].Titulo, "Importar");
  EXPECT_EQ(Respondedor::Cajas()[0].Tipo, MB_OK | MB_ICONINFORMATION);
  EXPECT_EQ(Sin_base(Contenido_de(Ruta_de_datos())), Sin_base(otros));
  EXPECT_EQ(Filas_del_directorio(Ruta_de_datos() + "orvanta.sqlite"),
            Filas_del_directorio(carpeta.Ruta("otra/orvanta.sqlite")));

  // A data file that the disk cannot read for the backup: the disk's box.
  // The backup runs on a thread of its own.
  Al_pasar_por = [](Punto_de_importacion punto) {
    if (punto == Punto_de_importacion::Resguardo_empezado)
      Falla_en_este_hilo({__NR_read}, EIO, Cuales_fallan::Desde_el_descriptor_3);
  };
  Respondedor::Activa(true);
  Respondedor::Elige_archivo(archivo);
  Ordena(v->Importar1);
  Al_pasar_por = nullptr;
  ASSERT_EQ(Respondedor::Cajas().size(), 1);
  EXPECT_TRUE(Respondedor::Cajas()[0].Texto.startsWith(
      QString::fromUtf8("Los datos no se importan: al hacer la copia de resguardo de los datos actuales, hubo un error "
                        "al leer o escribir en el disco")))
      << Respondedor::Cajas()[0].Texto.toStdString();
  EXPECT_EQ(Respondedor::Cajas()[0].Titulo, "Importar");
  EXPECT_EQ(Respondedor::Cajas()[0].Tipo, MB_OK | MB_ICONERROR);

  Respondedor::Activa(true);
  Respondedor::Elige_archivo("");
  Ordena(v->Importar1);
  EXPECT_TRUE(Respondedor::Cajas().isEmpty());
  EXPECT_TRUE(v->isVisible());
}

// The success box offers the undo, importing the backup, only when the
// import would take the backup's rows; otherwise it says why not, naming
// the entry, and to keep the backup. Without data before, there is nothing
// to go back to.
TEST_F(Lanzadera, TheSuccessBoxOffersTheUndoOnlyWhenTheBackupWouldBeImported) {
  Abre();
  Llena_datos(carpeta.Ruta("otra/"), "otros");
  QDir(carpeta.Ruta("otra/logos")).removeRecursively();
  const QString archivo = carpeta.Ruta("Datos.dat");
  Empaqueta(archivo, carpeta.Ruta("otra/"));
  const QString resguardo = carpeta.Ruta("PROGRAMDATA/Velmora/data_BAK.7z");
  const QString exito = QString::fromUtf8("Archivos de datos importados exitosamente.\n\n");
  // The id of the company with that name in the data folder.
  const auto id_de = [](const char* nombre) {
    return Consulta_en(Ruta_de_datos() + "orvanta.sqlite",
                       (std::string("SELECT id FROM Entidades WHERE nombre = '") + nombre + "';").c_str())
        .value(0);
  };
  const struct {
    const char* caso;
    std::function<void()> datos_previos;
    // Given the data before the import.
    std::function<QString()> texto;
  } casos[] = {
      {"data the import takes", [] { Llena_datos(Ruta_de_datos(), "previo"); },
       [&] {
         return exito + QString::fromUtf8("La copia de resguardo de los datos anteriores está en \"%1\": para volver "
                                          "a ellos, importe ese archivo.")
                            .arg(resguardo);
       }},
      {"a company of a role no program writes",
       [] {
         Llena_datos(Ruta_de_datos(), "previo");
         Velsqlite(URI_base_de_datos()).Ejecuta("UPDATE Entidades SET rol = 7 WHERE nombre = 'Empresa previo 2';");
       },
       [&] {
         return exito + QString::fromUtf8("La copia de resguardo de los datos anteriores está en \"%1\", pero no se "
                                          "podría importar para volver a ellos: la empresa \"Empresa previo 2\" tiene "
                                          "como rol el número 7, que Firmario no guarda (tabla Entidades, id %2). "
                                          "Guarde ese archivo en otro lugar: tiene los datos anteriores tal como "
                                          "estaban.")
                            .arg(resguardo, id_de("Empresa previo 2"));
       }},
      {"no data folder", [] { QDir(Ruta_de_datos()).removeRecursively(); },
       [&] { return exito + QString::fromUtf8("No había datos anteriores que resguardar."); }},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.caso);
    QDir(Ruta_de_datos()).removeRecursively();
    QDir().mkpath(Ruta_de_datos());
    caso.datos_previos();
    const QString texto = caso.texto();
    Respondedor::Activa(true);
    Respondedor::Elige_archivo(archivo);
    Ordena(v->Importar1);
    ASSERT_EQ(Respondedor::Cajas().size(), 1);
    EXPECT_EQ(Respondedor::Cajas()[0].Texto, texto);
    EXPECT_EQ(Respondedor::Cajas()[0].Tipo, MB_OK | MB_ICONINFORMATION);
  }
}

// What the old data folder held and could not go into the new one is named
// in the success box as the user reads it, also by a name that is not
// UTF-8 ("café.txt" in Windows-1252): a folder named as a file of the
// archive; and so is a data file written after the backup copied it, with
// what it is and what to do with it, in the singular when there is one.
TEST_F(Lanzadera, TheSuccessBoxNamesWhatStayedAsideReadably) {
  const QString de_windows = Nombre_desde_bytes("caf\xE9.txt");
  const QString velmora = carpeta.Ruta("PROGRAMDATA/Velmora/");
  // Written after the backup copied them.
  static QStringList cambiados;
  // A name that is not UTF-8 comes last: QDir cannot remove it between
  // cases.
  const struct {
    const char* caso;
    QStringList carpetas;  // each named as a file of the archive
    QStringList archivos;
    // What stayed, given the folder where it stayed and the data folder.
    QString texto;
  } casos[] = {
      {"two of each",
       {"Logotipo", "Membrete"},
       {"notas.txt", "preferencias.txt"},
       QString::fromUtf8(
           "Estos archivos de la carpeta de datos anterior cambiaron después de que se hizo la copia de resguardo, "
           "así que su versión más nueva no está ni en la carpeta de datos ni en la copia de resguardo. Quedaron en "
           "la carpeta \"%1\":\n    notas.txt\n    preferencias.txt\n\nSi necesita alguno, cópielo de esa carpeta a "
           "la carpeta de datos \"%2\", en lugar del archivo del mismo nombre.\n\nDe la carpeta de datos anterior "
           "quedaron en la carpeta \"%1\" estas carpetas o enlaces, que no se pudieron pasar a la nueva porque en "
           "ella ya hay algo con el mismo nombre:\n    Logotipo\n    Membrete\n\nSi los necesita, páselos a la "
           "carpeta de datos \"%2\" con otro nombre.\n\nDespués, borre la carpeta \"%1\".")},
      {"one of each",
       {de_windows},
       {"notas.txt"},
       QString::fromUtf8(
           "Este archivo de la carpeta de datos anterior cambió después de que se hizo la copia de resguardo, así "
           "que su versión más nueva no está ni en la carpeta de datos ni en la copia de resguardo. Quedó en la "
           "carpeta \"%1\":\n    notas.txt\n\nSi lo necesita, cópielo de esa carpeta a la carpeta de datos \"%2\", en "
           "lugar del archivo del mismo nombre.\n\nDe la carpeta de datos anterior quedó en la carpeta \"%1\" este "
           "elemento, que no se pudo pasar a la nueva porque en ella ya hay algo con el mismo nombre:\n    café.txt"
           "\n\nSi lo necesita, páselo a la carpeta de datos \"%2\" con otro nombre.\n\nDespués, borre la carpeta "
           "\"%1\".")},
  };
  Abre();
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.caso);
    QDir(velmora).removeRecursively();
    Crea_base(Ruta_de_datos() + "orvanta.sqlite", "previo");
    const QString otra = carpeta.Ruta(QString("otra %1/").arg(caso.caso));
    Crea_base(otra + "orvanta.sqlite", "otros");
    for (const QString& nombre : caso.carpetas) {
      Escribe(Ruta_de_datos() + nombre + "/dentro", "una carpeta con el nombre de un archivo importado");
      Escribe(otra + nombre, "de un disco de Windows");
    }
    for (const QString& nombre : caso.archivos) Escribe(Ruta_de_datos() + nombre, "notas");
    const QString archivo = carpeta.Ruta(QString("Datos %1.dat").arg(caso.caso));
    Empaqueta(archivo, otra);
    cambiados = caso.archivos;
    Al_pasar_por = [](Punto_de_importacion punto) {
      if (punto == Punto_de_importacion::Resguardada)
        for (const QString& nombre : cambiados) Escribe(Ruta_de_datos() + nombre, "notas más nuevas");
    };

    Respondedor::Activa(true);
    Respondedor::Elige_archivo(archivo);
    Ordena(v->Importar1);
    Al_pasar_por = nullptr;
    ASSERT_EQ(Respondedor::Cajas().size(), 1);
    const QString anterior =
        velmora +
        QDir(velmora)
            .entryList({QString::fromUtf8("Deveraz i Rarovirad - datos anteriores a la importación del *")}, QDir::Dirs)
            .value(0);
    ASSERT_NE(anterior, velmora);
    EXPECT_EQ(Respondedor::Cajas()[0].Texto,
              QString::fromUtf8("Archivos de datos importados exitosamente.\n\nLa copia de resguardo de los datos "
                                "anteriores está en \"%1data_BAK.7z\": para volver a ellos, importe ese archivo.\n\n")
                      .arg(velmora) +
                  caso.texto.arg(anterior, Ruta_de_datos()));
    for (const QString& nombre : caso.archivos) EXPECT_EQ(Lee(anterior + "/" + nombre), "notas más nuevas");
  }
}

// The import runs on a worker under the progress window: the launcher takes
// no command meanwhile, the window shows the step and its percentage, the
// backup's too while the import waits for it (its copies are the first half
// of it, its packing the second), and Cancelar, at either, leaves
// everything as it was and says so.
TEST_F(Lanzadera, TheProgressWindowShowsTheStepAndCancelLeavesTheDataAsTheyWere) {
  Abre();
  const Contenido previo = Llena_datos(Ruta_de_datos(), "previo");
  Llena_datos(carpeta.Ruta("otra/"), "otros");
  QDir(carpeta.Ruta("otra/logos")).removeRecursively();
  const QString archivo = carpeta.Ruta("Datos.dat");
  Empaqueta(archivo, carpeta.Ruta("otra/"));
  const struct {
    const char* caso;
    const char* condicion;  // when the archiver shows 37% and waits
    QString paso;
    int porcentaje;
  } casos[] = {
      {"unpacking", "[ \"$1\" = x ]", "Descomprimiendo el archivo elegido...", 37},
      {"packing the backup", "[ \"$1\" = a ] && [ \"$3\" = -mx0 ]",
       "Haciendo la copia de resguardo de los datos actuales...", 50 + 37 / 2},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.caso);
    Respondedor::Activa(true);
    const QString en_espera = carpeta.Ruta("archivador en espera");
    QFile::remove(en_espera);
    Programa_falso archivador(carpeta.Ruta(), "7za",
                              QString("if %1; then echo $$ > '%3'; printf '  37%%\\b\\b\\b\\b'; exec sleep 600; fi\n"
                                      "exec '%2' \"$@\"\n")
                                  .arg(caso.condicion, Archivador_real(), en_espera));
    bool visto = false;
    const QDeadlineTimer plazo(plazo_de_prueba);
    QTimer mirada;
    QObject::connect(&mirada, &QTimer::timeout, [&] {
      const auto ventanas = v->findChildren<TFormProgreso*>();
      TFormProgreso* const abierta = ventanas.size() == 1 && ventanas[0]->isVisible() ? ventanas[0] : nullptr;
      if (!abierta || abierta->Paso1->text() != caso.paso || abierta->Barra->value() != caso.porcentaje) {
        if (!plazo.hasExpired()) return;
        mirada.stop();
        ADD_FAILURE() << "the progress window never showed \"" << caso.paso.toStdString() << "\" at " << caso.porcentaje
                      << "%"
                      << (abierta ? ": it shows \"" + abierta->Paso1->text().toStdString() + "\" at " +
                                        std::to_string(abierta->Barra->value()) + "%"
                                  : ": it is not on show");
        // The import ends: cancelled, and the archiver that waits stopped.
        if (abierta) abierta->Cancelar1->Click();
        if (QFile pid(en_espera); pid.open(QIODevice::ReadOnly)) ::kill(pid.readAll().trimmed().toInt(), SIGKILL);
        return;
      }
      TFormProgreso& progreso = *abierta;
      mirada.stop();
      visto = true;
      EXPECT_EQ(progreso.Caption(), "Importar");
      EXPECT_TRUE(progreso.isModal());
      EXPECT_TRUE(progreso.Cancelar1->isEnabled());
      for (QWidget* comando : {static_cast<QWidget*>(v->MainMenu1), static_cast<QWidget*>(v->Pirandel),
                               static_cast<QWidget*>(v->Informes)})
        EXPECT_FALSE(comando->isEnabled());
      EXPECT_FALSE(v->Salir1->isEnabled());
      QTest::keyClick(&progreso, Qt::Key_Escape);
    });
    mirada.start(10);
    Respondedor::Elige_archivo(archivo);
    Ordena(v->Importar1);

    EXPECT_TRUE(visto);
    ASSERT_EQ(Respondedor::Cajas().size(), 1);
    EXPECT_EQ(Respondedor::Cajas()[0].Titulo, "Importar");
    EXPECT_EQ(Respondedor::Cajas()[0].Texto,
              QString::fromUtf8("Se canceló la importación: los datos no se han modificado."));
    EXPECT_EQ(Respondedor::Cajas()[0].Tipo, MB_OK | MB_ICONINFORMATION);
    EXPECT_EQ(Contenido_de(Ruta_de_datos()), previo);
    EXPECT_FALSE(QFileInfo::exists(carpeta.Ruta("PROGRAMDATA/Velmora/data_BAK.7z")));
    EXPECT_EQ(QDir(carpeta.Ruta("PROGRAMDATA/Velmora")).entryList({"*.provisional-*"}, QDir::AllEntries),
              QStringList());
    EXPECT_TRUE(v->MainMenu1->isEnabled());
    EXPECT_TRUE(v->Pirandel->isEnabled());
    EXPECT_TRUE(v->Salir1->isEnabled());
  }
}

// Sutelo killed between the two renames that replace the data folder where
// the file system cannot exchange two folders: its next start puts the old
// data folder back and says so, removes what killed commands left, and
// names what it had to leave.
TEST_F(Lanzadera, TheNextStartPutsBackTheDataFolderAnInterruptedImportSetAside) {
  const Contenido previo = Llena_datos(Ruta_de_datos(), "previo");
  const QString otra = carpeta.Ruta("otra/");
  Llena_datos(otra, "otros");
  QDir(otra + "logos").removeRecursively();
  const QString archivo = carpeta.Ruta("Datos.dat");
  Empaqueta(archivo, otra);
  ASSERT_TRUE(
      Mata_la_importacion_detenida(IMPORTA_HASTA_DETENERSE, archivo, carpeta.Ruta("detenida"),
                                   {"punto", QString::number(int(Punto_de_importacion::Apartada)), "sin-intercambio"}));
  ASSERT_FALSE(QFileInfo::exists(Ruta_de_datos()));
  // A killed export's folder, and one that holds more than an export makes.
  const QString abandonada = Carpeta_temporal() + "/Daduvorez_u_Zezorer-abcdef";
  Escribe(abandonada + "/datos/Membrete", "copia");
  const QString con_carpeta = Carpeta_temporal() + "/Daduvorez_u_Zezorer-ghijkl";
  Escribe(con_carpeta + "/datos/logos/logo.png", "del usuario");
  for (const QString& privada : {abandonada, con_carpeta})
    ASSERT_EQ(::chmod(QFile::encodeName(privada).constData(), 0700), 0);

  Abre();
  ASSERT_EQ(Respondedor::Cajas().size(), 2);
  EXPECT_EQ(Respondedor::Cajas()[0].Titulo, QString::fromUtf8("Importación de datos"));
  EXPECT_EQ(Respondedor::Cajas()[0].Texto,
            QString::fromUtf8("Una importación de datos se interrumpió mientras reemplazaba la carpeta de datos.\nSe "
                              "ha vuelto a poner en su lugar la carpeta de datos anterior, \"%1\": los datos son los "
                              "que había antes de esa importación.")
                .arg(Ruta_de_datos()));
  EXPECT_EQ(Respondedor::Cajas()[1].Texto,
            QString::fromUtf8("Quedaron carpetas de trabajo de importaciones o exportaciones anteriores que Sutelo "
                              "no pudo borrar del todo:\n%1\n\nRevise qué contienen y bórrelas cuando ya no las "
                              "necesite.")
                .arg(con_carpeta));
  EXPECT_EQ(Contenido_de(Ruta_de_datos()), previo);
  EXPECT_FALSE(QFileInfo::exists(abandonada));
  EXPECT_EQ(Lee(con_carpeta + "/datos/logos/logo.png"), "del usuario");
  EXPECT_EQ(QDir(carpeta.Ruta("PROGRAMDATA/Velmora")).entryList({"*.provisional-*"}, QDir::AllEntries), QStringList());
}

// An old data folder that an import could not put anywhere else stays in
// its staging folder: every start names it as the data of before an
// import, to keep elsewhere, never as something to copy into the data
// folder; a folder of a command that holds what Sutelo does not know is
// named apart, to look into.
TEST_F(Lanzadera, TheStartNamesTheOldDataItCouldNotMoveAndApartWhatElseStayed) {
  const QString provisional = carpeta.Ruta("PROGRAMDATA/Velmora/Deveraz i Rarovirad.provisional-abcdef");
  const Contenido anteriores = Llena_datos(provisional + "/anteriores/", "previo");
  const QString trabajo = Carpeta_temporal() + "/Daduvorez_u_Zezorer-ghijkl";
  Escribe(trabajo + "/datos/logos/logo.png", "del usuario");
  for (const QString& privada : {provisional, trabajo})
    ASSERT_EQ(::chmod(QFile::encodeName(privada).constData(), 0700), 0);
  QDir().mkpath(Ruta_de_datos());

  for (int arranque = 0; arranque < 2; ++arranque) {
    SCOPED_TRACE(arranque);
    Respondedor::Activa(true);
    Abre();
    ASSERT_EQ(Respondedor::Cajas().size(), 2);
    EXPECT_EQ(Respondedor::Cajas()[0].Texto,
              QString::fromUtf8("Esta carpeta guarda los datos que había antes de una importación que no pudo "
                                "ponerlos en otro lugar:\n%1/anteriores\n\nSutelo no la borra. Si necesita esos "
                                "datos, guárdelos en otro lugar; después, bórrela.")
                  .arg(provisional));
    EXPECT_EQ(Respondedor::Cajas()[1].Texto,
              QString::fromUtf8("Quedaron carpetas de trabajo de importaciones o exportaciones anteriores que Sutelo "
                                "no pudo borrar del todo:\n%1\n\nRevise qué contienen y bórrelas cuando ya no las "
                                "necesite.")
                  .arg(trabajo));
    for (const Caja_mostrada& caja : Respondedor::Cajas()) EXPECT_EQ(caja.Tipo, MB_OK | MB_ICONWARNING);
    EXPECT_EQ(Contenido_de(provisional + "/anteriores/"), anteriores);
    v.reset();
  }
}

}  // namespace
