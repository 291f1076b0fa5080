// Evacor's start: the application object, the main window and the message
// loop. A failure while the window is built (the shared database cannot be
// opened or upgraded, the study named on the command line cannot be read)
// is shown and ends the program with a non-zero exit code.
#include "Acerca_de_evacor.h"
#include "UInterfaz.h"
#include "formularios/Aplicacion.h"

int main(int argc, char** argv) {
  return Arranca_aplicacion(argc, argv, "Evacor", Emblema_de_evacor, [](const QStringList& argumentos) {
    return std::make_unique<TFInterfaz>(nullptr, argumentos);
  });
}
