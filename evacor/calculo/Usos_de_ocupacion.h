#pragma once
// The occupancy uses of the regulation, each with its square metres per
// person (the factor X), and how a sector's block keeps the factor: the
// index of the use chosen, or a factor typed by the user as its negative.
#include <QString>
#include <array>

struct Uso_de_ocupacion {
  const char* Texto;  // UTF-8, as the list shows it
  int Metros_por_persona;
};
extern const std::array<Uso_de_ocupacion, 13> Usos_de_ocupacion;

// The use's name as the report prints it: the list's text without its
// closing " - X m2".
QString Nombre_de_uso(int uso);

// The block's code of a sector with no factor: neither a use nor a typed
// factor. A code above the last use reads back as none, also in studies
// opened by older versions, whereas 0 would read back as the first use.
inline constexpr int Codigo_sin_factor = 13;

// The largest factor that may be typed: its code, a minus sign and nine
// digits, fits the ten characters that the block's reader takes back.
inline constexpr int Factor_tecleado_maximo = 999999999;

// The factor a typed text gives: a whole number from 1 to
// Factor_tecleado_maximo, blanks around it allowed; 0 (none) for any other
// text, negative, decimal or no number at all.
int Factor_tecleado(const QString& texto);

// The block's code: the index of the use chosen (-1 when none), else the
// typed factor negated, else Codigo_sin_factor.
int Codigo_de_factor(int uso, int factor_tecleado);

struct Factor_de_ocupacion {
  int Uso = -1;                // index of the use; -1 when none
  int Metros_por_persona = 0;  // X; 0 when none
  bool operator==(const Factor_de_ocupacion&) const = default;
};

// What a block's code stands for: a use for 0 to 12, a typed factor for a
// negative code down to -Factor_tecleado_maximo, none for any other.
Factor_de_ocupacion Factor_de_codigo(int codigo);
