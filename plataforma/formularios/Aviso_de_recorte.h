#pragma once
// What a field says when a text put in at once (pasted, dropped, composed)
// does not fit whole: how much of it went in, of how much, and the most
// the field keeps. The field is named by its accessible name. A single
// character that does not fit only beeps, as a key at the limit does.
#include <QString>

class QWidget;

// Of `recortado`, the first `cabe` units went in. Counts in the field's own
// measure, as stored: characters, each line break two where `con_saltos`
// (a memo, whose line breaks are stored as CR LF).
void Avisa_recorte(QWidget* campo, QStringView recortado, qsizetype cabe, qsizetype maximo, bool con_saltos);
