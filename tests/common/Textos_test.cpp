/*
 * Checks three text helpers: Convierte_a_string encodes a QString as Windows-1252 bytes,
 * Divide_texto splits on any character of a delimiter set, and En_una_linea turns line breaks into
 * blanks.
 */
#include <gtest/gtest.h>

#include "textos/Textos.h"

namespace {

using namespace Qt::StringLiterals;

TEST(Convierte_a_string, CadaCaracterDeWindows1252EsSuByte) {
  const struct {
    QString texto;
    std::string bytes;
  } casos[] = {
      {u"Versión"_s, "Versi\xF3n"},
      {u"“Ñandú” – 10 € …"_s, "\x93\xD1"
                              "and\xFA\x94 \x96 10 \x80 \x85"},
      {u"Š š Œ œ Ž ž Ÿ ÿ"_s, "\x8A \x9A \x8C \x9C \x8E \x9E \x9F \xFF"},
      {u"ĀŁ"_s, "??"},
      {QString(QChar(0x80)), "?"},                                   // a control character; its byte is the euro sign's
      {u"a😀b"_s, "a?b"},                                             // one character outside the BMP, one mark
      {QString::fromUtf16(u"a\0b\0", 4), std::string("a\0b\0", 4)},  // never cut at a NUL
      {u""_s, ""},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.texto.toStdString());
    EXPECT_EQ(Convierte_a_string(caso.texto), caso.bytes);
  }
}

// Keeping empties, n delimiters give n + 1 pieces, so an empty text gives one empty piece. Each
// character of delimitadores splits on its own, and an empty set leaves the text whole. With
// omitir_vacios an empty text gives no pieces.
TEST(Divide_texto, UnaPiezaMasQueDelimitadores) {
  const struct {
    std::string texto;
    std::string delimitadores;
    bool omitir_vacios;
    std::vector<std::string> piezas;
  } casos[] = {
      {"C1~E3", "~", false, {"C1", "E3"}},
      {"~", "~", false, {"", ""}},
      {"", "~", false, {""}},
      {"~a~", "~", false, {"", "a", ""}},
      {"a--b", "-", true, {"a", "b"}},
      {"~a~", "~", true, {"a"}},
      {"", "~", true, {}},
      {"a b-c  d", " -", false, {"a", "b", "c", "", "d"}},
      {"a b", "", false, {"a b"}},
      {"", "", true, {}},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE("\"" + caso.texto + "\" en \"" + caso.delimitadores + "\"");
    std::vector<std::string> piezas;
    Divide_texto(caso.texto, piezas, caso.delimitadores, caso.omitir_vacios);
    EXPECT_EQ(piezas, caso.piezas);
  }
}

// Pieces are appended, not assigned: a caller wanting only the new pieces must clear the vector
// first.
TEST(Divide_texto, AgregaTrasLoQueYaHabia) {
  std::vector<std::string> piezas{"previa"};
  Divide_texto("C1~E3", piezas, "~", false);
  EXPECT_EQ(piezas, (std::vector<std::string>{"previa", "C1", "E3"}));
}

TEST(En_una_linea, CadaSaltoDeLineaEsUnBlanco) {
  const struct {
    QString valor;
    QString linea;
  } casos[] = {
      {u"a\r\nb"_s, u"a b"_s},
      {u"a\rb\nc"_s, u"a b c"_s},
      {u"\n\r"_s, u"  "_s},  // LF then CR is two breaks
      {u"1,5"_s, u"1,5"_s},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.valor.toStdString());
    EXPECT_EQ(En_una_linea(caso.valor), caso.linea);
  }
}

}  // namespace
