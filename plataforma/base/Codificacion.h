#pragma once
// Single-byte code pages of the files the programs read and write.
#include <QByteArray>
#include <QString>
#include <QStringView>
#include <string>

// Windows-1252 by an explicit table; the five bytes it leaves undefined map
// to the control characters of the same value, as Windows does. Characters
// it cannot hold become "?".
QString Desde_1252(const QByteArray& bytes);
// `completo`, when given, tells whether every character had its byte.
QByteArray A_1252(QStringView texto, bool* completo = nullptr);
// Writes the text's bytes at `destino`, which has room for texto.size() of
// them, and returns where they end; `completo` turns false when some
// character had no byte. For writers that put many texts in one buffer.
char* Escribe_1252(QStringView texto, char* destino, bool& completo);

// ISO-8859-1: the bytes of the database and of the PDF texts.
QString Desde_latin1(const std::string& bytes);
