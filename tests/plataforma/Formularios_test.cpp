/*
 * Exercises the forms layer under the Prueba_de_formulario fixture: modal dialogs and their
 * buttons, icons, edit events, exceptions escaping handlers, message boxes and file dialogs.
 * Respondedor scripts what happens once a window shows (Al_mostrar, Al_mostrar_caja,
 * Responde_mensaje, Elige_archivo, Teclea_en_la_caja). It also records the boxes shown (Cajas) and
 * questions left without an answer (Faltas). Scripting must come before the call that shows the
 * window, because that call only returns after the scripted action has run. Each case ends by
 * reading back Cajas and checking Agotado.
 */
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QWindow>
#include <functional>
#include <system_error>

#include "Prueba_de_formulario.h"
#include "Teclado_de_prueba.h"
#include "base/Excepciones.h"
#include "formularios/Aplicacion.h"
#include "formularios/Dialogos.h"
#include "formularios/Formulario.h"

namespace {

// A dialog as the programs build them: an edit and the two usual buttons.
struct Dialogo : TForm {
  // With Default set, Enter presses Aceptar, and with Cancel set, Esc presses Cancelar. The
  // controls are moved apart so that clicks and keys reach the intended widget.
  Dialogo() : TForm(nullptr) {
    SetCaption("Prueba");
    Aceptar->ModalResult = mrOk;
    Aceptar->Default = true;
    Cancelar->ModalResult = mrCancel;
    Cancelar->Cancel = true;
    Cancelar->move(0, 40);
    Edit1->move(0, 80);
  }
  // Created with the dialog as parent, so they go with it.
  TButton* Aceptar = new TButton(this, "Aceptar");
  TButton* Cancelar = new TButton(this, "Cancelar");
  TEdit* Edit1 = new TEdit(this);
};

using Formularios = Prueba_de_formulario;

// Each case gets a fresh dialog, checks that OnShow fired once and that the dialog is hidden once
// ShowModal has returned.
TEST_F(Formularios, ButtonsGiveTheirModalResultThroughTheModalLoop) {
  struct Caso {
    const char* nombre;
    std::function<void(Dialogo&)> accion;
    int esperado;
  };
  const Caso casos[] = {
      {"click Aceptar", [](Dialogo& d) { QTest::mouseClick(d.Aceptar, Qt::LeftButton); }, mrOk},
      {"click Cancelar", [](Dialogo& d) { QTest::mouseClick(d.Cancelar, Qt::LeftButton); }, mrCancel},
      {"Enter in the edit", [](Dialogo& d) { QTest::keyClick(d.Edit1, Qt::Key_Return); }, mrOk},
      {"Esc", [](Dialogo& d) { QTest::keyClick(d.Edit1, Qt::Key_Escape); }, mrCancel},
      // The buttons take Enter and Esc before a key filter that drops every key.
      {"Enter in a filtered edit",
       [](Dialogo& d) {
         // Zeroing the key drops it; the case shows Enter still reaches the default button.
         d.Edit1->OnKeyPress = [](TObject*, QChar& tecla) { tecla = QChar(0); };
         QTest::keyClick(d.Edit1, Qt::Key_Return);
       },
       mrOk},
      {"Esc in a filtered edit",
       [](Dialogo& d) {
         d.Edit1->OnKeyPress = [](TObject*, QChar& tecla) { tecla = QChar(0); };
         QTest::keyClick(d.Edit1, Qt::Key_Escape);
       },
       mrCancel},
      {"window closed", [](Dialogo& d) { d.close(); }, mrCancel},
  };
  for (const Caso& caso : casos) {
    Dialogo dialogo;
    int mostrado = 0;
    dialogo.OnShow = [&](TObject*) { ++mostrado; };
    // The scripted action runs once the modal form shows; the cast holds because the form shown is
    // this case's Dialogo.
    Respondedor::Al_mostrar([&](TForm& f) { caso.accion(static_cast<Dialogo&>(f)); });
    EXPECT_EQ(dialogo.ShowModal(), caso.esperado) << caso.nombre;
    EXPECT_EQ(mostrado, 1) << caso.nombre;
    EXPECT_FALSE(dialogo.isVisible()) << caso.nombre;
  }
}

// The first click resets ModalResult to mrNone, so the dialog stays open. With Cancel cleared, Esc
// does nothing. The second click closes it with mrOk, two clicks in all.
TEST_F(Formularios, AHandlerCanKeepTheDialogOpenAndEscNeedsACancelButton) {
  Dialogo dialogo;
  int intentos = 0;
  dialogo.Aceptar->OnClick = [&](TObject*) {
    if (++intentos == 1) dialogo.SetModalResult(mrNone);
  };
  dialogo.Cancelar->Cancel = false;
  Respondedor::Al_mostrar([&](TForm&) {
    QTest::mouseClick(dialogo.Aceptar, Qt::LeftButton);
    QTest::keyClick(dialogo.Edit1, Qt::Key_Escape);
    // Lets any close that Esc might have queued run before visibility is checked.
    QCoreApplication::processEvents();
    EXPECT_TRUE(dialogo.isVisible());
    QTest::mouseClick(dialogo.Aceptar, Qt::LeftButton);
  });
  EXPECT_EQ(dialogo.ShowModal(), mrOk);
  EXPECT_EQ(intentos, 2);
}

// Set once at the program's start, the emblem is the icon of the main
// window and of every dialog, made before or after.
TEST_F(Formularios, TheProgramsEmblemIsTheIconOfEveryWindow) {
  QPixmap emblema(32, 32);
  emblema.fill(Qt::red);
  TForm principal(nullptr);
  Application->SetIcon(emblema);
  TForm dialogo(&principal);
  for (TForm* ventana : {&principal, &dialogo}) {
    ventana->show();
    EXPECT_EQ(ventana->windowIcon().pixmap(32).toImage(), emblema.toImage());
  }
  // Clearing the emblem takes it from windows already made as well.
  Application->SetIcon(QPixmap());
  EXPECT_TRUE(dialogo.windowIcon().isNull());
}

TEST_F(Formularios, ProgrammaticTextChangeFiresOnChangeOnceAndLeavesTheCaretAtTheStart) {
  Dialogo dialogo;
  QStringList vistos;
  dialogo.Edit1->OnChange = [&](TObject* sender) {
    EXPECT_EQ(sender, static_cast<TObject*>(dialogo.Edit1));
    vistos << dialogo.Edit1->Text();
  };
  // The second SetText with the same text must not fire OnChange again.
  dialogo.Edit1->SetText("12,5");
  dialogo.Edit1->SetText("12,5");
  // The caret stands at the start of a text set by the program.
  QTest::keyClicks(dialogo.Edit1, "0");
  EXPECT_EQ(vistos, QStringList({"12,5", "012,5"}));
}

// Each exception is shown in a box titled with the application's title, with OK and an error icon.
// The modal loop keeps running, so both clicks take effect.
TEST_F(Formularios, AnExceptionLeavingAHandlerIsShownAndTheDialogGoesOn) {
  Application->SetTitle("Pirandel");
  Dialogo dialogo;
  dialogo.Aceptar->OnClick = [](TObject*) { throw Exception("Valor inválido"); };
  dialogo.Cancelar->OnClick = [](TObject*) { throw std::runtime_error("no such table: Entidades"); };
  Respondedor::Al_mostrar([&](TForm&) {
    QTest::mouseClick(dialogo.Aceptar, Qt::LeftButton);
    QTest::mouseClick(dialogo.Cancelar, Qt::LeftButton);
  });
  // Aceptar's result stands although its handler failed, as the class
  // library does; the later Cancelar then wins.
  EXPECT_EQ(dialogo.ShowModal(), mrCancel);
  // One box per failing handler, in click order.
  ASSERT_EQ(Respondedor::Cajas().size(), 2);
  EXPECT_EQ(Respondedor::Cajas()[0].Titulo, "Pirandel");
  EXPECT_EQ(Respondedor::Cajas()[0].Texto, "Valor inválido");
  EXPECT_EQ(Respondedor::Cajas()[0].Tipo, unsigned(MB_OK | MB_ICONERROR));
  EXPECT_EQ(Respondedor::Cajas()[1].Texto, "no such table: Entidades");
}

// A failure's message reads in Spanish whatever threw it: the suite's reason
// for a failed system call or a lack of memory, where the standard library
// words them in English, and the database's bytes in Windows-1252.
TEST_F(Formularios, TheTextOfAFailureIsInSpanishWhateverThrewIt) {
  const struct {
    std::function<void()> lanza;
    const char* texto;
  } casos[] = {
      {[] { throw Exception("Valor inválido"); }, "Valor inválido"},
      {[] { throw std::system_error(ENOSPC, std::system_category()); }, "No queda espacio en el disco"},
      {[] { throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again)); },
       "El recurso no está disponible por el momento"},
      {[] { throw std::bad_alloc(); }, "No hay memoria suficiente"},
      {[] { throw std::runtime_error("near \"\x93" "Ceibo\x94\": syntax error"); }, "near \"“Ceibo”\": syntax error"},
  };
  for (const auto& caso : casos) {
    try {
      caso.lanza();
      ADD_FAILURE() << "no lanzó";
    } catch (const std::exception& e) {
      // Texto_de_excepcion must turn each kind thrown into the Spanish text expected.
      EXPECT_EQ(Texto_de_excepcion(e), QString::fromUtf8(caso.texto));
    }
  }
}

TEST_F(Formularios, MessageBoxesTakeTheScriptedAnswer) {
  // Queued before the box, which takes this answer instead of waiting for the user.
  Respondedor::Responde_mensaje(IDNO);
  EXPECT_EQ(MessageBoxW(nullptr, "¿Guarda los cambios antes de salir?", "Saliendo", MB_YESNO | MB_ICONQUESTION), IDNO);
  // ShowMessage is recorded too, as the second box.
  ShowMessage("Listo");
  ASSERT_EQ(Respondedor::Cajas().size(), 2);
  EXPECT_EQ(Respondedor::Cajas()[0].Titulo, "Saliendo");
  EXPECT_EQ(Respondedor::Cajas()[1].Texto, "Listo");
}

// A box shown as it is: each button answers to its first letter without
// Alt; Enter takes the default button.
TEST_F(Formularios, AMessageBoxsButtonsAnswerToTheirFirstLetter) {
  const struct {
    unsigned tipo;
    Qt::Key tecla;
    int respuesta;
  } casos[] = {
      {MB_YESNO, Qt::Key_S, IDYES},        {MB_YESNO, Qt::Key_N, IDNO},
      {MB_YESNOCANCEL, Qt::Key_N, IDNO},   {MB_YESNOCANCEL, Qt::Key_C, IDCANCEL},
      {MB_OKCANCEL, Qt::Key_A, IDOK},      {MB_OKCANCEL, Qt::Key_C, IDCANCEL},
      {MB_OK, Qt::Key_A, IDOK},            {MB_YESNO, Qt::Key_Return, IDYES},
      {MB_YESNO | MB_DEFBUTTON2, Qt::Key_Return, IDNO},
  };
  for (const auto& caso : casos) {
    Teclea_en_la_caja(caso.tecla);
    EXPECT_EQ(MessageBoxW(nullptr, "¿Seguro?", "Borrar", caso.tipo | MB_ICONQUESTION), caso.respuesta)
        << caso.tipo << " " << QTest::toString(caso.tecla);
  }
  ASSERT_EQ(Respondedor::Cajas().size(), std::size(casos));
  // Index 1 is the second case, MB_YESNO with N, so IDNO.
  EXPECT_EQ(Respondedor::Cajas()[1].Respuesta, IDNO);
}

// Esc and the window's close button (Alt+F4 too) press "Cancelar", or the
// only button. A box of "Sí" and "No" has no close button and takes
// neither: it stays until one of the two is chosen, whichever is the
// default.
TEST_F(Formularios, EscAndClosingAnswerOnlyABoxThatCanBeCancelled) {
  const struct {
    unsigned tipo;
    // With 0, the box has no close button and ignores both ways of closing.
    int respuesta;  // 0 when the box stays
  } casos[] = {
      {MB_OK, IDOK}, {MB_OKCANCEL, IDCANCEL}, {MB_YESNOCANCEL, IDCANCEL}, {MB_YESNO, 0}, {MB_YESNO | MB_DEFBUTTON2, 0},
  };
  const struct {
    const char* como;
    std::function<void(QDialog&)> cierra;
  } vias[] = {
      {"Esc", [](QDialog& caja) { QTest::keyClick(caja.focusWidget(), Qt::Key_Escape); }},
      {"the close button", [](QDialog& caja) { caja.windowHandle()->close(); }},
  };
  for (const auto& caso : casos) {
    for (const auto& via : vias) {
      SCOPED_TRACE(testing::Message() << caso.tipo << ", " << via.como);
      bool se_quedo = false;
      bool boton_de_cierre = false;
      Respondedor::Al_mostrar_caja([&](QDialog& caja) {
        boton_de_cierre = caja.windowFlags().testFlag(Qt::WindowCloseButtonHint);
        via.cierra(caja);
        se_quedo = caja.isVisible();
        // If the box stayed, S picks "Sí", which is why IDYES is expected then.
        if (se_quedo) QTest::keyClick(caja.focusWidget(), Qt::Key_S);
      });
      const int respuesta = MessageBoxW(nullptr, "¿Seguro?", "Borrar", caso.tipo | MB_ICONQUESTION);
      EXPECT_EQ(se_quedo, caso.respuesta == 0);
      EXPECT_EQ(boton_de_cierre, caso.respuesta != 0);
      EXPECT_EQ(respuesta, se_quedo ? IDYES : caso.respuesta);
    }
  }
}

TEST_F(Formularios, AQuestionWithNoScriptedAnswerIsAFault) {
  // With no scripted answer, the question is recorded as a fault instead of blocking.
  MessageBoxW(nullptr, "¿Seguro?", "Borrar", MB_YESNO);
  EXPECT_EQ(Respondedor::Faltas().size(), 1);
  Respondedor::Activa(true);
}

// Chosen names are queued and taken in order, one per Execute. The default extension is added only
// to a name that has none. An empty name cancels and leaves FileName as it was.
TEST_F(Formularios, FileDialogsAddTheDefaultExtensionAndCanBeCancelled) {
  TSaveDialog dialogo(nullptr);
  dialogo.DefaultExt = "qf";
  dialogo.Filter = "Proyecto de carga de fuego (*.qf)|*.qf";
  Respondedor::Elige_archivo(carpeta.Ruta("estudio"));
  Respondedor::Elige_archivo(carpeta.Ruta("informe.pdf"));
  Respondedor::Elige_archivo("");
  ASSERT_TRUE(dialogo.Execute());
  EXPECT_EQ(dialogo.FileName, carpeta.Ruta("estudio.qf"));
  ASSERT_TRUE(dialogo.Execute());
  EXPECT_EQ(dialogo.FileName, carpeta.Ruta("informe.pdf"));
  EXPECT_FALSE(dialogo.Execute());
  EXPECT_EQ(dialogo.FileName, carpeta.Ruta("informe.pdf"));
}

// The overwrite question names the file after its extension is added. Answering IDNO shows the
// dialog again, where another name or a cancel follows. A new name asks nothing.
TEST_F(Formularios, TheSaveDialogAsksBeforeReplacingTheFileItWillReallyWrite) {
  for (const char* existente : {"estudio.qf", "informe.pdf"}) {
    QFile archivo(carpeta.Ruta(existente));
    ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
  }
  const struct {
    const char* caso;
    QStringList elegidos;  // what the user types, dialog after dialog
    QList<int> respuestas;
    const char* preguntado;  // the file the question names
    bool elegido;
    const char* archivo;
  } casos[] = {
      {"typed without its extension, replaced", {"estudio"}, {IDYES}, "estudio.qf", true, "estudio.qf"},
      {"typed without its extension, kept, cancelled", {"estudio", ""}, {IDNO}, "estudio.qf", false, "anterior.qf"},
      {"kept, another name chosen", {"estudio", "otro"}, {IDNO}, "estudio.qf", true, "otro.qf"},
      {"typed whole", {"informe.pdf"}, {IDYES}, "informe.pdf", true, "informe.pdf"},
      {"a new file", {"nuevo"}, {}, "", true, "nuevo.qf"},
  };
  for (const auto& caso : casos) {
    Respondedor::Activa(true);
    TSaveDialog dialogo(nullptr);
    dialogo.DefaultExt = "qf";
    // Preset so that a cancel can be seen to leave it unchanged.
    dialogo.FileName = carpeta.Ruta("anterior.qf");
    for (const QString& nombre : caso.elegidos) Respondedor::Elige_archivo(nombre.isEmpty() ? "" : carpeta.Ruta(nombre));
    for (int respuesta : caso.respuestas) Respondedor::Responde_mensaje(respuesta);
    EXPECT_EQ(dialogo.Execute(), caso.elegido) << caso.caso;
    EXPECT_EQ(dialogo.FileName, carpeta.Ruta(caso.archivo)) << caso.caso;
    QStringList preguntas;
    for (const Caja_mostrada& caja : Respondedor::Cajas()) preguntas << caja.Texto;
    // One question when an answer is scripted, none otherwise.
    const QStringList esperadas =
        caso.respuestas.isEmpty() ? QStringList()
                                  : QStringList{QString::fromUtf8("%1 ya existe.\n¿Desea reemplazarlo?").arg(caso.preguntado)};
    EXPECT_EQ(preguntas, esperadas) << caso.caso;
    EXPECT_TRUE(Respondedor::Agotado()) << caso.caso;
  }
  // Opening an existing file asks nothing.
  TOpenDialog abre(nullptr);
  Respondedor::Elige_archivo(carpeta.Ruta("estudio.qf"));
  EXPECT_TRUE(abre.Execute());
  EXPECT_EQ(Respondedor::Cajas().size(), 0);
}

// An existing file is opened under the name chosen; only a name that is no
// file takes the default extension, and one that is nothing either way is
// told as missing while the dialog shows again.
TEST_F(Formularios, TheOpenDialogTakesAnExistingFileWithoutExtensionAsItIs) {
  // "datos" exists without an extension, and "otro.dat" with one.
  for (const char* existente : {"datos", "otro.dat"}) {
    QFile archivo(carpeta.Ruta(existente));
    ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
  }
  // A folder named carpeta.dat is taken when "carpeta" is typed, as the cases show.
  ASSERT_TRUE(QDir().mkdir(carpeta.Ruta("carpeta.dat")));
  const QString falta = QString::fromUtf8("%1\nNo se encuentra el archivo.\nCompruebe que el nombre del archivo sea correcto.");
  const struct {
    QStringList elegidos;
    const char* abierto;  // none when cancelled
    QStringList avisos;
  } casos[] = {
      {{"datos"}, "datos", {}},
      {{"otro"}, "otro.dat", {}},
      {{"otro.dat"}, "otro.dat", {}},
      {{"carpeta"}, "carpeta.dat", {}},
      {{"nuevo", "otro"}, "otro.dat", {falta.arg("nuevo.dat")}},
      {{"nuevo.dat", ""}, nullptr, {falta.arg("nuevo.dat")}},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.elegidos.join(", ").toStdString());
    Respondedor::Activa(true);
    TOpenDialog abre(nullptr);
    abre.DefaultExt = "dat";
    abre.Title = "Importar";
    for (const QString& nombre : caso.elegidos) Respondedor::Elige_archivo(nombre.isEmpty() ? "" : carpeta.Ruta(nombre));
    EXPECT_EQ(abre.Execute(), caso.abierto != nullptr);
    if (caso.abierto) {
      EXPECT_EQ(abre.FileName, carpeta.Ruta(caso.abierto));
    }
    QStringList avisos;
    for (const Caja_mostrada& caja : Respondedor::Cajas()) {
      avisos << caja.Texto;
      // Warnings carry the dialog's Title.
      EXPECT_EQ(caja.Titulo, "Importar");
    }
    EXPECT_EQ(avisos, caso.avisos);
    EXPECT_TRUE(Respondedor::Agotado());
  }
}

TEST_F(Formularios, FileDialogsAreFreedWithTheirOwner) {
  // Static because a local class cannot use the enclosing function's automatic variables.
  static int liberados = 0;
  struct Dialogo_contado : TOpenDialog {
    using TOpenDialog::TOpenDialog;
    ~Dialogo_contado() override { ++liberados; }
  };
  // Reset because a static keeps its value if the test runs again.
  liberados = 0;
  {
    TForm ventana(nullptr);
    new Dialogo_contado(&ventana);
    new Dialogo_contado(&ventana);
  }
  // Both dialogs, never named by a variable, were freed when the window went out of scope.
  EXPECT_EQ(liberados, 2);

  // One without an owner is its maker's to free, also on the stack.
  { Dialogo_contado propio(nullptr); }
  // The owner-less one on the stack is freed once, by its own scope.
  EXPECT_EQ(liberados, 3);
}

}  // namespace
