#include "arranque/Arranque.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>

extern char** environ;

namespace {

constexpr int codigo_general = 1;  // any code the table has no text of its own for

}  // namespace

// The program runs as a grandchild, so that it belongs to no one once the
// child is gone. A pipe that closes on a successful exec carries the reason
// back when the exec fails.
int Arranca_desprendido(const QString& ruta) {
  const QByteArray programa = QFile::encodeName(ruta);
  char* const argumentos[] = {const_cast<char*>(programa.constData()), nullptr};
  int tubo[2];
  if (::pipe2(tubo, O_CLOEXEC) != 0) return errno;

  const pid_t hijo = ::fork();
  if (hijo < 0) {
    const int error = errno;
    ::close(tubo[0]);
    ::close(tubo[1]);
    return error;
  }
  if (hijo == 0) {
    // Only async-signal-safe calls from here on: the parent has threads.
    ::close(tubo[0]);
    ::setsid();
    const pid_t nieto = ::fork();
    if (nieto == 0) {
      sigset_t ninguna;
      ::sigemptyset(&ninguna);
      ::sigprocmask(SIG_SETMASK, &ninguna, nullptr);
      ::execve(argumentos[0], argumentos, environ);
    }
    // The grandchild whose exec failed, or a child that could not fork.
    if (nieto <= 0) {
      const int error = errno;
      (void)!::write(tubo[1], &error, sizeof error);
    }
    ::_exit(0);
  }

  ::close(tubo[1]);
  int error = 0;
  ssize_t leidos;
  do leidos = ::read(tubo[0], &error, sizeof error);
  while (leidos < 0 && errno == EINTR);
  ::close(tubo[0]);
  while (::waitpid(hijo, nullptr, 0) < 0 && errno == EINTR) {
  }
  return leidos == sizeof error ? error : 0;
}

int Codigo_error_ejecucion(int error_del_sistema) {
  switch (error_del_sistema) {
    case EAGAIN:
    case EMFILE:
    case ENFILE: return 0;
    case ENOENT: return 2;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP: return 3;
    case EACCES:
    case EPERM: return 5;
    case ENOMEM: return 8;
    case ENOEXEC:
    case ELIBBAD: return 11;
    case ETXTBSY: return 26;
    default: return codigo_general;
  }
}
