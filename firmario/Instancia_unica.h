#pragma once
// One running instance per user: the first start holds a lock on a file in
// the user's runtime folder ($XDG_RUNTIME_DIR, else the temporary folder)
// for its whole life and listens on a local socket beside it; a later
// start finds the lock taken and asks the first, over the socket, to bring
// its window to the front. The lock is the kernel's: it goes with the
// process however that ends, so a crash leaves nothing that blocks the
// next start.
#include <QLocalServer>
#include <QObject>
#include <QString>

class Instancia_unica : public QObject {
  Q_OBJECT

public:
  // Takes the lock when it is free. When the lock file cannot be made at
  // all, this start counts as the first: better two windows than none.
  explicit Instancia_unica(const QString& nombre);
  ~Instancia_unica() override;
  Instancia_unica(const Instancia_unica&) = delete;
  Instancia_unica& operator=(const Instancia_unica&) = delete;

  bool Es_la_primera() const { return archivo_ >= 0 || !hay_otra_; }

  // From the first instance on: the window to bring to the front when a
  // later start asks.
  void Muestra_al_pedirlo(QWidget* ventana);

  // From a later start: asks the first to show its window, waiting at most
  // the given time for it to listen and answer. True when it answered.
  bool Pide_que_se_muestre(int espera_ms = 5000);

signals:
  void Pedido();  // a later start asked for the window

private:
  void Escucha();
  void Atiende();

  QString lugar_;  // the lock's and socket's folder and name, without extension
  int archivo_ = -1;
  bool hay_otra_ = false;
  QLocalServer servidor_;
};
