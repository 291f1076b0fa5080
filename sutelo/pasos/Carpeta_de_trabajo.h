#pragma once
// The folder an export or an import works in: made fresh and private
// (mode 0700) for every command, so that nobody else can read the copies of
// the data nor slip files into what is packed, and nothing an earlier
// command left behind is packed again. It is held by its descriptor and
// reached only through it. While the command runs it holds a lock on the
// folder itself: a later start of Sutelo removes the folders of commands
// that were killed, and only those.
//
// Removing one never follows a path: what is removed is reached through
// descriptors of the folders the command made, and a link is removed, never
// followed.
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "datos/Carpeta_abierta.h"
#include "pasos/Pasos_de_sincronizacion.h"

class Carpeta_de_trabajo {
public:
  // A folder named `prefijo` + six random letters and digits in `padre`,
  // which is made when missing, for the command captioned `titulo`. Throws
  // Fallo_de_sincronizacion with that command's box when it cannot be
  // made, naming `padre`.
  Carpeta_de_trabajo(const QString& padre, const QString& prefijo, const char* titulo = importar);
  // Removes what the command made in it, and it: the sub-folders it made,
  // with all they hold, while they are still the ones it made.
  ~Carpeta_de_trabajo();
  Carpeta_de_trabajo(const Carpeta_de_trabajo&) = delete;
  Carpeta_de_trabajo& operator=(const Carpeta_de_trabajo&) = delete;

  const Carpeta_abierta& Padre() const { return padre_; }
  const Carpeta_abierta& Carpeta() const { return carpeta_; }
  QString Nombre() const { return nombre_; }
  // Its path as it was made, for the user's eyes: never used to reach it.
  QString Ruta() const { return ruta_; }

  // A private folder made in it. Throws Fallo_de_sincronizacion when it
  // cannot be made.
  Carpeta_abierta Subcarpeta(const QString& nombre);

  // Removes the folders of `padre` named `prefijo` + six letters and
  // digits that are private folders of this user and that no running
  // command holds, once `vacia` took out of each what may go (it is given
  // the folder and its path, ending in "/"). The paths of those that had
  // to stay.
  static QStringList Borra_abandonadas(
      const QString& padre, const QString& prefijo,
      const std::function<void(const Carpeta_abierta& carpeta, const QString& ruta)>& vacia);

private:
  const char* titulo_;
  Carpeta_abierta padre_;
  Carpeta_abierta carpeta_;
  Carpeta_abierta bloqueo_;
  QString nombre_;
  QString ruta_;
  // The sub-folders it made, by name and identity: the name may stand for
  // another folder by the end (an import exchanges one with the data
  // folder), and that one is not the command's to empty.
  std::vector<std::pair<QString, Identidad_de_archivo>> subcarpetas_;
};

// Unlinks the plain files that lie directly in the folder.
void Borra_los_archivos(const Carpeta_abierta& carpeta);
// Removes everything the folder holds, at any depth: files and links are
// unlinked (a link never followed), folders emptied the same way and
// removed.
void Borra_todo_dentro(const Carpeta_abierta& carpeta);
// Removes the entry `nombre` of `padre` when it is still `carpeta` and
// empty.
void Quita_si_es(const Carpeta_abierta& padre, const QString& nombre, const Carpeta_abierta& carpeta);
