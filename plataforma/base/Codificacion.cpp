#include "base/Codificacion.h"

#include <algorithm>
#include <array>
#include <optional>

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

// The byte of a UTF-16 unit that is a whole character; none when the code
// page lacks it.
std::optional<char> Byte_1252(char16_t unidad) {
  if (unidad <= 0xFF && !Es_de_la_tabla(unidad)) return static_cast<char>(unidad);
  for (std::size_t i = 0; i < tabla_80_a_9F.size(); ++i)
    if (tabla_80_a_9F[i] == unidad) return static_cast<char>(0x80 + i);
  return std::nullopt;
}

// How many units the character at `i` takes: two for a character outside
// the BMP, one for any other, a lone half of a pair too.
qsizetype Unidades_del_caracter(QStringView texto, qsizetype i) {
  return QChar::isHighSurrogate(texto[i].unicode()) && i + 1 < texto.size() &&
                 QChar::isLowSurrogate(texto[i + 1].unicode())
             ? 2
             : 1;
}

struct Medida {
  qsizetype unidades = 0;
  qsizetype bytes = 0;
};

// The text's beginning that makes at most `tope` bytes (all of it when
// `tope` is negative), character by character.
Medida Mide(QStringView texto, qsizetype tope, bool saltos_en_crlf) {
  Medida medida;
  while (medida.unidades < texto.size()) {
    const qsizetype i = medida.unidades;
    const qsizetype bytes = saltos_en_crlf && texto[i] == u'\n' ? 2 : 1;
    if (tope >= 0 && medida.bytes + bytes > tope) break;
    medida.bytes += bytes;
    medida.unidades += Unidades_del_caracter(texto, i);
  }
  return medida;
}

}  // namespace

// Both conversions fill a buffer of the final size in one pass: whole
// project files go through them on every open and save.
QString Desde_1252(QByteArrayView bytes) {
  QString texto(bytes.size(), Qt::Uninitialized);
  QChar* destino = texto.data();
  for (qsizetype i = 0; i < bytes.size(); ++i) {
    const auto valor = static_cast<unsigned char>(bytes[i]);
    destino[i] = Es_de_la_tabla(valor) ? QChar(tabla_80_a_9F[valor - 0x80]) : QChar(valor);
  }
  return texto;
}

char* Escribe_1252(QStringView texto, char* destino, bool& completo) {
  const char16_t* unidades = texto.utf16();
  const qsizetype largo = texto.size();
  for (qsizetype i = 0; i < largo; ++i) {
    const char16_t unidad = unidades[i];
    if (unidad < 0x80) {
      *destino++ = static_cast<char>(unidad);
      continue;
    }
    // A character outside the BMP is two units and one "?".
    i += Unidades_del_caracter(texto, i) - 1;
    const std::optional<char> byte = Byte_1252(unidad);
    completo = completo && byte.has_value();
    *destino++ = byte.value_or('?');
  }
  return destino;
}

qsizetype Bytes_en_1252(QStringView texto, bool saltos_en_crlf) { return Mide(texto, -1, saltos_en_crlf).bytes; }

qsizetype Unidades_en_bytes(QStringView texto, qsizetype bytes, bool saltos_en_crlf) {
  return Mide(texto, std::max<qsizetype>(bytes, 0), saltos_en_crlf).unidades;
}

qsizetype Caracteres(QStringView texto) {
  qsizetype caracteres = 0;
  for (qsizetype i = 0; i < texto.size(); i += Unidades_del_caracter(texto, i)) ++caracteres;
  return caracteres;
}
