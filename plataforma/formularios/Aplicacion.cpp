/*
 * Builds the one application object, records it in the global Application pointer, and runs the
 * main form until its Cerrado signal ends the loop. Arranca_aplicacion sets things up in a fixed
 * order: the application object, then its title and icon, then the window made from the arguments,
 * then Run. An exception that leaves an event handler reaches notify. notify passes it to
 * HandleException, which rethrows it to sort it by type into an error box and says nothing for
 * EAbort. Texto_de_excepcion picks the message text by the exception's type.
 */
#include "formularios/Aplicacion.h"

#include <cerrno>
#include <new>
#include <system_error>

#include "base/Codificacion.h"
#include "base/Errores_del_sistema.h"
#include "base/Excepciones.h"
#include "formularios/Dialogos.h"
#include "formularios/Formulario.h"
#include "formularios/Fuentes_de_windows.h"

TApplication* Application = nullptr;

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
  // The global is set before anything else in the constructor, so every later step can reach this
  // object through it.
  Application = this;
  // Every program of the suite is built with the suite's version.
  setApplicationVersion(VERSION_DEL_CONJUNTO);
  Prepara_fuentes_de_windows();
  // The file dialogs and the edits' menus speak the programs' language,
  // whatever the desktop's; without the translation they stay in English.
  if (traduccion_qt_.Carga()) installTranslator(&traduccion_qt_);
}

TApplication::~TApplication() {
  // The global is cleared only while it still points here, so a pointer set by another instance is
  // left alone.
  if (Application == this) Application = nullptr;
}

int TApplication::Run() {
  // Without a main form there is nothing to show or wait for, so the exit code is 0 at once.
  if (!main_form_) return 0;
  // Qt's own rule would quit when the last window closes; here only the main form's Cerrado signal
  // ends the loop.
  setQuitOnLastWindowClosed(false);
  QObject::connect(main_form_, &TForm::Cerrado, this, &QApplication::quit);
  main_form_->Show();
  return exec();
}

int Arranca_aplicacion(int argc, char** argv, const QString& titulo, QPixmap (*emblema)(),
                      const std::function<std::unique_ptr<TForm>(const QStringList& argumentos)>& crea_ventana) {
  TApplication aplicacion(argc, argv);
  try {
    Application->Initialize();
    Application->MainFormOnTaskBar = true;
    Application->SetTitle(titulo);
    Application->SetIcon(emblema());
    // arguments() holds the program's name at index 0, and mid(1) drops it. The window is
    // destroyed at the end of the try block, before the application object.
    const std::unique_ptr<TForm> ventana = crea_ventana(QApplication::arguments().mid(1));
    Application->SetMainForm(ventana.get());
    return Application->Run();
  } catch (...) {
    // This runs inside the catch, where the bare throw in HandleException can rethrow the
    // exception.
    Application->HandleException();
    return 1;
  }
}

QString Texto_de_excepcion(const std::exception& e) {
  // The suite's own Exception is checked first, because its Message is already worded for the
  // user.
  if (auto propia = dynamic_cast<const Exception*>(&e)) return propia->Message;
  // The standard library words these in English.
  if (auto del_sistema = dynamic_cast<const std::system_error*>(&e);
      del_sistema && (del_sistema->code().category() == std::system_category() ||
                      del_sistema->code().category() == std::generic_category()))
    return Texto_de_error(del_sistema->code().value());
  // A failed allocation gets the system's out-of-memory text instead of the library's English
  // what().
  if (dynamic_cast<const std::bad_alloc*>(&e)) return Texto_de_error(ENOMEM);
  return Desde_1252(e.what());
}

void TApplication::ShowException(const std::exception& e) {
  MessageBoxW(nullptr, Texto_de_excepcion(e), Title(), MB_OK | MB_ICONERROR);
}

void TApplication::HandleException() {
  try {
    // A bare throw rethrows the exception being handled. Outside a catch block it would call
    // std::terminate.
    throw;
  } catch (const EAbort&) {
  } catch (const std::exception& e) {
    ShowException(e);
  } catch (...) {
    MessageBoxW(nullptr, "Error desconocido.", Title(), MB_OK | MB_ICONERROR);
  }
}

bool TApplication::notify(QObject* receptor, QEvent* evento) {
  try {
    return QApplication::notify(receptor, evento);
  } catch (...) {
    HandleException();
    // After the exception is shown, the event counts as unhandled and the loop goes on.
    return false;
  }
}
