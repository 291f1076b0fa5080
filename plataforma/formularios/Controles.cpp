#include "formularios/Controles.h"

#include <QKeyEvent>

#include "formularios/Aplicacion.h"
#include "formularios/Formulario.h"

QFont Fuente(const QString& familia, int alto_en_pixeles, bool negrita) {
  QFont fuente(familia);
  fuente.setPixelSize(alto_en_pixeles);
  fuente.setBold(negrita);
  return fuente;
}

TLabel::TLabel(QWidget* padre, const QString& caption) : QLabel(caption, padre) {}

TEdit::TEdit(QWidget* padre) : QLineEdit(padre) {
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

QString TEdit::Texto_con_tecla(QChar tecla) const { return ::Texto_con_tecla(this, tecla); }

int TEdit::SelStart() const { return hasSelectedText() ? selectionStart() : cursorPosition(); }

void TEdit::keyPressEvent(QKeyEvent* evento) {
  // Esc belongs to the window (its Cancel button), never to the key filter.
  if (evento->key() == Qt::Key_Escape) return evento->ignore();
  QChar tecla = Caracter_de_tecla(evento);
  if (tecla.isNull()) return QLineEdit::keyPressEvent(evento);
  if (OnKeyPress) {
    Protegido([&] { OnKeyPress(this, tecla); });
    if (tecla.isNull()) return;
  }
  if (!tecla.isPrint()) return QLineEdit::keyPressEvent(evento);
  if (isReadOnly()) return;
  if (max_length_ > 0 && text().size() - selectedText().size() >= max_length_) return;
  insert(QString(tecla));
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
  color_ = color;
  QPalette paleta = palette();
  paleta.setColor(QPalette::Window, QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF));
  setPalette(paleta);
}

void TPanel::mousePressEvent(QMouseEvent* evento) {
  QLabel::mousePressEvent(evento);
  Protegido([this] {
    if (OnClick) OnClick(this);
  });
}

TMemo::TMemo(QWidget* padre) : QPlainTextEdit(padre) {}

TImage::TImage(QWidget* padre) : QLabel(padre) {
  setScaledContents(true);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void TImage::SetPicture(const QPixmap& imagen) { setPixmap(imagen); }
