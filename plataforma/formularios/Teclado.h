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

// The text with each letter and its accents as one character where there
// is one (Unicode's composed form, NFC): text copied from some systems
// gives "ñ" as "n" and a combining tilde, which shows as "ñ" but would be
// stored as "n?", the directory's code page lacking the tilde alone.
QString Compuesto(const QString& texto);
// The text without the characters that do not show: control and format
// characters (a zero-width joiner, a byte-order mark), private, unassigned
// and lone halves of a pair. The directory's code page lacks most of them
// and would store a "?" that nobody saw typed, and a NUL would end the
// stored text. The characters of `ademas` stay (a memo's line feeds and
// tabs).
QString Solo_lo_que_se_ve(QStringView texto, QStringView ademas = {});
// Whether a key press would put in a character that does not show. Control
// keys (Backspace, Ctrl+C...) are keys, not text: never so.
bool Escribe_lo_que_no_se_ve(const QKeyEvent* evento);
