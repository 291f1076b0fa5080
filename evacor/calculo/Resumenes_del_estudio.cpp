/*
 * Builds the report's sector summaries by pairing each grid row with its parsed block.
 * Resumenes_del_estudio walks the rows and finds each block by row position. It reads the block
 * from its first line and passes it to Resumen, which takes columns 1 to 5 from the row and the
 * remaining values from the block. Any value the block lacks falls back to sin_bloque field by
 * field.
 */
#include "Resumenes_del_estudio.h"

#include "Bloque_de_parametros.h"
#include "base/Conversiones.h"

namespace {

// What a sector without parameters shows.
const Valores_de_bloque sin_bloque{std::nullopt, "0", "0", "0", "0", "nuevo", "0", "0", std::nullopt, std::nullopt};

// Turns the block's hundredths into m² with two decimals.
QString Superficie(const QString& valor) { return FormatFloat("0.00", Superficie_de_bloque(valor)); }

ResumenSector Resumen(const Fila_de_sector_me& fila, const Valores_de_bloque& bloque) {
  // The default is dereferenced, so only fields of sin_bloque that hold a value may be passed
  // here. Its Sector and actual-value fields are none.
  const auto valor = [](const std::optional<QString>& leido, const std::optional<QString>& defecto) {
    return leido.value_or(*defecto);
  };
  ResumenSector resumen;
  resumen.Denominacion = fila[1];
  resumen.Superficie_total = Superficie(valor(bloque.Superficie_total, sin_bloque.Superficie_total));
  resumen.Superficie_transitable = Superficie(valor(bloque.Superficie_transitable, sin_bloque.Superficie_transitable));
  resumen.Factor_de_ocupacion = valor(bloque.Factor_de_ocupacion, sin_bloque.Factor_de_ocupacion);
  resumen.Segundo_subsuelo = valor(bloque.Segundo_subsuelo, sin_bloque.Segundo_subsuelo);
  // Any text other than exactly "nuevo", such as "existente", counts as an existing building.
  resumen.Edificio_nuevo = valor(bloque.Edificio, sin_bloque.Edificio) == "nuevo";
  resumen.Personas_a_evacuar = valor(bloque.Personas_a_evacuar, sin_bloque.Personas_a_evacuar);
  resumen.Unidades_de_escape = valor(bloque.Unidades_de_escape, sin_bloque.Unidades_de_escape);
  resumen.Medios_de_escape_requeridos = fila[2];
  resumen.Ancho_minimo_requerido = fila[3];
  resumen.Medios_de_escape_actuales = fila[4];
  resumen.Ancho_minimo_actual = fila[5];
  return resumen;
}

}  // namespace

Mapa_de_resumenes Resumenes_del_estudio(const Proyecto_me& estudio) {
  Mapa_de_resumenes resumenes;
  for (std::size_t i = 0; i < estudio.Sectores.size(); ++i) {
    const Fila_de_sector_me& fila = estudio.Sectores[i];
    // A row missing its number or its name gets no summary.
    if (fila[0].isEmpty() || fila[1].isEmpty()) continue;
    // The block is looked up by row position plus one, not by the text in column 0.
    const int sector = int(i) + 1;
    const auto bloque = estudio.Bloques_de_sector.find(sector);
    // The stored list must start at the separator, since it is read from index 0.
    const std::optional<Valores_de_bloque> valores =
        bloque == estudio.Bloques_de_sector.end() ? std::nullopt : Lee_valores_de_bloque(bloque->second);
    ResumenSector resumen = Resumen(fila, valores.value_or(sin_bloque));
    // A block that is present but cut short is also marked, because it reads as none.
    resumen.Sin_parametros = !valores;
    resumenes.emplace(sector - 1, resumen);
  }
  return resumenes;
}
