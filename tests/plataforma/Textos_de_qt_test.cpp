// What Qt itself shows in the programs, the real dialogs and menus with no
// test drive answering for them: Spanish, each filter's patterns once, and
// the open dialog taking a name typed without its extension.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDeadlineTimer>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <functional>

#include "Prueba_de_formulario.h"
#include "formularios/Controles.h"
#include "formularios/Dialogos.h"

namespace {

using Textos_de_qt = Prueba_de_formulario;

// Runs `muestra`, which opens a modal window and waits for it, with the test
// drive off; `mira` acts on that window once it is on show, and what it
// leaves open is closed. A window that does not come within the deadline
// fails the test.
void En_la_ventana_modal(const std::function<void()>& muestra, const std::function<void(QWidget&)>& mira) {
  Respondedor::Activa(false);
  const QDeadlineTimer limite(10000);
  bool vista = false;
  QTimer sondeo, guardia;
  QObject::connect(&sondeo, &QTimer::timeout, [&] {
    const QPointer<QWidget> modal = QApplication::activeModalWidget();
    if (vista || !modal || !modal->isVisible()) return;
    vista = true;
    mira(*modal);
    if (modal && modal->isVisible()) modal->close();
  });
  // A timer of its own: Qt never runs a timer again while its handler runs,
  // and a window that `mira` opens and nobody answers keeps `mira` running.
  QObject::connect(&guardia, &QTimer::timeout, [&] {
    if (limite.hasExpired())
      for (QWidget* ventana : QApplication::topLevelWidgets()) ventana->close();
  });
  guardia.start(100);
  sondeo.start(10);
  muestra();
  Respondedor::Activa(true);
  EXPECT_TRUE(vista) << "no modal window came";
}

QStringList Textos_de(const QWidget& ventana) {
  QStringList textos{ventana.windowTitle()};
  for (const QLabel* rotulo : ventana.findChildren<QLabel*>())
    if (rotulo->isVisible() && !rotulo->text().isEmpty()) textos << rotulo->text();
  for (const QAbstractButton* boton : ventana.findChildren<QAbstractButton*>())
    if (boton->isVisible() && !boton->text().isEmpty()) textos << boton->text();
  return textos;
}

// Each action's text without its shortcut, whose keys the platform chooses.
QStringList Textos_de(const QMenu& menu) {
  QStringList textos;
  for (const QAction* accion : menu.actions())
    if (!accion->isSeparator()) textos << accion->text().section('\t', 0, 0);
  return textos;
}

TEST_F(Textos_de_qt, TheFileDialogsAreInSpanish) {
  QStringList abrir, guardar;
  QString clase_de_carpeta;
  ASSERT_TRUE(QDir().mkpath(carpeta.Ruta("estudios/planos")));
  TOpenDialog abre(nullptr);
  abre.Filter = "Archivo de proyecto QF (*.qf)|*.qf";
  abre.InitialDir = carpeta.Ruta("estudios");
  En_la_ventana_modal([&] { EXPECT_FALSE(abre.Execute()); },
                      [&](QWidget& dialogo) {
                        abrir = Textos_de(dialogo);
                        // The folder is read on a thread of the model's own.
                        const auto* lista = dialogo.findChild<QListView*>("listView");
                        ASSERT_TRUE(lista);
                        const QDeadlineTimer limite(10000);
                        while (lista->model()->rowCount(lista->rootIndex()) < 1 && !limite.hasExpired())
                          QTest::qWait(10);
                        clase_de_carpeta = lista->model()->index(0, 2, lista->rootIndex()).data().toString();
                      });
  EXPECT_EQ(clase_de_carpeta, "Carpeta") << "the kind of entry of a folder";
  TSaveDialog guarda(nullptr);
  guarda.Filter = abre.Filter;
  En_la_ventana_modal([&] { EXPECT_FALSE(guarda.Execute()); },
                      [&](QWidget& dialogo) { guardar = Textos_de(dialogo); });

  for (const char* texto : {"Abrir", "Ver en:", "&Nombre de fichero:", "Ficheros de tipo:", "&Abrir", "Cancelar"})
    EXPECT_TRUE(abrir.contains(QString::fromUtf8(texto))) << texto << " in " << abrir.join(" | ").toStdString();
  for (const char* texto : {"Guardar como", "&Guardar", "Cancelar"})
    EXPECT_TRUE(guardar.contains(QString::fromUtf8(texto))) << texto << " in " << guardar.join(" | ").toStdString();
}

// However the program words a filter, the dialog shows its patterns once,
// and still lists only the files that match them.
TEST_F(Textos_de_qt, EachFilterShowsItsPatternsOnceAndFiltersByThem) {
  const QString estudios = carpeta.Ruta("estudios");
  ASSERT_TRUE(QDir().mkdir(estudios));
  for (const char* nombre : {"informe.pdf", "datos.dat", "plano.png", "foto.jpeg", "notas.txt"})
    Escribe_archivo(estudios + "/" + nombre, "x");
  const struct {
    const char* filtro;
    QStringList mostrados;
    QStringList archivos;  // of the first filter
  } casos[] = {
      {"Archivo PDF (*.pdf)|*.pdf", {"Archivo PDF (*.pdf)"}, {"informe.pdf"}},
      {"Datos de Presupuestos e Informes|*.dat|Todos los archivos|*.*",
       {"Datos de Presupuestos e Informes (*.dat)", "Todos los archivos (*.*)"},
       {"datos.dat"}},
      {"Imagen JPEG  (*.jpg o *.jpeg) o PNG (*.png)|*.jpg;*.jpeg;*.png",
       {"Imagen JPEG (*.jpg o *.jpeg) o PNG (*.png)"},
       {"foto.jpeg", "plano.png"}},
      {"Tipo de Imagen Compatible (*.png; *.jpeg)|*.png; *.jpeg|PNG|*.png",
       {"Tipo de Imagen Compatible (*.png; *.jpeg)", "PNG (*.png)"},
       {"foto.jpeg", "plano.png"}},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.filtro);
    TOpenDialog abre(nullptr);
    abre.Filter = QString::fromUtf8(caso.filtro);
    abre.InitialDir = estudios;
    QStringList mostrados, archivos;
    En_la_ventana_modal([&] { abre.Execute(); },
                        [&](QWidget& dialogo) {
                          const auto* tipos = dialogo.findChild<QComboBox*>("fileTypeCombo");
                          ASSERT_TRUE(tipos);
                          for (int i = 0; i < tipos->count(); ++i) mostrados << tipos->itemText(i);
                          // The folder is read on a thread of the model's own.
                          const auto* lista = dialogo.findChild<QListView*>("listView");
                          ASSERT_TRUE(lista);
                          const QDeadlineTimer limite(10000);
                          while (lista->model()->rowCount(lista->rootIndex()) < caso.archivos.size() &&
                                 !limite.hasExpired())
                            QTest::qWait(10);
                          for (int i = 0; i < lista->model()->rowCount(lista->rootIndex()); ++i)
                            archivos << lista->model()->index(i, 0, lista->rootIndex()).data().toString();
                        });
    EXPECT_EQ(mostrados, caso.mostrados);
    archivos.sort();
    EXPECT_EQ(archivos, caso.archivos);
  }
}

// The edits' menus: the one-line edit's, which pastes through the edit's
// rules, and the memo's.
// As on Windows, "Datos" typed where "Datos.dat" lies opens that file: the
// toolkit's dialog must not refuse the name before the extension is added.
TEST_F(Textos_de_qt, TheRealOpenDialogTakesANameTypedWithoutItsExtension) {
  const QString datos = carpeta.Ruta("Datos.dat");
  Escribe_archivo(datos, "x");
  TOpenDialog abre(nullptr);
  abre.Filter = "Datos de Presupuestos e Informes|*.dat";
  abre.DefaultExt = "dat";
  abre.InitialDir = carpeta.Ruta();
  bool elegido = false;
  En_la_ventana_modal([&] { elegido = abre.Execute(); },
                      [&](QWidget& dialogo) {
                        auto* nombre = dialogo.findChild<QLineEdit*>("fileNameEdit");
                        ASSERT_TRUE(nombre);
                        nombre->setText("Datos");
                        QTest::keyClick(nombre, Qt::Key_Return);
                      });
  EXPECT_TRUE(elegido);
  EXPECT_EQ(abre.FileName, datos);
}

TEST_F(Textos_de_qt, TheEditsContextMenusAreInSpanish) {
  TEdit edit(nullptr);
  edit.SetText("texto");
  edit.show();
  QContextMenuEvent clic(QContextMenuEvent::Mouse, QPoint(5, 5), edit.mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(&edit, &clic);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_TRUE(menu);
  const QStringList en_castellano = {"&Deshacer", "&Rehacer", "Cor&tar", "&Copiar", "&Pegar", "Borrar",
                                     "Seleccionar todo"};
  EXPECT_EQ(Textos_de(*menu), en_castellano);
  menu->close();

  TMemo memo(nullptr);
  const std::unique_ptr<QMenu> del_memo(memo.createStandardContextMenu());
  EXPECT_EQ(Textos_de(*del_memo), en_castellano);
}

TEST_F(Textos_de_qt, AMessageBoxShowsItsSpanishButtonsAndAnswersByThem) {
  QStringList textos;
  Respondedor::Al_mostrar_caja([&](QDialog& caja) {
    textos = Textos_de(caja);
    for (QAbstractButton* boton : caja.findChildren<QAbstractButton*>())
      if (boton->text() == "&No") boton->click();
  });
  const int respuesta = MessageBoxW(nullptr, QString::fromUtf8("¿Guarda los cambios antes de salir?"), "Saliendo",
                                    MB_YESNOCANCEL | MB_ICONQUESTION);
  EXPECT_EQ(textos, QStringList({"Saliendo", QString::fromUtf8("¿Guarda los cambios antes de salir?"),
                                 QString::fromUtf8("&Sí"), "&No", "&Cancelar"}));
  EXPECT_EQ(respuesta, IDNO);
}

}  // namespace
