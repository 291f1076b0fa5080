#pragma once
// The folder an export or an import works in: made fresh and private
// (mode 0700) under the temporary folder for every command, so that nobody
// else can read the copies of the data nor slip files into what is packed,
// and nothing an earlier command left behind is packed again; removed with
// everything in it when the command ends.
#include <QString>

class Carpeta_de_trabajo {
public:
  // Throws Exception with the system's reason when it cannot be made.
  Carpeta_de_trabajo();
  ~Carpeta_de_trabajo();
  Carpeta_de_trabajo(const Carpeta_de_trabajo&) = delete;
  Carpeta_de_trabajo& operator=(const Carpeta_de_trabajo&) = delete;

  QString Ruta() const { return ruta_; }  // ends in "/"
  // A folder made inside it; throws Exception when it cannot be made.
  QString Subcarpeta(const QString& nombre) const;

private:
  QString ruta_;
};
