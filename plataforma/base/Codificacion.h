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

// How many bytes Escribe_1252 makes of the text: one for each character, a
// character outside the BMP (two units, one "?") too. With
// `saltos_en_crlf`, each line feed counts as the CR LF it is stored as.
qsizetype Bytes_en_1252(QStringView texto, bool saltos_en_crlf = false);
// How many units of the text's beginning make at most `bytes` bytes,
// counted so; a character outside the BMP is never split.
qsizetype Unidades_en_bytes(QStringView texto, qsizetype bytes, bool saltos_en_crlf = false);

// How many characters the text holds: a character outside the BMP is one,
// not its two units.
qsizetype Caracteres(QStringView texto);
