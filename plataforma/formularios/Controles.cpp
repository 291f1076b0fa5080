#include "formularios/Controles.h"

#include <QKeyEvent>
#include <QMimeData>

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
  connect(this, &QLineEdit::textChanged, [this] {
    if (cambiando_) return;
    if (char_case_ == TEditCharCase::ecUpperCase && text() != text().toUpper()) {
      const int caret = cursorPosition();
      cambiando_ = true;
      setText(text().toUpper());
      setCursorPosition(caret);
      cambiando_ = false;
    }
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
  if (nuevo == text()) return;
  cambiando_ = true;
  setText(nuevo);
  setCursorPosition(0);
  cambiando_ = false;
  Texto_cambiado();
}

int TEdit::SelStart() const { return hasSelectedText() ? selectionStart() : cursorPosition(); }

QChar TEdit::Filtra(QChar tecla) {
  Protegido([&] {
    if (OnKeyPress) OnKeyPress(this, tecla);
  });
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
  if (OnKeyUp && !evento->isAutoRepeat()) Protegido([&] { OnKeyUp(this, tecla, evento->modifiers()); });
}

void TEdit::focusOutEvent(QFocusEvent* evento) {
  QLineEdit::focusOutEvent(evento);
  Protegido([this] {
    if (OnExit) OnExit(this);
  });
}

TButton::TButton(QWidget* padre, const QString& caption) : QPushButton(caption, padre) {
  setAutoDefault(false);
  connect(this, &QPushButton::clicked, [this] { Protegido([this] { Click(); }); });
}

void TButton::Click() {
  if (ModalResult != mrNone) {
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
  connect(document(), &QTextDocument::contentsChanged, this, [this] { Elige_como_partir_lineas(toPlainText()); });
}

void TMemo::SetText(const QString& texto) {
  Elige_como_partir_lineas(texto);
  setPlainText(texto);
}

void TMemo::Elige_como_partir_lineas(QStringView texto) {
  const QTextOption::WrapMode modo =
      Tiene_palabra_larga(texto) ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere;
  if (wordWrapMode() != modo) setWordWrapMode(modo);
}

namespace {

// Every way a text breaks its lines, as the memo's document takes them
// (CR LF, CR, LF, the line and paragraph separators, and the two
// characters that mark a frame), made one line feed: each is a CR LF of
// Text().
QString Con_saltos_como_LF(QString texto) {
  texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  for (QChar salto : {QChar(u'\r'), QChar(QChar::LineSeparator), QChar(QChar::ParagraphSeparator), QChar(0xFDD0),
                      QChar(0xFDD1)})
    texto.replace(salto, u'\n');
  return texto;
}

// A text put in the memo, as it will show it and store it: its letters and
// accents composed, its line breaks made line feeds, and what does not
// show gone but those and the tab, as a one-line field drops it.
QString Como_lo_muestra_el_memo(const QString& texto) {
  return Solo_lo_que_se_ve(Con_saltos_como_LF(Compuesto(texto)), u"\n\t");
}

}  // namespace

// The document's own text: toPlainText() would give each no-break space
// as a plain one, which the note would then store in its place.
QString TMemo::Texto_con_LF() const { return Con_saltos_como_LF(document()->toRawText()); }

QString TMemo::Recorta_y_avisa(const QString& texto) {
  if (max_length_ <= 0) return texto;
  const qsizetype libre = max_length_ - Bytes_en_1252(Texto_con_LF(), true) +
                          Bytes_en_1252(Con_saltos_como_LF(textCursor().selectedText()), true);
  const qsizetype caben = Unidades_en_bytes(texto, libre, true);
  if (caben < texto.size()) Avisa_recorte(this, texto, caben, max_length_, true);
  return texto.left(caben);
}

void TMemo::keyPressEvent(QKeyEvent* evento) {
  if (!isReadOnly() && Escribe_lo_que_no_se_ve(evento)) return;
  const QString texto = evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter ? QString("\n")
                                                                                           : evento->text();
  const bool inserta = !isReadOnly() && !texto.isEmpty() && (texto[0].isPrint() || texto == "\n") &&
                       !(evento->modifiers() & Qt::ControlModifier);
  if (inserta && Recorta_y_avisa(Como_lo_muestra_el_memo(texto)).size() < texto.size()) return;
  QPlainTextEdit::keyPressEvent(evento);
}

void TMemo::inputMethodEvent(QInputMethodEvent* evento) {
  if (evento->commitString().isEmpty()) return QPlainTextEdit::inputMethodEvent(evento);
  QInputMethodEvent tomada(evento->preeditString(), evento->attributes());
  tomada.setCommitString(Recorta_y_avisa(Como_lo_muestra_el_memo(evento->commitString())),
                         evento->replacementStart(), evento->replacementLength());
  QPlainTextEdit::inputMethodEvent(&tomada);
}

bool TMemo::canInsertFromMimeData(const QMimeData* datos) const {
  return !Lleva_archivos(datos) && QPlainTextEdit::canInsertFromMimeData(datos);
}

// Paste and drop: what goes beyond the limit is cut from the end of the
// text put in.
void TMemo::insertFromMimeData(const QMimeData* datos) {
  if (Lleva_archivos(datos) || !datos->hasText()) return;
  const QString entra = Recorta_y_avisa(Como_lo_muestra_el_memo(datos->text()));
  if (entra.isEmpty()) return;
  // Laid out as it goes in.
  if (Tiene_palabra_larga(entra)) Elige_como_partir_lineas(entra);
  QMimeData recortado;
  recortado.setText(entra);
  QPlainTextEdit::insertFromMimeData(&recortado);
}

TImage::TImage(QWidget* padre) : QLabel(padre) {
  setScaledContents(true);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void TImage::SetPicture(const QPixmap& imagen) { setPixmap(imagen); }
