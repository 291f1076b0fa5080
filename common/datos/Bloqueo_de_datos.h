#pragma once
// The data folder's lock. Every program of the suite holds it shared while
// it may use the shared database; Sutelo's import takes it exclusively
// before it replaces the data files, so that it never pulls the database
// from under a running program (on Linux a file in use can be deleted).
// The lock is the kernel's (flock) on a file beside the data folder: never
// inside it, where the import deletes files, and never on the database
// itself, whose SQLite locks any close of that file would drop. It goes
// with the process however that ends, and the programs this one starts do
// not inherit it.
#include <sys/types.h>

#include <QString>
#include <vector>

#include "datos/Basededatos.h"

// A process that holds the lock, as the kernel lists it: the program by its
// name (the one the system gives the process: "Firmario", "Sutelo"...),
// and whether it holds it exclusively.
struct Titular_del_bloqueo {
  pid_t Proceso = 0;
  QString Programa;
  bool Exclusivo = false;
};

class Bloqueo_de_datos {
public:
  // Holds nothing yet. The lock file is the data folder's path without its
  // final "/", followed by ".lock".
  explicit Bloqueo_de_datos(const QString& carpeta_de_datos = Ruta_de_datos());
  ~Bloqueo_de_datos();  // releases what it holds
  Bloqueo_de_datos(const Bloqueo_de_datos&) = delete;
  Bloqueo_de_datos& operator=(const Bloqueo_de_datos&) = delete;

  // Shared, waiting while an import holds the lock. False, holding
  // nothing, when the lock file cannot be made or opened, or something
  // other than a plain file stands at its path.
  bool Toma_compartido();
  // Exclusive, without waiting. False, holding nothing, when another holds
  // the lock (Error() is EWOULDBLOCK) or the lock file cannot be made or
  // opened (Error() is the system's reason).
  bool Toma_exclusivo();
  // Shared, without waiting. False, holding nothing, when an import holds
  // the lock (Error() is EWOULDBLOCK) or it cannot be taken as above.
  bool Toma_compartido_sin_esperar();
  // Lets go of what it holds.
  void Suelta();
  // The processes that hold the lock now, as far as the
  // kernel tells (/proc/locks); none when it cannot be known.
  std::vector<Titular_del_bloqueo> Titulares() const;
  int Error() const { return error_; }
  // The lock file's path; empty without a data folder.
  const QString& Ruta() const { return ruta_; }

private:
  bool Toma(int operacion);

  QString ruta_;
  int archivo_ = -1;
  int error_ = 0;
};
