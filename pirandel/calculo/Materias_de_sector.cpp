/*
 * Builds the rows of a sector's materials table for the report. Lee_valores_calorificos turns the
 * materials list into a lookup keyed by the lower-cased name. Carga_materias_de_sector walks one
 * sector block and pairs each material line with that lookup's value. Reading the list once and
 * passing its result in for every sector avoids rereading the file per sector.
 */
#include "Materias_de_sector.h"

#include "Cargalistadematerias.h"
#include "base/Conversiones.h"
#include "base/TStringList.h"
#include "estudio/Bloques_de_sector.h"
#include "textos/Textos.h"

namespace {

// Matches the width the list editor lets a calorific value have, so a value that was saved comes
// back whole.
constexpr int ancho_del_valor = 20;
// Weights are cut to their first 10 characters.
constexpr int ancho_del_peso = 10;

const QString separador = Separador_de_bloque;

// Header lines are skipped wherever they fall in the block. That includes the opening "<materia>",
// so rows are taken from any other line holding a "|" up to "<materia />", whether or not
// "<materia>" came first.
bool Es_encabezado(const QString& linea) {
  return linea == separador || linea.contains(Etiqueta_sector_de_bloque) || linea.contains("<clase de fuego>") ||
         linea.contains("<grado de riesgo>") || linea == "<materia>";
}

}  // namespace

Valores_calorificos Lee_valores_calorificos() {
  TStringList lista;
  // Without a file the built-in lines serve, whether or not it could be written.
  Carga_lista_de_materias(lista);
  Valores_calorificos valores;
  for (const QString& linea : lista.Strings) {
    const qsizetype punto_y_coma = linea.lastIndexOf(';');
    // -1 is a line without ";" and 0 is the empty material ";0"; neither yields an entry.
    if (punto_y_coma <= 0) continue;
    // For example, "Madera;4000" gives the key "madera" and the value "4000". Lower-casing here
    // and at lookup lets a block name typed in any case find its value.
    valores.insert(LowerCase(linea.left(punto_y_coma)), linea.mid(punto_y_coma + 1, ancho_del_valor));
  }
  return valores;
}

void Carga_materias_de_sector(const QStringList& bloque, const Valores_calorificos& valores,
                              std::vector<Materia_de_sector>& filas) {
  for (const QString& linea : bloque) {
    if (Es_encabezado(linea)) continue;
    // The closing tag ends the sector's materials; any later line of the block is ignored.
    if (linea == "<materia />") return;
    const qsizetype barra = linea.lastIndexOf('|');
    if (barra < 0) return;
    const QString nombre = linea.left(barra);
    // value() yields an empty text for a name not in the list, so that row's calorific value is
    // left blank rather than failing.
    filas.push_back({Convierte_a_string(nombre), Convierte_a_string(valores.value(LowerCase(nombre))),
                     Convierte_a_string(linea.mid(barra + 1, ancho_del_peso))});
  }
}
