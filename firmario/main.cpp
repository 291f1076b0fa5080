// Firmario's start: one running instance per user. A later start brings
// the running list window to the front and ends without showing anything.
// A database that cannot be opened or upgraded is shown and ends the start;
// so does a data folder that an interrupted import left set aside, after
// the one box that tells it.
#include "Firmario.h"
#include "Imagenes.h"
#include "Instancia_unica.h"
#include "formularios/Aplicacion.h"

int main(int argc, char** argv) {
  TApplication aplicacion(argc, argv);
  Application->SetTitle("Firmario");
  Application->SetIcon(Emblema_de_firmario());
  try {
    Instancia_unica instancia("DIRECTORIO_DE_EMPRESAS");
    if (!instancia.Es_la_primera()) {
      instancia.Pide_que_se_muestre();
      return 0;
    }
    Application->Initialize();
    Application->MainFormOnTaskBar = true;
    TFMain FMain(nullptr);
    instancia.Muestra_al_pedirlo(&FMain);
    Application->SetMainForm(&FMain);
    return Application->Run();
  } catch (...) {
    Application->HandleException();
    return 1;
  }
}
