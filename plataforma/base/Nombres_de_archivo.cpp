#include "base/Nombres_de_archivo.h"

#include "base/Codificacion.h"

namespace {

// The surrogate that stands for a byte that was not UTF-8. ASCII is always
// valid, so only bytes 0x80 to 0xFF ever need one.
constexpr char16_t base_de_escapes = 0xDC00;
bool Es_escape(char16_t unidad) { return unidad >= base_de_escapes + 0x80 && unidad <= base_de_escapes + 0xFF; }

bool Es_continuacion(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The length of the well-formed UTF-8 sequence that the bytes start with,
// 0 when they start with none. Its second byte's range is what refuses an
// overlong form (after E0 and F0), an encoded surrogate (after ED) and
// what lies above U+10FFFF (after F4).
int Largo_valido(const unsigned char* bytes, qsizetype quedan) {
  const unsigned char primero = bytes[0];
  if (primero < 0x80) return 1;
  int largo = 0;
  unsigned char minimo = 0x80, maximo = 0xBF;
  if (primero >= 0xC2 && primero <= 0xDF) {
    largo = 2;
  } else if (primero >= 0xE0 && primero <= 0xEF) {
    largo = 3;
    if (primero == 0xE0) minimo = 0xA0;
    if (primero == 0xED) maximo = 0x9F;
  } else if (primero >= 0xF0 && primero <= 0xF4) {
    largo = 4;
    if (primero == 0xF0) minimo = 0x90;
    if (primero == 0xF4) maximo = 0x8F;
  } else {
    return 0;
  }
  if (quedan < largo || bytes[1] < minimo || bytes[1] > maximo) return 0;
  for (int i = 2; i < largo; ++i)
    if (!Es_continuacion(bytes[i])) return 0;
  return largo;
}

char32_t Caracter_de(const unsigned char* bytes, int largo) {
  if (largo == 1) return bytes[0];
  char32_t caracter = bytes[0] & (0x7F >> largo);
  for (int i = 1; i < largo; ++i) caracter = caracter << 6 | (bytes[i] & 0x3F);
  return caracter;
}

void Agrega_utf8(QByteArray& bytes, char32_t caracter) {
  if (caracter < 0x80) {
    bytes += char(caracter);
  } else if (caracter < 0x800) {
    bytes += char(0xC0 | caracter >> 6);
    bytes += char(0x80 | (caracter & 0x3F));
  } else if (caracter < 0x10000) {
    bytes += char(0xE0 | caracter >> 12);
    bytes += char(0x80 | (caracter >> 6 & 0x3F));
    bytes += char(0x80 | (caracter & 0x3F));
  } else {
    bytes += char(0xF0 | caracter >> 18);
    bytes += char(0x80 | (caracter >> 12 & 0x3F));
    bytes += char(0x80 | (caracter >> 6 & 0x3F));
    bytes += char(0x80 | (caracter & 0x3F));
  }
}

// Walks the name: `caracter` for every whole character (a lone surrogate
// that stands for no byte as U+FFFD), `byte` for every byte that was not
// UTF-8.
template <typename Al_caracter, typename Al_byte>
void Recorre(QStringView nombre, Al_caracter caracter, Al_byte byte) {
  for (qsizetype i = 0; i < nombre.size(); ++i) {
    const char16_t unidad = nombre[i].unicode();
    if (QChar::isHighSurrogate(unidad) && i + 1 < nombre.size() && nombre[i + 1].isLowSurrogate())
      caracter(QChar::surrogateToUcs4(unidad, nombre[++i].unicode()));
    else if (Es_escape(unidad))
      byte(static_cast<unsigned char>(unidad - base_de_escapes));
    else
      caracter(QChar::isSurrogate(unidad) ? char32_t(QChar::ReplacementCharacter) : char32_t(unidad));
  }
}

}  // namespace

QString Nombre_desde_bytes(QByteArrayView bytes) {
  const auto* datos = reinterpret_cast<const unsigned char*>(bytes.data());
  QString nombre;
  nombre.reserve(bytes.size());
  for (qsizetype i = 0; i < bytes.size();) {
    if (const int largo = Largo_valido(datos + i, bytes.size() - i)) {
      nombre += QChar::fromUcs4(Caracter_de(datos + i, largo));
      i += largo;
    } else {
      nombre += QChar(char16_t(base_de_escapes + datos[i++]));
    }
  }
  return nombre;
}

QByteArray Bytes_del_nombre(QStringView nombre) {
  QByteArray bytes;
  bytes.reserve(nombre.size() * 3);
  Recorre(
      nombre, [&](char32_t caracter) { Agrega_utf8(bytes, caracter); }, [&](unsigned char byte) { bytes += char(byte); });
  return bytes;
}

QString Nombre_para_mostrar(QStringView nombre) {
  QString texto;
  texto.reserve(nombre.size());
  Recorre(
      nombre, [&](char32_t caracter) { texto += QChar::fromUcs4(caracter); },
      [&](unsigned char byte) {
        // Windows-1252 leaves five bytes undefined: they read as controls.
        const QChar letra = Desde_1252(QByteArrayView(reinterpret_cast<const char*>(&byte), 1)).front();
        texto += letra.category() == QChar::Other_Control ? QChar(QChar::ReplacementCharacter) : letra;
      });
  return texto;
}

QString Nombre_en_una_linea(QStringView nombre) {
  QString texto = Nombre_para_mostrar(nombre);
  for (QChar& letra : texto) {
    const char16_t codigo = letra.unicode();
    if (codigo == '\n' || codigo == '\r' || codigo == '\v' || codigo == '\f' || codigo == 0x85 ||
        codigo == QChar::LineSeparator || codigo == QChar::ParagraphSeparator)
      letra = QChar(0x23CE);
    else if (codigo < 0x20)
      letra = QChar(0x2400 + codigo);
    else if (codigo == 0x7F)
      letra = QChar(0x2421);
    else if (letra.category() == QChar::Other_Control)
      letra = QChar::ReplacementCharacter;
  }
  return texto;
}
