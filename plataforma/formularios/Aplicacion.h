#pragma once
// The application object: title, main form, message loop, and the one place
// where a failure that leaves an event handler is shown.
#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "formularios/Traduccion_de_qt.h"

class TForm;

class TApplication : public QApplication {
public:
  TApplication(int& argc, char** argv);
  ~TApplication() override;

  void Initialize() {}
  // The program's name, the caption of its error boxes. Kept apart from
  // Qt's display name, which Qt would add to every window's title.
  QString Title() const { return titulo_; }
  void SetTitle(const QString& titulo) { titulo_ = titulo; }
  // The program's emblem: the icon of every window of the program, the
  // main window and each dialog, that the desktop shows for it.
  void SetIcon(const QPixmap& emblema) { setWindowIcon(QIcon(emblema)); }
  bool MainFormOnTaskBar = true;

  // The form whose closing ends Run.
  TForm* MainForm() const { return main_form_; }
  void SetMainForm(TForm* formulario) { main_form_ = formulario; }
  // Shows the main form and runs the message loop until it closes.
  int Run();

  // Inside a catch block: shows the exception being handled in an error
  // box captioned with the title; nothing for EAbort, already told.
  void HandleException();
  void ShowException(const std::exception& e);

  // Safety net: Qt must never see an exception cross its event loop.
  bool notify(QObject* receptor, QEvent* evento) override;

private:
  TForm* main_form_ = nullptr;
  QString titulo_;
  Traduccion_de_qt traduccion_qt_;
};

extern TApplication* Application;

// The start of a program whose one window at start is made from the
// command line's arguments (the program's name left out): the application
// object with its title and emblem (drawn once that object is there, as
// every picture must be), the window, and the message loop until the
// window closes. A failure while the window is made is shown and gives the
// exit code 1.
int Arranca_aplicacion(int argc, char** argv, const QString& titulo, QPixmap (*emblema)(),
                      const std::function<std::unique_ptr<TForm>(const QStringList& argumentos)>& crea_ventana);

// Runs an event handler the way the message loop does: an exception that
// leaves it is shown and the program goes on.
template <class Manejador>
void Protegido(Manejador&& manejador) {
  try {
    std::forward<Manejador>(manejador)();
  } catch (...) {
    if (Application) Application->HandleException();
  }
}

// The message text of an exception: Exception's own; the suite's reason for
// a failed system call or a lack of memory; any other's bytes read as
// Windows-1252 (SQLite's texts and the narrowed messages of the programs).
QString Texto_de_excepcion(const std::exception& e);
