#include <gtest/gtest.h>

#include "Textos.h"

namespace {

using namespace Qt::StringLiterals;

TEST(Convierte_a_string, CadaUnidadHastaU00FFEsSuByte) {
  const struct {
    QString texto;
    std::string bytes;
  } casos[] = {
      {u"Versión"_s, "Versi\xF3n"},
      {u"€ 5"_s, "? 5"},
      {u"ÿĀ"_s, "\xFF?"},
      {u"a😀b"_s, "a??b"},  // each half of the surrogate pair
      {QString::fromUtf16(u"a\0b", 3), "a"},
      {u""_s, ""},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.texto.toStdString());
    EXPECT_EQ(Convierte_a_string(caso.texto), caso.bytes);
  }
}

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
