/*
 * Wraps Numero_de so a caller picks what a text without a number becomes: NaN or a default of its
 * own.
 */
#include "Numero_tolerante.h"

#include <limits>

#include "textos/Uvalidanumero.h"

double A_numero_con_cambio(const QString& texto) {
  return Numero_de(texto).value_or(std::numeric_limits<double>::quiet_NaN());
}

double A_numero_o_defecto(const QString& texto, double defecto) {
  return Numero_de(texto).value_or(defecto);
}
