#include "base/Conversiones.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <locale.h>

#include <QLocale>

#include "base/Excepciones.h"

namespace {

QChar Separador_del_sistema() {
  const QString separador = QLocale::system().decimalPoint();
  return separador.isEmpty() ? QChar('.') : separador.front();
}

bool Es_cifra(QChar c) { return c >= QChar('0') && c <= QChar('9'); }

// Only the blank counts as padding around a number; a tab or a line break
// makes it no number.
qsizetype Salta_blancos(const QString& texto, qsizetype i) {
  while (i < texto.size() && texto[i] == QChar(' ')) ++i;
  return i;
}

// Appends the digits from position i to `destino`; returns how many there were.
qsizetype Copia_cifras(const QString& texto, qsizetype& i, std::string& destino) {
  const qsizetype inicio = i;
  for (; i < texto.size() && Es_cifra(texto[i]); ++i) destino += static_cast<char>(texto[i].unicode());
  return i - inicio;
}

void Copia_signo(const QString& texto, qsizetype& i, std::string& destino) {
  if (i < texto.size() && (texto[i] == QChar('+') || texto[i] == QChar('-')))
    destino += static_cast<char>(texto[i++].unicode());
}

// Checks the text against the accepted number form and rewrites it with "."
// as the decimal mark, so that the C library can read it whatever the
// process locale says. Empty when the text is no number.
std::string Normaliza_numero(const QString& texto) {
  std::string numero;
  qsizetype i = Salta_blancos(texto, 0);
  Copia_signo(texto, i, numero);
  qsizetype cifras = Copia_cifras(texto, i, numero);
  if (i < texto.size() && texto[i] == FormatSettings.DecimalSeparator) {
    numero += '.';
    ++i;
    cifras += Copia_cifras(texto, i, numero);
  }
  if (cifras == 0) return {};

  if (i < texto.size() && (texto[i] == QChar('E') || texto[i] == QChar('e'))) {
    numero += 'e';
    ++i;
    Copia_signo(texto, i, numero);
    if (Copia_cifras(texto, i, numero) == 0) return {};
  }
  return Salta_blancos(texto, i) == texto.size() ? numero : std::string();
}

locale_t Locale_c() {
  static const locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
  return c;
}

[[noreturn]] void Rechaza_real(const QString& texto) {
  throw EConvertError(QString("'%1' no es un valor de coma flotante válido").arg(texto));
}

[[noreturn]] void Rechaza_entero(const QString& texto) {
  throw EConvertError(QString("'%1' no es un valor entero válido").arg(texto));
}

QString No_finito(double valor) {
  if (std::isnan(valor)) return "NAN";
  return valor < 0 ? "-INF" : "INF";
}

// Adds one to the last decimal digit; a carry out of the first digit puts a
// "1" in front.
void Suma_uno(std::string& cifras) {
  qsizetype i = static_cast<qsizetype>(cifras.size()) - 1;
  for (; i >= 0 && cifras[i] == '9'; --i) cifras[i] = '0';
  if (i >= 0)
    ++cifras[i];
  else
    cifras.insert(cifras.begin(), '1');
}

// The value's first 15 significant digits and the power of ten of the
// first one: 1234.5 gives "123450000000000" and 3.
std::pair<std::string, int> Quince_cifras(double valor_absoluto) {
  char cientifico[32];
  std::snprintf(cientifico, sizeof cientifico, "%.14e", valor_absoluto);
  const std::string texto = cientifico;
  return {texto.substr(0, 1) + texto.substr(2, 14), std::atoi(texto.c_str() + texto.find('e') + 1)};
}

// Number of decimals of a pattern "0" or "0.0...0"; -1 for any other text.
int Decimales_del_patron(const QString& patron) {
  if (patron == "0") return 0;
  if (patron.size() < 3 || !patron.startsWith("0.")) return -1;
  for (qsizetype i = 2; i < patron.size(); ++i)
    if (patron[i] != QChar('0')) return -1;
  return static_cast<int>(patron.size() - 2);
}

// The value times 10^decimales as an integer in decimal digits, from the
// value's first 15 significant digits and rounded half away from zero on
// those digits: 1.005 rounds up to 1.01 although its binary form lies just
// below 1.005.
std::string Cifras_redondeadas(double valor_absoluto, int decimales) {
  const auto [mantisa, exponente] = Quince_cifras(valor_absoluto);

  const int desplazamiento = exponente - 14 + decimales;
  if (desplazamiento >= 0) return mantisa + std::string(desplazamiento, '0');

  const int descartadas = -desplazamiento;
  const int conservadas = descartadas <= 15 ? 15 - descartadas : 0;
  std::string cifras = mantisa.substr(0, conservadas);
  const char primera_descartada = descartadas <= 15 ? mantisa[conservadas] : '0';
  if (primera_descartada >= '5') Suma_uno(cifras);
  return cifras;
}

}  // namespace

TFormatSettings FormatSettings{Separador_del_sistema()};

double StrToFloat(const QString& texto) {
  const std::string numero = Normaliza_numero(texto);
  if (numero.empty()) Rechaza_real(texto);
  const double valor = strtod_l(numero.c_str(), nullptr, Locale_c());
  if (std::isinf(valor)) Rechaza_real(texto);
  return valor;
}

QString FloatToStr(double valor) { return Formato_general(valor, 15); }

QString Formato_general(double valor, int cifras) {
  if (!std::isfinite(valor)) return No_finito(valor);
  if (valor == 0) return "0";
  cifras = std::clamp(cifras, 1, 15);
  auto [mantisa, exponente] = Quince_cifras(std::fabs(valor));
  std::string significativas = mantisa.substr(0, cifras);
  if (cifras < 15 && mantisa[cifras] >= '5') {
    Suma_uno(significativas);
    if (significativas.size() > static_cast<std::size_t>(cifras)) {
      significativas.pop_back();
      ++exponente;
    }
  }
  const auto ultima = significativas.find_last_not_of('0');
  significativas.erase(ultima + 1);
  const QString cifras_texto = QString::fromLatin1(significativas);

  QString texto = valor < 0 ? "-" : "";
  if (exponente < -4 || exponente >= cifras) {
    texto += cifras_texto.left(1);
    if (cifras_texto.size() > 1) texto += FormatSettings.DecimalSeparator + cifras_texto.mid(1);
    return texto + "E" + QString::number(exponente);
  }
  if (exponente < 0) return texto + "0" + FormatSettings.DecimalSeparator + QString(-exponente - 1, '0') + cifras_texto;
  const qsizetype enteras = exponente + 1;
  texto += cifras_texto.left(enteras).leftJustified(enteras, '0');
  if (cifras_texto.size() > enteras) texto += FormatSettings.DecimalSeparator + cifras_texto.mid(enteras);
  return texto;
}

QString FormatFloat(const QString& patron, double valor) {
  const int decimales = Decimales_del_patron(patron);
  if (decimales < 0) throw Exception(QString("Formato '%1' no admitido").arg(patron));
  if (!std::isfinite(valor)) return No_finito(valor);

  std::string cifras = Cifras_redondeadas(std::fabs(valor), decimales);
  const auto primera_significativa = cifras.find_first_not_of('0');
  cifras.erase(0, std::min(primera_significativa, cifras.size()));
  if (cifras.size() < static_cast<std::size_t>(decimales) + 1)
    cifras.insert(0, decimales + 1 - cifras.size(), '0');

  QString resultado = primera_significativa != std::string::npos && valor < 0 ? "-" : "";
  resultado += QString::fromLatin1(cifras.data(), static_cast<qsizetype>(cifras.size() - decimales));
  if (decimales > 0) {
    resultado += FormatSettings.DecimalSeparator;
    resultado += QString::fromLatin1(cifras.data() + cifras.size() - decimales, decimales);
  }
  return resultado;
}

QString Trim(const QString& texto) {
  qsizetype inicio = 0;
  qsizetype fin = texto.size();
  while (inicio < fin && texto[inicio] <= QChar(' ')) ++inicio;
  while (fin > inicio && texto[fin - 1] <= QChar(' ')) --fin;
  return texto.mid(inicio, fin - inicio);
}

QString UpperCase(const QString& texto) { return texto.toUpper(); }

QString LowerCase(const QString& texto) { return texto.toLower(); }

int StrToInt(const QString& texto) {
  const qsizetype inicio = Salta_blancos(texto, 0);
  qsizetype fin = texto.size();
  while (fin > inicio && texto[fin - 1] == QChar(' ')) --fin;
  const QString numero = texto.mid(inicio, fin - inicio);
  // toInt would accept blanks of any kind; only sign and digits pass here.
  const qsizetype primera_cifra = numero.startsWith('+') || numero.startsWith('-') ? 1 : 0;
  if (numero.size() == primera_cifra) Rechaza_entero(texto);
  for (qsizetype i = primera_cifra; i < numero.size(); ++i)
    if (!Es_cifra(numero[i])) Rechaza_entero(texto);
  bool correcto = false;
  const int valor = numero.toInt(&correcto);
  if (!correcto) Rechaza_entero(texto);
  return valor;
}

int StrToIntDef(const QString& texto, int defecto) {
  try {
    return StrToInt(texto);
  } catch (const EConvertError&) {
    return defecto;
  }
}
