// Any text as a sector's block, the way the sector dialog reads it and
// calculates from what it read, and the way the report takes its
// materials. The first line is the sector the dialog is opened for, the
// rest the block's lines (UTF-8, one per line).
#include <cstddef>
#include <cstdint>

#include "Entrada_de_fuzzer.h"
#include "Materias_de_sector.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t largo) {
  // The report's values, from the built-in list written in the target's folder.
  static const Valores_calorificos valores = (Carpeta_de_fuzzer(), Lee_valores_calorificos());

  QStringList lineas = QString::fromUtf8(reinterpret_cast<const char*>(datos), static_cast<qsizetype>(largo))
                           .remove('\r')
                           .split('\n');
  const QString sector = lineas.takeFirst();

  for (const Lectura_de_sector& lectura : Lee_bloque_de_sector(lineas, sector)) Calcula_lo_leido(lectura, 250);
  std::vector<Materia_de_sector> filas;
  Carga_materias_de_sector(lineas, valores, filas);
  return 0;
}
