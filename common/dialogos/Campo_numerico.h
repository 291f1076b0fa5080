#pragma once
// The edits where a number is typed: Pirandel's area, Evacor's surfaces and
// actual values.
#include <QChar>

class TEdit;

// Key filter: Backspace passes; "'", "," and "." become the locale's
// decimal mark and "e" becomes "E"; any other key that is not a digit, a
// mark, "-" or "E", and any key that would leave the edit holding no number
// (see Texto_con_tecla), is dropped (set to 0).
void Filtra_tecla_de_numero(const TEdit& edit, QChar& Key);

// The change handling of a surface edit. "0" gives 0 and is selected, so
// that the next key replaces it; any other text gives its number. A text
// that is no number (the edit emptied, a paste) is replaced by "0", which
// runs the change handling again, and the edit takes the focus: then the
// result is false and the caller does nothing more, as the nested run has
// done it.
bool Toma_superficie(TEdit& edit, double& superficie);
