#pragma once
// A folder held by its descriptor. Whatever is done through it reaches that
// very folder, wherever it has been moved and whatever someone put at its
// path meanwhile: a path checked and then used again could lead elsewhere
// by then. Names inside it are single names, never followed when they are
// links.
#include <sys/stat.h>

#include <QString>
#include <QStringList>

// What tells one file or folder from any other on the machine.
struct Identidad_de_archivo {
  dev_t Dispositivo = 0;
  ino_t Nodo = 0;
  bool operator==(const Identidad_de_archivo&) const = default;
};
Identidad_de_archivo Identidad_de(const struct stat& datos);

// A plain file as it was seen: which file, its size and when it was last
// written. A file that still matches it holds what it held then.
struct Archivo_visto {
  Identidad_de_archivo Identidad;
  off_t Tamanio = 0;
  timespec Modificacion{};
};
Archivo_visto Visto(const struct stat& datos);
bool Sigue_igual(const Archivo_visto& visto, const struct stat& ahora);

class Carpeta_abierta {
public:
  Carpeta_abierta() = default;
  // The folder at the path, reached as the system reaches it (links on the
  // way followed): for the folders the suite is configured with.
  static Carpeta_abierta Abre(const QString& ruta);
  ~Carpeta_abierta();
  Carpeta_abierta(Carpeta_abierta&& otra) noexcept;
  Carpeta_abierta& operator=(Carpeta_abierta&& otra) noexcept;
  Carpeta_abierta(const Carpeta_abierta&) = delete;
  Carpeta_abierta& operator=(const Carpeta_abierta&) = delete;

  // A folder directly in this one: never a link to one.
  Carpeta_abierta Subcarpeta(const QString& nombre) const;

  bool Abierta() const { return descriptor_ >= 0; }
  // The system's reason (errno) it could not be opened.
  int Error() const { return error_; }
  int Descriptor() const { return descriptor_; }
  Identidad_de_archivo Identidad() const;
  // Only its owner, this program's user, may enter it (mode 0700): nobody
  // else can have put anything in it.
  bool Es_privada() const;
  // Owned by this program's user.
  bool Es_del_usuario() const;
  // The path by which this process reaches the folder itself (for SQLite,
  // which opens files by name), ending in "/".
  QString Ruta_propia() const;

  // What stands at the name, never followed: 0, or errno.
  int Estado(const QString& nombre, struct stat& datos) const;
  // Every entry but "." and "..", sorted; a name that is not UTF-8 keeps
  // its bytes (Nombres_de_archivo.h).
  QStringList Entradas() const;
  // The entries that are plain files (never a link to one), sorted: of the
  // data folder, its data files.
  QStringList Archivos() const;
  // Puts the renames and removals in it on disk. 0, or errno.
  int Asienta() const;
  // Puts the plain file `nombre` (never through a link) on disk. 0, or
  // errno.
  int Asienta_archivo(const QString& nombre) const;
  // A new plain file `nombre` holding the bytes, synced to disk, never made
  // over anything that stands at that name. 0, or errno; then nothing of
  // it is left.
  int Crea_archivo(const QString& nombre, const QByteArray& bytes) const;

private:
  explicit Carpeta_abierta(int descriptor, int error) : descriptor_(descriptor), error_(error) {}
  int descriptor_ = -1;
  int error_ = 0;
};

// A name as the system takes it: the bytes it was read from.
QByteArray Nombre_de_sistema(const QString& nombre);

// The plain file at the name, opened for reading: never through a link,
// never a pipe or device that a read would wait on. The descriptor, with
// its state in `datos`; -1 with errno (ELOOP for a link, EINVAL for
// anything else that is not a plain file).
int Abre_archivo_comun(const Carpeta_abierta& carpeta, const QString& nombre, struct stat& datos);

// Renames the entry of one folder to the other's, never replacing what may
// stand at the new name (EEXIST then). 0, or errno.
int Renombra_sin_reemplazar(const Carpeta_abierta& origen, const QString& nombre, const Carpeta_abierta& destino,
                            const QString& nuevo_nombre);
