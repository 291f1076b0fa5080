#pragma once
// The order of sorted lists: alphabetical as a person reads it, accented
// letters beside their plain ones, letter case aside.
#include <QString>
#include <functional>

// Where a new item goes among `cuantos` sorted ones (read by `texto`): after
// every item that sorts before it or equal to it.
int Lugar_alfabetico(int cuantos, const std::function<QString(int)>& texto, const QString& nuevo);
