#pragma once
// Texts of a study fitted to the room that a report's page gives them
// (single-byte texts, see Convierte_a_string): broken into lines, or cut
// with "…".
#include <hpdf.h>

#include <string>
#include <string_view>
#include <vector>

// How wide a text is in one font at one size.
class Medida_de_texto {
public:
  Medida_de_texto(HPDF_Font fuente, HPDF_REAL tamano) : fuente_(fuente), tamano_(tamano) {}
  // The page's current font and size.
  explicit Medida_de_texto(HPDF_Page pagina);

  HPDF_REAL Ancho(std::string_view texto) const;

private:
  HPDF_Font fuente_;
  HPDF_REAL tamano_;
};

// The bytes of a text that libharu is given to draw: all but its NULs,
// which would end the text there. A NUL has no width: a text is drawn as
// wide as it was measured.
std::string Sin_nulos(std::string_view texto);

struct Renglon {
  std::string texto;   // without the blanks where the line was broken
  std::size_t inicio;  // where it begins in the text broken
  // Ended by a word that goes on the next line: only such a line may be
  // stretched to the box's width.
  bool justificable;
};

// The text in lines of at most `ancho` points. A line break (CR LF, CR or
// LF) ends a line; a tab is a blank. Lines are broken at blanks; a word
// wider than a whole line begins on a line of its own and is broken where
// the line is full. No line holds more bytes than libharu writes at once.
std::vector<Renglon> Parte_en_renglones(const std::string& texto, const Medida_de_texto& medida, HPDF_REAL ancho);

// The width of the text's widest word, the room it needs not to be broken
// (words are parted by blanks and line breaks); 0 for a text of none.
HPDF_REAL Palabra_mas_ancha(const Medida_de_texto& medida, std::string_view texto);

// The text as it is when it is at most `ancho` points wide; else its
// longest start that fits with "…" after it.
std::string Recortado(const Medida_de_texto& medida, const std::string& texto, HPDF_REAL ancho);

// A text of one line in at most `renglones` lines of at most `ancho` points
// (Parte_en_renglones), the last one cut as Recortado when the text goes on.
std::vector<std::string> En_renglones(const Medida_de_texto& medida, const std::string& texto, HPDF_REAL ancho,
                                      int renglones);
