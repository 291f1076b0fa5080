#pragma once
// Evacor reads the numbers of its blocks, grid and summaries with either
// decimal mark (a study written where the other mark is used) and tells a
// text that holds no number apart from zero.
#include <QString>

// The number, or a quiet NaN when the text holds none with either mark.
double A_numero_con_cambio(const QString& texto);
// The number, or the default when the text holds none with either mark.
double A_numero_o_defecto(const QString& texto, double defecto);
