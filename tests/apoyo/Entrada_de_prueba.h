#pragma once
// The ways text reaches a control other than typing it key by key, as a
// person uses them.
#include <QString>
#include <Qt>

class QWidget;

enum class Via_de_entrada { Ctrl_V, Mayus_Insert, Menu_contextual, Soltado, Metodo_de_entrada };

const char* Nombre_de(Via_de_entrada via);
inline constexpr Via_de_entrada Vias_de_entrada[] = {Via_de_entrada::Ctrl_V, Via_de_entrada::Mayus_Insert,
                                                     Via_de_entrada::Menu_contextual, Via_de_entrada::Soltado,
                                                     Via_de_entrada::Metodo_de_entrada};

// Puts the text into the control (an edit, a memo or a grid's cell editor)
// that way, at its caret (or, dropped, at its start).
void Entra_texto(QWidget* control, const QString& texto, Via_de_entrada via);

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
