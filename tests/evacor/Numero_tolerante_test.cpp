/*
 * A_numero_con_cambio and A_numero_o_defecto are read under each decimal mark, and either mark is
 * taken as the decimal point. Under '.', "12,5" reads 12.5 but "1.234,5" and "12," are no number.
 * Under ',', "12," reads 12 while "12." does not. "0" reads 0 and stays distinct from no number,
 * which is NaN from the first function and the given default from the second.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Entorno_de_prueba.h"
#include "Numero_tolerante.h"

namespace {

TEST(Numero_tolerante, ReadsEitherMarkAndTellsNoNumberApartFromZero) {
  // NaN marks rows with no number; they are checked with isnan, since NaN never compares equal.
  const double ninguno = NAN;
  const struct {
    char separador;
    const char* texto;
    double valor;  // NaN: no number
  } casos[] = {
      {'.', "12.5", 12.5},    {'.', "12,5", 12.5},      {'.', "-3,25", -3.25},  {'.', " 2,5 ", 2.5},
      {'.', "1,5E2", 150},    {'.', "0", 0},            {'.', ",5", 0.5},       {'.', "1.234,5", ninguno},
      {'.', "12,", ninguno},  {'.', "", ninguno},       {'.', "abc", ninguno},  {'.', "1,2,3", ninguno},
      {'.', "NAN", ninguno},  {'.', "1E400", ninguno},  {',', "12,5", 12.5},    {',', "12.5", 12.5},
      {',', "12,", 12},       {',', "12.", ninguno},    {',', "1.234,5", ninguno}, {',', "-0.75", -0.75},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(std::string("\"") + caso.texto + "\" con separador " + caso.separador);
    Separador_de_prueba separador{QChar(caso.separador)};
    const double valor = A_numero_con_cambio(caso.texto);
    if (std::isnan(caso.valor)) {
      EXPECT_TRUE(std::isnan(valor)) << valor;
      // No row's text reads as -7, so getting -7 back shows that the default path was taken.
      EXPECT_EQ(A_numero_o_defecto(caso.texto, -7), -7);
    } else {
      EXPECT_DOUBLE_EQ(valor, caso.valor);
      EXPECT_DOUBLE_EQ(A_numero_o_defecto(caso.texto, -7), caso.valor);
    }
  }
}

}  // namespace
