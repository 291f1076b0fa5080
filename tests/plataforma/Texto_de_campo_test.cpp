#include <gtest/gtest.h>
#include <QElapsedTimer>

#include "base/Texto_de_campo.h"

namespace {

using namespace Qt::StringLiterals;

QString Con_nul(const char16_t* texto, qsizetype largo) { return QString::fromUtf16(texto, largo); }

// Whatever a character is, each kind of field takes it as it will show it
// and store it: what does not show goes, an emoji is the "?" stored, a line
// break of any kind is a blank in one line (none at the end) and a line
// feed in the notes, and a letter and its accents come as one.
TEST(Caracteres_que_toma, CadaCaracterComoLoMuestraYLoGuardaCadaCampo) {
  const struct {
    const char* que;
    QString texto;
    QString en_una_linea;
    QString en_las_notas;
  } casos[] = {
      {"a NUL, a vertical tab, a form feed, DEL and C1 controls",
       Con_nul(u"a\0b\vc\fd\x7f"
               u"e\x81"
               u"f\x9f",
               12),
       u"abcdef"_s, u"abcdef"_s},
      {"every kind of line break", u"a\r\nb\rc\nd\u0085e\u2028f\u2029g"_s, u"a b c d e f g"_s,
       u"a\nb\nc\nd\ne\nf\ng"_s},
      {"line breaks and tabs at the end", u"Calle 1\t\r\n\u2029\u0085\u2028"_s, u"Calle 1"_s, u"Calle 1\t\n\n\n\n"_s},
      {"line breaks at the end behind what shows nothing", Con_nul(u"Calle 1\n\u200b\0", 10), u"Calle 1"_s,
       u"Calle 1\n"_s},
      {"a blank at the end stays", u"Calle 1 "_s, u"Calle 1 "_s, u"Calle 1 "_s},
      {"a tab", u"Piso\t3"_s, u"Piso 3"_s, u"Piso\t3"_s},
      {"format characters", u"a\u200bb\u200dc\ufeffd\u00ade\u2060f"_s, u"abcdef"_s, u"abcdef"_s},
      {"private characters", u"a\ue000b\U000F0000c"_s, u"abc"_s, u"abc"_s},
      {"unassigned characters", u"a\u0378b\U00040000c"_s, u"abc"_s, u"abc"_s},
      {"noncharacters", u"a\ufdd0b\ufdefc\ufffed\uffffe\U0001FFFEf\U0010FFFFg"_s, u"abcdefg"_s, u"abcdefg"_s},
      {"lone halves of a pair",
       Con_nul(u"a\xd800"
               u"b\xdc00"
               u"c",
               5),
       u"abc"_s, u"abc"_s},
      {"what picks a glyph's variant", u"\u2764\ufe0f y a\U000E0100b"_s, u"\u2764 y ab"_s, u"\u2764 y ab"_s},
      {"characters outside the BMP", u"a😀b\U0001D11Ec"_s, u"a?b?c"_s, u"a?b?c"_s},
      {"a no-break space", u"Av.\u00a0Col\u00f3n"_s, u"Av.\u00a0Col\u00f3n"_s, u"Av.\u00a0Col\u00f3n"_s},
      {"letters and their accents apart", u"Compan\u0303i\u0301a"_s, u"Compañía"_s, u"Compañía"_s},
      {"an accent with a letter but none the code page has", u"q\u0303"_s, u"q\u0303"_s, u"q\u0303"_s},
      {"accents after a blank or a line break", u"a \u0303b\n\u0301c\t\u0300d"_s, u"a b c d"_s, u"a b\nc\td"_s},
      {"an accent after a line break that a blank is", u"a\u2028\u0303b"_s, u"a b"_s, u"a\nb"_s},
      {"accents at the start wait for the caret", u"\u0303\u0301a"_s, u"\u0303\u0301a"_s, u"\u0303\u0301a"_s},
  };
  for (const auto& caso : casos) {
    EXPECT_EQ(Caracteres_que_toma(caso.texto, Clase_de_campo::una_linea), caso.en_una_linea) << caso.que;
    EXPECT_EQ(Caracteres_que_toma(caso.texto, Clase_de_campo::notas), caso.en_las_notas) << caso.que;
  }
}

// What enters joins what stands beside the caret: the letter before it
// takes an accent entered after it, an accent with no letter before it
// goes, and what stays as it was is not replaced. What does not fit is cut
// from the end of what was entered; the field's own text stays whole, and
// a letter that takes an accent frees the room of it.
TEST(Entra_en_campo, JuntaLoQueEntraConLoQueRodeaAlCursorYCortaLoQueNoCabe) {
  const struct {
    const char* que;
    QString antes;
    QString tomado;
    QString despues;
    Clase_de_campo clase;
    qsizetype lugar;
    qsizetype reemplaza_antes;
    qsizetype reemplaza_despues;
    QString texto;
    qsizetype caracteres;
    qsizetype entran;
  } casos[] = {
      {"plain letters", u"Pe"_s, u"na"_s, u"s"_s, Clase_de_campo::una_linea, -1, 0, 0, u"na"_s, 2, 2},
      {"an accent after its letter", u"Pen"_s, u"\u0303a"_s, {}, Clase_de_campo::una_linea, -1, 1, 0, u"ña"_s, 2, 2},
      {"an accent for a letter with an accent",
       u"\u1ea1"_s,
       u"\u0302"_s,
       {},
       Clase_de_campo::notas,
       -1,
       1,
       0,
       u"\u1ead"_s,
       1,
       1},
      {"accents put in their order",
       u"q\u0303"_s,
       u"\u0323"_s,
       {},
       Clase_de_campo::una_linea,
       -1,
       1,
       0,
       u"\u0323\u0303"_s,
       1,
       1},
      {"an accent at the start", {}, u"\u0301abc"_s, {}, Clase_de_campo::una_linea, -1, 0, 0, u"abc"_s, 3, 3},
      {"an accent after a blank", u"a "_s, u"\u0301b"_s, {}, Clase_de_campo::una_linea, -1, 0, 0, u"b"_s, 1, 1},
      {"an accent at a line's start", {}, u"\u0303"_s, u"x"_s, Clase_de_campo::notas, -1, 0, 0, {}, 0, 0},
      {"a letter before an accent of the field", u"x"_s, u"n"_s, u"\u0303y"_s, Clase_de_campo::una_linea, -1, 0, 1,
       u"ñ"_s, 1, 1},
      {"a Hangul syllable made of its letters",
       u"\u1100"_s,
       u"\u1161"_s,
       {},
       Clase_de_campo::una_linea,
       -1,
       1,
       0,
       u"\uac00"_s,
       1,
       1},
      {"what fits of it", u"ab"_s, u"cdef"_s, {}, Clase_de_campo::una_linea, 2, 0, 0, u"cd"_s, 4, 2},
      {"an accent that frees a byte", u"Pen"_s, u"\u0303abc"_s, {}, Clase_de_campo::una_linea, 1, 1, 0, u"ña"_s, 4, 2},
      {"a line break takes two bytes", {}, u"a\nb"_s, {}, Clase_de_campo::notas, 2, 0, 0, u"a"_s, 3, 1},
      {"no room", u"Pen"_s, u"xy"_s, {}, Clase_de_campo::una_linea, 0, 0, 0, {}, 2, 0},
  };
  for (const auto& caso : casos) {
    const Entrada_en_campo entrada = Entra_en_campo(caso.antes, caso.tomado, caso.despues, caso.clase, caso.lugar);
    EXPECT_EQ(entrada.antes, caso.reemplaza_antes) << caso.que;
    EXPECT_EQ(entrada.despues, caso.reemplaza_despues) << caso.que;
    EXPECT_EQ(entrada.texto, caso.texto) << caso.que;
    EXPECT_EQ(entrada.caracteres, caso.caracteres) << caso.que;
    EXPECT_EQ(entrada.caracteres_que_entran, caso.entran) << caso.que;
  }
}

// A text the program puts in a field is taken as a paste into the empty
// field: a stored NUL or control character goes, the notes keep their line
// breaks, whatever their kind.
TEST(Como_lo_toma, UnTextoGuardadoComoLoTomaElCampoVacio) {
  EXPECT_EQ(Como_lo_toma(Con_nul(u"Ana\0Beta\x01\t\r\n", 12), Clase_de_campo::una_linea), u"AnaBeta"_s);
  EXPECT_EQ(Como_lo_toma(Con_nul(u"\u0301Ana\0Beta\x01\t\r\nx\ry", 16), Clase_de_campo::notas), u"AnaBeta\t\nx\ny"_s);
}

// Composed in pieces, a text is composed as Qt composes it whole: letters
// and accents apart, accents in any order, Hangul letters, characters that
// decompose, across every cut between pieces.
TEST(Compuesto, EnPiezasComoQtLoComponeEntero) {
  const QString trozos[] = {u"n\u0303"_s,
                            u"a\u0323\u0302"_s,
                            u"e\u0302\u0323"_s,
                            u"\u1100\u1161\u11a8"_s,
                            u"\u212b"_s,
                            u"\u0344"_s,
                            u"q\u0303\u0301"_s,
                            u"\u0dd9\u0dcf"_s,
                            u"x"_s,
                            u" "_s,
                            u"\u00e9"_s,
                            u"\u0f73"_s};
  QString texto;
  for (int i = 0; texto.size() < 20000; ++i) texto += trozos[(i * 7 + i / 13) % std::size(trozos)];
  // A run of accents longer than a piece.
  texto += u"a"_s + QString(600, QChar(0x0301));
  EXPECT_EQ(Compuesto(texto), texto.normalized(QString::NormalizationForm_C));
}

// Composing a megabyte of letters and accents apart takes moments and grows
// with the length, where composing it whole took over a minute.
TEST(Compuesto, UnMegabyteDeLetrasYAcentosAparteEnMomentos) {
  QString separados;
  for (int i = 0; i < 1000000; ++i) separados += u"n\u0303"_s;
  QElapsedTimer reloj;
  reloj.start();
  const QString compuesto = Compuesto(separados);
  EXPECT_LT(reloj.elapsed(), 10000);
  EXPECT_EQ(compuesto, QString(1000000, u'ñ'));
}

}  // namespace
