// Pirandel's start: until its main window is built, the start prepares the
// shared database and shows an empty window.
#include <memory>

#include "Basededatos.h"
#include "Velsqlite.h"
#include "formularios/Aplicacion.h"
#include "formularios/Formulario.h"

int main(int argc, char** argv) {
  TApplication aplicacion(argc, argv);
  try {
    Application->Initialize();
    Application->MainFormOnTaskBar = true;
    Application->SetTitle("Pirandel");
    auto base = std::make_unique<Velsqlite>();
    if (Crea_base_de_datos()) {
      base->Abre(URI_base_de_datos());
      Actualiza_base_de_datos(*base);
    }
    TForm ventana(nullptr);
    ventana.SetCaption("Pirandel");
    ventana.resize(800, 600);
    Application->SetMainForm(&ventana);
    return Application->Run();
  } catch (...) {
    Application->HandleException();
    return 1;
  }
}
