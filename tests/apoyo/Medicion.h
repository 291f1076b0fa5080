#pragma once
// What the benchmark programs print: the best time of several runs of an
// action, in milliseconds, so that a busy machine spoils as little as it can.
#include <QElapsedTimer>
#include <algorithm>
#include <functional>
#include <limits>

inline double Mejor_tiempo_ms(int repeticiones, const std::function<void()>& accion) {
  double mejor = std::numeric_limits<double>::max();
  for (int i = 0; i < repeticiones; ++i) {
    QElapsedTimer reloj;
    reloj.start();
    accion();
    mejor = std::min(mejor, reloj.nsecsElapsed() / 1e6);
  }
  return mejor;
}
