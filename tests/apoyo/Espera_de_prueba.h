#pragma once
// The waits of the tests for what must come: a program that starts, a
// lock taken, a marker written. Each has a deadline, and what did not come
// by then fails the test, saying what it was, instead of holding the test
// until the run's time limit stops it without a word.
#include <chrono>
#include <functional>
#include <string>

// Long enough for what comes at once on a machine that is busy with other
// tests, the sanitized build's too.
inline constexpr std::chrono::milliseconds plazo_de_prueba{30000};

// Whether `llego` turned true within the deadline, asked every few
// milliseconds; when it did not, the test has failed with `que_no_llego`.
bool Espera_que(const std::function<bool()>& llego, const std::string& que_no_llego,
                std::chrono::milliseconds plazo = plazo_de_prueba);

// Runs `accion` on a thread of its own (where the faults or the powers given
// up that it sets stay) and waits for it to end. Past the
// deadline the test fails with `que_no_termino`, `destraba` is called to
// let the action end (a lock let go, a child killed, a command cancelled),
// and the action is waited for once more; one that does not end even then
// ends the test program, saying so, for nothing can stop it.
void Termina_a_tiempo(const std::function<void()>& accion, const std::string& que_no_termino,
                      const std::function<void()>& destraba, std::chrono::milliseconds plazo = plazo_de_prueba);
