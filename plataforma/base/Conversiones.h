#pragma once
// The class library's conversions of numbers and texts, with its exact
// rules: the programs' results and stored files depend on them.
#include <QString>

// The locale's decimal separator. It starts as the system locale's and
// tests set it to try both marks.
struct TFormatSettings {
  QChar DecimalSeparator;
};
extern TFormatSettings FormatSettings;

// Blanks (U+0020) around the number are allowed; a sign, digits with at most one
// DecimalSeparator (digits on at least one side) and an exponent "E"/"e"
// with optional sign and digits. "NAN", "INF", overflow, thousands marks and
// anything else raise EConvertError.
double StrToFloat(const QString& texto);

// General format with 15 significant digits: "0.1", "12", "1E15", "1E-5",
// the locale's decimal separator; "INF", "-INF" and "NAN" for the rest.
QString FloatToStr(double valor);
// The same general format with at most `cifras` significant digits (1 to
// 15), rounded half away from zero on the value's first 15 digits: a number
// goes to the exponent form once its integral digits exceed them ("1.23E10"
// for 12345678901 with 3).
QString Formato_general(double valor, int cifras);

// Patterns "0" and "0." followed by zeros ("0.00"): the value is taken to 15
// significant digits and rounded half away from zero ("0.125" -> "0.13").
// Any other pattern raises Exception.
QString FormatFloat(const QString& patron, double valor);

QString Trim(const QString& texto);       // drops characters up to U+0020 at both ends
QString UpperCase(const QString& texto);  // whole text, every letter
QString LowerCase(const QString& texto);
int StrToInt(const QString& texto);       // EConvertError when not an integer
int StrToIntDef(const QString& texto, int defecto);  // the default when not an integer
