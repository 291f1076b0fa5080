#pragma once
// A one-line text control whose rules hold however text enters it: typed
// (a key of one character or of several), pasted (keys, context menu,
// middle button), dropped or composed by an input method. The text is
// first taken as every field takes it (Texto_de_campo.h: what does not
// show goes, line breaks and tabs become blanks, an emoji "?", a letter
// takes the accent entered after it). Then every character passes the key
// filter in order, as if it were typed, each one judged against the text
// as it would be with the characters before it; a text the filter refuses
// at any character is refused whole, with a beep (unless it is one typed
// key: the filter decides about those), so that nothing half-pasted is
// taken for what the user meant. What does not fit the maximum length is
// cut, and the field says so (Aviso_de_recorte.h); one character that does
// not fit is refused with a beep, as a typed key is. A drop that does not
// go in whole is a copy, never a move: the dragged text stays where it was.
// A dropped file is no text: its drop goes on to the window.
#include <QLineEdit>
#include <optional>

#include "base/Texto_de_campo.h"

class QDropEvent;
class QMimeData;

// Whether what is being dragged or dropped is files of this machine.
bool Lleva_archivos(const QMimeData* datos);

// How a text comes into a field: a single typed character is refused
// without a word when the key filter drops it; a paste or a drop is told.
enum class Como_entra { tecla, pegado, soltado };

// Answers a drop of text with what the field made of it: a move only when
// it all went in, a copy when part of it did, nothing when none did, so
// that the source keeps what the field did not take.
void Responde_al_soltado(QDropEvent* evento, const Entrada_en_campo& entrada);

class Linea_de_texto : public QLineEdit {
public:
  explicit Linea_de_texto(QWidget* padre);

  // 0: no limit but the line's own (32,767 characters). Limits what the
  // user puts in, counted as the directory stores it: the bytes of its
  // Windows-1252 (Bytes_en_1252); text set by the program is kept whole. A
  // limit above the line's own raises that one too.
  void SetMaxLength(int largo) {
    max_length_ = largo;
    if (largo > maxLength()) setMaxLength(largo);
  }
  int MaxLength() const { return max_length_; }

  // The text the control would hold if the key were typed now: the key at
  // the caret, in place of the selection. While a pasted text is judged,
  // "now" is after the characters of it already taken.
  QString Texto_con_tecla(QChar tecla) const;

protected:
  // The key after the control's key filter; 0 when the filter drops it.
  virtual QChar Filtra(QChar tecla) = 0;

  void keyPressEvent(QKeyEvent* evento) override;
  void contextMenuEvent(QContextMenuEvent* evento) override;
  void mouseReleaseEvent(QMouseEvent* evento) override;
  void dragEnterEvent(QDragEnterEvent* evento) override;
  void dragMoveEvent(QDragMoveEvent* evento) override;
  void dropEvent(QDropEvent* evento) override;
  void inputMethodEvent(QInputMethodEvent* evento) override;

private:
  // What is being put in place of the selection: judged character by
  // character, the text itself is built only when a filter asks for it.
  struct Texto_en_juicio {
    int inicio;
    int largo;
    QString tomado;  // the characters taken so far
  };
  // The text as the key filter takes it, or nothing when refused.
  std::optional<QString> Juzga(const QString& texto);
  // The most the field keeps, and the room it has in place of the
  // selection, in stored bytes.
  int Limite() const { return max_length_ > 0 ? max_length_ : maxLength(); }
  qsizetype Lugar_libre() const;
  // Puts the text in at the caret, in place of the selection, as the field
  // takes it, and says what did not fit.
  Entrada_en_campo Escribe(const QString& texto, Como_entra como);
  void Pega(const QString& texto) { Escribe(texto, Como_entra::pegado); }

  int max_length_ = 0;
  std::optional<Texto_en_juicio> en_juicio_;
};
