#include "Arrastre_de_otro_programa.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <functional>

#include "Espera_de_prueba.h"
#include "Pantalla_virtual.h"

namespace {

void Corre_eventos() {
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
}

// Espera_que, the test's events running meanwhile.
bool Espera_con_eventos(const std::function<bool()>& llego, const std::string& que_no_llego) {
  return Espera_que(
      [&] {
        Corre_eventos();
        return llego();
      },
      que_no_llego);
}

// The dragging program, each line it writes read as it comes, the test's
// events running meanwhile. It ends when its input is closed, or is killed
// when it does not.
class Fuente {
public:
  explicit Fuente(const QStringList& rutas) {
    proceso_.start(FUENTE_DE_ARRASTRE, rutas);
    if (!proceso_.waitForStarted(int(plazo_de_prueba.count())))
      ADD_FAILURE() << "the dragging program did not start: " << proceso_.errorString().toStdString();
  }
  ~Fuente() {
    proceso_.closeWriteChannel();
    if (proceso_.state() == QProcess::NotRunning || proceso_.waitForFinished(int(plazo_de_prueba.count()))) return;
    ADD_FAILURE() << "the dragging program did not end";
    proceso_.kill();
    proceso_.waitForFinished();
  }
  Fuente(const Fuente&) = delete;
  Fuente& operator=(const Fuente&) = delete;

  // Empty when no line came in time; the test has failed then.
  QString Linea(const std::string& que_no_llego) {
    const bool llego = Espera_con_eventos(
        [&] { return proceso_.canReadLine() || proceso_.state() == QProcess::NotRunning; }, que_no_llego);
    if (llego && proceso_.canReadLine()) return QString::fromUtf8(proceso_.readLine()).trimmed();
    if (llego)
      ADD_FAILURE() << que_no_llego << ": the dragging program ended, saying "
                    << proceso_.readAllStandardError().toStdString();
    return {};
  }

private:
  QProcess proceso_;
};

// The pointer and its left button, moved and pressed through the X
// server's test extension, the test's events running meanwhile.
bool Mueve_el_puntero(const QStringList& ordenes) {
  QProcess xdotool;
  xdotool.start("xdotool", ordenes);
  const bool termino = Espera_con_eventos([&] { return xdotool.state() == QProcess::NotRunning; },
                                          "xdotool " + ordenes.join(' ').toStdString() + " did not end");
  if (!termino) {
    xdotool.kill();
    xdotool.waitForFinished();
    return false;
  }
  if (xdotool.exitStatus() == QProcess::NormalExit && xdotool.exitCode() == 0) return true;
  ADD_FAILURE() << "xdotool " << ordenes.join(' ').toStdString()
                << " failed: " << xdotool.readAllStandardError().toStdString();
  return false;
}

QStringList Al_punto(const QPoint& punto) {
  return {"mousemove", QString::number(punto.x()), QString::number(punto.y())};
}

// The left button, pressed on the dragging program, is let go however the
// drag ends, for no later drag to begin with it down.
class Boton_apretado {
public:
  bool Aprieta(const QPoint& punto) {
    apretado_ = Mueve_el_puntero(Al_punto(punto) << "mousedown"
                                                 << "1");
    return apretado_;
  }
  bool Suelta() {
    apretado_ = false;
    return Mueve_el_puntero({"mouseup", "1"});
  }
  ~Boton_apretado() {
    if (apretado_) Suelta();
  }

private:
  bool apretado_ = false;
};

// Counts the drag's steps and drops that reach a window of the test: each
// step is answered to the dragging program before the next events are
// read, and each drop has been handled by then.
class Vigia_de_arrastre : public QObject {
public:
  explicit Vigia_de_arrastre(QWindow* ventana) : ventana_(ventana) { ventana_->installEventFilter(this); }
  ~Vigia_de_arrastre() override { ventana_->removeEventFilter(this); }
  int Pasos() const { return pasos_; }
  int Soltados() const { return soltados_; }

protected:
  bool eventFilter(QObject*, QEvent* evento) override {
    if (evento->type() == QEvent::DragMove || evento->type() == QEvent::DragEnter) ++pasos_;
    if (evento->type() == QEvent::Drop) ++soltados_;
    return false;
  }

private:
  QWindow* ventana_;
  int pasos_ = 0;
  int soltados_ = 0;
};

}  // namespace

QString Falta_para_arrastrar() {
  if (!Pantalla_de_las_pruebas().Falta().isEmpty()) return Pantalla_de_las_pruebas().Falta();
  if (QStandardPaths::findExecutable("xdotool").isEmpty()) return "xdotool is not installed (Debian package xdotool)";
  return {};
}

std::string Arrastra_archivos(const QStringList& rutas, QWidget* control, Al_soltar fuente) {
  if (const QString falta = Falta_para_arrastrar(); !falta.isEmpty()) {
    ADD_FAILURE() << "no drag can be made here: " << falta.toStdString();
    return {};
  }
  // Right of the dragging program's window, which takes the screen's
  // bottom left corner.
  QWidget* ventana = control->window();
  ventana->move(80, 0);
  ventana->show();
  ventana->raise();
  if (!QTest::qWaitForWindowExposed(ventana, int(plazo_de_prueba.count()))) {
    ADD_FAILURE() << "the window of the test never showed on the display";
    return {};
  }
  const QPoint destino = control->mapToGlobal(control->rect().center());
  const Vigia_de_arrastre vigia(ventana->windowHandle());

  Fuente programa(fuente == Al_soltar::Termina ? QStringList("--termina-al-soltar") + rutas : rutas);
  const QStringList lista = programa.Linea("the dragging program never showed").split(' ');
  if (lista.size() != 3 || lista[0] != "lista") return {};
  Boton_apretado boton;
  if (!boton.Aprieta({lista[1].toInt(), lista[2].toInt()})) return {};
  if (programa.Linea("the drag never started") != "arrastrando") return {};
  if (!Mueve_el_puntero(Al_punto(destino))) return {};
  // Released only once the window has answered the pointer's place, as a
  // hand is slower than that.
  if (!Espera_con_eventos([&] { return vigia.Pasos() > 0; }, "the drag never reached the window")) return {};
  if (!boton.Suelta()) return {};
  const std::string accion = programa.Linea("the dragging program never said how the drag ended").toStdString();
  // A refused drag is no drop; a taken one is dropped on the window.
  if (accion != "ninguna" && !accion.empty() &&
      !Espera_con_eventos([&] { return vigia.Soltados() > 0; }, "the drop never reached the window"))
    return {};
  Corre_eventos();
  return accion;
}
