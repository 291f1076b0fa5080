#pragma once
// A folder on a disk that takes no writes (EROFS), as a read-only mount
// makes it, for root too.
#include <QByteArray>
#include <QString>
#include <string>

// While it lives, the calling thread, and every thread and program it
// starts, sees the folder mounted read-only over itself. The mount is made
// in a mount namespace of the thread's own, which it keeps for its life:
// no other thread or process ever sees it. Needs the power to mount, as
// root has; in a root entered with chroot too.
class Montaje_de_solo_lectura {
public:
  explicit Montaje_de_solo_lectura(const QString& carpeta);
  ~Montaje_de_solo_lectura();
  Montaje_de_solo_lectura(const Montaje_de_solo_lectura&) = delete;
  Montaje_de_solo_lectura& operator=(const Montaje_de_solo_lectura&) = delete;
  // Whether the system refused the power to do it (a container whose root
  // may not mount, or whose security module forbids it): the test cannot
  // try it on this machine.
  bool Sin_poder() const;
  // What could not be done, and the system's reason; empty when done.
  std::string Motivo() const;

private:
  bool Logra(const char* paso, bool logrado);
  bool Hace_privados_los_montajes();

  QByteArray carpeta_;
  bool montada_ = false;
  int error_ = 0;
  const char* paso_ = "";
};
