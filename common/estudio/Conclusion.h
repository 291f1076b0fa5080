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

QString Codifica_conclusion(const QString& comentario);
// Back to lines, scanning from the start: "<|>" is a "|", each other pair of
// "|" one CR LF, and a "|" left alone stays.
QString Decodifica_conclusion(const QString& texto);

// The comment cut to the length where it is limited, never within a line
// break or a character. The length is the original program's memo's: a
// line break is two characters, the CR LF it is, and a "|" one however it
// is written; that is also the length of its line in files of earlier
// versions.
QString Recorta_conclusion(const QString& comentario, qsizetype maximo);
