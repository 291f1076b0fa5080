#pragma once
// Readable failure messages for Qt's texts.
#include <QString>
#include <ostream>

inline void PrintTo(const QString& texto, std::ostream* salida) { *salida << '"' << texto.toStdString() << '"'; }
