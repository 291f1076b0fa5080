#pragma once
// What a field says when a text put in at once (pasted, dropped, composed)
// does not fit whole: how much of it went in, of how much, and the most
// the field keeps. The field is named by its accessible name. A single
// character that does not fit only beeps, as a key at the limit does.
#include <QString>

class QWidget;

// Of `sin_recortar`, the text as the field would have shown it whole, the
// first `unidades_que_entraron` UTF-16 units went in. The box counts
// characters as the field shows them, a line break one, while the limit
// `maximo` counts what the directory stores: in a field of `varias_lineas`
// (a memo, whose line breaks are stored as CR LF) the box says that each
// line break takes the room of two.
void Avisa_recorte(QWidget* campo, QStringView sin_recortar, qsizetype unidades_que_entraron, qsizetype maximo,
                   bool varias_lineas);
