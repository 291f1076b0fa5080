#pragma once
// A fake "xdg-mime" first on PATH that answers every query with the desktop
// file given (none when empty), so tests choose whether the desktop has a
// PDF reader.
#include <QString>

class Mime_falso {
public:
  Mime_falso(const QString& carpeta, const QString& aplicacion);
  ~Mime_falso();
  Mime_falso(const Mime_falso&) = delete;
  Mime_falso& operator=(const Mime_falso&) = delete;

private:
  QByteArray path_previo_;
};
