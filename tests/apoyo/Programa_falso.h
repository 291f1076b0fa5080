#pragma once
// A shell script standing in for a desktop program: it lies in a folder of
// its own, first on PATH while the object lives.
#include <QString>

class Programa_falso {
public:
  Programa_falso(const QString& carpeta, const QString& nombre, const QString& guion);
  ~Programa_falso();
  Programa_falso(const Programa_falso&) = delete;
  Programa_falso& operator=(const Programa_falso&) = delete;

private:
  QByteArray path_previo_;
};
