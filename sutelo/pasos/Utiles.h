#pragma once
// Sutelo's own words for a start that failed, a program of the suite's or
// the archiver's. The codes are those of the suite's start-error tables
// (Arranque.h); Sutelo words a few texts otherwise than Pirandel and Evacor
// (Textos_de_arranque.h).
#include <QString>

// "[" + ruta + "]", a line feed and the text for the code; every code the
// table does not list takes its last text.
QString Mensaje_de_arranque(int codigo, const QString& ruta);
