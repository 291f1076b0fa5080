#pragma once
// What a field says when a text put in at once (pasted, dropped, composed,
// a key of several characters) does not fit whole: how much of it went in,
// of how much, and the most the field keeps; of a dragged text, also that
// it is still where it was dragged from, as the drop then copies it. The
// field is named by its accessible name. A single character that does not
// fit only beeps, as a key at the limit does.
#include "base/Texto_de_campo.h"

class QWidget;

// Counts characters as the field shows them, a line break one, while the
// limit `maximo` counts what the directory stores: the notes' box (their
// line breaks stored as CR LF) says that each line break takes the room of
// two.
void Avisa_recorte(QWidget* campo, const Entrada_en_campo& entrada, qsizetype maximo, Clase_de_campo clase,
                   bool arrastrado);
