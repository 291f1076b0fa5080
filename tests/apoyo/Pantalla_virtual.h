#pragma once
// An X display of the test program's own: an X server without a screen
// (Xvfb) on a display number it finds free, ended with the program (also
// when the program is killed).
#include <sys/types.h>
#include <QString>

class Pantalla_virtual {
public:
  // Starts the server and waits for it to take connections.
  Pantalla_virtual();
  ~Pantalla_virtual();
  Pantalla_virtual(const Pantalla_virtual&) = delete;
  Pantalla_virtual& operator=(const Pantalla_virtual&) = delete;

  // ":N" once it runs; empty when it could not start.
  QString Nombre() const { return nombre_; }
  // Why it could not start, in a sentence; empty when it runs.
  QString Falta() const { return falta_; }

private:
  pid_t servidor_ = -1;
  QString nombre_;
  QString falta_;
};

// The display that the start of a test program of the X display
// (main_pruebas_en_x.cpp) made for its tests, or tried to.
const Pantalla_virtual& Pantalla_de_las_pruebas();
