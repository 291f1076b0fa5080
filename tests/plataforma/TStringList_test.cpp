/*
 * Tests how TStringList reads and writes text files: the encoding it picks from a byte-order mark,
 * Windows-1252 when there is none, how it splits lines, byte-for-byte round trips, the switch to
 * UTF-8 when saving would lose characters, and the error on a file it cannot read. The fixture
 * gives each test its own folder, "textos", and a file path inside it. The helpers write and read
 * raw bytes, so each test writes exact bytes, loads them into a fresh list, checks Strings and
 * Encoding, then saves and compares the bytes.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "apoyo/Entorno_de_prueba.h"
#include "base/Excepciones.h"
#include "base/TStringList.h"

namespace {

using namespace Qt::StringLiterals;

// Replaces the file with exactly these bytes; a failed open or a short write fails the test.
void Escribe(const QString& ruta, const QByteArray& bytes) {
  QFile archivo(ruta);
  ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
  ASSERT_EQ(archivo.write(bytes), bytes.size());
}

// Gives an empty array when the file cannot be opened, so a missing file compares as empty
// content.
QByteArray Lee(const QString& ruta) {
  QFile archivo(ruta);
  return archivo.open(QIODevice::ReadOnly) ? archivo.readAll() : QByteArray();
}

// Splits each UTF-16 unit into its high and low byte, with no mark added, so callers prepend one.
// For example, 'ñ' (0x00F1) gives F1 00 little-endian and 00 F1 big-endian, and '€' (0x20AC) gives
// AC 20 or 20 AC.
QByteArray Utf16(const char16_t* texto, bool big_endian) {
  QByteArray bytes;
  for (; *texto; ++texto) {
    const char alto = static_cast<char>(*texto >> 8);
    const char bajo = static_cast<char>(*texto & 0xFF);
    bytes += big_endian ? alto : bajo;
    bytes += big_endian ? bajo : alto;
  }
  return bytes;
}

// Lists hidden and system entries too, leaving out only "." and "..", so any file left behind
// beside the target shows up.
QStringList Archivos_en(const QString& carpeta) {
  return QDir(carpeta).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

class Lista_de_texto : public ::testing::Test {
protected:
  void SetUp() override { ASSERT_TRUE(QDir().mkpath(textos)); }

  // Declared before textos and ruta because their initializers read it, and members are
  // initialized in declaration order.
  Carpeta_de_prueba carpeta;
  QString textos = carpeta.Ruta("textos");
  QString ruta = textos + "/lineas.txt";
};

// Saving with the encoding that was read writes the mark and the CRLF breaks back, so the copy
// must match the source byte for byte.
TEST_F(Lista_de_texto, LaMarcaDecideLaCodificacionYSeEscribeIgual) {
  const struct {
    const char* nombre;
    QByteArray bytes;
    TEncoding codificacion;
  } casos[] = {
      {"UTF-8", "\xEF\xBB\xBF" "a\xC3\xB1o\r\n\xE2\x82\xAC\r\n", TEncoding::UTF8},
      {"UTF-16 LE", "\xFF\xFE" + Utf16(u"año\r\n€\r\n", false), TEncoding::Unicode},
      {"UTF-16 BE", "\xFE\xFF" + Utf16(u"año\r\n€\r\n", true), TEncoding::BigEndianUnicode},
      {"Windows-1252", "a\xF1o\r\n\x80\r\n", TEncoding::Ansi},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    Escribe(ruta, caso.bytes);
    TStringList lista;
    lista.LoadFromFile(ruta);
    EXPECT_EQ(lista.Encoding, caso.codificacion);
    EXPECT_EQ(lista.Strings, QStringList({u"año"_s, u"€"_s}));

    const QString copia = textos + "/copia.txt";
    lista.SaveToFile(copia, lista.Encoding);
    EXPECT_EQ(Lee(copia), caso.bytes);
  }
}

// A mark followed by bytes that do not fit the marked encoding is not taken as a mark. The file
// reads as Windows-1252, the mark's bytes become visible letters such as "ÿþ", and saving writes
// them back unchanged.
TEST_F(Lista_de_texto, UnTextoWindows1252QueEmpiezaComoUnaMarcaSigueSiendoWindows1252) {
  const struct {
    QByteArray bytes;
    QString primera_linea;
  } casos[] = {
      {"\xFF\xFE" "Pe\xF1" "a\r\n", u"ÿþPeña"_s},
      {"\xFF\xFE" "<empresa>Lopez\r\n", u"ÿþ<empresa>Lopez"_s},  // even, as UTF-16 needs
      {"\xFE\xFF" "a\xF1o\r\n", u"þÿaño"_s},
      {"\xEF\xBB\xBF" "A\xD1O\r\n", u"ï»¿AÑO"_s},
      {"\xEF\xBB\xBF" "caf\xE9\r\n", u"ï»¿café"_s},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.primera_linea.toStdString());
    Escribe(ruta, caso.bytes + "segunda\r\n");
    TStringList lista;
    lista.LoadFromFile(ruta);
    EXPECT_EQ(lista.Encoding, TEncoding::Ansi);
    EXPECT_EQ(lista.Strings, QStringList({caso.primera_linea, "segunda"}));
    lista.SaveToFile(ruta, lista.Encoding);
    EXPECT_EQ(Lee(ruta), caso.bytes + "segunda\r\n");
  }
}

// Only the first EF BB BF is removed; the second stays in the text as U+FEFF and is written out
// again.
TEST_F(Lista_de_texto, SoloLaPrimeraMarcaSeQuita) {
  const QByteArray bytes = "\xEF\xBB\xBF\xEF\xBB\xBF" "x\r\n";
  Escribe(ruta, bytes);
  TStringList lista;
  lista.LoadFromFile(ruta);
  EXPECT_EQ(lista.Strings, QStringList({u"\uFEFFx"_s}));
  lista.SaveToFile(ruta, lista.Encoding);
  EXPECT_EQ(Lee(ruta), bytes);
}

TEST_F(Lista_de_texto, SinMarcaElUtf8SeLeeComoWindows1252) {
  Escribe(ruta, "a\xC3\xB1o");
  TStringList lista;
  lista.LoadFromFile(ruta);
  EXPECT_EQ(lista.Encoding, TEncoding::Ansi);
  // With no mark, C3 B1 is read as two Windows-1252 characters, "Ã" and "±".
  EXPECT_EQ(lista.Strings, QStringList({u"aÃ±o"_s}));
}

// A break at the very end adds no empty line, "\n\r" counts as two breaks, and an empty file gives
// no lines.
TEST_F(Lista_de_texto, CortaLasLineasEnCrLfLfYCr) {
  const struct {
    QByteArray bytes;
    QStringList lineas;
  } casos[] = {
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\nb\n", {"a", "b"}},
      {"a\rb\r", {"a", "b"}},
      {"a\r\nb", {"a", "b"}},
      {"a\r\n\r\nb", {"a", "", "b"}},
      {"a\n\rb", {"a", "", "b"}},
      {"a\r\n\n", {"a", ""}},
      {"\r\n", {""}},
      {"", {}},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.bytes.toStdString());
    Escribe(ruta, caso.bytes);
    TStringList lista;
    lista.LoadFromFile(ruta);
    EXPECT_EQ(lista.Strings, caso.lineas);
  }
}

// Covers 253 bytes, every one from 1 to 255 except CR and LF, including those the code page leaves
// undefined. All of them must survive the load and save unchanged.
TEST_F(Lista_de_texto, UnArchivoWindows1252VuelveByteAByte) {
  QByteArray todos_los_bytes;
  for (int byte = 1; byte < 256; ++byte)
    if (byte != '\r' && byte != '\n') todos_los_bytes += static_cast<char>(byte);
  const QByteArray bytes = "Ca\xF1" "er\xED" "a de \x80 10\r\n" + todos_los_bytes + "\r\n";
  Escribe(ruta, bytes);

  TStringList lista;
  lista.LoadFromFile(ruta);
  ASSERT_EQ(lista.Count(), 2);
  EXPECT_EQ(lista.Strings[0], u"Cañería de € 10"_s);
  lista.SaveToFile(ruta, lista.Encoding);
  EXPECT_EQ(Lee(ruta), bytes);
}

TEST_F(Lista_de_texto, GuardaCadaLineaConCrLfSinDejarTemporales) {
  TStringList lista;
  lista.Add("uno");
  lista.Add(u"Ā y ñ"_s);
  lista.Add("");
  lista.SaveToFile(ruta, TEncoding::Ansi);
  // 'Ā' (U+0100) has no Windows-1252 byte, so it is written as '?'. Every line, the empty last one
  // included, ends in CRLF.
  EXPECT_EQ(Lee(ruta), "uno\r\n? y \xF1\r\n\r\n");

  lista.SaveToFile(ruta, TEncoding::UTF8);
  EXPECT_EQ(Lee(ruta), "\xEF\xBB\xBF" "uno\r\n\xC4\x80 y \xC3\xB1\r\n\r\n");
  // SaveToFile adopts the encoding it wrote, and the folder check shows that no temporary file is
  // left beside the target.
  EXPECT_EQ(lista.Encoding, TEncoding::UTF8);
  EXPECT_EQ(Archivos_en(textos), QStringList({"lineas.txt"}));
}

TEST_F(Lista_de_texto, GuardarSinPerdidasPasaAUtf8SoloLoQueWindows1252NoGuarda) {
  const struct {
    const char* nombre;
    TEncoding codificacion;
    QString linea;
    TEncoding escrita;
    QByteArray bytes;
  } casos[] = {
      {"Windows-1252 que cabe", TEncoding::Ansi, u"año € 10"_s, TEncoding::Ansi, "a\xF1o \x80 10\r\n"},
      {"Windows-1252 que no cabe", TEncoding::Ansi, u"≥ 30"_s, TEncoding::UTF8, "\xEF\xBB\xBF\xE2\x89\xA5 30\r\n"},
      {"UTF-16", TEncoding::Unicode, u"≥"_s, TEncoding::Unicode, "\xFF\xFE" + Utf16(u"≥\r\n", false)},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    TStringList lista;
    lista.Add(caso.linea);
    lista.Encoding = caso.codificacion;
    // Returns the encoding actually used: UTF-8 with a mark only when Windows-1252 cannot hold the
    // text. Unlike SaveToFile, it leaves Encoding as it was.
    EXPECT_EQ(lista.Guarda_sin_perdidas(ruta), caso.escrita);
    EXPECT_EQ(Lee(ruta), caso.bytes);
    EXPECT_EQ(lista.Encoding, caso.codificacion);
  }
}

TEST_F(Lista_de_texto, LaCodificacionDadaSeUsaConMarcaOSinElla) {
  for (const QByteArray& bytes : {QByteArray("a\xC3\xB1o\n"), QByteArray("\xEF\xBB\xBF" "a\xC3\xB1o\n")}) {
    SCOPED_TRACE(bytes.toStdString());
    Escribe(ruta, bytes);
    TStringList lista;
    // The given encoding overrides detection, and a leading UTF-8 mark is still removed.
    lista.LoadFromFile(ruta, TEncoding::UTF8);
    EXPECT_EQ(lista.Strings, QStringList({u"año"_s}));
    EXPECT_EQ(lista.Encoding, TEncoding::UTF8);
  }
}

TEST_F(Lista_de_texto, UnArchivoQueNoSePuedeLeerLanzaConSuRuta) {
  TStringList lista;
  lista.Add("previa");
  const QString falta = textos + "/no-existe.txt";
  // The thrown message names the missing path, and the list keeps its previous lines; a folder
  // path throws as well.
  try {
    lista.LoadFromFile(falta);
    FAIL() << "no lanzó";
  } catch (const Exception& error) {
    EXPECT_TRUE(error.Message.contains(falta)) << error.Message.toStdString();
  }
  EXPECT_EQ(lista.Strings, QStringList({"previa"}));
  EXPECT_THROW(lista.LoadFromFile(textos), Exception);
}

}  // namespace
