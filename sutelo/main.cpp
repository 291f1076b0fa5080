// Sutelo's start: the launcher window, from which the suite's programs are
// started. A shared database whose template cannot be written is shown and
// ends the start.
#include "Imagenes.h"
#include "Lanzadera.h"
#include "formularios/Aplicacion.h"

int main(int argc, char** argv) {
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
