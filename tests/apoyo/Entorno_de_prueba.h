#pragma once
// Every test works in a fresh folder: the common data folder, the XDG data
// folder and the temporary folder all point inside it while it lives, and
// nothing of it stays after.
#include <sys/resource.h>
#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <string>

#include "Impresion.h"

// Removes the folder and everything in it, whatever the names (bytes that
// are not UTF-8 too, which QDir cannot name) and the permissions a test
// left on them.
void Borra_arbol(const QString& carpeta);

class Carpeta_de_prueba {
public:
  Carpeta_de_prueba();
  ~Carpeta_de_prueba();
  Carpeta_de_prueba(const Carpeta_de_prueba&) = delete;
  Carpeta_de_prueba& operator=(const Carpeta_de_prueba&) = delete;

  QString Ruta() const;                         // no trailing "/"
  QString Ruta(const QString& relativa) const;  // Ruta() + "/" + relativa

private:
  QTemporaryDir carpeta_;
  QByteArray previos_[4];
};

// The process's working folder, for the life of the object: what a
// relative path reaches.
class Carpeta_actual_de_prueba {
public:
  explicit Carpeta_actual_de_prueba(const QString& carpeta);
  ~Carpeta_actual_de_prueba();
  Carpeta_actual_de_prueba(const Carpeta_actual_de_prueba&) = delete;
  Carpeta_actual_de_prueba& operator=(const Carpeta_actual_de_prueba&) = delete;

private:
  QString previa_;
};

// Sets the locale's decimal separator for the life of the object.
class Separador_de_prueba {
public:
  explicit Separador_de_prueba(QChar separador);
  ~Separador_de_prueba();

private:
  QChar previo_;
};

// Writes the bytes as a new file (the test fails when it cannot); returns
// its path.
QString Escribe_archivo(const QString& ruta, const QByteArray& bytes);

// The message of the exception that the action throws.
std::string Mensaje_de(const std::function<void()>& accion);

// While it lives, no file of this process may grow beyond `bytes`: the
// write that would pass the limit fails as on a full disk, instead of
// ending the process.
class Limite_de_archivos {
public:
  explicit Limite_de_archivos(rlim_t bytes);
  ~Limite_de_archivos();
  Limite_de_archivos(const Limite_de_archivos&) = delete;
  Limite_de_archivos& operator=(const Limite_de_archivos&) = delete;

private:
  rlimit previo_{};
  void (*senal_previa_)(int) = nullptr;
};
