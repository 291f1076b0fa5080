#pragma once
// The waits of the tests for what must come: a program that starts, a
// lock taken, a marker written, an import or an export that ends. Each has
// a deadline, and what did not come by then fails the test, saying what it
// was, instead of holding the test until the run's time limit stops it
// without a word.
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

// Long enough for what comes at once on a machine that is busy with other
// tests, the sanitized build's too.
inline constexpr std::chrono::milliseconds plazo_de_prueba{30000};
// What a whole test may take before it is stopped, saying which it was:
// less than CTest's limit (tests/CMakeLists.txt), which stops it without a
// word.
inline constexpr std::chrono::milliseconds plazo_de_una_prueba{150000};

// Whether `llego` turned true within the deadline, asked every few
// milliseconds; when it did not, the test has failed with `que_no_llego`.
bool Espera_que(const std::function<bool()>& llego, const std::string& que_no_llego,
                std::chrono::milliseconds plazo = plazo_de_prueba);

// While it lives, what the calling thread does has `plazo` to end. Past it
// the test fails with `que_no_termino`, and `destraba` is called to let it
// end (a flag set, a child killed, a cancel queued to the window's thread:
// it runs on a thread of the deadline's own), and it is given `plazo` once
// more; without `destraba`, or still running then, it ends the test
// program, saying so, for nothing can stop it.
class Plazo_de_espera {
public:
  Plazo_de_espera(const std::string& que_no_termino, const std::function<void()>& destraba,
                  std::chrono::milliseconds plazo = plazo_de_prueba);
  // What it waited on has ended.
  ~Plazo_de_espera();
  Plazo_de_espera(const Plazo_de_espera&) = delete;
  Plazo_de_espera& operator=(const Plazo_de_espera&) = delete;

private:
  bool Termina_antes_de(std::chrono::milliseconds plazo);

  std::mutex cerrojo_;
  std::condition_variable cambio_;
  bool terminada_ = false;
  std::thread vigia_;
};

// Runs `accion` on a thread of its own (where the faults or the powers given
// up that it sets stay) and waits for it to end, within a Plazo_de_espera
// of `que_no_termino`, `destraba` and `plazo`.
void Termina_a_tiempo(const std::function<void()>& accion, const std::string& que_no_termino,
                      const std::function<void()>& destraba, std::chrono::milliseconds plazo = plazo_de_prueba);
