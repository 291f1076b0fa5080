#include "formularios/Linea_de_texto.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>

#include "base/Codificacion.h"
#include "formularios/Aviso_de_recorte.h"
#include "formularios/Formulario.h"
#include "formularios/Sistema.h"
#include "formularios/Teclado.h"

namespace {

// One line holds no line breaks or tabs: each becomes a blank, as the
// project files store a line break inside a value, and so does a line or
// paragraph separator of a word processor's text, which the directory's
// code page lacks. Other control characters are invisible and go: a NUL
// would end the stored text there. The line breaks and tabs that end the
// text go with no blank: a spreadsheet's cell comes with its line break or
// tab, which is no part of the value. A letter and its accents come as one
// character (Compuesto).
QString Una_linea(const QString& entrado) {
  QString texto = Compuesto(entrado);
  while (texto.endsWith('\r') || texto.endsWith('\n') || texto.endsWith('\t')) texto.chop(1);
  texto.replace("\r\n", " ");
  QString limpio;
  for (QChar c : texto) {
    if (c == '\r' || c == '\n' || c == '\t' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
      limpio += ' ';
    else if (c.isPrint()) limpio += c;
  }
  return limpio;
}

}  // namespace

bool Lleva_archivos(const QMimeData* datos) {
  if (!datos || !datos->hasUrls()) return false;
  for (const QUrl& url : datos->urls())
    if (url.isLocalFile()) return true;
  return false;
}

Linea_de_texto::Linea_de_texto(QWidget* padre) : QLineEdit(padre) {}

QString Linea_de_texto::Texto_con_tecla(QChar tecla) const {
  QString texto = text();
  if (en_juicio_) return texto.replace(en_juicio_->inicio, en_juicio_->largo, en_juicio_->tomado + tecla);
  const int inicio = hasSelectedText() ? selectionStart() : cursorPosition();
  return texto.replace(inicio, selectedText().size(), tecla);
}

std::optional<QString> Linea_de_texto::Juzga(const QString& texto) {
  if (isReadOnly()) return std::nullopt;
  en_juicio_ = Texto_en_juicio{hasSelectedText() ? selectionStart() : cursorPosition(), int(selectedText().size()), {}};
  en_juicio_->tomado.reserve(texto.size());
  for (QChar c : texto) {
    const QChar tecla = Filtra(c);
    if (tecla.isNull() || !tecla.isPrint()) {
      en_juicio_.reset();
      return std::nullopt;
    }
    en_juicio_->tomado += tecla;
  }
  QString tomado = std::move(en_juicio_->tomado);
  en_juicio_.reset();
  return tomado;
}

qsizetype Linea_de_texto::Unidades_que_caben(const QString& texto) const {
  if (max_length_ <= 0) return texto.size();
  return Unidades_en_bytes(texto, max_length_ - Bytes_en_1252(text()) + Bytes_en_1252(selectedText()));
}

void Linea_de_texto::Escribe(const QString& texto, bool una_tecla) {
  const std::optional<QString> tomado = Juzga(texto);
  if (!tomado) {
    if (!una_tecla && !texto.isEmpty() && !isReadOnly()) MessageBeep();
    return;
  }
  const qsizetype caben = Unidades_que_caben(*tomado);
  if (caben > 0) insert(tomado->left(caben));  // reported as the user's edit
  if (caben < tomado->size()) Avisa_recorte(this, *tomado, caben, max_length_, false);
}

void Linea_de_texto::Pega(const QString& texto) { Escribe(Una_linea(texto), false); }

void Linea_de_texto::keyPressEvent(QKeyEvent* evento) {
  // Esc belongs to the window (its Cancel button), and so does Enter where
  // the window has a Default button: never to the key filter.
  if (evento->key() == Qt::Key_Escape) return evento->ignore();
  if (auto formulario = qobject_cast<TForm*>(window()); formulario && formulario->Boton_de_tecla(evento->key()))
    return evento->ignore();
  if (Escribe_lo_que_no_se_ve(evento)) return;
  QChar tecla = Caracter_de_tecla(evento);
  if (tecla.isPrint()) return Escribe(Una_linea(QString(tecla)), true);
  // Control keys (Backspace, Ctrl+C, Ctrl+V...) reach the filter, which may
  // drop them.
  if (!tecla.isNull() && Filtra(tecla).isNull()) return;
  if (evento->matches(QKeySequence::Paste)) return Pega(QGuiApplication::clipboard()->text());
  QLineEdit::keyPressEvent(evento);
}

void Linea_de_texto::contextMenuEvent(QContextMenuEvent* evento) {
  QMenu* menu = createStandardContextMenu();
  menu->setAttribute(Qt::WA_DeleteOnClose);
  // The menu's "Paste" is the one action connected to paste().
  for (QAction* accion : menu->actions())
    if (disconnect(accion, &QAction::triggered, this, &QLineEdit::paste) ||
        disconnect(accion, SIGNAL(triggered()), this, SLOT(paste())))
      connect(accion, &QAction::triggered, this, [this] { Pega(QGuiApplication::clipboard()->text()); });
  menu->popup(evento->globalPos());
}

void Linea_de_texto::mouseReleaseEvent(QMouseEvent* evento) {
  QClipboard* portapapeles = QGuiApplication::clipboard();
  if (evento->button() == Qt::MiddleButton && portapapeles->supportsSelection() && !isReadOnly()) {
    deselect();
    return Pega(portapapeles->text(QClipboard::Selection));
  }
  QLineEdit::mouseReleaseEvent(evento);
}

void Linea_de_texto::dragEnterEvent(QDragEnterEvent* evento) {
  if (Lleva_archivos(evento->mimeData())) return evento->ignore();
  QLineEdit::dragEnterEvent(evento);
}

void Linea_de_texto::dragMoveEvent(QDragMoveEvent* evento) {
  if (Lleva_archivos(evento->mimeData())) return evento->ignore();
  QLineEdit::dragMoveEvent(evento);
}

void Linea_de_texto::dropEvent(QDropEvent* evento) {
  if (Lleva_archivos(evento->mimeData()) || isReadOnly() || !evento->mimeData()->hasText()) return evento->ignore();
  deselect();
  setCursorPosition(cursorPositionAt(evento->position().toPoint()));
  Pega(evento->mimeData()->text());
  evento->acceptProposedAction();
  setFocus(Qt::MouseFocusReason);
}

void Linea_de_texto::inputMethodEvent(QInputMethodEvent* evento) {
  if (evento->commitString().isEmpty()) return QLineEdit::inputMethodEvent(evento);
  const std::optional<QString> tomado = Juzga(Una_linea(evento->commitString()));
  const qsizetype caben = tomado ? Unidades_que_caben(*tomado) : 0;
  QInputMethodEvent tomada(evento->preeditString(), evento->attributes());
  tomada.setCommitString(tomado ? tomado->left(caben) : QString(), evento->replacementStart(),
                         evento->replacementLength());
  QLineEdit::inputMethodEvent(&tomada);
  if (!tomado || tomado->isEmpty()) MessageBeep();
  else if (caben < tomado->size()) Avisa_recorte(this, *tomado, caben, max_length_, false);
}
