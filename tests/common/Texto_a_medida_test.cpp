/*
 * Checks the line-breaking helpers against a font of a real libharu document, so widths are those
 * the report draws with. Parte_en_renglones splits a text into lines no wider than a width,
 * telling for each line whether it may be justified and where it starts in the text;
 * Palabra_mas_ancha measures the widest word; En_renglones fits a text into a set number of lines.
 */
#include "informe/Texto_a_medida.h"

#include <gtest/gtest.h>

#include "informe/Documento_pdf.h"

namespace {

// Courier at 10 points: every character 6 points wide, so that 60 points
// hold ten.
class Texto_a_medida : public ::testing::Test {
protected:
  Documento_pdf documento;
  // The font comes from the live document, so the document member must be declared, and therefore
  // built, before this one.
  const Medida_de_texto medida{HPDF_GetFont(documento.Handle(), "Courier", "WinAnsiEncoding"), 10};
};

TEST_F(Texto_a_medida, LinesBreakAtBlanksAndLineBreaksAndOnlyLinesEndedByAWordThatFitsMayStretch) {
  struct Caso {
    const char* que;
    std::string texto;
    std::vector<std::string> lineas;
    std::vector<bool> justificables;
  };
  // Ten characters to a line: "aaaa bbbb" is nine, and " cccc" would make fourteen, so the line
  // breaks there and, ended by a word that fits, may stretch. A paragraph's last line, like "aaaaa
  // bbbb" at exactly ten, may not, nor may lines cut inside a word too wide.
  const Caso casos[] = {
      {"filled lines", "aaaa bbbb cccc dd", {"aaaa bbbb", "cccc dd"}, {true, false}},
      {"exactly full", "aaaaa bbbb", {"aaaaa bbbb"}, {false}},
      {"each line break ends a line; an empty one stays, the last one adds none",
       "uno\r\ndos\rtres\n\ncuatro\r\n",
       {"uno", "dos", "tres", "", "cuatro"},
       {false, false, false, false, false}},
      {"a word wider than a line begins one and is broken where it is full",
       "aaaa bbbbbbbbbbbbbbbbbbbbbbbb cc",
       {"aaaa", "bbbbbbbbbb", "bbbbbbbbbb", "bbbb cc"},
       {false, false, false, false}},
      {"blanks at a break go, a paragraph's leading ones stay, a tab is a blank",
       "  sangria\ty   fin  ",
       {"  sangria", "y   fin"},
       {true, false}},
      {"nothing", "", {}, {}},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.que);
    std::vector<std::string> lineas;
    std::vector<bool> justificables;
    for (const Renglon& renglon : Parte_en_renglones(caso.texto, medida, 60)) {
      lineas.push_back(renglon.texto);
      justificables.push_back(renglon.justificable);
      // Where it begins in the text: the line's own text, blanks aside.
      EXPECT_EQ(caso.texto.compare(renglon.inicio, renglon.texto.size(), renglon.texto), 0) << renglon.texto;
    }
    EXPECT_EQ(lineas, caso.lineas);
    EXPECT_EQ(justificables, caso.justificables);
  }
}

TEST_F(Texto_a_medida, TheWidestWordIsMeasuredBetweenBlanksTabsAndLineBreaks) {
  // At six points a character, "bbbbbb" gives 36 and "doce" 24; blanks alone give 0.
  const std::pair<std::string, HPDF_REAL> casos[] = {
      {"aaaa bbbbbb\r\ncc", 36}, {"uno\tdoce\n", 24}, {"  \t\r\n", 0}, {"", 0}};
  for (const auto& [texto, ancho] : casos) EXPECT_EQ(Palabra_mas_ancha(medida, texto), ancho) << texto;
}

TEST_F(Texto_a_medida, ATextOfOneLineTakesAtMostTheLinesGivenTheLastEndingInDots) {
  struct Caso {
    std::string texto;
    int renglones;
    std::vector<std::string> lineas;
  };
  // The dots are the Windows-1252 ellipsis byte 0x85, one character wide, so a cut last line holds
  // nine characters and the dots. Twenty-five w's fill three lines exactly and need none.
  const Caso casos[] = {
      {"aaaa bbbb", 1, {"aaaa bbbb"}},
      {"aaaa bbbb cccc", 1, {"aaaa bbbb\x85"}},
      {"aaaa bbbb cccc dddd", 2, {"aaaa bbbb", "cccc dddd"}},
      // The rest is cut by characters, blanks before the dots dropped.
      {"aaaa bbbb cccc dddd eeee", 2, {"aaaa bbbb", "cccc dddd\x85"}},
      {"aaaa bbbb ccccccccccccccccccc", 2, {"aaaa bbbb", "ccccccccc\x85"}},
      {std::string(25, 'w'), 3, {"wwwwwwwwww", "wwwwwwwwww", "wwwww"}},
  };
  for (const Caso& caso : casos) {
    EXPECT_EQ(En_renglones(medida, caso.texto, 60, caso.renglones), caso.lineas) << caso.texto;
    for (const std::string& linea : En_renglones(medida, caso.texto, 60, caso.renglones))
      EXPECT_LE(medida.Ancho(linea), 60) << linea;
  }
}

}  // namespace
