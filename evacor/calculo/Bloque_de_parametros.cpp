/*
 * Writes a sector's parameter block as lines and reads such blocks back from the project's line
 * list. Lineas_de_bloque_de_parametros puts the separator first, then each value behind its tag in
 * a fixed order. Lee_valores_de_bloque reads the lines back by position from the separator, and
 * Lee_bloque_de_parametros scans a whole list for the blocks of one sector. The tag constants and
 * their order are shared by the writer and both readers, so all three must change together.
 * Surfaces are kept in hundredths of m², and Superficie_de_bloque turns them back.
 */
#include "Bloque_de_parametros.h"

#include "Numero_tolerante.h"
#include "base/Conversiones.h"
#include "estudio/Bloques_de_sector.h"
#include "textos/Textos.h"

namespace {

const QString separador = Separador_de_bloque;
const QString etiqueta_sector = Etiqueta_sector_de_bloque;
const QString etiqueta_superficie_total = "<superficie total>";
const QString etiqueta_superficie_transitable = "<superficie transitable>";
const QString etiqueta_factor = "<factor de ocupacion>";
const QString etiqueta_subsuelo = "<segundo subsuelo>";
const QString etiqueta_edificio = "<edificio>";
const QString etiqueta_personas = "<personas a evacuar>";
const QString etiqueta_unidades = "<unidades de escape>";
const QString etiqueta_medios_actuales = "<medios de escape actuales>";
const QString etiqueta_ancho_actual = "<ancho minimo actual>";

constexpr double centesimas = 100;

// The surface times 100 in the general format; with fewer digits when the
// fifteen of the format would not fit the width the readers take.
QString Texto_de_superficie(const QString& metros) {
  // A text with no number becomes 0, so "125,5" is stored from 12550.
  const double valor = A_numero_o_defecto(metros, 0) * centesimas;
  QString texto;
  // Tries fifteen significant digits first and drops one at a time until the text fits the ten
  // characters a reader takes. The loop stops at one digit whatever that gives.
  for (int cifras = 15; cifras >= 1; --cifras) {
    texto = Formato_general(valor, cifras);
    if (texto.size() <= Ancho_de_valor) break;
  }
  return texto;
}

// Gives none only when the tag is missing at the start of the line. A tag with nothing after it
// gives an empty text, and anything past ten characters is cut off here.
std::optional<QString> Valor(const QString& linea, const QString& etiqueta) {
  if (!linea.startsWith(etiqueta)) return std::nullopt;
  return linea.mid(etiqueta.size(), Ancho_de_valor);
}

}  // namespace

QStringList Lineas_de_bloque_de_parametros(const Datos_de_parametros& datos) {
  return {separador,
          etiqueta_sector + En_una_linea(datos.Id_de_sector),
          etiqueta_superficie_total + Texto_de_superficie(datos.Superficie_total),
          etiqueta_superficie_transitable + Texto_de_superficie(datos.Superficie_transitable),
          etiqueta_factor + QString::number(datos.Codigo_de_factor),
          etiqueta_subsuelo + (datos.Segundo_subsuelo ? "1" : "0"),
          etiqueta_edificio + (datos.Edificio_nuevo ? "nuevo" : "existente"),
          etiqueta_personas + En_una_linea(datos.Personas_a_evacuar),
          etiqueta_unidades + En_una_linea(datos.Unidades_de_escape),
          etiqueta_medios_actuales + En_una_linea(datos.Medios_de_escape_actuales),
          etiqueta_ancho_actual + En_una_linea(datos.Ancho_minimo_actual)};
}

std::optional<Valores_de_bloque> Lee_valores_de_bloque(const QStringList& lineas, qsizetype inicio) {
  // All eleven lines must lie from `inicio` on: with 15 lines and inicio 5 only 10 remain, which
  // gives none.
  if (inicio < 0 || lineas.size() - inicio < Lineas_de_bloque) return std::nullopt;
  const auto linea = [&](int k) -> const QString& { return lineas[inicio + k]; };
  return Valores_de_bloque{Valor(linea(1), etiqueta_sector),
                           Valor(linea(2), etiqueta_superficie_total),
                           Valor(linea(3), etiqueta_superficie_transitable),
                           Valor(linea(4), etiqueta_factor),
                           Valor(linea(5), etiqueta_subsuelo),
                           Valor(linea(6), etiqueta_edificio),
                           Valor(linea(7), etiqueta_personas),
                           Valor(linea(8), etiqueta_unidades),
                           Valor(linea(9), etiqueta_medios_actuales),
                           Valor(linea(10), etiqueta_ancho_actual)};
}

std::vector<Valores_de_bloque> Lee_bloque_de_parametros(const QStringList& lineas, const QString& id_de_sector) {
  std::vector<Valores_de_bloque> bloques;
  qsizetype i = 0;
  while (i < lineas.size()) {
    if (lineas[i] != separador) {
      ++i;
      continue;
    }
    if (i + 1 >= lineas.size()) break;
    // A missing tag gives none, which never equals the id, and a cut value never equals an id
    // longer than ten characters. In both cases the separator and its sector line are skipped.
    if (Valor(lineas[i + 1], etiqueta_sector) != id_de_sector) {
      i += 2;
      continue;
    }
    const std::optional<Valores_de_bloque> valores = Lee_valores_de_bloque(lineas, i);
    // A block that the list cuts short ends the scan and is not added.
    if (!valores) break;
    bloques.push_back(*valores);
    // A block whose last line lacks its tag is kept, and the scan goes on to later blocks of the
    // sector.
    if (valores->Ancho_minimo_actual) break;
    // Jumps past the whole block, so lines inside it are not searched for separators.
    i += Lineas_de_bloque;
  }
  return bloques;
}

// Reverses Texto_de_superficie: "12550" gives 125.5 m².
double Superficie_de_bloque(const QString& valor) { return A_numero_o_defecto(valor, 0) / centesimas; }
