#pragma once
// For the benchmark programs: the best time of a few runs of an action.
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
