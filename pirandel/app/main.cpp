// Pirandel's start: the application object, the main window and the
// message loop. A failure while the window is built (the shared database
// cannot be opened, the study named on the command line cannot be read) is
// shown and ends the program with a non-zero exit code.
#include "UInterfaz.h"
#include "dialogos/Iconos.h"
#include "formularios/Aplicacion.h"

int main(int argc, char** argv) {
  return Arranca_aplicacion(argc, argv, "Pirandel", Emblema_de_pirandel, [](const QStringList& argumentos) {
    return std::make_unique<TFInterfaz>(nullptr, argumentos);
  });
}
