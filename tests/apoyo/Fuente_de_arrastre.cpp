// A file manager's drag, in a program of its own on the X display: a small
// window at the screen's bottom left corner offers the files given on the
// command line, as their URLs and as text, for a copy or a move, the move
// proposed, as a file manager offers them. The drag starts at the left
// button's press on the window. It writes a line when it is shown ("lista"
// and the screen's point to press: "lista 29 737"), one when the drag has
// started ("arrastrando") and one with the action the target answered
// ("copia", "mueve", "enlaza" or "ninguna"). Then, as a file manager, it
// stays, offering the files still, until its standard input is closed; with
// "--termina-al-soltar" before the files it ends at once, as a script that
// drags does.
#include <unistd.h>

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QScreen>
#include <QSocketNotifier>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <cstdio>

namespace {

void Escribe(const QString& linea) {
  std::printf("%s\n", linea.toUtf8().constData());
  std::fflush(stdout);
}

QString Nombre_de(Qt::DropAction accion) {
  switch (accion) {
    case Qt::CopyAction: return "copia";
    case Qt::MoveAction: return "mueve";
    case Qt::LinkAction: return "enlaza";
    default: return "ninguna";
  }
}

class Fuente : public QWidget {
public:
  Fuente(const QStringList& rutas, bool termina_al_soltar) : rutas_(rutas), termina_al_soltar_(termina_al_soltar) {
    setWindowFlags(Qt::FramelessWindowHint);
    const QRect pantalla = QApplication::primaryScreen()->geometry();
    setGeometry(pantalla.left(), pantalla.bottom() - 59, 60, 60);
  }

protected:
  void paintEvent(QPaintEvent*) override {
    if (mostrada_) return;
    mostrada_ = true;
    const QPoint centro = mapToGlobal(rect().center());
    Escribe(QString("lista %1 %2").arg(centro.x()).arg(centro.y()));
  }

  void mousePressEvent(QMouseEvent* evento) override {
    if (evento->button() != Qt::LeftButton) return;
    auto datos = new QMimeData;
    QList<QUrl> urls;
    QStringList texto;
    for (const QString& ruta : rutas_) {
      urls << QUrl::fromLocalFile(ruta);
      texto << urls.last().toString();
    }
    datos->setUrls(urls);
    datos->setText(texto.join("\r\n"));
    auto arrastre = new QDrag(this);
    arrastre->setMimeData(datos);
    // Said from inside the drag's own loop, once it holds the pointer.
    QTimer::singleShot(0, [] { Escribe("arrastrando"); });
    Escribe(Nombre_de(arrastre->exec(Qt::CopyAction | Qt::MoveAction, Qt::MoveAction)));
    if (termina_al_soltar_) QApplication::quit();
  }

private:
  QStringList rutas_;
  bool termina_al_soltar_;
  bool mostrada_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication aplicacion(argc, argv);
  QStringList rutas = aplicacion.arguments().mid(1);
  const bool termina_al_soltar = !rutas.isEmpty() && rutas.first() == "--termina-al-soltar";
  if (termina_al_soltar) rutas.removeFirst();
  Fuente fuente(rutas, termina_al_soltar);
  fuente.show();
  QSocketNotifier entrada(STDIN_FILENO, QSocketNotifier::Read);
  QObject::connect(&entrada, &QSocketNotifier::activated, [] {
    char leido[64];
    if (::read(STDIN_FILENO, leido, sizeof leido) <= 0) QApplication::quit();
  });
  return aplicacion.exec();
}
