#pragma once
// A folder on a disk that takes no writes (EROFS), as a read-only mount
// makes it, for root too.
#include "Montaje_de_prueba.h"

// While it lives, the calling thread, and every thread and program it
// starts, sees the folder mounted read-only over itself, in the thread's
// own mount namespace (Montaje_de_prueba).
class Montaje_de_solo_lectura : public Montaje_de_prueba {
public:
  explicit Montaje_de_solo_lectura(const QString& carpeta);
};
