// Any bytes as the machine's materials list "materias.txt", read by each
// of its readers: the sector dialog's picker and calorific values, the
// calculation that takes those values, and the report's table.
#include <cstddef>
#include <cstdint>

#include "Cargalistadematerias.h"
#include "Entrada_de_fuzzer.h"
#include "Materias_de_sector.h"
#include "Poder_calorifico.h"
#include "Ucalcular.h"
#include "base/TStringList.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t largo) {
  Carpeta_de_fuzzer();
  static const QString ruta = [] {
    const QString ruta = Ruta_lista_de_materias();
    if (!Crea_carpeta_de_materias()) std::abort();
    return ruta;
  }();
  Escribe_entrada(ruta, datos, largo);

  TStringList lista;
  Carga_lista_de_materias(lista);
  const Materias_del_dialogo materias = Lee_materias_del_dialogo(lista.Strings);

  // Every material of the list at once, as a sector that holds them all.
  Datos_de_carga carga;
  carga.Superficie = 100;
  carga.Grado_de_riesgo = "3";
  for (const QString& nombre : materias.Elementos_del_selector) carga.Materias.push_back({nombre, "1000"});
  (void)Calcula_carga_de_fuego(carga, materias.Poder_calorifico);

  const Valores_calorificos valores = Lee_valores_calorificos();
  QStringList bloque{"<materia>"};
  for (const QString& nombre : materias.Elementos_del_selector) bloque << nombre + "|1000";
  std::vector<Materia_de_sector> filas;
  Carga_materias_de_sector(bloque, valores, filas);
  return 0;
}
