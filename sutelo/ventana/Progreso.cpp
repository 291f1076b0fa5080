/*
 * Shows a modal progress window while a command runs on a worker thread, and blocks the caller in
 * a local event loop until the command ends. The worker reports steps and percentages through the
 * Avance callbacks, which queue each call onto the window's thread. Cancelar only sets Avance's
 * Cancelar flag for the command to read. When the command ends, the worker queues a quit to the
 * loop; the caller then joins the thread, hides the window and rethrows any exception caught on
 * the worker.
 */
#include "ventana/Progreso.h"

#include <QEventLoop>
#include <exception>
#include <thread>

TFormProgreso::TFormProgreso(QWidget* propietario, const QString& titulo, Avance& avance)
    : TForm(propietario), avance_(avance) {
  SetBorderIcons(biSystemMenu);
  SetCaption(titulo);
  SetFont("Tahoma", 11);
  SetClientSize(400, 112);
  Paso1 = Coloca(new TLabel(this), 16, 16, 368, 18);
  Barra = Coloca(new QProgressBar(this), 16, 42, 368, 20);
  Barra->setRange(0, 100);
  Barra->setValue(0);
  Cancelar1 = Coloca(new TButton(this, "Cancelar"), 309, 76, 75, 25);
  Cancelar1->Cancel = true;
  Cancelar1->OnClick = [this](TObject* s) { Cancelar1Click(s); };
  // Closing the window asks what Cancelar does; it closes with the command.
  OnCloseQuery = [this](TObject*, bool& puede) {
    // The user cannot close the window directly; Ejecuta_con_progreso hides it once the command
    // has ended.
    puede = false;
    if (Cancelar1->isEnabled()) Cancelar1->Click();
  };
}

void TFormProgreso::Empieza(Paso paso) {
  // After a cancel, later steps leave the "Cancelando..." caption in place.
  if (avance_.Cancelar) return;
  Paso1->SetCaption(Texto_del_paso(paso));
  // Each step restarts the bar, so the percentage is counted within the step.
  Barra->setValue(0);
  // Once the files are being replaced, stopping would leave a folder half
  // old and half new.
  if (paso == Paso::Reemplazando) Cancelar1->setEnabled(false);
}

void TFormProgreso::Avanza(int porcentaje) { Barra->setValue(porcentaje); }

void TFormProgreso::Cancelar1Click(TObject*) {
  avance_.Cancelar = true;
  // Disabled so that a second click, or a close that OnCloseQuery turns into a click, does nothing
  // more.
  Cancelar1->setEnabled(false);
  Paso1->SetCaption("Cancelando...");
}

void Ejecuta_con_progreso(TForm& propietario, const QString& titulo, const std::function<void(Avance&)>& comando) {
  Avance avance;
  TFormProgreso ventana(&propietario, titulo, avance);
  // These callbacks run on the worker thread, and widgets may only be touched on the window's
  // thread, so each call is queued there.
  avance.Al_empezar = [&ventana](Paso paso) {
    QMetaObject::invokeMethod(&ventana, [&ventana, paso] { ventana.Empieza(paso); }, Qt::QueuedConnection);
  };
  avance.Al_avanzar = [&ventana](int porcentaje) {
    QMetaObject::invokeMethod(&ventana, [&ventana, porcentaje] { ventana.Avanza(porcentaje); }, Qt::QueuedConnection);
  };
  ventana.setWindowModality(Qt::WindowModal);
  ventana.Show();

  // Keeps events running while this function waits, so the window repaints and Cancelar can be
  // clicked.
  QEventLoop bucle;
  std::exception_ptr fallo;
  std::thread trabajador([&] {
    try {
      comando(avance);
    } catch (...) {
      fallo = std::current_exception();
    }
    // The quit is queued so it runs inside bucle.exec(); a quit made before exec starts would be
    // lost and the loop would never end.
    QMetaObject::invokeMethod(&ventana, [&bucle] { bucle.quit(); }, Qt::QueuedConnection);
  });
  bucle.exec();
  // The worker captures these locals by reference, so it must be joined before any of them goes
  // out of scope.
  trabajador.join();
  ventana.hide();
  // The join makes the worker's write to fallo visible here, and the exception reaches the
  // caller's thread.
  if (fallo) std::rethrow_exception(fallo);
}
