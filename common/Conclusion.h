#pragma once
// The comment of a study on the one line of its project file, after
// "<conclusion>": every line break becomes "||" and every "|" typed "<|>".
//
// Files written before wrote each CR and each LF as "|" and a typed "|" as
// it was, so "uno|" + line break + "dos" could not come back. Those files
// still read as they always did: a "<|>" is all they would need to hold to
// read differently, and only a comment typed with those three characters
// together holds one. A typed "<|>" itself is written "<<|>>" and comes back
// whole, since its "|" is written as any other. The original program shows
// each "|" of a file written now as "<|>", and everything else as typed.
#include <QString>
#include <QStringView>

QString Codifica_conclusion(const QString& comentario);
// Back to lines, scanning from the start: "<|>" is a "|", each other pair of
// "|" one CR LF, and a "|" left alone stays.
QString Decodifica_conclusion(const QString& texto);

// The comment's length where it is limited, as the original program's memo
// counts it: a line break is two characters, the CR LF it is, and a "|" one
// however it is written. That is also the length of its line in files of
// earlier versions.
qsizetype Largo_de_conclusion(QStringView comentario);
// The comment cut to that length, never within a line break or a
// character.
QString Recorta_conclusion(const QString& comentario, qsizetype maximo);
