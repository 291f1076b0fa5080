// Any bytes as an Evacor "*.me" project file, opened as the window opens
// it, then used as the window uses a study: the summaries are rebuilt,
// every sector's block is read as its parameters dialog reads it and
// calculated, and a save writes it back.
#include <cstddef>
#include <cstdint>

#include "Archivo_me.h"
#include "Bloque_de_parametros.h"
#include "Entrada_de_fuzzer.h"
#include "Medios_de_escape.h"
#include "Resumenes_del_estudio.h"
#include "Usos_de_ocupacion.h"
#include "base/Conversiones.h"
#include "base/Excepciones.h"
#include "estudio/Lineas_de_estudio.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t largo) {
  static const QString ruta = Carpeta_de_fuzzer() + "/estudio.me";
  Escribe_entrada(ruta, datos, largo);

  Proyecto_me_leido leido;
  try {
    leido = Lee_archivo_me(ruta);
  } catch (const Exception&) {
    return 0;  // no project file: refused as the open command refuses it
  }
  (void)Resuelve_imagen(leido.Imagen, ruta);
  const Proyecto_me& estudio = leido.Estudio;
  (void)Resumenes_del_estudio(estudio);
  for (const auto& [numero, bloque] : estudio.Bloques_de_sector) {
    for (const Valores_de_bloque& valores : Lee_bloque_de_parametros(bloque, QString::number(numero))) {
      const Factor_de_ocupacion factor = Factor_de_codigo(StrToIntDef(valores.Factor_de_ocupacion.value_or("0"), 0));
      (void)Textos_de(Calcula_medios_de_escape(Superficie_de_bloque(valores.Superficie_transitable.value_or("")),
                                               factor.Metros_por_persona, valores.Segundo_subsuelo == "1",
                                               valores.Edificio == "nuevo"));
    }
  }
  (void)Lineas_de_archivo_me(estudio);
  return 0;
}
