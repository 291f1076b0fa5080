#pragma once
// What a long command of the launcher tells its window while it runs on a
// worker thread, and the window's request to stop it. The command calls
// the functions on its own thread.
#include <QString>
#include <atomic>
#include <functional>

enum class Paso {
  Copiando,
  Comprimiendo,
  Comprobando,
  Descomprimiendo,
  Copiando_directorio,
  Resguardando,
  Reemplazando
};

// The step in the user's words.
QString Texto_del_paso(Paso paso);

struct Avance {
  std::function<void(Paso)> Al_empezar;
  std::function<void(int porcentaje)> Al_avanzar;
  // Looked at until the data folder's files start being replaced; a
  // command that sees it stops and leaves everything as it was.
  std::atomic<bool> Cancelar{false};
};

// Thrown by a command that stopped because it was asked to.
class Sincronizacion_cancelada : public std::exception {
public:
  const char* what() const noexcept override { return "cancelada"; }
};
