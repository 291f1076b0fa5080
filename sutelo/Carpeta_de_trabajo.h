#pragma once
// The folder an export or an import works in: made fresh and private
// (mode 0700) for every command, so that nobody else can read the copies of
// the data nor slip files into what is packed, and nothing an earlier
// command left behind is packed again; removed with everything in it when
// the command ends. While the command runs it holds a lock on the folder
// itself: a later start of Sutelo removes the folders of commands that were
// killed, and only those.
#include <QString>

class Carpeta_de_trabajo {
public:
  // A folder named `prefijo` + six random characters in `padre`, which is
  // made when missing. Throws Exception with the system's reason when it
  // cannot be made.
  Carpeta_de_trabajo(const QString& padre, const QString& prefijo);
  ~Carpeta_de_trabajo();
  Carpeta_de_trabajo(const Carpeta_de_trabajo&) = delete;
  Carpeta_de_trabajo& operator=(const Carpeta_de_trabajo&) = delete;

  QString Ruta() const { return ruta_; }  // ends in "/"
  // A folder made inside it; throws Exception when it cannot be made.
  QString Subcarpeta(const QString& nombre) const;
  // Not removed at the end: something still needs what it holds.
  void Conserva() { conservar_ = true; }

  // Removes the folders of `padre` named `prefijo`... that no running
  // command holds, except `salvo`.
  static void Borra_abandonadas(const QString& padre, const QString& prefijo, const QString& salvo = {});

private:
  QString ruta_;
  int bloqueo_ = -1;
  bool conservar_ = false;
};
