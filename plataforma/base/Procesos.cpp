/*
 * Starts a helper program through posix_spawnp with its input from the null device, its outputs on
 * given descriptors and chosen descriptors at positions 3 onward. primera_heredada ties those
 * positions to Ruta_heredada's /proc paths and to Con_rutas_a_la_vista, which maps such paths back
 * to where each descriptor points now.
 */
#include "base/Procesos.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "base/Carpetas.h"

extern char** environ;

namespace {

// Points into each list item's own buffer, then a final null as argv and envp need; the list must
// outlive the pointers.
std::vector<char*> Punteros(QByteArrayList& textos) {
  std::vector<char*> punteros;
  for (QByteArray& texto : textos) punteros.push_back(texto.data());
  punteros.push_back(nullptr);
  return punteros;
}

}  // namespace

// The first number after standard input, output and error.
constexpr int primera_heredada = 3;

QString Ruta_heredada(int orden) { return QString("/proc/self/fd/%1").arg(primera_heredada + orden); }

QByteArray Con_rutas_a_la_vista(const QByteArray& texto, const std::vector<int>& heredadas) {
  return Descriptores_a_la_vista(texto, [&](int numero) {
    // With two heredadas, 4 is position 1, heredadas[1]; 2 or 5 give an empty string.
    const int orden = numero - primera_heredada;
    return orden >= 0 && orden < int(heredadas.size()) ? Ruta_del_descriptor(heredadas[orden]) : QString();
  });
}

int Lanza_proceso(const QByteArrayList& argumentos, int salida, int errores, pid_t& proceso,
                  const QByteArrayList& entorno, const std::vector<int>& heredadas) {
  // Each descriptor goes first to a number above every target, so that
  // putting one in place never overwrites another still to be moved.
  const int primera_libre = primera_heredada + int(heredadas.size());
  std::vector<int> copias;
  for (const int descriptor : heredadas) {
    // With two heredadas the copies land at 5 or above, so the dup2 onto 3 and 4 cannot clobber
    // one; close-on-exec keeps them out of the child.
    const int copia = ::fcntl(descriptor, F_DUPFD_CLOEXEC, primera_libre);
    if (copia < 0) {
      const int error = errno;
      for (const int hecha : copias) ::close(hecha);
      return error;
    }
    copias.push_back(copia);
  }
  QByteArrayList textos = argumentos, variables = entorno;
  std::vector<char*> argv = Punteros(textos);
  std::vector<char*> envp = Punteros(variables);

  posix_spawn_file_actions_t acciones;
  posix_spawn_file_actions_init(&acciones);
  posix_spawn_file_actions_addopen(&acciones, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&acciones, salida, STDOUT_FILENO);
  if (errores >= 0) posix_spawn_file_actions_adddup2(&acciones, errores, STDERR_FILENO);
  for (std::size_t i = 0; i < copias.size(); ++i)
    posix_spawn_file_actions_adddup2(&acciones, copias[i], primera_heredada + int(i));

  posix_spawnattr_t atributos;
  posix_spawnattr_init(&atributos);
  sigset_t ninguna, todas;
  sigemptyset(&ninguna);
  sigfillset(&todas);
  // These two cannot be given a default action, so they stay out.
  sigdelset(&todas, SIGKILL);
  sigdelset(&todas, SIGSTOP);
  posix_spawnattr_setsigmask(&atributos, &ninguna);
  posix_spawnattr_setsigdefault(&atributos, &todas);
  posix_spawnattr_setflags(&atributos, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

  const int error = ::posix_spawnp(&proceso, argv[0], &acciones, &atributos, argv.data(),
                                   entorno.isEmpty() ? environ : envp.data());
  posix_spawnattr_destroy(&atributos);
  posix_spawn_file_actions_destroy(&acciones);
  // The child holds its dup2'd copies; ours close either way.
  for (const int copia : copias) ::close(copia);
  return error;
}
