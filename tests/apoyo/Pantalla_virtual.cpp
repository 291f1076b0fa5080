#include "Pantalla_virtual.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QStandardPaths>
#include <chrono>
#include <cstdio>
#include <thread>

#include "Espera_de_prueba.h"

namespace {

// What the server wrote before it ended: its last line says why.
QString Ultima_linea(std::FILE* salida) {
  std::rewind(salida);
  QByteArray escrito;
  char trozo[4096];
  for (size_t leidos; (leidos = std::fread(trozo, 1, sizeof trozo, salida)) > 0;)
    escrito.append(trozo, qsizetype(leidos));
  const QList<QByteArray> lineas = escrito.trimmed().split('\n');
  return QString::fromLocal8Bit(lineas.last().trimmed());
}

}  // namespace

Pantalla_virtual::Pantalla_virtual() {
  const QString programa = QStandardPaths::findExecutable("Xvfb");
  if (programa.isEmpty()) {
    falta_ = "Xvfb is not installed (Debian package xvfb)";
    return;
  }
  int numero[2];
  // Unlinked at once: what the server says is read back only when it fails.
  std::FILE* salida = std::tmpfile();
  if (::pipe2(numero, O_CLOEXEC) != 0 || !salida) {
    falta_ = "no pipe or temporary file for Xvfb";
    if (salida) std::fclose(salida);
    return;
  }
  const QByteArray ruta = QFile::encodeName(programa);
  const QByteArray descriptor = QByteArray::number(numero[1]);
  const pid_t padre = ::getpid();
  servidor_ = ::fork();
  if (servidor_ == 0) {
    // The server ends with the test program, however it ends.
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (::getppid() != padre) ::_exit(127);
    ::fcntl(numero[1], F_SETFD, 0);
    const int nulo = ::open("/dev/null", O_RDWR);
    ::dup2(nulo, 0);
    ::dup2(nulo, 1);
    ::dup2(::fileno(salida), 2);
    ::execl(ruta.constData(), "Xvfb", "-displayfd", descriptor.constData(), "-screen", "0", "1024x768x24", "-nolisten",
            "tcp", static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(numero[1]);
  if (servidor_ < 0) {
    falta_ = "Xvfb could not be started";
    ::close(numero[0]);
    std::fclose(salida);
    return;
  }
  // The server writes its display number once it takes connections.
  QByteArray leido;
  const auto fin = std::chrono::steady_clock::now() + plazo_de_prueba;
  while (!leido.endsWith('\n')) {
    const auto queda = std::chrono::duration_cast<std::chrono::milliseconds>(fin - std::chrono::steady_clock::now());
    pollfd espera{numero[0], POLLIN, 0};
    if (queda.count() <= 0 || ::poll(&espera, 1, int(queda.count())) <= 0) {
      falta_ = QString("Xvfb did not start within %1 ms").arg(plazo_de_prueba.count());
      break;
    }
    char trozo[16];
    const ssize_t leidos = ::read(numero[0], trozo, sizeof trozo);
    if (leidos <= 0) {
      ::waitpid(servidor_, nullptr, 0);
      servidor_ = -1;
      falta_ = "Xvfb could not start: " + Ultima_linea(salida);
      break;
    }
    leido.append(trozo, leidos);
  }
  ::close(numero[0]);
  std::fclose(salida);
  if (falta_.isEmpty()) nombre_ = ":" + QString::fromLatin1(leido.trimmed());
}

Pantalla_virtual::~Pantalla_virtual() {
  if (servidor_ <= 0) return;
  // Asked to end, the server removes its lock and socket; one that does
  // not end in time is killed.
  ::kill(servidor_, SIGTERM);
  const auto fin = std::chrono::steady_clock::now() + plazo_de_prueba;
  while (::waitpid(servidor_, nullptr, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() >= fin) {
      ::kill(servidor_, SIGKILL);
      ::waitpid(servidor_, nullptr, 0);
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}
