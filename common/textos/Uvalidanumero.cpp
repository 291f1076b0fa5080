/*
 * Parses numbers with StrToFloat and, on failure, tries again with the first '.' or ',' changed to
 * the locale's decimal mark.
 */
#include "textos/Uvalidanumero.h"

#include "base/Conversiones.h"
#include "base/Excepciones.h"

QChar Separador_decimal() { return FormatSettings.DecimalSeparator; }

bool Es_numero(const QString& texto) {
  try {
    StrToFloat(texto);
    return true;
  } catch (const EConvertError&) {
    return false;
  }
}

std::optional<double> Numero_de(const QString& texto) {
  try {
    return StrToFloat(texto);
  } catch (const EConvertError&) {
  }
  // The last character is left alone, so "12." stays no number.
  QString copia = texto;
  // Only the first mark before the last character is changed; any later mark stays for StrToFloat
  // to judge.
  for (qsizetype i = 0; i + 1 < copia.size(); ++i) {
    if (copia[i] == QChar('.') || copia[i] == QChar(',')) {
      copia[i] = Separador_decimal();
      break;
    }
  }
  try {
    return StrToFloat(copia);
  } catch (const EConvertError&) {
    return std::nullopt;
  }
}

// A text that holds no number and a real zero both give 0.0.
double A_numero(const QString& texto) { return Numero_de(texto).value_or(0.0); }
