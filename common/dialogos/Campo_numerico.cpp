/*
 * Holds the key filter and the text-to-area reading that number edits share.
 */
#include "dialogos/Campo_numerico.h"

#include "base/Conversiones.h"
#include "base/Excepciones.h"
#include "formularios/Controles.h"
#include "textos/Uvalidanumero.h"

namespace {
const QChar retroceso(8);
}

void Filtra_tecla_de_numero(const TEdit& edit, QChar& Key) {
  // Backspace passes unchecked; it is never turned into a mark or dropped.
  if (Key == retroceso) return;
  if (Key == '\'' || Key == ',' || Key == '.') Key = Separador_decimal();
  if (Key == 'e') Key = 'E';
  if (!((Key >= '0' && Key <= '9') || Key == ',' || Key == '-' || Key == '.' || Key == 'E')) {
    Key = QChar(0);
    return;
  }
  // The edit's text with this key in place must still be a number, or the key is dropped.
  if (!Es_numero(edit.Texto_con_tecla(Key))) Key = QChar(0);
}

bool Toma_superficie(TEdit& edit, double& superficie) {
  // "0" is handled before StrToFloat so that it gets selected and the next key replaces it.
  if (edit.Text() == "0") {
    superficie = 0;
    edit.SetSelLength(1);
    return true;
  }
  try {
    superficie = StrToFloat(edit.Text());
    return true;
  } catch (const EConvertError&) {
    edit.SetText("0");
    edit.SetFocus();
    return false;
  }
}
