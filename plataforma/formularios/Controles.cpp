/*
 * Implements the form controls on top of Qt's widgets. Each control routes its Qt signals or event
 * overrides into On… callbacks through Protegido, so a handler that throws is shown and the
 * program goes on. TEdit applies upper case and a digits-only rule, and fires OnChange for changes
 * the program makes. TMemo passes every text the user puts in (keys, input method, paste, drop)
 * through Entrada_de, which measures the room left in stored bytes. Pon then inserts what fits and
 * reports the rest through Avisa_recorte. The memo also switches to breaking lines anywhere while
 * its text holds a word too long for Qt to lay out quickly.
 */
#include "formularios/Controles.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "base/Codificacion.h"
#include "formularios/Aplicacion.h"
#include "formularios/Aviso_de_recorte.h"
#include "formularios/Formulario.h"
#include "formularios/Sistema.h"

QFont Fuente(const QString& familia, int alto_en_pixeles, bool negrita) {
  QFont fuente(familia);
  fuente.setPixelSize(alto_en_pixeles);
  fuente.setBold(negrita);
  return fuente;
}

TLabel::TLabel(QWidget* padre, const QString& caption) : QLabel(caption, padre) {}

TEdit::TEdit(QWidget* padre) : Linea_de_texto(padre) {
  // textChanged fires for typing and for setText alike. While cambiando_ is set, this edit's own
  // setText calls return here at once.
  connect(this, &QLineEdit::textChanged, [this] {
    if (cambiando_) return;
    // Upper-casing replaces the whole text. The caret is saved first because QLineEdit::setText
    // moves it to the end.
    if (char_case_ == TEditCharCase::ecUpperCase && text() != text().toUpper()) {
      const int caret = cursorPosition();
      cambiando_ = true;
      setText(text().toUpper());
      setCursorPosition(caret);
      cambiando_ = false;
    }
    // OnChange runs once, after the upper-cased text is in place; the nested textChanged has
    // already returned.
    Texto_cambiado();
  });
}

void TEdit::Texto_cambiado() {
  Protegido([this] {
    if (OnChange) OnChange(this);
  });
}

void TEdit::SetText(const QString& texto) {
  const QString nuevo = char_case_ == TEditCharCase::ecUpperCase ? texto.toUpper() : texto;
  // Setting the text it already has fires no OnChange.
  if (nuevo == text()) return;
  // With cambiando_ set, the textChanged lambda returns early, so OnChange runs only from
  // Texto_cambiado below, exactly once.
  cambiando_ = true;
  setText(nuevo);
  setCursorPosition(0);
  cambiando_ = false;
  Texto_cambiado();
}

// Without a selection this is the caret, so SetSelLength selects forward from the caret.
int TEdit::SelStart() const { return hasSelectedText() ? selectionStart() : cursorPosition(); }

QChar TEdit::Filtra(QChar tecla) {
  Protegido([&] {
    if (OnKeyPress) OnKeyPress(this, tecla);
  });
  // OnKeyPress runs first and may change tecla; the digit check sees its result. A null QChar
  // refuses the character, and non-printing characters always pass.
  if (numbers_only_ && tecla.isPrint() && !(tecla >= QChar('0') && tecla <= QChar('9'))) return QChar();
  return tecla;
}

void TEdit::keyPressEvent(QKeyEvent* evento) {
  int tecla = evento->key();
  if (OnKeyDown) Protegido([&] { OnKeyDown(this, tecla, evento->modifiers()); });
  if (tecla != 0) Linea_de_texto::keyPressEvent(evento);
}

void TEdit::keyReleaseEvent(QKeyEvent* evento) {
  Linea_de_texto::keyReleaseEvent(evento);
  int tecla = evento->key();
  // Auto-repeat releases are skipped, so OnKeyUp runs once per real release.
  if (OnKeyUp && !evento->isAutoRepeat()) Protegido([&] { OnKeyUp(this, tecla, evento->modifiers()); });
}

void TEdit::focusOutEvent(QFocusEvent* evento) {
  // The base handles the focus loss first, then OnExit runs.
  QLineEdit::focusOutEvent(evento);
  Protegido([this] {
    if (OnExit) OnExit(this);
  });
}

TButton::TButton(QWidget* padre, const QString& caption) : QPushButton(caption, padre) {
  // With auto-default off, focus alone never makes this the button that Enter presses.
  setAutoDefault(false);
  connect(this, &QPushButton::clicked, [this] { Protegido([this] { Click(); }); });
}

void TButton::Click() {
  if (ModalResult != mrNone) {
    // The form takes the result before OnClick runs, so OnClick can set it back.
    if (auto formulario = qobject_cast<TForm*>(window())) formulario->SetModalResult(ModalResult);
  }
  if (OnClick) OnClick(this);
}

TSpeedButton::TSpeedButton(QWidget* padre, const QString& glifo) : QToolButton(padre) {
  setText(glifo);
  setAutoRaise(true);
  setFocusPolicy(Qt::NoFocus);
  connect(this, &QToolButton::clicked, [this] { Protegido([this] { Click(); }); });
}

void TSpeedButton::Click() {
  if (OnClick) OnClick(this);
}

TCheckBox::TCheckBox(QWidget* padre, const QString& caption) : QCheckBox(caption, padre) {
  // toggled fires for SetChecked too, but only when the state actually changes.
  connect(this, &QCheckBox::toggled, [this] {
    Protegido([this] {
      if (OnClick) OnClick(this);
    });
  });
}

TPanel::TPanel(QWidget* padre, const QString& caption) : QLabel(caption, padre) {
  setAlignment(Qt::AlignCenter);
  setFrameShape(QFrame::Panel);
  setFrameShadow(QFrame::Raised);
  setAutoFillBackground(true);
}

void TPanel::SetColor(unsigned color) {
  QPalette paleta = palette();
  paleta.setColor(QPalette::Window, Color_de(color));
  setPalette(paleta);
}

// Example: 0x00FF8000 gives red 0x00, green 0x80, blue 0xFF.
QColor Color_de(unsigned color) { return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF); }

void TPanel::mousePressEvent(QMouseEvent* evento) {
  QLabel::mousePressEvent(evento);
  Protegido([this] {
    if (OnClick) OnClick(this);
  });
}

namespace {

// Qt breaks a memo's lines at word boundaries, and a word wider than the
// line anywhere; finding that out takes it a time that grows with the
// square of the word's length: a note of a megabyte without a blank took
// most of a minute to show, and as long again at each key. A text with a
// word longer than this is broken anywhere instead, in a time that grows
// with its length.
constexpr int palabra_larga = 2000;

// Counts the current run of non-space characters, and a space resets it to zero. The 2001st
// character in a row returns true at once.
bool Tiene_palabra_larga(QStringView texto) {
  int seguidos = 0;
  for (QChar c : texto)
    if ((seguidos = c.isSpace() ? 0 : seguidos + 1) > palabra_larga) return true;
  return false;
}

}  // namespace

// Tab moves to the next control, as in the class library's memo.
TMemo::TMemo(QWidget* padre) : QPlainTextEdit(padre) {
  setTabChangesFocus(true);
  // The check runs again after every change, so typing or deleting a long word switches the mode
  // either way.
  connect(document(), &QTextDocument::contentsChanged, this, [this] { Elige_como_partir_lineas(toPlainText()); });
}

void TMemo::SetText(const QString& texto) {
  // The mode is chosen before setPlainText, so the new text is laid out once in the right mode.
  Elige_como_partir_lineas(texto);
  setPlainText(texto);
}

void TMemo::Elige_como_partir_lineas(QStringView texto) {
  const QTextOption::WrapMode modo =
      Tiene_palabra_larga(texto) ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere;
  if (wordWrapMode() != modo) setWordWrapMode(modo);
}

namespace {

// Every way the memo's document breaks its lines (a block's end, and the
// line separator of Shift+Enter) made one line feed: each is a CR LF of
// Text().
QString Con_saltos_como_LF(QString texto) {
  // Both separators become '\n', so a block's end and Shift+Enter count alike.
  for (QChar salto : {QChar(QChar::LineSeparator), QChar(QChar::ParagraphSeparator)}) texto.replace(salto, u'\n');
  return texto;
}

}  // namespace

// The document's own text: toPlainText() would give each no-break space
// as a plain one, which the note would then store in its place.
QString TMemo::Texto_con_LF() const { return Con_saltos_como_LF(document()->toRawText()); }

qsizetype TMemo::Lugar_libre() const {
  // A limit of 0 or less means no limit; -1 tells Entra_en_campo so.
  if (max_length_ <= 0) return -1;
  // The room is the limit, minus the bytes of the whole text, plus the bytes of the selection the
  // entry will replace. Example: limit 100 and a 90-byte text with a 10-byte selection leave 20.
  return max_length_ - Bytes_en_1252(Texto_con_LF(), true) +
         Bytes_en_1252(Con_saltos_como_LF(textCursor().selectedText()), true);
}

Entrada_en_campo TMemo::Entrada_de(const QString& texto) const {
  const QTextCursor cursor = textCursor();
  const QTextBlock primera = document()->findBlock(cursor.selectionStart());
  const QTextBlock ultima = document()->findBlock(cursor.selectionEnd());
  // The rest of the line before the selection and after it, each within its block, lets
  // Entra_en_campo judge the entry together with its neighbours.
  const QString antes = primera.text().left(cursor.selectionStart() - primera.position());
  const QString despues = ultima.text().mid(cursor.selectionEnd() - ultima.position());
  return Entra_en_campo(antes, Caracteres_que_toma(texto, Clase_de_campo::notas), despues, Clase_de_campo::notas,
                        Lugar_libre());
}

void TMemo::Pon(const Entrada_en_campo& entrada, Como_entra como) {
  if (entrada.caracteres_que_entran > 0) {
    // Laid out as it goes in.
    if (Tiene_palabra_larga(entrada.texto)) Elige_como_partir_lineas(entrada.texto);
    QTextCursor cursor = textCursor();
    // fin is kept because setPosition below drops the selection.
    const int fin = cursor.selectionEnd();
    // The range grows by entrada.antes characters before the selection and entrada.despues after
    // it, so neighbouring characters folded into entrada.texto are replaced too.
    cursor.setPosition(cursor.selectionStart() - int(entrada.antes));
    cursor.setPosition(fin + int(entrada.despues), QTextCursor::KeepAnchor);
    cursor.insertText(entrada.texto);
    setTextCursor(cursor);
    ensureCursorVisible();
  }
  // Anything short of the whole, nothing included, is reported; Avisa_recorte only beeps for a
  // single character.
  if (entrada.caracteres_que_entran < entrada.caracteres)
    Avisa_recorte(this, entrada, max_length_, Clase_de_campo::notas, como == Como_entra::soltado);
}

void TMemo::keyPressEvent(QKeyEvent* evento) {
  // Shift+Enter is also taken as a plain '\n' here, while Ctrl+Enter is not.
  const bool salto = (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) &&
                     !(evento->modifiers() & Qt::ControlModifier);
  const QString texto = salto ? QString("\n") : Texto_de_tecla(evento);
  // Read-only memos and keys without text, such as arrows and shortcuts, go straight to the base.
  if (isReadOnly() || texto.isEmpty()) return QPlainTextEdit::keyPressEvent(evento);
  const Entrada_en_campo entrada = Entrada_de(texto);
  // The key as the memo itself types it, when that is what the rule takes.
  const bool la_tecla_entera = entrada.antes == 0 && entrada.despues == 0 &&
                               entrada.caracteres_que_entran == entrada.caracteres &&
                               entrada.texto == (salto ? texto : evento->text());
  // When the rule takes the key as typed and touches nothing around it, the base types it itself.
  if (la_tecla_entera) return QPlainTextEdit::keyPressEvent(evento);
  // One character counts as a key, so it beeps when it does not fit; more is handled like a paste.
  Pon(entrada, Caracteres(texto) == 1 ? Como_entra::tecla : Como_entra::pegado);
}

// As a one-line field does (Linea_de_texto::inputMethodEvent).
void TMemo::inputMethodEvent(QInputMethodEvent* evento) {
  if (evento->commitString().isEmpty() || isReadOnly()) return QPlainTextEdit::inputMethodEvent(evento);
  // An empty commit over the same replacement range makes the base clear the composed text. Pon
  // then inserts the committed text under the memo's rule.
  QInputMethodEvent reemplazo;
  reemplazo.setCommitString({}, evento->replacementStart(), evento->replacementLength());
  QPlainTextEdit::inputMethodEvent(&reemplazo);
  Pon(Entrada_de(evento->commitString()), Como_entra::pegado);
  if (evento->preeditString().isEmpty() && evento->attributes().isEmpty()) return;
  // The pre-edit of a composition still in progress goes back to the base in a second event.
  QInputMethodEvent en_composicion(evento->preeditString(), evento->attributes());
  QPlainTextEdit::inputMethodEvent(&en_composicion);
}

bool TMemo::canInsertFromMimeData(const QMimeData* datos) const {
  // Refusing files here lets their drop go on to the window.
  return !Lleva_archivos(datos) && QPlainTextEdit::canInsertFromMimeData(datos);
}

// Paste and drop.
void TMemo::insertFromMimeData(const QMimeData* datos) {
  if (Lleva_archivos(datos) || !datos->hasText() || isReadOnly()) return;
  const Entrada_en_campo entrada = Entrada_de(datos->text());
  Pon(entrada, soltando_ ? Como_entra::soltado : Como_entra::pegado);
  // dropEvent passes this on after the base returns.
  if (soltando_) soltado_ = entrada;
}

void TMemo::dropEvent(QDropEvent* evento) {
  // soltando_ tells insertFromMimeData that the call comes from a drop. soltado_ is cleared so
  // that a drop that put nothing in answers with an empty entry.
  soltando_ = true;
  soltado_ = {};
  QPlainTextEdit::dropEvent(evento);
  soltando_ = false;
  // Only an accepted drop is answered, with what insertFromMimeData recorded.
  if (evento->isAccepted()) Responde_al_soltado(evento, soltado_);
}

TImage::TImage(QWidget* padre) : QLabel(padre) {
  // Stretched until SetStretch(false).
  setScaledContents(true);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void TImage::SetPicture(const QPixmap& imagen) { setPixmap(imagen); }
