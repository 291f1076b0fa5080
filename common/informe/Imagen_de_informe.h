#pragma once
// The study picture made ready for a report on a worker thread, while the
// user chooses where to save the report.
#include <QImage>
#include <QString>
#include <QTemporaryFile>
#include <functional>
#include <thread>

// The picture (any kind Carga_imagen reads, transparent areas over white) at
// its full pixel size, written as a PNG. Throws ImageFormatException for a
// kind it does not read and Exception for a file it cannot read or write.
void Reduce_imagen_a_png(const QString& ruta_imagen, const QString& ruta_png);
// Writes the picture as a PNG; throws Exception when it cannot.
void Guarda_png(const QImage& imagen, const QString& ruta_png);

// How one program makes the picture of its report.
struct Reduccion_de_imagen {
  // The PNG is named Prefijo + "-XXXXXX.png" in the temporary folder.
  QString Prefijo;
  // Reads the picture and writes the PNG (as Reduce_imagen_a_png does).
  std::function<void(const QString& ruta_imagen, const QString& ruta_png)> Escribe_png;
  // What the user is told of a failure that brings no text of its own.
  QString Falla_sin_texto;
};

// Starts the worker at once on a PNG of its own in the temporary folder, so
// that no report ever prints the picture of another; the PNG is removed with
// the object. The worker keeps its own copies of the path and the
// reduction and touches nothing else: the caller never has to answer it.
class Imagen_de_informe {
public:
  Imagen_de_informe(const QString& ruta_imagen, const Reduccion_de_imagen& reduccion);
  ~Imagen_de_informe();  // waits for the worker
  Imagen_de_informe(const Imagen_de_informe&) = delete;
  Imagen_de_informe& operator=(const Imagen_de_informe&) = delete;

  // Why the picture could not be made, as the user is told; empty when it
  // was made. Waits for the worker first.
  const QString& Falla();
  // The PNG when it was made, else empty. Waits for the worker first.
  QString Ruta_png();

private:
  void Convierte(QString ruta_imagen, QString ruta_png, Reduccion_de_imagen reduccion);
  void Espera();  // without a time limit

  QTemporaryFile png_;
  QString falla_;
  std::thread hilo_;
};
