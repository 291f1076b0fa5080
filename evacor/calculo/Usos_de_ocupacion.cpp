/*
 * Holds the table of occupancy uses and converts between a use or typed factor and the integer
 * code a block stores. Codigo_de_factor encodes the choice and Factor_de_codigo decodes it. Codes
 * 0 to 12 index the table, negative codes carry a typed factor, and Codigo_sin_factor means none.
 */
#include "Usos_de_ocupacion.h"

#include "base/Conversiones.h"

// The index is the code saved in blocks, so inserting or reordering entries changes what saved
// studies mean.
const std::array<Uso_de_ocupacion, 13> Usos_de_ocupacion = {{
    {"Sitios de asambleas, auditorios, salas de conciertos, salas de baile - 1 m2", 1},
    {"Edificios educacionales, templos - 2 m2", 2},
    {"Lugares de trabajo, locales, patios y terrazas destinados a comercio, mercados, ferias, exposiciones, "
     "restaurantes - 3 m2",
     3},
    {"Salones de billares, canchas de bolos y bochas, gimnasios, pistas, de patinaje, refugios nocturnos de "
     "caridad - 5 m2",
     5},
    {"Edifícios de escritórios y oficinas, bancos, bibliotecas, clínicas, asilos, internados, casas de baile - 8 m2",
     8},
    {"Viviendas privadas y colectivas - 12 m2", 12},
    {"Edificios industriales: el número de ocupantes será declarado por el propietario, en su defecto será 16 m2",
     16},
    {"Salas de juego - 2 m2", 2},
    {"Grandes tiendas, supermercados, planta baja y 1er. subsuelo - 3 m2", 3},
    {"Grandes tiendas, supermercados, pisos superiores - 8 m2", 8},
    {"Hoteles, planta baja y restaurantes - 3 m2", 3},
    {"Hoteles, pisos superiores - 20 m2", 20},
    {"Depósitos - 30 m2", 30},
}};

namespace {
// Bounds check shared by table indices and block codes.
bool Es_uso(int indice) { return indice >= 0 && indice < static_cast<int>(Usos_de_ocupacion.size()); }
}  // namespace

QString Nombre_de_uso(int uso) {
  // at() throws std::out_of_range for an index outside 0 to 12.
  const Uso_de_ocupacion& elegido = Usos_de_ocupacion.at(static_cast<std::size_t>(uso));
  QString nombre = QString::fromUtf8(elegido.Texto);
  const QString metros = QString(" - %1 m2").arg(elegido.Metros_por_persona);
  // "Depósitos - 30 m2" loses " - 30 m2". The industrial text ends "será 16 m2" without the dash,
  // so it stays whole.
  if (nombre.endsWith(metros)) nombre.chop(metros.size());
  return nombre;
}

int Factor_tecleado(const QString& texto) {
  // A text that is not a number gives 0, which the range check then rejects.
  const int factor = StrToIntDef(texto, 0);
  return factor >= 1 && factor <= Factor_tecleado_maximo ? factor : 0;
}

int Codigo_de_factor(int uso, int factor_tecleado) {
  // A valid use wins over a typed factor. With no use (-1) and a typed 7, the code is -7.
  if (Es_uso(uso)) return uso;
  if (factor_tecleado >= 1 && factor_tecleado <= Factor_tecleado_maximo) return -factor_tecleado;
  return Codigo_sin_factor;
}

Factor_de_ocupacion Factor_de_codigo(int codigo) {
  if (Es_uso(codigo)) return {codigo, Usos_de_ocupacion[codigo].Metros_por_persona};
  // Code -7 decodes as no use with X = 7.
  if (codigo < 0 && codigo >= -Factor_tecleado_maximo) return {-1, -codigo};
  return {};
}
