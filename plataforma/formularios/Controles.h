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

#include "formularios/Linea_de_texto.h"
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
  void SetCaption(const QString& caption) { setText(caption); }
};

enum class TEditCharCase { ecNormal, ecUpperCase };

// Its OnKeyPress and MaxLength hold for text however it enters (see
// Linea_de_texto).
class TEdit : public Linea_de_texto, public TObject {
public:
  explicit TEdit(QWidget* padre);
  QString Text() const { return text(); }
  // As the system's edit does, the caret goes to the start of the new text,
  // kept whole (see TMemo).
  void SetText(const QString& texto);
  void SetCharCase(TEditCharCase caso) { char_case_ = caso; }
  void SetReadOnly(bool solo_lectura) { setReadOnly(solo_lectura); }
  // The edit's own number-only mode: a typed character that is no digit is
  // refused, after OnKeyPress has seen it.
  void SetNumbersOnly(bool solo_cifras) { numbers_only_ = solo_cifras; }

  int SelStart() const;
  void SetSelLength(int largo) { setSelection(SelStart(), largo); }
  void SelectAll() { selectAll(); }
  void SetFocus() { setFocus(Qt::OtherFocusReason); }

  TNotifyEvent OnChange;
  TNotifyEvent OnExit;
  TKeyPressEvent OnKeyPress;
  TKeyEvent OnKeyDown;
  TKeyEvent OnKeyUp;

protected:
  QChar Filtra(QChar tecla) override;
  void focusOutEvent(QFocusEvent* evento) override;
  void keyPressEvent(QKeyEvent* evento) override;
  void keyReleaseEvent(QKeyEvent* evento) override;

private:
  void Texto_cambiado();
  bool cambiando_ = false;
  bool numbers_only_ = false;
  TEditCharCase char_case_ = TEditCharCase::ecNormal;
};

class TButton : public QPushButton, public TObject {
public:
  explicit TButton(QWidget* padre, const QString& caption = {});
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
  void SetCaption(const QString& caption) { setText(caption); }
  // A colour as the class library writes it: red in the low byte.
  void SetColor(unsigned color);
  TNotifyEvent OnClick;

protected:
  void mousePressEvent(QMouseEvent* evento) override;
};

constexpr unsigned clWhite = 0xFFFFFF;
// A colour as the class library writes it: red in the low byte.
QColor Color_de(unsigned color);

// As the class library's memo, it breaks lines with CR LF: its Text gives
// each line break as CR LF, and a text set by the program breaks its lines
// at each CR LF, LF or CR. Text() is what the memo shows: a no-break space
// stays one. A text the user puts in (typed, pasted, dropped, composed) is
// taken as the notes take it (Texto_de_campo.h): its line breaks of every
// kind and its tabs stay, and what does not show goes. A text the program
// sets is kept whole, so that a study's file saves back as it was read; a
// dialog of the directory sets its texts as the fields take them
// (Como_lo_toma).
// Its MaxLength holds for the text the user puts in, counted as the
// directory stores Text(): the bytes of its Windows-1252, each line break
// two; text set by the program is kept whole. A text put in at once that
// does not fit is cut and the memo says so (Aviso_de_recorte.h); one
// character or line break that does not fit is refused with a beep. A drop
// that does not go in whole is a copy, never a move. A dropped file is no
// text: its drop goes on to the window.
class TMemo : public QPlainTextEdit, public TObject {
public:
  explicit TMemo(QWidget* padre);
  QString Text() const { return Texto_con_LF().replace('\n', "\r\n"); }
  void SetText(const QString& texto);
  void Clear() { clear(); }
  void SetMaxLength(int largo) { max_length_ = largo; }  // 0: no limit
  int MaxLength() const { return max_length_; }

protected:
  void keyPressEvent(QKeyEvent* evento) override;
  void inputMethodEvent(QInputMethodEvent* evento) override;
  bool canInsertFromMimeData(const QMimeData* datos) const override;
  void insertFromMimeData(const QMimeData* datos) override;
  void dropEvent(QDropEvent* evento) override;

private:
  // What the memo shows, each line break a line feed.
  QString Texto_con_LF() const;
  // The room left in place of the selection, in stored bytes; negative
  // without a limit.
  qsizetype Lugar_libre() const;
  // What the text does, entered now at the caret in place of the selection.
  Entrada_en_campo Entrada_de(const QString& texto) const;
  // Puts it in, and says what did not fit.
  void Pon(const Entrada_en_campo& entrada, Como_entra como);
  // Lines broken at word boundaries, or anywhere for a text with a word
  // too long for Qt to lay out in time.
  void Elige_como_partir_lineas(QStringView texto);
  int max_length_ = 0;
  bool soltando_ = false;
  Entrada_en_campo soltado_;  // what the drop being answered put in
};

// A picture, drawn stretched to the control's size or, when not
// stretched, as it is at the top left.
class TImage : public QLabel, public TObject {
public:
  explicit TImage(QWidget* padre);
  void SetPicture(const QPixmap& imagen);
  void SetStretch(bool estirar) { setScaledContents(estirar); }
};
