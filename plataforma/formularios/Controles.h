#pragma once
// The basic controls, named and behaving as the programs' forms expect:
// a change of text made by the program fires OnChange like one typed.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <functional>

#include "formularios/Teclado.h"

class TObject {
public:
  virtual ~TObject() = default;
};

using TNotifyEvent = std::function<void(TObject* Sender)>;

// A typeface of the forms, its height in pixels, as the form designs give it.
QFont Fuente(const QString& familia, int alto_en_pixeles, bool negrita = false);

// Moves a new control to its place in its parent and, when a width is
// given, sizes it: a form builds and places each control in one line.
template <class Control>
Control* Coloca(Control* control, int izquierda, int arriba, int ancho = -1, int alto = -1) {
  control->move(izquierda, arriba);
  if (ancho > 0) control->resize(ancho, alto);
  return control;
}

enum TModalResult { mrNone = 0, mrOk = 1, mrCancel = 2, mrYes = 6, mrNo = 7 };

class TLabel : public QLabel, public TObject {
public:
  explicit TLabel(QWidget* padre, const QString& caption = {});
  QString Caption() const { return text(); }
  void SetCaption(const QString& caption) { setText(caption); }
};

enum class TEditCharCase { ecNormal, ecUpperCase };

class TEdit : public QLineEdit, public TObject {
public:
  explicit TEdit(QWidget* padre);
  QString Text() const { return text(); }
  // As the system's edit does, the caret goes to the start of the new text.
  void SetText(const QString& texto);
  // 0: no limit. Limits what is typed; text set by the program is kept whole.
  void SetMaxLength(int largo) { max_length_ = largo; }
  int MaxLength() const { return max_length_; }
  void SetCharCase(TEditCharCase caso) { char_case_ = caso; }
  void SetReadOnly(bool solo_lectura) { setReadOnly(solo_lectura); }
  // The edit's own number-only mode: a typed character that is no digit is
  // refused, after OnKeyPress has seen it.
  void SetNumbersOnly(bool solo_cifras) { numbers_only_ = solo_cifras; }

  // The text the edit would hold if the key were typed now: the key at the
  // caret, in place of the selection.
  QString Texto_con_tecla(QChar tecla) const;

  int SelStart() const;
  int SelLength() const { return selectedText().size(); }
  void SetSelStart(int inicio) { setCursorPosition(inicio); }
  void SetSelLength(int largo) { setSelection(SelStart(), largo); }
  void SelectAll() { selectAll(); }
  void SetFocus() { setFocus(Qt::OtherFocusReason); }

  TNotifyEvent OnChange;
  TNotifyEvent OnExit;
  TKeyPressEvent OnKeyPress;

protected:
  void keyPressEvent(QKeyEvent* evento) override;
  void focusOutEvent(QFocusEvent* evento) override;

private:
  void Texto_cambiado();
  bool cambiando_ = false;
  int max_length_ = 0;
  bool numbers_only_ = false;
  TEditCharCase char_case_ = TEditCharCase::ecNormal;
};

class TButton : public QPushButton, public TObject {
public:
  explicit TButton(QWidget* padre, const QString& caption = {});
  QString Caption() const { return text(); }
  void SetCaption(const QString& caption) { setText(caption); }

  // What a press does: the form takes the button's ModalResult, then
  // OnClick runs (and may set the form's ModalResult back to mrNone).
  void Click();

  TNotifyEvent OnClick;
  int ModalResult = mrNone;
  bool Default = false;  // pressed by Enter
  bool Cancel = false;   // pressed by Esc
};

// A flat button with a glyph; it never takes the focus.
class TSpeedButton : public QToolButton, public TObject {
public:
  explicit TSpeedButton(QWidget* padre, const QString& glifo = {});
  void Click();
  TNotifyEvent OnClick;
};

// OnClick runs whenever the tick changes, by the user or by the program.
class TCheckBox : public QCheckBox, public TObject {
public:
  TCheckBox(QWidget* padre, const QString& caption);
  bool Checked() const { return isChecked(); }
  void SetChecked(bool marcado) { setChecked(marcado); }
  TNotifyEvent OnClick;
};

// A plain area with an optional centred caption; clickable.
class TPanel : public QLabel, public TObject {
public:
  explicit TPanel(QWidget* padre, const QString& caption = {});
  QString Caption() const { return text(); }
  void SetCaption(const QString& caption) { setText(caption); }
  // A colour as the class library writes it: red in the low byte.
  void SetColor(unsigned color);
  unsigned Color() const { return color_; }
  TNotifyEvent OnClick;

protected:
  void mousePressEvent(QMouseEvent* evento) override;

private:
  unsigned color_ = 0;
};

constexpr unsigned clWhite = 0xFFFFFF;
// A colour as the class library writes it: red in the low byte.
QColor Color_de(unsigned color);

class TMemo : public QPlainTextEdit, public TObject {
public:
  explicit TMemo(QWidget* padre);
  QString Text() const { return toPlainText(); }
  void SetText(const QString& texto) { setPlainText(texto); }
  void Clear() { clear(); }
};

// A picture, drawn stretched to the control's size or, when not
// stretched, as it is at the top left.
class TImage : public QLabel, public TObject {
public:
  explicit TImage(QWidget* padre);
  void SetPicture(const QPixmap& imagen);
  void SetStretch(bool estirar) { setScaledContents(estirar); }
  bool Vacia() const { return pixmap().isNull(); }
};
