#pragma once
// Windows-1252, the single-byte code page of the suite's project files,
// database texts and report fonts, both ways.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// Windows-1252 by an explicit table; the five bytes it leaves undefined map
// to the control characters of the same value, as Windows does. Characters
// it cannot hold become "?".
QString Desde_1252(QByteArrayView bytes);
// Writes the text's bytes at `destino`, which has room for texto.size() of
// them, and returns where they end; `completo` turns false when some
// character had no byte. For writers that put many texts in one buffer.
char* Escribe_1252(QStringView texto, char* destino, bool& completo);
