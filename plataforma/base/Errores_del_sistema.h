#pragma once
// The reasons the system gives for a failure, in Spanish inside the suite's
// Spanish messages: the C library and Qt give them in English on most
// machines.
#include <QString>

// The reason for an error number (errno): the suite's own text for the
// common ones, the system's for the rest; empty for 0.
QString Texto_de_error(int error);
// A reason as Qt gives it (QFile::errorString and the like): the suite's
// text when it is the system's text for one of those error numbers, else
// unchanged (Qt's own texts come from its translation).
QString Motivo_en_castellano(const QString& motivo);
