/*
 * Checks the conversions between text and numbers in base/Conversiones: reading floats and
 * integers, writing floats in the general fifteen-digit form, in a chosen count of digits and by a
 * fixed-decimal pattern, and trimming and changing case. Most tests are tables of cases run in a
 * loop. Each iteration builds a Separador_de_prueba from the case's mark, and the expected values
 * show that this is the mark the conversions then read and write. A round trip ties FloatToStr
 * back to StrToFloat under both marks.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "apoyo/Entorno_de_prueba.h"
#include "base/Conversiones.h"
#include "base/Excepciones.h"

namespace {

// Lets the formatting tables check that an infinite value is written as INF or -INF.
const double infinito = std::numeric_limits<double>::infinity();

// Spaces may surround the number, and either the integer or the fractional digits may be missing.
// The exponent takes E or e with an optional sign, and an underflow such as 1E-400 reads as zero
// instead of failing.
TEST(StrToFloat, LeeNumerosConElSeparadorVigente) {
  const struct {
    char separador;
    const char* texto;
    double valor;
  } casos[] = {
      {'.', "3.5", 3.5},      {'.', "  -3.5  ", -3.5}, {'.', "+.5", 0.5},     {'.', "5.", 5.0},
      {'.', "007", 7.0},      {'.', "1E3", 1000.0},    {'.', "1e-3", 0.001},  {'.', "2.5E+2", 250.0},
      {'.', "-0", 0.0},       {'.', "1E-400", 0.0},    {',', "3,5", 3.5},     {',', " -0,25 ", -0.25},
      {',', "1,5e2", 150.0},  {',', ",5", 0.5},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(std::string(caso.texto) + " con separador " + caso.separador);
    // Lives until the end of the iteration, so each case sees only its own mark.
    Separador_de_prueba separador{QChar(caso.separador)};
    // EXPECT_DOUBLE_EQ allows four units in the last place, so "1e-3" need not give the exact bits
    // of the literal 0.001.
    EXPECT_DOUBLE_EQ(StrToFloat(caso.texto), caso.valor);
  }
}

// Spaces are the only blanks allowed around a number; a tab or newline fails. Also rejected are a
// sign or mark alone, the words NAN and INF, an overflow such as 1E400, grouping marks, the mark
// not in force, hex, a suffix and an exponent without digits.
TEST(StrToFloat, RechazaLoQueNoEsUnNumero) {
  const struct {
    char separador;
    const char* texto;
  } casos[] = {
      {'.', ""},     {'.', " "},       {'.', "."},       {'.', "-"},       {'.', "+."},    {'.', "NAN"},
      {'.', "INF"},  {'.', "-INF"},    {'.', "1E400"},   {'.', "-1E400"},  {'.', "1,000.5"}, {'.', "3,5"},
      {'.', "1.2.3"}, {'.', "1E"},     {'.', "1E+"},     {'.', "E5"},      {'.', ".E5"},   {'.', "\t1"},
      {'.', "1\n"},  {'.', "1 2"},     {'.', "0x10"},    {'.', "1.5f"},    {'.', "--1"},   {',', "3.5"},
      {',', "1.000,5"}, {',', ","},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(std::string("\"") + caso.texto + "\" con separador " + caso.separador);
    Separador_de_prueba separador{QChar(caso.separador)};
    // Each rejection must come as EConvertError, not merely some exception.
    EXPECT_THROW(StrToFloat(caso.texto), EConvertError);
  }
}

TEST(StrToFloat, ElMensajeCitaElTexto) {
  try {
    StrToFloat("abc");
    // Reached only if nothing was thrown; FAIL() ends the test here.
    FAIL() << "no lanzó";
  } catch (const EConvertError& error) {
    EXPECT_EQ(error.Message.toStdString(), "'abc' no es un valor de coma flotante válido");
  }
}

// FloatToStr keeps fifteen significant digits, drops trailing zeros and writes negative zero as
// "0". The exponent form, with a capital E, no plus sign and no leading zeros, is used from 1E15
// up and below 1E-4. For example, 0.1 + 0.2 is 0.30000000000000004, which rounds to 0.3 at fifteen
// digits.
TEST(FloatToStr, FormatoGeneralDeQuinceCifras) {
  const struct {
    char separador;
    double valor;
    const char* texto;
  } casos[] = {
      {'.', 0.0, "0"},
      {'.', -0.0, "0"},
      {'.', 0.1, "0.1"},
      {'.', 12.0, "12"},
      {'.', -2.5, "-2.5"},
      {'.', 1.0 / 3.0, "0.333333333333333"},
      {'.', 2.0 / 3.0, "0.666666666666667"},
      {'.', 1e14, "100000000000000"},
      {'.', 1e15, "1E15"},
      {'.', 123456789012345678.0, "1.23456789012346E17"},
      {'.', 1e100, "1E100"},
      {'.', 0.0001, "0.0001"},
      {'.', 1e-5, "1E-5"},
      {'.', -1.5e-10, "-1.5E-10"},
      {'.', 0.1 + 0.2, "0.3"},
      {',', 2.5, "2,5"},
      {',', 1.5e-10, "1,5E-10"},
      {'.', infinito, "INF"},
      {'.', -infinito, "-INF"},
      {'.', std::nan(""), "NAN"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.texto);
    Separador_de_prueba separador{QChar(caso.separador)};
    EXPECT_EQ(FloatToStr(caso.valor).toStdString(), caso.texto);
  }
}

// Each value has at most fifteen significant digits, so writing and reading it again loses
// nothing; 12345678901234.5 has exactly fifteen.
TEST(FloatToStr, VuelveAlMismoNumeroPorStrToFloat) {
  for (char marca : {'.', ','}) {
    Separador_de_prueba separador{QChar(marca)};
    for (double valor : {0.5, -1234.5678, 1e-7, 6.02214076e23, 12345678901234.5}) {
      SCOPED_TRACE(valor);
      EXPECT_DOUBLE_EQ(StrToFloat(FloatToStr(valor)), valor);
    }
  }
}

// The digit count is clamped to between one and fifteen. When the integer part needs more digits
// than asked for, the exponent form is used: 12345678901 has eleven integer digits, so with nine
// it becomes 1.23456789E10. A rounding carry can move a value either way across that limit.
TEST(Formato_general, RedondeaALasCifrasPedidasYPasaAlExponenteCuandoNoAlcanzan) {
  const struct {
    char separador;
    double valor;
    int cifras;
    const char* texto;
  } casos[] = {
      {'.', 123456789.1, 10, "123456789.1"},
      {'.', 123456789.1, 9, "123456789"},
      {'.', 123456789.6, 9, "123456790"},
      {'.', 12345678901.0, 9, "1.23456789E10"},
      {'.', 12345678901.0, 3, "1.23E10"},
      {'.', -0.000012345, 2, "-1.2E-5"},
      {'.', 2.5, 1, "3"},
      {',', 1234.5, 15, "1234,5"},
      {',', 1234.5, 4, "1235"},
      {'.', 9.96, 2, "10"},
      {'.', 99999.5, 5, "1E5"},         // the carry adds a digit
      {'.', 0.000099996, 4, "0.0001"},  // and brings it out of the exponent form
      {'.', 1234.5, 0, "1E3"},  // fewer than one digit is one
      {'.', 1.0 / 3.0, 40, "0.333333333333333"},  // more than fifteen is fifteen
      {'.', 0.0, 3, "0"},
      {'.', infinito, 3, "INF"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.texto);
    Separador_de_prueba separador{QChar(caso.separador)};
    EXPECT_EQ(Formato_general(caso.valor, caso.cifras).toStdString(), caso.texto);
  }
}

// Halves round away from zero even when the stored double sits just under the half. For example,
// 1.005 and 2.675 are held slightly low and still give 1.01 and 2.68. A result that rounds to zero
// loses its minus sign.
TEST(FormatFloat, RedondeaLasCifrasDecimalesLejosDelCero) {
  const volatile double once = 11;  // keeps the division at run time, as the calculation does it
  const struct {
    char separador;
    const char* patron;
    double valor;
    const char* texto;
  } casos[] = {
      {'.', "0.00", 0.125, "0.13"},
      {'.', "0.00", once * 4000 / 4400 / 80, "0.13"},
      {'.', "0.00", 1.005, "1.01"},
      {'.', "0.00", 2.675, "2.68"},
      {'.', "0.00", -0.125, "-0.13"},
      {'.', "0.00", 0.00499, "0.00"},
      {'.', "0.00", -0.001, "0.00"},
      {'.', "0.00", -0.0, "0.00"},
      {'.', "0.00", 999.995, "1000.00"},
      {'.', "0.00", 123456789.125, "123456789.13"},
      {'.', "0.00", 1e20, "100000000000000000000.00"},
      {'.', "0.00", 7.0, "7.00"},
      {'.', "0", 2.5, "3"},
      {'.', "0", -2.5, "-3"},
      {'.', "0", 0.4, "0"},
      {'.', "0", 0.5, "1"},
      {'.', "0.0", 9.96, "10.0"},
      {'.', "0.000", 1e-10, "0.000"},
      {'.', "0.000", 0.0005, "0.001"},
      {',', "0.00", 3.14159, "3,14"},
      {',', "0.00", -1234.5, "-1234,50"},
      {'.', "0.00", infinito, "INF"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(std::string(caso.patron) + " -> " + caso.texto);
    Separador_de_prueba separador{QChar(caso.separador)};
    EXPECT_EQ(FormatFloat(caso.patron, caso.valor).toStdString(), caso.texto);
  }
}

// The accepted patterns are a single 0, optionally followed by a point and one or more zeros;
// anything else throws Exception, not EConvertError.
TEST(FormatFloat, RechazaOtrosPatrones) {
  for (const char* patron : {"", "0.", "00", "0,00", "#.##", "0.0a", "0.00E+0"}) {
    SCOPED_TRACE(patron);
    EXPECT_THROW(FormatFloat(patron, 1.0), Exception);
  }
}

// Control characters count as blanks at either end; a blank between words stays.
TEST(Trim, QuitaBlancosYControlesDeAmbosExtremos) {
  const struct {
    const char* texto;
    const char* resultado;
  } casos[] = {
      {"  a b  ", "a b"}, {"\t\r\na\x01", "a"}, {"   ", ""}, {"", ""}, {"\xC2\xA0" "a", "\xC2\xA0" "a"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.texto);
    EXPECT_EQ(Trim(caso.texto).toStdString(), caso.resultado);
  }
}

// Accented vowels, ñ and ü change case too, and digits are left alone.
TEST(Mayusculas, CambiaTodasLasLetrasIncluidasLasAcentuadas) {
  EXPECT_EQ(UpperCase("Condición ñandú ü 1").toStdString(), "CONDICIÓN ÑANDÚ Ü 1");
  EXPECT_EQ(LowerCase("ACEITE DE ALGODÓN Ñ").toStdString(), "aceite de algodón ñ");
}

// The whole int range is read; -2147483648 is written as -2147483647 - 1 because the literal
// 2147483648 does not fit in an int before it is negated.
TEST(StrToInt, LeeEnterosConBlancosAlrededor) {
  const struct {
    const char* texto;
    int valor;
  } casos[] = {{"42", 42}, {"  -7 ", -7}, {"+7", 7}, {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1}};
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.texto);
    EXPECT_EQ(StrToInt(caso.texto), caso.valor);
  }
  // Each text that StrToInt rejects, including an overflow by one, makes StrToIntDef return the
  // default instead.
  for (const char* texto : {"", " ", "-", "4.2", "1e3", "abc", "2147483648", "- 1", "\t1", "1 2", "0x10"}) {
    SCOPED_TRACE(texto);
    EXPECT_THROW(StrToInt(texto), EConvertError);
    EXPECT_EQ(StrToIntDef(texto, -9), -9);
  }
  EXPECT_EQ(StrToIntDef(" 12 ", -9), 12);
}

}  // namespace
