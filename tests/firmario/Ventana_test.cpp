#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QTest>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Acerca_de_firmario.h"
#include "Diario_a_medias.h"
#include "Directorio_de_prueba.h"
#include "Disco_chico.h"
#include "Entorno_de_prueba.h"
#include "Firmario.h"
#include "Lector_falso.h"
#include "Llamadas_de_sqlite_fallidas.h"
#include "Montaje_de_solo_lectura.h"
#include "Permisos_de_este_hilo.h"
#include "Prueba_de_formulario.h"
#include "Teclado_de_prueba.h"
#include "Textos_que_no_caben.h"
#include "UContacto.h"
#include "UDomicilio.h"
#include "Uempresa.h"
#include "base/Carpetas.h"
#include "base/Errores_del_sistema.h"
#include "datos/Basededatos.h"
#include "datos/Bloqueo_de_datos.h"
#include "dialogos/ABOUT.h"
#include "directorio/Directorio.h"
#include "formularios/Aplicacion.h"
#include "formularios/Dialogos.h"
#include "textos/Textos.h"

namespace {

void Pulsa(QWidget* boton) { QTest::mouseClick(boton, Qt::LeftButton); }

QByteArray Bytes_de(const QString& ruta) {
  QFile archivo(ruta);
  return archivo.open(QIODevice::ReadOnly) ? archivo.readAll() : QByteArray();
}

void Escribe_en(TEdit* edit, const QString& texto) {
  edit->selectAll();
  edit->insert(texto);
}

// The directory as the list shows it: "name | role | contacts" per company row.
QStringList Filas_de(const TFMain& v) {
  QStringList filas;
  for (int fila = 1; fila < v.StringGrid1->RowCount(); ++fila) {
    const QString texto =
        v.StringGrid1->Cells(0, fila) + " | " + v.StringGrid1->Cells(1, fila) + " | " + v.StringGrid1->Cells(2, fila);
    if (texto != " |  | ") filas << texto;
  }
  return filas;
}

const QString fila_beta = "Beta | Cliente |  Párez; ";
const QString fila_alfa = "alfa |  | ";
const QString fila_nandu = "Ñandú S.A. | Proveedor | José Pérez; Ana ; ";

class Ventana_de_firmario : public Prueba_de_formulario {
protected:
  void SetUp() override {
    Prueba_de_formulario::SetUp();
    Abre_directorio_nuevo(base);
  }
  void TearDown() override {
    v.reset();
    Prueba_de_formulario::TearDown();
  }

  // Ñandú has a contact with notes alone, which the list never shows.
  void Llena_directorio() {
    nandu = Agrega_empresa(base, "Ñandú S.A.", "30-71234567-9", "2");
    Agrega_persona(base, nandu, "José", "Pérez", "Interno 12");
    Agrega_persona(base, nandu, "", "", "Llamar de mañana");
    Agrega_persona(base, nandu, "Ana", "");
    Agrega_domicilio(base, nandu, "Av. O'Higgins 1234", "Córdoba");
    Agrega_empresa(base, "alfa", "", "7");
    beta = Agrega_empresa(base, "Beta", "20-11111111-1", "abc");
    Agrega_persona(base, beta, "", "Párez");
    Agrega_domicilio(base, beta, "Mitre 1");
  }

  TFMain& Abre_ventana() {
    v = std::make_unique<TFMain>(nullptr);
    v->Show();
    QApplication::setActiveWindow(v.get());
    return *v;
  }

  // "Nueva Empresa" with a name typed and "Aceptar": for a save that
  // fails, after which the dialog is closed.
  void Intenta_guardar_nueva(const QString& nombre) {
    Respondedor::Al_mostrar([nombre](TForm& f) {
      auto& d = dynamic_cast<TFEmpresa&>(f);
      Escribe_en(d.Edit1, nombre);
      Pulsa(d.BAceptar);
      f.close();
    });
    v->Nueva->trigger();
  }

  void Busca(const QString& texto) {
    Escribe_en(v->Edit1, texto);
    QTest::keyClick(v->Edit1, Qt::Key_Return);
  }

  void Elige_fila(int fila) {
    QTest::mouseClick(v->StringGrid1->viewport(), Qt::LeftButton, {}, v->StringGrid1->CellRect(0, fila).center());
  }

  void Doble_clic(const QPoint& punto) {
    QTest::mouseClick(v->StringGrid1->viewport(), Qt::LeftButton, {}, punto);
    QTest::mouseDClick(v->StringGrid1->viewport(), Qt::LeftButton, {}, punto);
  }

  int Cuenta(const std::string& tabla) {
    return std::stoi(Consulta(base, "SELECT count(*) FROM " + tabla + ";")[0][0]);
  }

  Velsqlite base;
  std::unique_ptr<TFMain> v;
  QString nandu, beta;
};

TEST_F(Ventana_de_firmario, AnEmptyDirectoryShowsTheHeaderAndFiveEmptyRows) {
  Abre_ventana();
  EXPECT_EQ(v->Caption(), "Directorio de Empresas - Velmora");
  EXPECT_EQ(v->StringGrid1->RowCount(), 6);
  EXPECT_EQ(v->StringGrid1->Cells(0, 0), " NOMBRE");
  EXPECT_EQ(v->StringGrid1->Cells(1, 0), " ROL");
  EXPECT_EQ(v->StringGrid1->Cells(2, 0), " PERSONA DE CONTACTO");
  EXPECT_TRUE(Filas_de(*v).isEmpty());
  EXPECT_EQ(v->focusWidget(), v->Edit1);
  EXPECT_TRUE(Respondedor::Cajas().isEmpty());
}

// An import must not replace the database under a running Firmario.
TEST_F(Ventana_de_firmario, WhileTheWindowIsOpenNoImportCanTakeTheDataFolder) {
  Bloqueo_de_datos importacion;
  Abre_ventana();
  EXPECT_FALSE(importacion.Toma_exclusivo());
  v.reset();
  EXPECT_TRUE(importacion.Toma_exclusivo());
}

// A data folder that an interrupted import set aside: Firmario says what
// it did about it in one box, as every program of the suite does, and no
// other box follows. While it cannot be put back (two set-aside folders),
// there is no directory to show or keep a company in: the start ends after
// that box, as Firmario's start handles what the window throws, and no
// window opens. Once it can be put back, it is back and listed.
TEST_F(Ventana_de_firmario, ADataFolderSetAsideByAnInterruptedImportGetsOneBox) {
  Llena_directorio();
  const QString velmora = QFileInfo(QDir::cleanPath(Ruta_de_datos())).path() + "/";
  for (const char* provisional : {"Deveraz i Rarovirad.provisional-aaaaaa", "Deveraz i Rarovirad.provisional-bbbbbb"}) {
    ASSERT_TRUE(QDir().mkpath(velmora + provisional + "/anteriores"));
    QFile::setPermissions(velmora + provisional, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
  ASSERT_TRUE(QDir().rmdir(velmora + "Deveraz i Rarovirad.provisional-aaaaaa/anteriores"));
  ASSERT_TRUE(QDir().rename(Ruta_de_datos(), velmora + "Deveraz i Rarovirad.provisional-aaaaaa/anteriores"));

  try {
    Abre_ventana();
    ADD_FAILURE() << "the window opened";
  } catch (...) {
    Application->HandleException();
  }
  EXPECT_EQ(v, nullptr);
  ASSERT_EQ(Respondedor::Cajas().size(), 1);
  EXPECT_EQ(Respondedor::Cajas()[0].Titulo, QString::fromUtf8("Importación de datos"));
  EXPECT_TRUE(Respondedor::Cajas()[0].Texto.contains("no se pudo volver a poner en su lugar"));
  EXPECT_FALSE(QFileInfo::exists(Ruta_de_datos())) << "no template in its place";
  v.reset();

  ASSERT_TRUE(QDir(velmora + "Deveraz i Rarovirad.provisional-bbbbbb").removeRecursively());
  Respondedor::Activa(true);
  Abre_ventana();
  ASSERT_EQ(Respondedor::Cajas().size(), 1);
  EXPECT_TRUE(Respondedor::Cajas()[0].Texto.contains("Se ha vuelto a poner en su lugar la carpeta de datos anterior"));
  EXPECT_EQ(Filas_de(*v), QStringList({fila_beta, fila_alfa, fila_nandu}));
}

// Names in character order (capitals first, accented letters last); the
// role's name, none for an unknown number, "Cliente" for no number; only
// contacts with a name or surname.
TEST_F(Ventana_de_firmario, TheListShowsEveryCompanyWithItsRoleAndNamedContacts) {
  Llena_directorio();
  Abre_ventana();
  EXPECT_EQ(Filas_de(*v), QStringList({fila_beta, fila_alfa, fila_nandu}));
  EXPECT_EQ(v->StringGrid1->RowCount(), 3 + 6);
  EXPECT_EQ(v->Empresas_por_fila.size(), 3u);
  EXPECT_EQ(v->Empresas_por_fila[3].id, nandu);
}

TEST_F(Ventana_de_firmario, ASearchRunsWithEnterByTheSuitesRule) {
  Llena_directorio();
  Abre_ventana();
  const struct {
    const char* texto;
    QStringList filas;
  } casos[] = {
      {"ñandú", {fila_nandu}},
      {"PÉREZ", {"Ñandú S.A. | Proveedor | José Pérez; "}},
      {"párez", {fila_beta}},
      {"20-111", {fila_beta}},
      {"  ", {fila_beta, fila_alfa, fila_nandu}},
      {" alfa ", {fila_alfa}},
      {"%", {}},
      {"_", {}},
      {"O'Higgins", {}},
      {"'); delete from entidades; --", {}},
      {"", {fila_beta, fila_alfa, fila_nandu}},
  };
  for (const auto& caso : casos) {
    Busca(QString::fromUtf8(caso.texto));
    EXPECT_EQ(Filas_de(*v), caso.filas) << caso.texto;
    EXPECT_EQ(v->Edit1->Text(), QString::fromUtf8(caso.texto));
    EXPECT_EQ(v->StringGrid1->RowCount(), int(caso.filas.size()) + 6) << caso.texto;
  }
  EXPECT_EQ(Cuenta("Entidades"), 3);
  EXPECT_TRUE(Respondedor::Cajas().isEmpty());
}

// A new company is saved with its contacts and addresses, listed once in
// the full list, and the search field is emptied.
TEST_F(Ventana_de_firmario, ANewCompanyFromTheToolBarIsSavedAndListedOnce) {
  Llena_directorio();
  Abre_ventana();
  Busca("beta");
  Respondedor::Al_mostrar([](TForm& f) {
    auto& d = dynamic_cast<TFEmpresa&>(f);
    EXPECT_EQ(d.Caption(), "Alta de Empresa");
    Escribe_en(d.Edit1, "Frigorífico Ñandú S.A.");
    Escribe_en(d.Edit2, "30-5");
    d.ComboBox1->setCurrentIndex(2);
    emit d.ComboBox1->activated(2);
    Pulsa(d.BAgregarPersona);
    Pulsa(d.BAgregarDomicilio);
    Pulsa(d.BAceptar);
  });
  Respondedor::Al_mostrar([](TForm& f) {
    Escribe_en(dynamic_cast<TFContacto&>(f).Edit2, "O'Connor");
    Pulsa(dynamic_cast<TFContacto&>(f).Button1);
  });
  Respondedor::Al_mostrar([](TForm& f) {
    Escribe_en(dynamic_cast<TFDomicilio&>(f).Edit1, "Av. O'Higgins 1234");
    Pulsa(dynamic_cast<TFDomicilio&>(f).BAceptar);
  });
  Pulsa(v->ToolBar1->widgetForAction(v->Nueva));

  EXPECT_EQ(v->Edit1->Text(), "");
  EXPECT_EQ(Filas_de(*v),
            QStringList({fila_beta, "Frigorífico Ñandú S.A. | Otro |  O'Connor; ", fila_alfa, fila_nandu}));
  EXPECT_EQ(Consulta(base, "SELECT e.nombre, e.CUIT, e.rol, p.apellido, d.calle FROM Entidades e"
                           " JOIN Personas p ON p.entidad = e.id JOIN Domicilios d ON d.entidad = e.id"
                           " WHERE e.CUIT = '30-5';"),
            (Filas{{Ansi("Frigorífico Ñandú S.A."), "30-5", "3", "O'Connor", "Av. O'Higgins 1234"}}));
}

// After a search by a contact the row holds that contact alone; the dialog
// still starts from all of them, and the search stays applied.
TEST_F(Ventana_de_firmario, EditingAfterASearchKeepsTheSearchAndEveryContact) {
  Llena_directorio();
  Abre_ventana();
  Busca("josé");
  ASSERT_EQ(Filas_de(*v), QStringList({"Ñandú S.A. | Proveedor | José Pérez; "}));
  Elige_fila(1);
  Respondedor::Al_mostrar([](TForm& f) {
    auto& d = dynamic_cast<TFEmpresa&>(f);
    EXPECT_EQ(d.Caption(), "Edición");
    EXPECT_EQ(d.ListBox1->Count(), 3);
    Escribe_en(d.Edit1, "Ñandú S.R.L.");
    Pulsa(d.BEliminarDomicilio);  // no line chosen: a box, and the list counts as changed
    Pulsa(d.BAceptar);
  });
  v->Editar->trigger();

  EXPECT_EQ(v->Edit1->Text(), "josé");
  EXPECT_EQ(Filas_de(*v), QStringList({"Ñandú S.R.L. | Proveedor | José Pérez; "}));
  EXPECT_EQ(Contactos_de(base, nandu).size(), 3u);
  EXPECT_EQ(Domicilios_de(base, nandu).size(), 1u);
  ASSERT_EQ(Respondedor::Cajas().size(), 1);
  EXPECT_EQ(Respondedor::Cajas()[0].Titulo, "Eliminar domicilio.");
}

TEST_F(Ventana_de_firmario, DeletingAsksFirstWithNoAsTheDefault) {
  Llena_directorio();
  Abre_ventana();
  Elige_fila(1);
  Respondedor::Responde_mensaje(IDNO);
  v->Eliminar->trigger();
  ASSERT_EQ(Respondedor::Cajas().size(), 1);
  EXPECT_EQ(Respondedor::Cajas()[0].Titulo, "Eliminar.");
  EXPECT_EQ(Respondedor::Cajas()[0].Texto,
            "Esta operación eliminará los datos de la empresa\nBeta.\n\n¿Desea continuar?");
  EXPECT_EQ(Respondedor::Cajas()[0].Tipo, unsigned(MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2));
  EXPECT_EQ(Filas_de(*v).size(), 3);

  Busca("a");
  Elige_fila(1);
  Respondedor::Responde_mensaje(IDYES);
  Pulsa(v->ToolBar1->widgetForAction(v->Eliminar));
  EXPECT_EQ(v->Edit1->Text(), "a");
  EXPECT_EQ(Filas_de(*v), QStringList({fila_alfa, fila_nandu}));
  EXPECT_EQ(Consulta(base, "SELECT count(*) FROM Personas WHERE entidad = " + beta.toStdString() + ";"),
            (Filas{{"0"}}));
  EXPECT_EQ(Consulta(base, "SELECT count(*) FROM Domicilios WHERE entidad = " + beta.toStdString() + ";"),
            (Filas{{"0"}}));
  EXPECT_EQ(Cuenta("Personas"), 3);
}

// SQLite opens a file it may not write read-only; "mode=ro" gives that
// state also to root, whom file modes do not stop.
TEST_F(Ventana_de_firmario, AFailedDeleteIsShownAndRemovesNothing) {
  Llena_directorio();
  Abre_ventana();
  v->Base_de_datos.Abre(URI_base_de_datos() + "?mode=ro");
  Elige_fila(3);
  Respondedor::Responde_mensaje(IDYES);
  v->Eliminar->trigger();
  ASSERT_EQ(Respondedor::Cajas().size(), 2);
  EXPECT_EQ(Respondedor::Cajas()[1].Titulo, "Eliminar.");
  EXPECT_EQ(Respondedor::Cajas()[1].Texto,
            "Se produjo un error al intentar eliminar los datos de la empresa.\n\nLa base de datos es de solo lectura");
  EXPECT_EQ(Filas_de(*v), QStringList({fila_beta, fila_alfa, fila_nandu}));
  EXPECT_EQ(Cuenta("Personas"), 4);
  EXPECT_EQ(Cuenta("Domicilios"), 2);
}

// Runs the action however the test leaves the scope: what a case changed
// in the test's folder is put back for the folder to be removed.
class Al_salir {
public:
  explicit Al_salir(std::function<void()> accion) : accion_(std::move(accion)) {}
  ~Al_salir() { accion_(); }
  Al_salir(const Al_salir&) = delete;
  Al_salir& operator=(const Al_salir&) = delete;

private:
  std::function<void()> accion_;
};

// The texts of a directory the user may not change.
const QString solo_consulta =
    QString::fromUtf8("Puede consultar el directorio de empresas, pero los cambios que haga no se guardarán.");
const QString remedio_de_la_carpeta = QString::fromUtf8(
    "Para poder hacer cambios, pida a quien administra el equipo que le permita modificar esa carpeta, o use Firmario "
    "con la cuenta de usuario a la que pertenecen los datos.");
const QString remedio_del_archivo = QString::fromUtf8(
    "Para poder hacer cambios, pida a quien administra el equipo que le permita modificar ese archivo, o use Firmario "
    "con la cuenta de usuario a la que pertenecen los datos.");
// No permission or account helps a disk that takes no changes.
const QString remedio_del_disco = QString::fromUtf8(
    "Si ese disco debería admitir cambios, puede estar fallando: hágalo revisar o reemplazar, o copie sus datos a otro "
    "disco, y muestre este mensaje a quien le da soporte.");
const QString sin_cambios = QString::fromUtf8("El directorio de empresas quedó como estaba.");

// A directory the user may not change, for whatever reason the system has:
// the box at the start says so before anything is typed, naming the
// folder, or the file where the file is what may not be written, and what
// to do (on a read-only disk, never a permission or another account); the
// window lists the companies all the same. A save and a delete then fail
// naming it with the same advice, say that nothing changed, and nothing
// changes. Root's
// power over files is given up first, as a user has none (CTest runs each
// test in a process of its own); a read-only disk refuses root too.
TEST_F(Ventana_de_firmario, ADirectoryTheUserMayNotChangeIsSaidAtTheStartAndNamedWhenAChangeFails) {
  Llena_directorio();
  const QString carpeta_datos = QDir::cleanPath(Ruta_de_datos());
  const QByteArray carpeta = QFile::encodeName(carpeta_datos);
  const QByteArray archivo = QFile::encodeName(Ruta_base_de_datos());
  const QString sin_permiso_en_la_carpeta =
      QString::fromUtf8("No se pueden hacer cambios en la carpeta de datos \"%1\": permiso denegado.")
          .arg(carpeta_datos);
  std::optional<Montaje_de_solo_lectura> disco;
  // Why a case cannot be tried on this machine; what was not tried, said
  // once the others ran.
  std::string no_se_puede, no_probados;
  const struct {
    const char* caso;
    std::function<void()> prepara, restituye;
    QString motivo, remedio;
  } casos[] = {
      {"a data folder the user may not write", [&] { ::chmod(carpeta, 0555); }, [&] { ::chmod(carpeta, 0755); },
       sin_permiso_en_la_carpeta, remedio_de_la_carpeta},
      {"a database file the user may not write", [&] { ::chmod(archivo, 0444); }, [&] { ::chmod(archivo, 0644); },
       QString::fromUtf8("No se pueden hacer cambios en la base de datos \"orvanta.sqlite\" de la carpeta de datos "
                         "\"%1\": permiso denegado.")
           .arg(carpeta_datos),
       remedio_del_archivo},
      {"data copied from another account, folder and file another user's",
       [&] {
         for (const QByteArray& ruta : {carpeta, archivo})
           if (no_se_puede.empty()) no_se_puede = Da_a_otro_usuario(ruta, 65534);
       },
       [&] {
         for (const QByteArray& ruta : {carpeta, archivo}) ::chown(ruta, 0, 0);
       },
       sin_permiso_en_la_carpeta, remedio_de_la_carpeta},
      {"a data folder on a disk mounted read-only",
       [&] {
         disco.emplace(carpeta_datos);
         // A machine that gives root no power to mount (a container) has
         // no such disk to try.
         if (disco->Sin_poder()) no_se_puede = disco->Motivo();
         ASSERT_TRUE(disco->Motivo().empty() || disco->Sin_poder()) << disco->Motivo();
       },
       [&] { disco.reset(); },
       QString::fromUtf8("No se pueden hacer cambios en la carpeta de datos \"%1\": el disco es de solo lectura.")
           .arg(carpeta_datos),
       remedio_del_disco},
  };
  Sin_privilegios_en_este_hilo();
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.caso);
    Respondedor::Activa(true);
    const Al_salir al_salir([&] {
      v.reset();
      caso.restituye();
    });
    no_se_puede.clear();
    caso.prepara();
    ASSERT_FALSE(HasFatalFailure());
    if (!no_se_puede.empty()) {
      no_probados += std::string("\n") + caso.caso + ": " + no_se_puede;
      continue;
    }
    Abre_ventana();
    ASSERT_EQ(Respondedor::Cajas().size(), 1);
    EXPECT_EQ(Respondedor::Cajas()[0].Titulo, "Directorio de solo lectura");
    EXPECT_EQ(Respondedor::Cajas()[0].Texto, caso.motivo + "\n" + solo_consulta + "\n\n" + caso.remedio);
    EXPECT_EQ(Respondedor::Cajas()[0].Tipo, unsigned(MB_OK | MB_ICONWARNING));
    EXPECT_EQ(Filas_de(*v), QStringList({fila_beta, fila_alfa, fila_nandu}));

    Intenta_guardar_nueva("Nueva S.A.");
    Elige_fila(1);
    Respondedor::Responde_mensaje(IDYES);
    v->Eliminar->trigger();
    ASSERT_EQ(Respondedor::Cajas().size(), 4);
    EXPECT_EQ(Respondedor::Cajas()[1].Titulo, "Guardar.");
    EXPECT_EQ(Respondedor::Cajas()[1].Texto, "Se produjo un error al intentar guardar los datos de la empresa.\n\n" +
                                                 caso.motivo + "\n" + sin_cambios + "\n\n" + caso.remedio);
    EXPECT_EQ(Respondedor::Cajas()[3].Titulo, "Eliminar.");
    EXPECT_EQ(Respondedor::Cajas()[3].Texto, "Se produjo un error al intentar eliminar los datos de la empresa.\n\n" +
                                                 caso.motivo + "\n" + sin_cambios + "\n\n" + caso.remedio);
    EXPECT_EQ(Filas_de(*v), QStringList({fila_beta, fila_alfa, fila_nandu}));
    EXPECT_EQ(Cuenta("Entidades"), 3);
    EXPECT_EQ(Cuenta("Personas"), 4);
  }
  if (!no_probados.empty()) GTEST_SKIP() << "Not tried on this machine:" << no_probados;
}

// A disk that fills, lets no file grow past the size limit or fails, under
// a save and a delete: each box names the database and its folder, says
// what the disk did in plain words, that the directory is as it was and
// what the user can do; the database stays byte for byte as it was. The
// full disk is a small one of its own, which the directory is made on.
TEST_F(Ventana_de_firmario, ADiskThatFailsOrFillsUnderAChangeIsNamedWithWhatToDo) {
  const QString carpeta_datos = QDir::cleanPath(Ruta_de_datos());
  std::optional<Disco_chico> disco_chico;
  std::optional<Limite_de_archivos> limite;
  std::optional<Llamadas_de_sqlite_fallidas> fallidas;
  const struct {
    const char* caso;
    std::function<int()> prepara;  // 0, or why the disk could not be had
    std::function<void()> falla;
    QString que_paso, consejo;
  } casos[] = {
      {"a full disk",
       [&] {
         if (const int error = disco_chico.emplace(carpeta_datos, 256 * 1024).Error()) return error;
         Abre_directorio_nuevo(base);
         Llena_directorio();
         disco_chico->Llena(carpeta_datos + "/relleno");
         return 0;
       },
       [] {}, QString::fromUtf8("el disco se llenó"), QString::fromUtf8("Libere espacio e inténtelo nuevamente.")},
      {"a file past the size limit", [] { return 0; }, [&] { limite.emplace(4096); },
       QString::fromUtf8("se llegó al tamaño máximo de archivo que admiten el disco o el sistema"),
       QString::fromUtf8("Muestre este mensaje a quien le da soporte.")},
      {"a disk that fails", [] { return 0; }, [&] { fallidas.emplace(Llamadas_de_sqlite::Escrituras, EIO); },
       QString::fromUtf8("hubo un error al leer o escribir en el disco"),
       QString::fromUtf8("El disco puede estar fallando: copie sus datos a otro disco cuanto antes, hágalo revisar o "
                         "reemplazar, y muestre este mensaje a quien le da soporte.")},
  };
  Llena_directorio();
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.caso);
    Respondedor::Activa(true);
    const Al_salir al_salir([&] {
      v.reset();
      fallidas.reset();
      limite.reset();
      base.Abre(URI_base_de_datos());
      disco_chico.reset();
      base.Abre(URI_base_de_datos());
    });
    if (Sin_poder_montar(caso.prepara(), caso.caso)) continue;
    const QByteArray antes = Bytes_de(Ruta_base_de_datos());
    Abre_ventana();
    ASSERT_EQ(Respondedor::Cajas().size(), 0);
    caso.falla();
    Intenta_guardar_nueva("Nueva S.A.");
    Elige_fila(1);
    Respondedor::Responde_mensaje(IDYES);
    v->Eliminar->trigger();
    const QString despues_de_la_primera =
        QString::fromUtf8("\n\nAl guardar el cambio en la base de datos \"orvanta.sqlite\" de la "
                          "carpeta de datos \"%1\", %2.\nEl directorio de empresas quedó como "
                          "estaba.\n\n%3")
            .arg(carpeta_datos, caso.que_paso, caso.consejo);
    ASSERT_EQ(Respondedor::Cajas().size(), 3);
    EXPECT_EQ(Respondedor::Cajas()[0].Titulo, "Guardar.");
    EXPECT_EQ(Respondedor::Cajas()[0].Texto,
              "Se produjo un error al intentar guardar los datos de la empresa." + despues_de_la_primera);
    EXPECT_EQ(Respondedor::Cajas()[2].Titulo, "Eliminar.");
    EXPECT_EQ(Respondedor::Cajas()[2].Texto,
              "Se produjo un error al intentar eliminar los datos de la empresa." + despues_de_la_primera);
    EXPECT_EQ(Filas_de(*v), QStringList({fila_beta, fila_alfa, fila_nandu}));
    v.reset();
    fallidas.reset();
    limite.reset();
    EXPECT_EQ(Bytes_de(Ruta_base_de_datos()), antes);
  }
}

// A disk that fails as the start reads the directory ends the start: the
// box names the database, says what the disk did, that the data are as they
// were and what to do.
TEST_F(Ventana_de_firmario, ADiskThatFailsAsTheStartReadsTheDirectoryEndsItSayingWhatToDo) {
  Llena_directorio();
  const QByteArray antes = Bytes_de(Ruta_base_de_datos());
  std::string mensaje;
  {
    const Llamadas_de_sqlite_fallidas lecturas(Llamadas_de_sqlite::Lecturas, EIO);
    mensaje = Mensaje_de([] { TFMain ventana(nullptr); });
  }
  EXPECT_EQ(QString::fromStdString(mensaje),
            QString::fromUtf8("La base de datos \"%1\" no se abre: hubo un error al leer o escribir en el disco; los "
                              "datos quedaron como estaban.\nEl programa se cierra.\n\nEl disco puede estar "
                              "fallando: copie sus datos a otro disco cuanto antes, hágalo revisar o reemplazar, y "
                              "muestre este mensaje a quien le da soporte.")
                .arg(QFileInfo(Ruta_base_de_datos()).absoluteFilePath()));
  EXPECT_EQ(Bytes_de(Ruta_base_de_datos()), antes);
}

// A database Firmario cannot make, on a disk that takes no changes: the
// start's box names the file, says that none was made and what to do,
// never a permission; the window opens without a directory.
TEST_F(Ventana_de_firmario, ADatabaseThatADiskTakingNoChangesCannotHoldIsNamedWithWhatToDo) {
  ASSERT_TRUE(QFile::remove(Ruta_base_de_datos()));
  const Montaje_de_solo_lectura disco(QDir::cleanPath(Ruta_de_datos()));
  if (Sin_poder_montar(disco.Error(), "a data folder on a disk mounted read-only"))
    GTEST_SKIP() << "for want of the power to mount";
  ASSERT_EQ(disco.Error(), 0) << "cannot mount: " << Texto_de_error(disco.Error()).toStdString();
  Abre_ventana();
  ASSERT_EQ(Respondedor::Cajas().size(), 1);
  EXPECT_EQ(Respondedor::Cajas()[0].Titulo, "Error");
  EXPECT_EQ(Respondedor::Cajas()[0].Texto,
            QString::fromUtf8("No se pudo escribir el archivo \"%1\": el disco no admite cambios (es de solo "
                              "lectura); el archivo no se creó.\n")
                    .arg(Ruta_base_de_datos()) +
                remedio_del_disco);
  EXPECT_EQ(v->Base_de_datos.Conexion, nullptr);
  EXPECT_FALSE(QFileInfo::exists(Ruta_base_de_datos()));
}

// A database of an earlier version that this user may not bring up to date
// ends the start naming it, what keeps it from that and what to do (never
// a permission for a disk that takes no changes), with the data as they
// were.
TEST_F(Ventana_de_firmario, AnEarlierVersionThatCannotBeBroughtUpToDateEndsTheStartSayingWhy) {
  {
    Velsqlite base(URI_base_de_datos());
    base.Ejecuta("PRAGMA user_version = 1;");
  }
  const QString carpeta_datos = QDir::cleanPath(Ruta_de_datos());
  const QString comienzo =
      QString::fromUtf8("La base de datos \"%1\" es de una versión anterior, que Firmario pone al día antes de "
                        "usarla, y no puede hacerlo.\nNo se pueden hacer cambios en la carpeta de datos \"%2\": ")
          .arg(QFileInfo(Ruta_base_de_datos()).absoluteFilePath(), carpeta_datos);
  const QString fin = QString::fromUtf8(".\nLos datos quedaron como estaban. El programa se cierra.\n\n");
  const QByteArray antes = Bytes_de(Ruta_base_de_datos());
  {
    const Montaje_de_solo_lectura disco(carpeta_datos);
    if (!Sin_poder_montar(disco.Error(), "an earlier version on a disk mounted read-only")) {
      ASSERT_EQ(disco.Error(), 0) << disco.Motivo();
      EXPECT_EQ(QString::fromUtf8(Mensaje_de([] { TFMain ventana(nullptr); })),
                comienzo + QString::fromUtf8("el disco es de solo lectura") + fin + remedio_del_disco);
    }
  }
  EXPECT_EQ(Bytes_de(Ruta_base_de_datos()), antes);
  Sin_privilegios_en_este_hilo();
  ::chmod(QFile::encodeName(carpeta_datos), 0555);
  const Al_salir al_salir([&] { ::chmod(QFile::encodeName(carpeta_datos), 0755); });
  EXPECT_EQ(QString::fromUtf8(Mensaje_de([] { TFMain ventana(nullptr); })),
            comienzo + QString::fromUtf8("permiso denegado") + fin +
                QString::fromUtf8("Para poder hacer cambios, pida a quien administra el equipo que le permita "
                                  "modificar esa carpeta, o use Firmario con la cuenta de usuario a la que pertenecen "
                                  "los datos."));
  EXPECT_EQ(Bytes_de(Ruta_base_de_datos()), antes);
}

// Without root's power over files, a directory of the user's own starts
// without a box and takes changes.
TEST_F(Ventana_de_firmario, ADirectoryTheUserMayChangeStartsWithoutABoxAndTakesChanges) {
  Llena_directorio();
  Sin_privilegios_en_este_hilo();
  Abre_ventana();
  EXPECT_EQ(Filas_de(*v), QStringList({fila_beta, fila_alfa, fila_nandu}));
  Elige_fila(1);
  Respondedor::Responde_mensaje(IDYES);
  v->Eliminar->trigger();
  ASSERT_EQ(Respondedor::Cajas().size(), 1);
  EXPECT_EQ(Filas_de(*v), QStringList({fila_alfa, fila_nandu}));
}

// Where the directory may not be changed, a change that fails for another
// reason (another program writing it) keeps its own box.
TEST_F(Ventana_de_firmario, InADirectoryTheUserMayNotChangeOtherFailuresKeepTheirBoxes) {
  Llena_directorio();
  Sin_privilegios_en_este_hilo();
  ::chmod(QFile::encodeName(Ruta_de_datos()), 0555);
  const Al_salir al_salir([&] {
    v.reset();
    ::chmod(QFile::encodeName(Ruta_de_datos()), 0755);
  });
  Abre_ventana();
  // Taking the write lock writes no journal yet.
  base.Ejecuta("BEGIN IMMEDIATE;");
  sqlite3_busy_timeout(v->Base_de_datos.Conexion, 0);
  Elige_fila(1);
  Respondedor::Responde_mensaje(IDYES);
  v->Eliminar->trigger();
  ASSERT_EQ(Respondedor::Cajas().size(), 3);
  EXPECT_EQ(
      Respondedor::Cajas()[2].Texto,
      "Se produjo un error al intentar eliminar los datos de la empresa.\n\nLa base de datos está ocupada por otro "
      "programa");
}

TEST_F(Ventana_de_firmario, OnlyADoubleClickOnACompanysRowOpensIt) {
  Llena_directorio();
  Abre_ventana();
  TStringGrid* rejilla = v->StringGrid1;
  Doble_clic(rejilla->CellRect(1, 0).center());                                        // the header
  Doble_clic(rejilla->CellRect(1, 5).center());                                        // an empty row
  Doble_clic(QPoint(20, rejilla->CellRect(0, rejilla->RowCount() - 1).bottom() + 8));  // below the rows
  EXPECT_EQ(v->Fila_pulsada, -1);
  rejilla->SetRow(4);
  v->Editar->trigger();
  v->Eliminar->trigger();

  Respondedor::Al_mostrar([](TForm& f) {
    EXPECT_EQ(dynamic_cast<TFEmpresa&>(f).Edit1->Text(), "alfa");
    f.close();
  });
  Doble_clic(rejilla->CellRect(2, 2).center());
  EXPECT_TRUE(Respondedor::Cajas().isEmpty());
}

TEST_F(Ventana_de_firmario, AFailingQueryIsShownAndItsRowsOpenNothing) {
  Llena_directorio();
  Abre_ventana();
  base.Ejecuta("ALTER TABLE Personas RENAME TO Otras;");
  Busca("beta");
  ASSERT_EQ(Respondedor::Cajas().size(), 1);
  EXPECT_EQ(Respondedor::Cajas()[0].Titulo, "Error de BD");
  EXPECT_EQ(Respondedor::Cajas()[0].Texto,
            "Se ha producido un error en la consulta a la Base de Datos:\n\nno such table: Personas");
  EXPECT_EQ(Filas_de(*v), QStringList({fila_beta, fila_alfa, fila_nandu}));
  EXPECT_TRUE(v->Empresas_por_fila.empty());
  Elige_fila(1);
  v->Editar->trigger();
  v->Eliminar->trigger();
  EXPECT_EQ(Respondedor::Cajas().size(), 1);
  base.Ejecuta("ALTER TABLE Otras RENAME TO Personas;");
}

TEST_F(Ventana_de_firmario, TheAboutBoxShowsFirmarioAndTheRunningProgramsVersion) {
  Abre_ventana();
  for (const char* version : {"2.3.2.0", "2.10.0.15"}) {
    QCoreApplication::setApplicationVersion(version);
    Respondedor::Al_mostrar([&](TForm& f) {
      auto& caja = dynamic_cast<TAboutBox&>(f);
      EXPECT_EQ(caja.Caption(), "Acerca de Firmario Velmora");
      EXPECT_EQ(caja.ProductName->text(), "Firmario Velmora");
      EXPECT_EQ(caja.Version->text(), version);
      EXPECT_EQ(caja.Comments->text(),
                "Datos de empresas clientes y proveedores para uso de los programas de Deveraz i Rarovirad en el "
                "Trabajo");
      EXPECT_EQ(caja.OKButton->text(), "OK");
      QTest::keyClick(&f, Qt::Key_Return);
    });
    v->AcercadeFirmario1->trigger();
  }
  QCoreApplication::setApplicationVersion(VERSION_DEL_CONJUNTO);
}

TEST_F(Ventana_de_firmario, NoTextOfTheWindowOrOfItsDialogsIsCut) {
  Llena_directorio();
  Abre_ventana();
  EXPECT_EQ(Textos_que_no_caben(v.get()), QStringList());
  DatosContacto contacto;
  DatosDomicilio domicilio;
  DatosEmpresa con_mayusculas_acentuadas;
  con_mayusculas_acentuadas.nombre = "ÁNGEL ÑÁÑEZ";
  con_mayusculas_acentuadas.id = Agrega_empresa(base, con_mayusculas_acentuadas.nombre);
  Agrega_persona(base, con_mayusculas_acentuadas.id, "ÁNGEL", "ÑÁÑEZ");
  Agrega_domicilio(base, con_mayusculas_acentuadas.id, "COLÓN 1234", "CÓRDOBA");
  TFEmpresa empresa(v.get(), base, con_mayusculas_acentuadas.id);
  TFContacto dialogo_de_contacto(v.get(), &contacto);
  TFDomicilio dialogo_de_domicilio(v.get(), &domicilio);
  TAboutBox acerca(v.get(), Acerca_de_firmario());
  Espera_que_quepan({&empresa, &dialogo_de_contacto, &dialogo_de_domicilio, &acerca});
}

TEST_F(Ventana_de_firmario, F1OpensTheHelpBesideTheProgramF10TheMenuAndSalirCloses) {
  Lector_falso lector(carpeta.Ruta());
  Abre_ventana();
  EXPECT_EQ(Menu_que_abre(v->Edit1, Qt::Key_F10), "&Archivo") << "F10 opens the first menu from the search field";
  QTest::keyClick(v->Edit1, Qt::Key_F1);
  EXPECT_EQ(lector.Abiertos(), QStringList({Carpeta_del_programa() + "/Ayuda de Firmario.pdf"}));
  v->Salir1->trigger();
  EXPECT_FALSE(v->isVisible());
}

// Every menu and item answers to a letter of its caption: Alt and the
// letter open the menu from the search field, and the letter in the open
// menu chooses the item.
TEST_F(Ventana_de_firmario, EveryMenuAndItemHasAnAccessKey) {
  Abre_ventana();
  EXPECT_EQ(Menus_de(v->MainMenu1), QStringList({"&Archivo: &Nueva Empresa, &Editar, E&liminar, -, &Salir",
                                                 "A&yuda: &Contenido de la Ayuda, &Acerca de Firmario"}));
  v->Edit1->setFocus();
  EXPECT_EQ(Menus_que_abre_con_alt(v->Edit1, v->MainMenu1), QStringList({"&Archivo", "A&yuda"}));
  EXPECT_TRUE(Elige_del_menu(v->Edit1, Qt::Key_A, Qt::Key_S));
  EXPECT_FALSE(v->isVisible()) << "\"Salir\" was not chosen";
}

// Nothing is made at the root or in the current folder; every command
// that needs the database says there is none.
TEST_F(Ventana_de_firmario, WithoutADataFolderTheWindowOpensAndSaysSo) {
  const QString previa = QDir::currentPath();
  QDir::setCurrent(carpeta.Ruta("TMPDIR"));
  for (const char* variable : {"PROGRAMDATA", "XDG_DATA_HOME", "HOME"}) qunsetenv(variable);
  Abre_ventana();
  ASSERT_EQ(Respondedor::Cajas().size(), 1);
  EXPECT_EQ(Respondedor::Cajas()[0].Titulo, "Error");
  EXPECT_TRUE(Respondedor::Cajas()[0].Texto.startsWith("No se puede determinar la carpeta de datos"));
  EXPECT_EQ(v->Base_de_datos.Conexion, nullptr);
  EXPECT_TRUE(Filas_de(*v).isEmpty());

  Busca("a");
  Intenta_guardar_nueva("Nueva");
  ASSERT_EQ(Respondedor::Cajas().size(), 3);
  EXPECT_EQ(Respondedor::Cajas()[1].Texto,
            "Se ha producido un error en la consulta a la Base de Datos:\n\nNo hay ninguna base de datos abierta.");
  EXPECT_EQ(
      Respondedor::Cajas()[2].Texto,
      "Se produjo un error al intentar guardar los datos de la empresa.\n\nNo hay ninguna base de datos abierta.");
  EXPECT_TRUE(QDir(carpeta.Ruta("TMPDIR")).isEmpty());
  QDir::setCurrent(previa);
}

TEST_F(Ventana_de_firmario, ADatabaseThatCannotBeOpenedEndsTheStart) {
  base.Ejecuta("DROP TABLE Entidades;");
  QFile archivo(Ruta_base_de_datos());
  ASSERT_TRUE(archivo.open(QIODevice::ReadWrite));
  archivo.write(QByteArray(4096, 'x'));
  archivo.close();
  EXPECT_EQ(Mensaje_de([] { TFMain ventana(nullptr); }), "El archivo no es una base de datos");
}

// A directory whose journal names another file ends the start: the box
// says so after why, and what gives the data back.
TEST_F(Ventana_de_firmario, ADatabaseWhoseJournalNamesAnotherFileEndsTheStartSayingSo) {
  const QString estudio = Escribe_archivo(carpeta.Ruta("cliente.qf"), "<empresa>Matafuegos del Sur S.A.\r\n");
  Escribe_archivo(Ruta_base_de_datos() + "-journal", "\x01" + Cola_de_superdiario(QFile::encodeName(estudio)));
  const QString texto = QString::fromUtf8(Mensaje_de([] { TFMain ventana(nullptr); }));
  const QString razon = QString::fromUtf8("La base de datos \"%1\" no se abre: su diario").arg(Ruta_base_de_datos());
  const QString remedio =
      QString::fromUtf8("quedó a medias.\nEl programa se cierra.\n\nPara volver a usar los datos, importe con Sutelo "
                        "(\"Datos > Sincronizar > Importar\") un archivo de datos en buen estado, o la copia de "
                        "resguardo \"%1\".")
          .arg(QFileInfo(QDir::cleanPath(Ruta_de_datos())).path() + "/data_BAK.7z");
  EXPECT_TRUE(texto.startsWith(razon)) << texto.toStdString();
  EXPECT_TRUE(texto.endsWith(remedio)) << texto.toStdString();
}

// The data folder's path reaches SQLite in UTF-8, and an older schema is
// brought up to date at the start.
TEST_F(Ventana_de_firmario, AnOlderDatabaseInAFolderWithAccentsOpensUpgraded) {
  const QString comun = carpeta.Ruta("home/muñoz/datos");
  qputenv("PROGRAMDATA", comun.toUtf8());
  QDir().mkpath(Ruta_de_datos());
  {
    QFile archivo(Ruta_base_de_datos());
    ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
  }
  {
    Velsqlite anterior(URI_base_de_datos());
    anterior.Ejecuta(
        "CREATE TABLE Entidades (id INTEGER PRIMARY KEY AUTOINCREMENT, nombre VARCHAR(128) NOT NULL, rol INT NOT NULL);"
        "CREATE TABLE Personas (id INTEGER PRIMARY KEY AUTOINCREMENT, entidad INT DEFAULT (0),"
        " apellido VARCHAR(100) DEFAULT (''), nombre VARCHAR(100) DEFAULT (''));"
        "CREATE TABLE Domicilios (id INTEGER PRIMARY KEY AUTOINCREMENT, pais VARCHAR(60), provincia VARCHAR(60),"
        " codigopostal VARCHAR(16), calle VARCHAR(80), entidad INT, ciudad VARCHAR(60));"
        "INSERT INTO Entidades (nombre, rol) VALUES ('Antigua S.A.', 1);"
        "INSERT INTO Personas (entidad, apellido, nombre) VALUES (1, 'Gil', 'Eva');"
        "PRAGMA user_version = 1;");
  }
  Abre_ventana();
  EXPECT_TRUE(Respondedor::Cajas().isEmpty());
  EXPECT_EQ(Filas_de(*v), QStringList({"Antigua S.A. | Cliente | Eva Gil; "}));
  Velsqlite actualizada(URI_base_de_datos());
  EXPECT_EQ(Consulta(actualizada, "PRAGMA user_version;"), (Filas{{"2"}}));
}

// A company whose texts are at the bound: the row shows the beginning of
// its name, the dialog the whole of it, and a save writes the whole name
// back; the delete confirmation names it cut to what a box can show.
TEST_F(Ventana_de_firmario, ACompanyAtTheBoundIsListedByItsBeginningAndSavedWhole) {
  const QString nombre = "Gigante " + QString(largo_maximo_de_texto - 8, QChar(0xF1));
  const QString gigante = Agrega_empresa(base, nombre, "30-1", "1");
  Agrega_persona(base, gigante, "Ana", "Paz", QString(largo_maximo_de_texto, 'n'));
  Abre_ventana();
  ASSERT_EQ(v->Empresas_por_fila.size(), 1u);
  EXPECT_EQ(v->StringGrid1->Cells(0, 1), A_la_vista(nombre));
  EXPECT_EQ(v->Empresas_por_fila[1].nombre, A_la_vista(nombre));

  Elige_fila(1);
  Respondedor::Responde_mensaje(IDNO);
  v->Eliminar->trigger();
  ASSERT_EQ(Respondedor::Cajas().size(), 1);
  EXPECT_EQ(Respondedor::Cajas()[0].Texto, "Esta operación eliminará los datos de la empresa\n" + nombre.left(80) +
                                               QString::fromUtf8("….\n\n¿Desea continuar?"));

  Respondedor::Al_mostrar([&](TForm& f) {
    auto& d = dynamic_cast<TFEmpresa&>(f);
    EXPECT_EQ(d.Edit1->Text(), nombre);
    d.ComboBox1->setCurrentIndex(2);
    emit d.ComboBox1->activated(2);
    Pulsa(d.BAceptar);
  });
  v->Editar->trigger();
  EXPECT_EQ(Consulta(base, "SELECT nombre, rol FROM Entidades;"), (Filas{{Convierte_a_string(nombre), "3"}}));
  EXPECT_EQ(v->StringGrid1->Cells(1, 1), "Otro");
}

}  // namespace
