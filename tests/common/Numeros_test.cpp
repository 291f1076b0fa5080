/*
 * Checks the three number readers against a decimal mark chosen per case by a Separador_de_prueba
 * guard, which lives only for one loop pass. A_numero accepts either '.' or ',' as the mark and
 * gives 0 for anything it cannot read, so a failure and a real zero look alike. Numero_de returns
 * an empty optional for those instead. Es_numero accepts only the mark in force.
 */
#include <gtest/gtest.h>

#include "apoyo/Entorno_de_prueba.h"
#include "textos/Uvalidanumero.h"

namespace {

// Grouped thousands are refused, not guessed: under ',' "1.234,5" gives 0, not 1234.5. A trailing
// mark is read only when it is the mark in force: "12," gives 12 under ',' but 0 under '.', and
// "12." gives 0 under ','. Overflow ("1E400") and "NAN" also give 0.
TEST(A_numero, AceptaCualquierMarcaDecimal) {
  const struct {
    char separador;
    const char* texto;
    double valor;
  } casos[] = {
      {',', "3,5", 3.5},     {',', "3.5", 3.5},     {',', "-3.5", -3.5},    {',', ".5", 0.5},
      {',', "12,", 12.0},    {',', " 2.25 ", 2.25}, {',', "1e3", 1000.0},   {',', "1.5E-1", 0.15},
      {',', "1.234,5", 0.0}, {',', "12.", 0.0},     {',', "1.5.2", 0.0},    {',', "abc", 0.0},
      {',', "", 0.0},        {',', ".", 0.0},       {',', "NAN", 0.0},      {',', "1E400", 0.0},
      {'.', "3.5", 3.5},     {'.', "3,5", 3.5},     {'.', "-0,75", -0.75},  {'.', ",5", 0.5},
      {'.', "1,234.5", 0.0}, {'.', "12,", 0.0},     {'.', "3,5,", 0.0},     {'.', "abc", 0.0},
      {'.', "", 0.0},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(std::string("\"") + caso.texto + "\" con separador " + caso.separador);
    Separador_de_prueba separador{QChar(caso.separador)};
    EXPECT_DOUBLE_EQ(A_numero(caso.texto), caso.valor);
  }
}

// "4OOO" with the letter O, and "O" alone, must give no value, where A_numero would give 0 and
// pass for zero.
TEST(Numero_de, DistingueElCeroDeLoQueNoEsNumero) {
  const struct {
    char separador;
    const char* texto;
    std::optional<double> valor;
  } casos[] = {
      {',', "0", 0.0},        {',', "0.0", 0.0},       {',', "4000", 4000.0}, {',', "4.5", 4.5},
      {',', "4OOO", {}},      {',', "", {}},           {',', "12.", {}},      {',', "1E400", {}},
      {'.', "4,5", 4.5},      {'.', "-0", 0.0},        {'.', "O", {}},        {'.', "1,234.5", {}},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(std::string("\"") + caso.texto + "\" con separador " + caso.separador);
    Separador_de_prueba separador{QChar(caso.separador)};
    EXPECT_EQ(Numero_de(caso.texto), caso.valor);
  }
}

TEST(Es_numero, SoloConLaMarcaDecimalVigente) {
  const struct {
    char separador;
    const char* texto;
    bool es_numero;
  } casos[] = {
      {'.', "3.5", true},  {'.', "3,5", false}, {'.', " 1E3 ", true}, {'.', "-.5", true},
      {'.', "", false},    {'.', "NAN", false}, {'.', "1.", true},    {'.', "1,000", false},
      {',', "3,5", true},  {',', "3.5", false}, {',', "1,", true},    {',', "abc", false},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(std::string("\"") + caso.texto + "\" con separador " + caso.separador);
    Separador_de_prueba separador{QChar(caso.separador)};
    EXPECT_EQ(Es_numero(caso.texto), caso.es_numero);
    // While the guard lives, Separador_decimal reports its mark; the guard is built again for each
    // case.
    EXPECT_EQ(Separador_decimal(), QChar(caso.separador));
  }
}

}  // namespace
