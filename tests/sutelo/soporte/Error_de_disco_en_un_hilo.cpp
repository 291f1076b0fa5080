#include "Error_de_disco_en_un_hilo.h"

#include "Espera_de_prueba.h"
#include "Fallos_de_este_hilo.h"
#include "directorio_importado/Base_importada.h"

int Error_de_disco_en_un_hilo(const std::function<void()>& accion, const std::vector<long>& llamadas, int error) {
  int dicho = 0;
  // Nothing lets such an action go: one still running past the deadline
  // ends the test program.
  Termina_a_tiempo(
      [&] {
        if (error != 0) Falla_en_este_hilo(llamadas, error);
        try {
          accion();
        } catch (const Error_de_disco& fallo) {
          dicho = fallo.Error;
        }
      },
      "the action on the failing disk never ended", {});
  return dicho;
}
