#pragma once
// The one rule by which a text field of the programs takes a text, however
// the text comes (a key, a paste, a drop, an input method, a text read from
// the directory): what the field then holds is what it shows and
// what its save stores, in the stored code page's terms (Windows-1252, a
// character it lacks stored as "?"). A one-line field and the notes (a
// memo, whose line breaks are its own) differ only in their line breaks and
// tabs.
#include <QString>
#include <QStringView>

enum class Clase_de_campo { una_linea, notas };

// The characters of a text as a field takes them, before it looks at what
// stands around its caret:
// - what does not show goes: control characters (a NUL, which would end a
//   stored text, among them) but the line breaks and tabs; format
//   characters (a zero-width space, a joiner, a byte-order mark); private,
//   unassigned and noncharacters; lone halves of a pair; and what only
//   picks a glyph's variant (variation selectors);
// - a character outside the Basic Multilingual Plane (an emoji) becomes
//   "?", which is what the code page stores of it, shown as it is stored;
// - a line break of any kind (CR LF, CR, LF, the next-line control U+0085,
//   the line and paragraph separators) is a line feed in the notes and a
//   blank in a one-line field, and so is a tab there; the line breaks and
//   tabs that end the text go from a one-line field (a spreadsheet's cell
//   comes with them);
// - each letter and its accents become the one character that the code page
//   has for them (Unicode's composed form, Compuesto);
// - an accent with no letter before it in the text goes, as it shows
//   nothing; one at the text's start is kept for Entra_en_campo, which
//   knows what stands before it.
QString Caracteres_que_toma(QStringView texto, Clase_de_campo clase);

// What an entry does to a field's text: `antes` units before the caret (or
// before the selection it replaces) and `despues` after it are replaced
// too, with the selection, by `texto`.
struct Entrada_en_campo {
  qsizetype antes = 0;
  qsizetype despues = 0;
  QString texto;
  // Of the characters entered, as the field takes them, how many there
  // were and how many went in: fewer when the field had no room for all.
  qsizetype caracteres = 0;
  qsizetype caracteres_que_entran = 0;
};

// Puts `tomado` (Caracteres_que_toma, then the field's key filter) between
// `antes` and `despues`, the field's text on either side of its caret or
// of the selection it replaces (the notes may give the line alone). The
// letter before the caret takes an accent entered after it, and an accent
// with no letter before it goes. `lugar` is the room the field has in place
// of the selection, in stored bytes (each line break of the notes two);
// negative when it has no bound. What does not fit is cut from the end of
// what was entered; what the field held stays whole.
Entrada_en_campo Entra_en_campo(QStringView antes, QStringView tomado, QStringView despues, Clase_de_campo clase,
                                qsizetype lugar = -1);

// A stored text as a field takes it: as a paste into the empty field,
// without its bound. A dialog of the directory shows its stored texts so,
// and its save then stores what the fields show.
QString Como_lo_toma(QStringView texto, Clase_de_campo clase);

// The text with each letter and its accents as one character where Unicode
// has one (its composed form, NFC), composed in pieces cut where nothing
// joins across: a time that grows with the length, where composing a
// megabyte of letters and accents apart at once takes over a minute.
QString Compuesto(QStringView texto);
