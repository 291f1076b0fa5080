#pragma once
// The reasons the system gives for a failure, in Spanish inside the suite's
// Spanish messages: the C library and Qt give them in English on most
// machines.
#include <QString>

// The reason for an error number (errno): the suite's own text for the
// common ones, the system's for the rest; empty for 0.
QString Texto_de_error(int error);
// A reason inside a sentence, its first letter small ("permiso
// denegado"); a word in capitals, as SQLite's "CHECK", stays so.
QString En_la_frase(QString motivo);
// The reason for an error number, inside a sentence.
QString Texto_de_error_en_la_frase(int error);
// A reason as Qt gives it (QFile::errorString and the like): the suite's
// text when it is the system's text for one of those error numbers, else
// unchanged (Qt's own texts come from its translation).
QString Motivo_en_castellano(const QString& motivo);

// The disk itself failed, not what was asked of it: a read or write the
// device could not do (EIO), a file grown past what the file system or the
// process's limit allows (EFBIG), a disk that takes no writes (EROFS). A
// full disk is not among them: it has its own words where one can happen.
// How either is told to the user: Fallas_de_disco.h.
bool Es_error_de_disco(int error);
// The disk has no room left: full (ENOSPC), or the user's quota used up
// (EDQUOT).
bool Es_disco_lleno(int error);
