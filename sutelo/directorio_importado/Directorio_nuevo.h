#pragma once
// The directory an import writes anew: the template's bytes, as the set-up
// writes them, on a connection of the suite's own, to be filled with the
// archive's rows. A small one, as most offices' are, is built in memory,
// and no page of it reaches the disk but once, whole, at the end. A large
// one is built in a file of a folder the suite made, written as it grows
// and put on disk when whole: SQLite's databases in memory double their
// buffer and cannot grow much beyond 1.6 GiB (SQLite allocates no block of
// 2 GiB), and from some tens of MB on the file is as fast, since memory
// holds every page twice, in that buffer and in the file written from it.
#include <QString>

#include "datos/Sentencias.h"

class Carpeta_abierta;

class Directorio_nuevo {
public:
  // The archive's database size, in bytes, above which the directory is
  // built in a file: some ten times a busy office's directory, and a
  // buffer of at most 64 MiB.
  static constexpr long long tamanio_en_memoria = 32LL << 20;

  // The template, in memory, or in the new file `nombre` of `carpeta` when
  // `en_archivo`; either way it is to be the file `nombre` of `carpeta`
  // once Guarda puts it there. Throws Error_de_disco, or Fallo_de_sqlite.
  Directorio_nuevo(const Carpeta_abierta& carpeta, const QString& nombre, bool en_archivo);
  // The file it was built in goes, unless Guarda kept it.
  ~Directorio_nuevo();
  Directorio_nuevo(const Directorio_nuevo&) = delete;
  Directorio_nuevo& operator=(const Directorio_nuevo&) = delete;

  sqlite3* Conexion() const { return conexion_.get(); }

  // The directory whole, on disk, as the file `nombre` of `carpeta`; its
  // connection is closed. Throws Error_de_disco, and then no file is left.
  void Guarda();

private:
  void Quita_el_archivo() const;

  const Carpeta_abierta& carpeta_;
  const QString nombre_;
  const bool en_archivo_;
  // Whether the file at `nombre_` is this directory's, to remove on the way
  // out: never one that stood there before.
  bool archivo_propio_ = false;
  ::Conexion conexion_;
};
