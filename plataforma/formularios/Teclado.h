#pragma once
// Character keys as the programs' key filters see them: one character per
// key, control keys as their control characters (Backspace 8, Ctrl+C 3,
// Ctrl+V 22, Ctrl+X 24), the character 0 meaning "drop the key".
#include <QChar>
#include <QString>
#include <Qt>
#include <functional>

class QKeyEvent;
class TObject;

using TKeyPressEvent = std::function<void(TObject* Sender, QChar& Key)>;
// A key pressed or released: its Qt key code and the modifier keys held
// with it. A press whose handler sets the code to 0 is dropped.
using TKeyEvent = std::function<void(TObject* Sender, int& Key, Qt::KeyboardModifiers Shift)>;

// The character of a key press; 0 when the key is no character key.
QChar Caracter_de_tecla(const QKeyEvent* evento);

// The text a key press types, as a paste of it would enter: empty for a
// key that acts (with Ctrl held, or one whose text is only control
// characters: Backspace, Enter, Tab, Esc, Delete). An on-screen keyboard
// or a key map may give a key several characters, or characters that do
// not show.
QString Texto_de_tecla(const QKeyEvent* evento);
