/*
 * A one-line field where typing, pasting, dropping and input-method text all enter by Escribe.
 * Juzga passes each character through Filtra and refuses the whole text if any comes back null or
 * unprintable. Entra_en_campo fits what is taken into the bytes Lugar_libre leaves, and
 * Avisa_recorte reports what did not fit. The paste actions of keys, menu and middle button go to
 * Pega, and drags carrying local files are refused.
 */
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

// True when any URL of the drag is a local file.
bool Lleva_archivos(const QMimeData* datos) {
  if (!datos || !datos->hasUrls()) return false;
  for (const QUrl& url : datos->urls())
    if (url.isLocalFile()) return true;
  return false;
}

void Responde_al_soltado(QDropEvent* evento, const Entrada_en_campo& entrada) {
  // When nothing fits, the drop is refused; a partial drop is taken as a copy, which leaves the
  // source's text in place.
  if (entrada.caracteres_que_entran == 0) return evento->ignore();
  if (entrada.caracteres_que_entran == entrada.caracteres) return evento->acceptProposedAction();
  evento->setDropAction(Qt::CopyAction);
  evento->accept();
}

Linea_de_texto::Linea_de_texto(QWidget* padre) : QLineEdit(padre) {}

QString Linea_de_texto::Texto_con_tecla(QChar tecla) const {
  QString texto = text();
  // While Juzga runs, the characters taken so far stand in place of the selection: text "abc",
  // caret at 1, taken "x", key 'y' gives "axybc".
  if (en_juicio_) return texto.replace(en_juicio_->inicio, en_juicio_->largo, en_juicio_->tomado + tecla);
  const int inicio = hasSelectedText() ? selectionStart() : cursorPosition();
  return texto.replace(inicio, selectedText().size(), tecla);
}

std::optional<QString> Linea_de_texto::Juzga(const QString& texto) {
  if (isReadOnly()) return std::nullopt;
  // The selection or caret is recorded so Texto_con_tecla can build on it while each character is
  // filtered; it is cleared on either outcome.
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

qsizetype Linea_de_texto::Lugar_libre() const {
  // Bytes left once the selection is replaced: limit 10, text 8 bytes, 3 of them selected, leaves
  // 5.
  return Limite() - Bytes_en_1252(text()) + Bytes_en_1252(selectedText());
}

Entrada_en_campo Linea_de_texto::Escribe(const QString& texto, Como_entra como) {
  if (isReadOnly()) return {};
  const std::optional<QString> tomado = Juzga(Caracteres_que_toma(texto, Clase_de_campo::una_linea));
  if (!tomado) {
    // A refused single key makes no beep here; a refused paste, drop or input-method text does.
    if (como != Como_entra::tecla) MessageBeep();
    return {};
  }
  const int inicio = hasSelectedText() ? selectionStart() : cursorPosition();
  const int fin = inicio + int(selectedText().size());
  const QString actual = text();
  const Entrada_en_campo entrada =
      Entra_en_campo(QStringView(actual).left(inicio), *tomado, QStringView(actual).mid(fin), Clase_de_campo::una_linea,
                     Lugar_libre());
  if (entrada.caracteres_que_entran > 0) {
    // A letter before the caret that takes an accent is replaced with it.
    if (entrada.antes > 0 || entrada.despues > 0)
      setSelection(inicio - int(entrada.antes), fin - inicio + int(entrada.antes + entrada.despues));
    insert(entrada.texto);  // reported as the user's edit
  }
  // Any character left out is reported, naming a drop as such.
  if (entrada.caracteres_que_entran < entrada.caracteres)
    Avisa_recorte(this, entrada, Limite(), Clase_de_campo::una_linea, como == Como_entra::soltado);
  return entrada;
}

void Linea_de_texto::keyPressEvent(QKeyEvent* evento) {
  // Esc belongs to the window (its Cancel button), and so does Enter where
  // the window has a Default button: never to the key filter.
  if (evento->key() == Qt::Key_Escape) return evento->ignore();
  if (auto formulario = qobject_cast<TForm*>(window()); formulario && formulario->Boton_de_tecla(evento->key()))
    return evento->ignore();
  if (const QString texto = Texto_de_tecla(evento); !texto.isEmpty()) {
    // A key giving several characters enters as a paste.
    Escribe(texto, Caracteres(texto) == 1 ? Como_entra::tecla : Como_entra::pegado);
    return;
  }
  // Control keys (Backspace, Ctrl+C, Ctrl+V...) reach the filter, which may
  // drop them.
  const QChar tecla = Caracter_de_tecla(evento);
  // A control character that the filter turns to null drops the key.
  if (!tecla.isNull() && Filtra(tecla).isNull()) return;
  if (evento->matches(QKeySequence::Paste)) return Pega(QGuiApplication::clipboard()->text());
  QLineEdit::keyPressEvent(evento);
}

void Linea_de_texto::contextMenuEvent(QContextMenuEvent* evento) {
  QMenu* menu = createStandardContextMenu();
  // The menu frees itself once it closes, since popup returns without waiting.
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
    // The primary selection enters at the caret, replacing no selected text.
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
  // The dropped text enters where it was let go, replacing nothing.
  setCursorPosition(cursorPositionAt(evento->position().toPoint()));
  Responde_al_soltado(evento, Escribe(evento->mimeData()->text(), Como_entra::soltado));
  setFocus(Qt::MouseFocusReason);
}

// What the input method replaces goes first, as it asks; its text then
// enters at the caret as a paste does, and what it is still composing
// shows after it.
void Linea_de_texto::inputMethodEvent(QInputMethodEvent* evento) {
  // Without committed text, the toolkit handles the composing text itself.
  if (evento->commitString().isEmpty()) return QLineEdit::inputMethodEvent(evento);
  QInputMethodEvent reemplazo;
  // An empty commit applies only the replacement the input method asked for.
  reemplazo.setCommitString({}, evento->replacementStart(), evento->replacementLength());
  QLineEdit::inputMethodEvent(&reemplazo);
  Escribe(evento->commitString(), Como_entra::pegado);
  // When nothing is left composing, no further event is needed.
  if (evento->preeditString().isEmpty() && evento->attributes().isEmpty()) return;
  QInputMethodEvent en_composicion(evento->preeditString(), evento->attributes());
  QLineEdit::inputMethodEvent(&en_composicion);
}
