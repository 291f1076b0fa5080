#include <gtest/gtest.h>

#include <functional>

#include "base/Nombres_de_archivo.h"

namespace {

using namespace Qt::StringLiterals;

// The surrogate that stands for a byte that was not UTF-8.
QChar Escape(unsigned char byte) { return QChar(char16_t(0xDC00 + byte)); }

QString De(std::initializer_list<QChar> letras) { return QString(letras.begin(), qsizetype(letras.size())); }

bool Tiene_escapes(const QString& nombre) {
  for (qsizetype i = 0; i < nombre.size(); ++i) {
    if (nombre[i].isHighSurrogate() && i + 1 < nombre.size() && nombre[i + 1].isLowSurrogate())
      ++i;
    else if (nombre[i].isSurrogate())
      return true;
  }
  return false;
}

// The bytes are valid UTF-8 for Qt: its decoding writes them back alike.
bool Utf8_para_qt(const QByteArray& bytes) { return QString::fromUtf8(bytes).toUtf8() == bytes; }

// Every byte string of one and two bytes, and every one of three and four
// made of the bytes where UTF-8's rules change.
void Para_cada_secuencia(const std::function<void(const QByteArray&)>& prueba) {
  for (int a = 0; a < 256; ++a) {
    prueba(QByteArray(1, char(a)));
    for (int b = 0; b < 256; ++b) prueba(QByteArray(1, char(a)) + char(b));
  }
  const char limites[] = "\x00\x2E\x2F\x7F\x80\x8F\x90\x9F\xA0\xBF\xC0\xC1\xC2\xDF\xE0\xE1\xED\xEE\xEF\xF0\xF4"
                         "\xF5\xFE\xFF";
  for (const char a : limites)
    for (const char b : limites)
      for (const char c : limites) {
        const QByteArray tres = QByteArray(1, a) + b + c;
        prueba(tres);
        for (const char d : limites) prueba(tres + d);
      }
}

TEST(Nombres_de_archivo, CadaSecuenciaDeBytesVuelveIgualYLaUtf8ValidaSeLeeComoLaLeeQt) {
  int fallas = 0;
  Para_cada_secuencia([&](const QByteArray& bytes) {
    const QString nombre = Nombre_desde_bytes(bytes);
    const bool valida = Utf8_para_qt(bytes);
    const bool fiel = Bytes_del_nombre(nombre) == bytes && Tiene_escapes(nombre) != valida &&
                      (!valida || nombre == QString::fromUtf8(bytes));
    if (!fiel && ++fallas <= 10) ADD_FAILURE() << "bytes " << bytes.toHex(' ').toStdString();
  });
  EXPECT_EQ(fallas, 0);
}

TEST(Nombres_de_archivo, LoQueNoEsUtf8QuedaComoSusBytes) {
  const struct {
    const char* caso;
    QByteArray bytes;
    QString nombre;
  } casos[] = {
      {"Windows-1252", "caf\xE9.txt", u"caf"_s + Escape(0xE9) + u".txt"_s},
      {"continuación suelta", "a\x80", u"a"_s + Escape(0x80)},
      {"secuencia cortada", "\xE2\x82x", De({Escape(0xE2), Escape(0x82), u'x'})},
      {"de cuatro cortada al final", "\xF0\x9F\x98", De({Escape(0xF0), Escape(0x9F), Escape(0x98)})},
      {"\"/\" demasiado largo", "\xC0\xAF", De({Escape(0xC0), Escape(0xAF)})},
      {"\"..\" demasiado largo", "\xC0\xAE\xC0\xAE", De({Escape(0xC0), Escape(0xAE), Escape(0xC0), Escape(0xAE)})},
      {"\"/\" en tres bytes", "\xE0\x80\xAF", De({Escape(0xE0), Escape(0x80), Escape(0xAF)})},
      {"sustituto codificado", "\xED\xA0\x80", De({Escape(0xED), Escape(0xA0), Escape(0x80)})},
      {"escape codificado", "\xED\xB3\xA9", De({Escape(0xED), Escape(0xB3), Escape(0xA9)})},
      {"más allá de U+10FFFF", "\xF4\x90\x80\x80", De({Escape(0xF4), Escape(0x90), Escape(0x80), Escape(0x80)})},
      {"bytes que UTF-8 no usa", "\xFE\xFF", De({Escape(0xFE), Escape(0xFF)})},
      {"mezcla", "a\xC3\xB1\xF1\xF0\x9F\x98\x80\xE9", u"añ"_s + Escape(0xF1) + u"😀"_s + Escape(0xE9)},
      {"válido", "\xEF\xBF\xBD\xF4\x8F\xBF\xBF", u"\uFFFD\U0010FFFF"_s},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.caso);
    EXPECT_EQ(Nombre_desde_bytes(caso.bytes), caso.nombre);
    EXPECT_EQ(Bytes_del_nombre(caso.nombre), caso.bytes);
  }
}

// A text that no bytes give: a surrogate that stands for no byte has none.
TEST(Nombres_de_archivo, UnSustitutoQueNoEsUnByteSeEscribeComoUFFFD) {
  const struct {
    QString nombre;
    QByteArray bytes;
  } casos[] = {
      {De({u'a', QChar(0xD800)}), "a\xEF\xBF\xBD"},
      {De({QChar(0xD800), u'a'}), "\xEF\xBF\xBD" "a"},
      {De({QChar(0xDC41)}), "\xEF\xBF\xBD"},
      // A pair whose second half looks like a byte's escape is a character.
      {De({QChar(0xD800), QChar(0xDC80)}), "\xF0\x90\x82\x80"},
  };
  for (const auto& caso : casos) EXPECT_EQ(Bytes_del_nombre(caso.nombre), caso.bytes);
}

// The bytes of a name and how a box shows it.
struct A_la_vista {
  QByteArray bytes;
  QString texto;
};

TEST(Nombres_de_archivo, ParaMostrarCadaByteEsSuCaracterDeWindows1252) {
  const A_la_vista casos[] = {
      {"/datos/caf\xE9.txt", u"/datos/café.txt"_s},
      {"\x80 \x93" "a\x94 \x9F", u"€ “a” Ÿ"_s},
      // Undefined in the code page: no control character reaches a box.
      {"\x81\x8D\x8F\x90\x9D", u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"_s},
      {"a\xC3\xB1\xF0\x9F\x98\x80", u"añ😀"_s},
  };
  for (const auto& caso : casos) EXPECT_EQ(Nombre_para_mostrar(Nombre_desde_bytes(caso.bytes)), caso.texto);
  EXPECT_EQ(Nombre_para_mostrar(De({u'a', QChar(0xD800), u'b', QChar(0xDC41)})), u"a\uFFFDb\uFFFD"_s);
}

// Each name a line of a box of its own: whatever would break the line, or
// hide in it, shows as a symbol.
TEST(Nombres_de_archivo, EnUnaLineaLosSaltosSeVenYNingunControlQueda) {
  const A_la_vista casos[] = {
      {"nota\nde ayer", u"nota⏎de ayer"_s},
      {"a\rb\vc\fd", u"a⏎b⏎c⏎d"_s},
      {"a\xC2\x85" "b\xE2\x80\xA8" "c\xE2\x80\xA9", u"a⏎b⏎c⏎"_s},
      {"\ttab\x01\x7F", u"␉tab␁␡"_s},
      {"a\xC2\x9B" "b", u"a\uFFFDb"_s},
      {"caf\xE9 a\xC3\xB1", u"café añ"_s},
  };
  for (const auto& caso : casos) EXPECT_EQ(Nombre_en_una_linea(Nombre_desde_bytes(caso.bytes)), caso.texto);
}

}  // namespace
