#pragma once
// A folder on a small disk of its own (tmpfs), which fills as a real disk
// does (ENOSPC), for root too.
#include <QString>
#include <string>

// While it lives, the calling thread, and every thread and program it
// starts, sees an empty disk of `bytes` bytes mounted over the folder. The
// mount is made in a mount namespace of the thread's own, which it keeps
// for its life: no other thread or process ever sees it. Needs the power
// to mount, as root has.
class Disco_chico {
public:
  Disco_chico(const QString& carpeta, qint64 bytes);
  ~Disco_chico();
  Disco_chico(const Disco_chico&) = delete;
  Disco_chico& operator=(const Disco_chico&) = delete;
  // 0 when the folder is on the small disk now; else the system's reason
  // why it could not be mounted.
  int Error() const { return error_; }
  // Writes the file `relleno`, on this disk, until no room is left.
  void Llena(const QString& relleno) const;

private:
  QByteArray carpeta_;
  bool montada_ = false;
  int error_ = 0;
};

// A mount that failed with `error` for want of the power to mount here (a
// container gives root none; a root entered with chroot has no mount at
// "/" to keep its own): says on the test's output that `caso` was not
// tried, and why, and gives true. False for any other error, a fault.
bool Sin_poder_montar(int error, const std::string& caso);
