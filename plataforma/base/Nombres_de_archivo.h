#pragma once
// A file name is bytes: the system takes any but "/" and NUL, and a file
// copied from an old Windows disk may carry one in its single-byte code
// page. The suite holds names as text all the same, without losing one:
// valid UTF-8 reads as usual, and every byte that is not part of a valid
// sequence becomes the lone surrogate U+DC00 + byte, which no valid text
// decodes to. Written back, those become their bytes again, so a name read
// from a folder or from an archive's listing always reaches the same file.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// The name the bytes are. UTF-8 is taken strictly: no overlong form, no
// encoded surrogate, nothing above U+10FFFF.
QString Nombre_desde_bytes(QByteArrayView bytes);
// The bytes the name is: Nombre_desde_bytes's own, given back. A lone
// surrogate that stands for no byte becomes U+FFFD.
QByteArray Bytes_del_nombre(QStringView nombre);

// A name, a path or a text holding them, for the user's eyes: each byte
// that was not UTF-8 shows as the Windows-1252 character it was on the
// disk it came from, or as U+FFFD when that is no printable character.
QString Nombre_para_mostrar(QStringView nombre);

// The same on one line, for a box that lists names one a line: a line
// break in the name shows as "⏎", any other control character as its
// symbol ("␉" for a tab), so that every name keeps a line of its own and
// its lines read as one name.
QString Nombre_en_una_linea(QStringView nombre);
