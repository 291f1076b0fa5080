#pragma once
// A folder on a small disk of its own (tmpfs), which fills as a real disk
// does (ENOSPC), for root too.
#include "Montaje_de_prueba.h"

// While it lives, the calling thread, and every thread and program it
// starts, sees an empty disk of `bytes` bytes mounted over the folder, in
// the thread's own mount namespace (Montaje_de_prueba).
class Disco_chico : public Montaje_de_prueba {
public:
  Disco_chico(const QString& carpeta, qint64 bytes);
  // Writes the file `relleno`, on this disk, until no room is left.
  void Llena(const QString& relleno) const;
};
