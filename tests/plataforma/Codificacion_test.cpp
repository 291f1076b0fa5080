#include <gtest/gtest.h>

#include "base/Codificacion.h"

namespace {

using namespace Qt::StringLiterals;

// The text's bytes as a writer puts them in its buffer.
QByteArray Bytes_1252(QStringView texto, bool& completo) {
  QByteArray bytes(texto.size(), '\0');
  bytes.truncate(Escribe_1252(texto, bytes.data(), completo) - bytes.constData());
  return bytes;
}

TEST(Windows1252, LeeLosCaracteresPropiosDeLaPaginaDeCodigos) {
  const struct {
    unsigned char byte;
    char16_t caracter;
  } casos[] = {
      {0x41, u'A'},    {0x80, u'€'},    {0x82, u'‚'},    {0x8A, u'Š'},    {0x8C, u'Œ'},    {0x93, u'“'},
      {0x94, u'”'},    {0x96, u'–'},    {0x99, u'™'},    {0x9F, u'Ÿ'},    {0xA0, u'\u00A0'}, {0xE9, u'é'},
      {0xF1, u'ñ'},    {0xFF, u'ÿ'},    {0x81, 0x0081}, {0x8D, 0x008D}, {0x8F, 0x008F}, {0x90, 0x0090},
      {0x9D, 0x009D},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.byte);
    const QString texto = Desde_1252(QByteArray(1, static_cast<char>(caso.byte)));
    ASSERT_EQ(texto.size(), 1);
    EXPECT_EQ(texto[0].unicode(), caso.caracter);
  }
}

TEST(Windows1252, CadaByteVuelveIgual) {
  QByteArray todos;
  for (int byte = 0; byte < 256; ++byte) todos += static_cast<char>(byte);
  const QString texto = Desde_1252(todos);
  EXPECT_EQ(texto.size(), 256);
  bool completo = true;
  EXPECT_EQ(Bytes_1252(texto, completo), todos);
  EXPECT_TRUE(completo);
}

TEST(Windows1252, LoQueNoCabeSeEscribeComoInterrogacion) {
  const struct {
    QString texto;
    QByteArray bytes;
  } casos[] = {
      {u"Ā"_s, "?"},                  // beyond Latin-1 and not in the table
      {QString(QChar(0x80)), "?"},     // 0x80 holds the euro sign, not U+0080
      {u"a😀b"_s, "a?b"},             // one character outside the BMP, one mark
      {QString(QChar(0xD800)), "?"},   // a lone half of a surrogate pair
      {u"“€”"_s, "\x93\x80\x94"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.texto.toStdString());
    bool completo = true;
    EXPECT_EQ(Bytes_1252(caso.texto, completo), caso.bytes);
    EXPECT_EQ(completo, caso.texto == u"“€”"_s);
  }
}

// The database's values come as standard strings, a NUL among their bytes
// included.
TEST(Windows1252, UnTextoDeLaBaseDeDatosSeLeeEntero) {
  const std::string bytes("Versi\xF3n\x80\0z", 10);
  const QString texto = Desde_1252(bytes);
  ASSERT_EQ(texto.size(), 10);
  EXPECT_EQ(texto.left(8), u"Versión€"_s);
  EXPECT_EQ(texto[8].unicode(), 0x0000);
  EXPECT_EQ(texto[9], u'z');
}

}  // namespace
