#pragma once
// The window of a long command of the launcher: the step, the archiver's
// percentage, and "Cancelar" until the data folder's files start being
// replaced. The command runs on a worker thread, so the launcher's window
// keeps repainting; this one, modal over it, keeps it from taking another
// command meanwhile.
#include <QProgressBar>
#include <functional>

#include "formularios/Formulario.h"
#include "pasos/Avance.h"

class TFormProgreso : public TForm {
public:
  TFormProgreso(QWidget* propietario, const QString& titulo, Avance& avance);

  TLabel* Paso1;
  QProgressBar* Barra;
  TButton* Cancelar1;

  // Called on the window's thread.
  void Empieza(Paso paso);
  void Avanza(int porcentaje);
  void Cancelar1Click(TObject* Sender);

private:
  Avance& avance_;
};

// Runs the command on a worker thread while the progress window shows over
// `propietario`, and returns once it has ended; a failure it threw is
// thrown again here.
void Ejecuta_con_progreso(TForm& propietario, const QString& titulo, const std::function<void(Avance&)>& comando);
