#include "base/Codificacion.h"

#include <array>

#include <QList>

namespace {

// Windows-1252 differs from Latin-1 only in 0x80-0x9F. The five bytes the
// code page leaves undefined keep the C1 control character of their value.
constexpr std::array<char16_t, 32> tabla_80_a_9F = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

bool Es_de_la_tabla(unsigned valor) { return valor >= 0x80 && valor <= 0x9F; }

char A_byte_1252(char32_t codigo) {
  if (codigo <= 0xFF && !Es_de_la_tabla(codigo)) return static_cast<char>(codigo);
  for (std::size_t i = 0; i < tabla_80_a_9F.size(); ++i)
    if (tabla_80_a_9F[i] == codigo) return static_cast<char>(0x80 + i);
  return '?';
}

}  // namespace

QString Desde_1252(const QByteArray& bytes) {
  QString texto;
  texto.reserve(bytes.size());
  for (char c : bytes) {
    const auto valor = static_cast<unsigned char>(c);
    texto += Es_de_la_tabla(valor) ? QChar(tabla_80_a_9F[valor - 0x80]) : QChar(valor);
  }
  return texto;
}

QByteArray A_1252(const QString& texto) {
  QByteArray bytes;
  bytes.reserve(texto.size());
  // By code point, so a character outside the BMP gives one "?", not two.
  for (char32_t codigo : texto.toUcs4()) bytes += A_byte_1252(codigo);
  return bytes;
}

QString Desde_latin1(const std::string& bytes) {
  return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}
