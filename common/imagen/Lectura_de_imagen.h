#pragma once
// A picture read on a worker thread, so that a slow one (a metafile that
// keeps its drawer up to the time limit) never holds the window up: the
// window goes on answering, and the picture follows when it is read.
#include <QImage>
#include <QObject>
#include <QString>
#include <exception>
#include <functional>
#include <memory>
#include <stop_token>
#include <thread>

class Lectura_de_imagen {
public:
  // Reads the picture at the path, on the worker; it should give up soon
  // once `parada` asks it to.
  using Lector = std::function<QImage(const QString& ruta, std::stop_token parada)>;
  // The picture read, or why it could not be (the failure it threw).
  using Respuesta = std::function<void(const QImage& imagen, std::exception_ptr falla)>;

  // Starts reading at once. The answer runs on the receiver's thread,
  // through its event loop, never before the constructor returns.
  Lectura_de_imagen(const QString& ruta, Lector lector, QObject* receptor, Respuesta respuesta);
  // Asks the reading to stop and waits for the worker; an answer that has
  // not run yet never does. Destroy it on the receiver's thread, before the
  // receiver.
  ~Lectura_de_imagen();
  Lectura_de_imagen(const Lectura_de_imagen&) = delete;
  Lectura_de_imagen& operator=(const Lectura_de_imagen&) = delete;

private:
  // Whether the answer is still wanted; read and written on the receiver's
  // thread only.
  std::shared_ptr<bool> vigente_ = std::make_shared<bool>(true);
  std::jthread hilo_;
};
