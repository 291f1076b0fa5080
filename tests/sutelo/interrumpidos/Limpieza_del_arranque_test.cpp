// Sutelo's start removes what killed commands left, and only that.
#include <gtest/gtest.h>

#include "Sincronizacion_de_prueba.h"
#include "interrumpidos/Restos_de_sincronizacion.h"

namespace {

// Sutelo started while another Sutelo exports or imports leaves their
// folders alone: a command holds its folder's lock while it runs, and the
// start's clean-up takes only the folders of commands that were killed.
// The import is met after its backup, when its staging folder holds the
// archive's files and the copies, and after the exchange, when it holds
// the old data folder.
TEST_F(Sincronizacion_, TheStartsCleanUpLeavesTheFoldersOfRunningCommandsAlone) {
  const QString archivo = Exporta_otros_datos();
  const Exportacion exportacion(datos, avance);
  static QString raiz;
  static Punto_de_importacion punto_elegido;
  static QStringList quedan, cambios;
  raiz = carpeta.Ruta();
  Al_pasar_por = [](Punto_de_importacion punto) {
    if (punto != punto_elegido) return;
    const auto antes = Todo_bajo(raiz);
    const Restos_de_sincronizacion restos = Borra_restos_de_sincronizacion(Ruta_de_datos());
    quedan = restos.Carpetas + restos.Importaciones_terminadas;
    cambios = Cambios(antes, Todo_bajo(raiz));
  };
  for (const Punto_de_importacion punto : {Punto_de_importacion::Resguardada, Punto_de_importacion::Intercambiada}) {
    SCOPED_TRACE(int(punto));
    punto_elegido = punto;
    quedan = cambios = {};
    const auto cajas = Cajas_de([&] { Importa_datos(datos, archivo, avance); });
    EXPECT_EQ(cajas.size(), 0u) << cajas.front().Texto.toStdString();
    EXPECT_EQ(quedan, QStringList());
    EXPECT_EQ(cambios, QStringList());
    EXPECT_EQ(Sin_base(Contenido_de(datos)), Sin_base(otros));
  }
  Al_pasar_por = nullptr;
  const QString guardado = carpeta.Ruta("Guardado.dat");
  exportacion.Guarda_en(guardado);
  EXPECT_EQ(Nombres_en(guardado), QStringList({".preferencias", "Membrete", "notas ñ.txt", "orvanta.sqlite"}));
}

}  // namespace
