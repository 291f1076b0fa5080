#include <gtest/gtest.h>

#include "Impresion.h"
#include "pasos/Pasos_de_sincronizacion.h"

namespace {

// The boxes' sizes: MB with one decimal, as the user's locale writes them,
// and a few bytes never as none.
TEST(Megabytes, OneDecimalAndSomeBytesNeverAsNone) {
  const struct {
    qint64 bytes;
    const char* texto;
  } casos[] = {
      {0, "0,0"},     {1, "menos de 0,1"}, {49999, "menos de 0,1"},
      {50000, "0,1"}, {2160000, "2,2"},    {1834600000, "1.834,6"},
  };
  for (const auto& caso : casos) EXPECT_EQ(Megabytes(caso.bytes), QString::fromUtf8(caso.texto)) << caso.bytes;
}

}  // namespace
