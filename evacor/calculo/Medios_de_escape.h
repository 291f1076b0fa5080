#pragma once
// The means of egress that the regulation (decree 351/79, annex VII)
// requires of a sector, from its transitable surface and occupancy factor.
#include <QString>
#include <optional>

struct Medios_de_escape {
  double Personas_a_evacuar;  // N, a whole number
  int Unidades_de_escape;     // n
  int Medios_requeridos;      // M.E.
  double Ancho_minimo;        // A.M.P., in m
};

// The most persons a result may hold: N travels in the sector's block and
// the summaries read it back from ten characters. Far below it the exit
// units still fit a 32-bit count.
inline constexpr double Personas_maximas = 9999999999.0;

// N = S / X with halves rounded up, then doubled in a second basement or
// lower; n = N / 100 with halves rounded up; M.E. = 1 below n = 4, else
// n / 4 + 1 with halves rounded up. A.M.P. in a new building: 1.10 m up to
// n = 2, then 0.45 m more per unit; in an existing one 0.96 m up to n = 2,
// 1.45, 1.85, 2.30 and 2.80 m for n = 3 to 6, and from n = 7 0.96 m plus
// 0.45 m per unit above 2.
// None when there is no surface (below 0.000001 m², a negative one too: a
// negative number of persons is no result), no factor (X not positive), or
// more persons than Personas_maximas.
std::optional<Medios_de_escape> Calcula_medios_de_escape(double superficie, int metros_por_persona,
                                                         bool segundo_subsuelo, bool edificio_nuevo);

// The result as the dialog shows it: N in the general number format, n and
// M.E. as integers, A.M.P. with two decimals; all empty without a result.
struct Textos_de_escape {
  QString Personas_a_evacuar;
  QString Unidades_de_escape;
  QString Medios_requeridos;
  QString Ancho_minimo;
  bool operator==(const Textos_de_escape&) const = default;
};
Textos_de_escape Textos_de(const std::optional<Medios_de_escape>& medios);
