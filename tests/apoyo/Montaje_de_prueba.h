#pragma once
// What a test's mount stands on: a mount namespace of the calling thread's
// own, whose mounts are private from their top, so that no other thread or
// process ever sees what the test mounts there. Needs the power to mount,
// as root has; in a root entered with chroot too.
#include <QByteArray>
#include <QString>
#include <string>

class Montaje_de_prueba {
public:
  Montaje_de_prueba(const Montaje_de_prueba&) = delete;
  Montaje_de_prueba& operator=(const Montaje_de_prueba&) = delete;

  // 0 when mounted; else the system's reason for the step that failed.
  int Error() const { return error_; }
  // Whether the system refused the power to do it (a container whose root
  // may not mount, or whose security module forbids it): the test cannot
  // try it on this machine.
  bool Sin_poder() const;
  // What could not be done, and the system's reason; empty when done.
  std::string Motivo() const;

protected:
  // Enters the thread's own mount namespace; Logra tells whether it did.
  explicit Montaje_de_prueba(const QString& carpeta);
  // Lazily unmounts the folder, if mounted: what the test still holds open
  // on it keeps it busy.
  ~Montaje_de_prueba();

  // Records the first step that failed, with errno; gives `logrado`.
  bool Logra(const char* paso, bool logrado);
  bool En_espacio_propio() const { return en_espacio_propio_; }

  QByteArray carpeta_;
  bool montada_ = false;

private:
  bool Hace_privados_los_montajes();

  bool en_espacio_propio_ = false;
  int error_ = 0;
  const char* paso_ = "";
};

// A mount that failed with `error` (its Error()) for want of the power to
// mount here: says on the test's output that `caso` was not tried, and
// why, and gives true. False for 0, or any other error, a fault.
bool Sin_poder_montar(int error, const std::string& caso);
