#pragma once
// A fake "xdg-open" first on PATH that writes down every document it is
// asked to open, so tests see what the desktop would have opened.
#include <QString>
#include <QStringList>

class Lector_falso {
public:
  explicit Lector_falso(const QString& carpeta);
  ~Lector_falso();
  Lector_falso(const Lector_falso&) = delete;
  Lector_falso& operator=(const Lector_falso&) = delete;

  // The documents opened so far; waits a little for a start in flight.
  QStringList Abiertos(int esperados = 1) const;

private:
  QString registro_;
  QByteArray path_previo_;
};
