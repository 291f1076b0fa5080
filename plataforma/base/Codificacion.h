#pragma once
// Single-byte code pages of the files the programs read and write.
#include <QByteArray>
#include <QString>
#include <string>

// Windows-1252 by an explicit table; the five bytes it leaves undefined map
// to the control characters of the same value, as Windows does. Characters
// it cannot hold become "?".
QString Desde_1252(const QByteArray& bytes);
QByteArray A_1252(const QString& texto);

// ISO-8859-1: the bytes of the database and of the PDF texts.
QString Desde_latin1(const std::string& bytes);
