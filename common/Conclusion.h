#pragma once
// The comment of a study on the one line of its project file, after
// "<conclusion>": every line break becomes "||".
//
// The programs of earlier versions write each CR and each LF as "|" and a
// typed "|" as it is, and read a line back by turning each "||" into a line
// break, pairs taken from the left, every other "|" staying. By that rule a
// "|" typed right before a line break, or right before another "|" written
// plainly, would not come back: such a bar alone is written "<|>" (in a run
// of bars, every other one), and every other "|" plainly. The earlier
// programs then show each comment as typed but for those few "<|>", and
// every comment of their files is written back as it came. A typed "<|>"
// has its bar written "<|>" too ("<<|>>"), so that it comes back whole.
// Our previous version wrote every "|" as "<|>": its files read the same.
// Only a "<|>" typed in the earlier programs reads back as a "|".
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
