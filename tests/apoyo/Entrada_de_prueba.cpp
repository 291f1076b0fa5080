/*
 * Feeds text into a Qt edit, memo or grid cell editor by each way a person pastes, drops or
 * composes it, and reads back what the control shows. Entra_texto first puts the text on the
 * clipboard and then sends a key click, a context-menu choice, a synthetic drop or an input-method
 * commit. Every drag helper goes through Suelta, which sends enter, move and drop events in that
 * order to the memo's viewport or to the control itself, and reports what the move and the drop
 * answered. Arrastra_del_memo plays the memo's side of a drag and removes the selection only when
 * the target answers with a move.
 */
#include "Entrada_de_prueba.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QUrl>
#include <algorithm>

namespace {

// A memo takes the mouse's events and drops in its viewport.
QWidget* Superficie(QWidget* control) {
  auto area = qobject_cast<QAbstractScrollArea*>(control);
  // A QLineEdit is no scroll area, so the cast gives null and the control itself gets the events.
  return area ? area->viewport() : control;
}

// The drop proposes a copy, or a move with Shift held, as the platform's
// drag does.
Respuesta_al_arrastre Suelta(QWidget* control, QMimeData& datos, const QPoint& punto,
                             Qt::KeyboardModifiers teclas = Qt::NoModifier) {
  // A refused event reports IgnoreAction, whatever dropAction it still holds, so callers can tell
  // a refusal from a taken copy or move.
  const auto respuesta = [](const QDropEvent& evento) {
    return evento.isAccepted() ? evento.dropAction() : Qt::IgnoreAction;
  };
  QDragEnterEvent entra(punto, Qt::CopyAction | Qt::MoveAction, &datos, Qt::LeftButton, teclas);
  QApplication::sendEvent(control, &entra);
  QDragMoveEvent mueve(punto, Qt::CopyAction | Qt::MoveAction, &datos, Qt::LeftButton, teclas);
  QApplication::sendEvent(control, &mueve);
  QDropEvent suelta(punto, Qt::CopyAction | Qt::MoveAction, &datos, Qt::LeftButton, teclas);
  QApplication::sendEvent(control, &suelta);
  // The enter event's answer is not reported; only the move's and the drop's are returned.
  return {respuesta(mueve), respuesta(suelta)};
}

// The context menu's "Pegar", chosen as a person does.
void Pega_del_menu(QWidget* control) {
  // The request's point (2, 2) lies inside the control, and its global point is mapped from the
  // control so the menu opens beside it.
  QContextMenuEvent pedido(QContextMenuEvent::Mouse, QPoint(2, 2), control->mapToGlobal(QPoint(2, 2)));
  QApplication::sendEvent(Superficie(control), &pedido);
  // The menu must be the active popup once the event returns; without one the test program stops
  // instead of going on with nothing pasted.
  auto menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  if (!menu) qFatal("no context menu");
  const QList<QAction*> acciones = menu->actions();
  const auto pegar =
      std::find_if(acciones.begin(), acciones.end(), [](QAction* a) { return a->text().startsWith("&Pegar"); });
  if (pegar == acciones.end()) qFatal("no \"Pegar\" in the context menu");
  (*pegar)->trigger();
  // Closed so it is not left as the active popup for the next step.
  menu->close();
}

}  // namespace

const char* Nombre_de(Via_de_entrada via) {
  switch (via) {
    case Via_de_entrada::Ctrl_V: return "Ctrl+V";
    case Via_de_entrada::Mayus_Insert: return "Shift+Insert";
    case Via_de_entrada::Menu_contextual: return "context menu";
    case Via_de_entrada::Soltado: return "dropped";
    case Via_de_entrada::Metodo_de_entrada: return "input method";
    case Via_de_entrada::Una_tecla: return "one key";
  }
  // Reached only by a value outside the enumeration.
  return "";
}

void Entra_texto(QWidget* control, const QString& texto, Via_de_entrada via) {
  // Every way sets the clipboard, even those that never read it, so each way starts from the same
  // clipboard.
  QGuiApplication::clipboard()->setText(texto);
  switch (via) {
    case Via_de_entrada::Ctrl_V: return QTest::keyClick(control, Qt::Key_V, Qt::ControlModifier);
    case Via_de_entrada::Mayus_Insert: return QTest::keyClick(control, Qt::Key_Insert, Qt::ShiftModifier);
    case Via_de_entrada::Menu_contextual: return Pega_del_menu(control);
    case Via_de_entrada::Soltado: {
      QMimeData datos;
      datos.setText(texto);
      // Dropped at point (1, 1) of the surface, near the control's start rather than at its caret;
      // the answer is not looked at.
      Suelta(Superficie(control), datos, QPoint(1, 1));
      return;
    }
    case Via_de_entrada::Metodo_de_entrada: {
      // A commit with no preedit: the whole text arrives as one composed string.
      QInputMethodEvent compuesto;
      compuesto.setCommitString(texto);
      QApplication::sendEvent(control, &compuesto);
      return;
    }
    // One click with no key code whose text is the whole string.
    case Via_de_entrada::Una_tecla: return QTest::sendKeyEvent(QTest::Click, control, Qt::Key_unknown, texto, {});
  }
}

Qt::DropAction Suelta_texto(QWidget* control, const QString& texto, Qt::DropAction propuesta) {
  QMimeData datos;
  datos.setText(texto);
  // Where the caret is drawn: in a memo's viewport, in a line's own place.
  auto memo = qobject_cast<QPlainTextEdit*>(control);
  // Both points are in the coordinates of the widget Superficie picks, so the drop falls on the
  // caret.
  const QPoint punto =
      memo ? memo->cursorRect().center() : control->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
  // Shift held is what makes Qt's drop events propose a move.
  const Qt::KeyboardModifiers teclas = propuesta == Qt::MoveAction ? Qt::ShiftModifier : Qt::NoModifier;
  QDropEvent propuesto(punto, Qt::CopyAction | Qt::MoveAction, &datos, Qt::LeftButton, teclas);
  // A throwaway event built only to check that these modifiers propose the action asked for; a
  // mismatch stops the test program rather than running the wrong drop.
  if (propuesto.proposedAction() != propuesta) qFatal("the drop does not propose the action asked for");
  return Suelta(Superficie(control), datos, punto, teclas).Al_soltarse;
}

Qt::DropAction Arrastra_del_memo(QPlainTextEdit* memo, QWidget* destino) {
  // A copy of the memo's cursor, still on the memo's document, so removing through it edits the
  // memo.
  QTextCursor seleccion = memo->textCursor();
  const Qt::DropAction tomada = Suelta_texto(destino, QTextDocumentFragment(seleccion).toPlainText(), Qt::MoveAction);
  if (tomada == Qt::MoveAction) seleccion.removeSelectedText();
  return tomada;
}

QString Lo_que_muestra(const QWidget* control) {
  if (auto linea = qobject_cast<const QLineEdit*>(control)) return linea->text();
  // Anything not a QLineEdit is read as a QPlainTextEdit.
  QString texto = qobject_cast<const QPlainTextEdit*>(control)->document()->toRawText();
  // toRawText leaves paragraph and line separators as U+2029 and U+2028; "a" U+2029 "b" becomes
  // "a\r\nb".
  for (QChar salto : {QChar(QChar::ParagraphSeparator), QChar(QChar::LineSeparator)})
    texto.replace(salto, QStringLiteral("\r\n"));
  return texto;
}

Respuesta_al_arrastre Suelta_archivo(QWidget* control, const QString& ruta) {
  QMimeData datos;
  datos.setUrls({QUrl::fromLocalFile(ruta)});
  // The file goes as a URL and also as that URL's text.
  datos.setText(QUrl::fromLocalFile(ruta).toString());
  // Shift held proposes the move, as a file manager proposes it.
  const Respuesta_al_arrastre respuesta =
      Suelta(Superficie(control), datos, Superficie(control)->rect().center(), Qt::ShiftModifier);
  // Events the drop posted run here, before returning, so the caller sees what they did.
  QCoreApplication::sendPostedEvents();
  return respuesta;
}
