#pragma once
// What a field says when a text put in at once (pasted, dropped, composed)
// does not fit whole: how much of it went in, of how much, and the most
// the field keeps. The field is named by its accessible name.
#include <QtGlobal>

class QWidget;

// Counts in the field's own measure: characters, each line break two where
// `con_saltos` (a memo, whose line breaks are stored as CR LF).
void Avisa_recorte(QWidget* campo, qsizetype entraron, qsizetype del_texto, qsizetype maximo, bool con_saltos);
