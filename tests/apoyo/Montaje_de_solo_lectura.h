#pragma once
// A folder on a disk that takes no writes (EROFS), as a read-only mount
// makes it, for root too.
#include <QString>

// While it lives, the calling thread, and every thread and program it
// starts, sees the folder mounted read-only over itself. The mount is made
// in a mount namespace of the thread's own, which it keeps for its life:
// no other thread or process ever sees it. Needs the power to mount, as
// root has.
class Montaje_de_solo_lectura {
public:
  explicit Montaje_de_solo_lectura(const QString& carpeta);
  ~Montaje_de_solo_lectura();
  Montaje_de_solo_lectura(const Montaje_de_solo_lectura&) = delete;
  Montaje_de_solo_lectura& operator=(const Montaje_de_solo_lectura&) = delete;
  // 0 when the folder is read-only now; else the system's reason why it
  // could not be made so.
  int Error() const { return error_; }

private:
  QByteArray carpeta_;
  bool montada_ = false;
  int error_ = 0;
};
