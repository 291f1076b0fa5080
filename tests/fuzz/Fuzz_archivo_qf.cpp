// Any bytes as a "*.qf" project file, opened as the open command opens it,
// then used as the window uses a study: every sector's dialog reads its
// block and calculates with the sector's area, and a save writes it back.
#include <cstddef>
#include <cstdint>

#include "Archivo_qf.h"
#include "Entrada_de_fuzzer.h"
#include "base/Excepciones.h"
#include "textos/Uvalidanumero.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t largo) {
  static const QString ruta = Carpeta_de_fuzzer() + "/estudio.qf";
  Escribe_entrada(ruta, datos, largo);

  Proyecto_leido leido;
  try {
    leido = Lee_archivo_qf(ruta);
  } catch (const Exception&) {
    return 0;  // no project file: refused as the open command refuses it
  }
  (void)Resuelve_imagen(leido.Imagen, ruta);
  const Proyecto& estudio = leido.Estudio;
  for (std::size_t fila = 0; fila < estudio.Sectores.size(); ++fila) {
    const int numero = static_cast<int>(fila) + 1;
    const auto bloque = estudio.Bloques_de_sector.find(numero);
    if (bloque == estudio.Bloques_de_sector.end()) continue;
    for (const Lectura_de_sector& lectura : Lee_bloque_de_sector(bloque->second, QString::number(numero)))
      Calcula_lo_leido(lectura, A_numero(estudio.Sectores[fila][2]));
  }
  (void)Lineas_de_archivo_qf(estudio);
  return 0;
}
