#pragma once
// The ways text reaches a control other than typing it key by key, as a
// person uses them, and a key that gives the whole text at once, as an
// on-screen keyboard or a key map may.
#include <QString>
#include <Qt>

class QPlainTextEdit;
class QWidget;

enum class Via_de_entrada { Ctrl_V, Mayus_Insert, Menu_contextual, Soltado, Metodo_de_entrada, Una_tecla };

const char* Nombre_de(Via_de_entrada via);
inline constexpr Via_de_entrada Vias_de_entrada[] = {
    Via_de_entrada::Ctrl_V,  Via_de_entrada::Mayus_Insert,      Via_de_entrada::Menu_contextual,
    Via_de_entrada::Soltado, Via_de_entrada::Metodo_de_entrada, Via_de_entrada::Una_tecla};

// Puts the text into the control (an edit, a memo or a grid's cell editor)
// that way, at its caret (or, dropped, at its start).
void Entra_texto(QWidget* control, const QString& texto, Via_de_entrada via);

// Drags the text over the control and drops it at the control's caret, as a
// drag from another field offers it: a copy or a move, `propuesta` proposed
// (a memo's or a line's own drag proposes the move). Returns the action
// the control answers with, IgnoreAction when it takes none: a source that
// is told a move takes its text out.
Qt::DropAction Suelta_texto(QWidget* control, const QString& texto, Qt::DropAction propuesta);

// Drags the memo's selected text onto the control as the memo's own drag
// does (a move proposed) and, as the memo then does, takes the text out of
// the memo when the control answers with a move. Offscreen Qt runs no drag
// between widgets: the memo's side is played here. Returns the control's
// answer.
Qt::DropAction Arrastra_del_memo(QPlainTextEdit* memo, QWidget* destino);

// What an edit or a memo shows, each line break of a memo as the CR LF the
// directory stores; read from the control's own text, not from what its
// Text() makes of it.
QString Lo_que_muestra(const QWidget* control);

// How the control, or the window behind it, answered a drag: the action it
// took as the pointer moved over it (what another program is told at the
// drop) and the one it took at the drop; Qt::IgnoreAction where it refused.
struct Respuesta_al_arrastre {
  Qt::DropAction Al_moverse;
  Qt::DropAction Al_soltarse;
};

// Drags a file of this machine over the control, offered for a copy or a
// move with the move proposed, as a file manager offers it, and drops it
// there; then lets what the drop set off run.
Respuesta_al_arrastre Suelta_archivo(QWidget* control, const QString& ruta);
