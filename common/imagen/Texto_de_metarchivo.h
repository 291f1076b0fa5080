#pragma once
// The text of a Windows metafile (".wmf") is bytes in the code page of the
// character set its font names, as Windows drew them.
#include <QByteArrayView>
#include <QString>

// The bytes as text, read in the Windows code page of the font's character
// set (LOGFONT's lfCharSet): Western and the default set in Windows-1252,
// Central European in Windows-1250, Cyrillic in Windows-1251, and so on; a
// set without a code page of its own (Symbol, Johab) in Windows-1252.
QString Texto_de_metarchivo(QByteArrayView bytes, quint8 juego_de_caracteres);
