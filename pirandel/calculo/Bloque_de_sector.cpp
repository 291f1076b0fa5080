#include "Bloque_de_sector.h"

#include <string>

#include "base/Codificacion.h"
#include "base/Conversiones.h"
#include "estudio/Bloques_de_sector.h"
#include "textos/Textos.h"

namespace {

const QString separador = Separador_de_bloque;
const QString etiqueta_sector = Etiqueta_sector_de_bloque;
const QString etiqueta_clase = "<clase de fuego>";
const QString etiqueta_riesgo = "<grado de riesgo>";
const QString inicio_materias = "<materia>";
const QString fin_materias = "<materia />";
const QString etiqueta_carga = "<carga de fuego>";
const QString etiqueta_potencial_a = "<potencial extintor a>";
const QString etiqueta_potencial_b = "<potencial extintor b>";
const QString etiqueta_resistencia = "<resistencia al fuego>";
const QString etiqueta_ventilacion = "<tipo de ventilacion>";
const QString etiqueta_condiciones = "<condiciones_especificas>";

// A name may hold the bar, a weight may not: lines split at the last one.
const QChar barra('|');
const QString entre_condiciones = "~";

// Field widths on reading.
constexpr int ancho_corto = 10;  // sector, fire class, risk, weight, fire load
constexpr int ancho_largo = 20;  // potentials, resistance, ventilation
constexpr int ancho_condiciones = 40;

// The text after the tag's first occurrence, cut to the width; none when
// the line lacks the tag.
std::optional<QString> Valor(const QString& linea, const QString& etiqueta, int ancho) {
  const qsizetype posicion = linea.indexOf(etiqueta);
  if (posicion < 0) return std::nullopt;
  return linea.mid(posicion + etiqueta.size(), ancho);
}

// Reads the tagged value of line k into the field. False when the block has
// no line k.
bool Toma(const QStringList& lineas, qsizetype k, const QString& etiqueta, int ancho,
          std::optional<QString>& campo) {
  if (k >= lineas.size()) return false;
  campo = Valor(lineas[k], etiqueta, ancho);
  return true;
}

// The codes end up in the report's single-byte text; splitting them as such
// shows in the dialog what the report will print: a character it cannot
// hold comes back as "?". Only a value of exactly two pieces gives the
// extinction codes.
void Lee_condiciones(const QString& valor, Lectura_de_sector& lectura) {
  std::vector<std::string> piezas;
  Divide_texto(Convierte_a_string(valor), piezas, entre_condiciones.toStdString(), false);
  lectura.Condiciones_de_construccion = Desde_1252(QByteArray::fromStdString(piezas.front()));
  if (piezas.size() == 2) lectura.Condiciones_de_extincion = Desde_1252(QByteArray::fromStdString(piezas[1]));
}

// From the "<materia>" line at m: the material lines after it, up to the
// first line without a bar. Returns that line's position (m itself when it
// is "<materia />"), the list's size when the block ends first.
qsizetype Lee_materias(const QStringList& lineas, qsizetype m, Lectura_de_sector& lectura) {
  if (lineas[m] == fin_materias) return m;
  for (++m; m < lineas.size(); ++m) {
    const qsizetype posicion = lineas[m].lastIndexOf(barra);
    if (posicion < 0) return m;
    lectura.Materias.push_back({lineas[m].left(posicion), lineas[m].mid(posicion + 1, ancho_corto)});
  }
  return m;
}

// Reads the block whose separator is at i. Returns where the scan goes on,
// the list's size when the block ends early.
qsizetype Lee_valores(const QStringList& lineas, qsizetype i, Lectura_de_sector& lectura) {
  const qsizetype fin = lineas.size();
  if (!Toma(lineas, i + 2, etiqueta_clase, ancho_corto, lectura.Clase_de_fuego)) return fin;
  if (!Toma(lineas, i + 3, etiqueta_riesgo, ancho_corto, lectura.Grado_de_riesgo)) return fin;
  if (i + 4 >= fin) return fin;
  const qsizetype m = Lee_materias(lineas, i + 4, lectura);
  if (m >= fin) return fin;
  if (!Toma(lineas, m + 1, etiqueta_carga, ancho_corto, lectura.Carga_de_fuego)) return fin;
  if (!Toma(lineas, m + 2, etiqueta_potencial_a, ancho_largo, lectura.Potencial_extintor_a)) return fin;
  if (!Toma(lineas, m + 3, etiqueta_potencial_b, ancho_largo, lectura.Potencial_extintor_b)) return fin;
  if (!Toma(lineas, m + 4, etiqueta_resistencia, ancho_largo, lectura.Resistencia_al_fuego)) return fin;

  std::optional<QString> valor;
  if (!Toma(lineas, m + 5, etiqueta_ventilacion, ancho_largo, valor)) return fin;
  if (valor) lectura.Ventilacion = StrToIntDef(*valor, 0);
  if (!Toma(lineas, m + 6, etiqueta_condiciones, ancho_condiciones, valor)) return fin;
  if (valor) Lee_condiciones(*valor, lectura);
  return m + 7;
}

}  // namespace

QStringList Lineas_de_bloque_de_sector(const Datos_de_sector& datos) {
  QStringList lineas{separador,
                     etiqueta_sector + datos.Id_de_sector,
                     etiqueta_clase + datos.Clase_de_fuego,
                     etiqueta_riesgo + datos.Grado_de_riesgo,
                     inicio_materias};
  for (const Fila_de_materia& fila : datos.Materias)
    if (!fila.Nombre.isEmpty()) lineas.append(fila.Nombre + barra + fila.Peso);
  lineas << fin_materias
         << etiqueta_carga + datos.Carga_de_fuego
         << etiqueta_potencial_a + datos.Potencial_extintor_a
         << etiqueta_potencial_b + datos.Potencial_extintor_b
         << etiqueta_resistencia + datos.Resistencia_al_fuego
         << etiqueta_ventilacion + QString::number(datos.Ventilacion)
         << etiqueta_condiciones + datos.Condiciones_de_construccion + entre_condiciones +
                datos.Condiciones_de_extincion;
  return lineas;
}

std::vector<Lectura_de_sector> Lee_bloque_de_sector(const QStringList& lineas, const QString& id_de_sector) {
  std::vector<Lectura_de_sector> lecturas;
  qsizetype i = 0;
  while (i < lineas.size()) {
    if (lineas[i] != separador) {
      ++i;
      continue;
    }
    if (i + 1 < lineas.size() && Valor(lineas[i + 1], etiqueta_sector, ancho_corto) == id_de_sector) {
      lecturas.emplace_back();
      i = Lee_valores(lineas, i, lecturas.back());
    } else {
      i += 2;
    }
  }
  return lecturas;
}
