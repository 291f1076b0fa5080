#pragma once
// What the benchmark programs print: the best time of several runs of an
// action, in milliseconds, so that a busy machine spoils as little as it can.
#include <QElapsedTimer>
#include <algorithm>
#include <functional>
#include <limits>
#include <utility>

inline double Tiempo_ms(const std::function<void()>& accion) {
  QElapsedTimer reloj;
  reloj.start();
  accion();
  return reloj.nsecsElapsed() / 1e6;
}

inline double Mejor_tiempo_ms(int repeticiones, const std::function<void()>& accion) {
  double mejor = std::numeric_limits<double>::max();
  for (int i = 0; i < repeticiones; ++i) mejor = std::min(mejor, Tiempo_ms(accion));
  return mejor;
}

// The best times of two actions run in turns, so that both meet the same
// disk and the same load of the machine.
inline std::pair<double, double> Mejores_tiempos_en_turnos_ms(int repeticiones, const std::function<void()>& una,
                                                              const std::function<void()>& otra) {
  double mejor_una = std::numeric_limits<double>::max();
  double mejor_otra = std::numeric_limits<double>::max();
  for (int i = 0; i < repeticiones; ++i) {
    mejor_una = std::min(mejor_una, Tiempo_ms(una));
    mejor_otra = std::min(mejor_otra, Tiempo_ms(otra));
  }
  return {mejor_una, mejor_otra};
}
