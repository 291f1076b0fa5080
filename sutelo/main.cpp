// Sutelo's start: the launcher window, from which the suite's programs are
// started. A shared database whose template cannot be written is shown and
// ends the start.
#include <csignal>

#include "formularios/Aplicacion.h"
#include "ventana/Imagenes.h"
#include "ventana/Lanzadera.h"

int main(int argc, char** argv) {
  // A write past the file-size limit a user or administrator set would
  // otherwise end Sutelo at once, in the middle of an import or export,
  // without a box; ignored, the write fails with EFBIG and is told as a
  // disk error. The archiver starts with the default action again.
  std::signal(SIGXFSZ, SIG_IGN);
  TApplication aplicacion(argc, argv);
  try {
    Application->Initialize();
    Application->MainFormOnTaskBar = true;
    Application->SetTitle("Sutelo - Interfaz");
    Application->SetIcon(Emblema_de_sutelo());
    TFormPpal FormPpal(nullptr);
    Application->SetMainForm(&FormPpal);
    Application->Run();
  } catch (...) {
    Application->HandleException();
  }
  return 0;
}
