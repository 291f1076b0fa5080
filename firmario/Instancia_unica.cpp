#include "Instancia_unica.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QFile>
#include <QLocalSocket>
#include <QThread>
#include <QWidget>
#include <cerrno>

#include "base/Carpetas.h"

namespace {

const QByteArray pedido = "muestra\n";
const QByteArray respuesta = "hecho\n";

// The runtime folder is the user's own; the temporary folder is everyone's,
// so there the user's number goes into the name.
QString Lugar_de(const QString& nombre) {
  const QString ejecucion = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (!ejecucion.isEmpty()) return ejecucion + "/" + nombre;
  return Carpeta_temporal() + "/" + nombre + "-" + QString::number(::getuid());
}

}  // namespace

Instancia_unica::Instancia_unica(const QString& nombre) : lugar_(Lugar_de(nombre)) {
  const QByteArray ruta = QFile::encodeName(lugar_ + ".lock");
  // Not inherited by the programs this one starts (a PDF reader), which
  // would otherwise hold the lock after Firmario ends.
  const int archivo = ::open(ruta.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (archivo < 0) return;
  int resultado;
  do resultado = ::flock(archivo, LOCK_EX | LOCK_NB);
  while (resultado != 0 && errno == EINTR);
  if (resultado != 0) {
    hay_otra_ = errno == EWOULDBLOCK;
    ::close(archivo);
    return;
  }
  archivo_ = archivo;
  Escucha();
}

Instancia_unica::~Instancia_unica() {
  servidor_.close();
  if (archivo_ >= 0) ::close(archivo_);
}

// Holding the lock, no other instance can be listening: a socket left by
// one that crashed is removed.
void Instancia_unica::Escucha() {
  const QString socket = lugar_ + ".socket";
  QLocalServer::removeServer(socket);
  servidor_.setSocketOptions(QLocalServer::UserAccessOption);
  connect(&servidor_, &QLocalServer::newConnection, this, &Instancia_unica::Atiende);
  servidor_.listen(socket);
}

void Instancia_unica::Atiende() {
  while (QLocalSocket* cliente = servidor_.nextPendingConnection()) {
    connect(cliente, &QLocalSocket::disconnected, cliente, &QObject::deleteLater);
    connect(cliente, &QLocalSocket::readyRead, this, [this, cliente] {
      if (!cliente->canReadLine()) return;
      if (cliente->readLine() != pedido) return cliente->disconnectFromServer();
      cliente->write(respuesta);
      cliente->flush();
      emit Pedido();
    });
  }
}

void Instancia_unica::Muestra_al_pedirlo(QWidget* ventana) {
  connect(this, &Instancia_unica::Pedido, ventana, [ventana] {
    if (ventana->isMinimized()) ventana->showNormal();
    ventana->raise();
    ventana->activateWindow();
  });
}

bool Instancia_unica::Pide_que_se_muestre(int espera_ms) {
  QElapsedTimer reloj;
  reloj.start();
  QLocalSocket socket;
  // The first start may hold the lock a moment before it listens.
  for (;;) {
    socket.connectToServer(lugar_ + ".socket");
    if (socket.waitForConnected(std::max<qint64>(0, espera_ms - reloj.elapsed()))) break;
    if (reloj.elapsed() >= espera_ms) return false;
    QThread::msleep(20);
  }
  socket.write(pedido);
  if (!socket.waitForBytesWritten(std::max<qint64>(0, espera_ms - reloj.elapsed()))) return false;
  while (!socket.canReadLine())
    if (!socket.waitForReadyRead(std::max<qint64>(1, espera_ms - reloj.elapsed())) || reloj.elapsed() > espera_ms)
      return false;
  return socket.readLine() == respuesta;
}
