#pragma once
// A one-line text control whose rules hold however text enters it: typed,
// pasted (keys, context menu, middle button), dropped or composed by an
// input method. Every character passes the key filter in order, as if it
// were typed, each one judged against the text as it would be with the
// characters before it; a text the filter refuses at any character is
// refused whole, with a beep, so that nothing half-pasted is taken for
// what the user meant. Line breaks and tabs at the end of the text are
// dropped first, as a spreadsheet's cell gives them; inside it they become
// blanks, and so do line and paragraph separators, which the directory's
// code page lacks; characters that do not show go, typed too, a NUL among
// them, which would end the stored text (Solo_lo_que_se_ve). What does not fit the maximum length is cut,
// and the field says so (Aviso_de_recorte.h); one character that does not
// fit is refused with a beep, as a typed key is.
// A dropped file is no text: its drop goes on to the window.
#include <QLineEdit>
#include <optional>

class QMimeData;

// Whether what is being dragged or dropped is files of this machine.
bool Lleva_archivos(const QMimeData* datos);

class Linea_de_texto : public QLineEdit {
public:
  explicit Linea_de_texto(QWidget* padre);

  // 0: no limit. Limits what the user puts in, counted as the directory
  // stores it: the bytes of its Windows-1252 (Bytes_en_1252); text set by
  // the program is kept whole. A limit above the line's own (32,767 unless
  // told otherwise) raises that one too.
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
  // How many units of the text fit in place of the selection.
  qsizetype Unidades_que_caben(const QString& texto) const;
  // Puts the text in at the caret, as Juzga takes it; a text the filter
  // refuses beeps unless it is one typed key (the filter decides about
  // those).
  void Escribe(const QString& texto, bool una_tecla);
  void Pega(const QString& texto);

  int max_length_ = 0;
  std::optional<Texto_en_juicio> en_juicio_;
};
