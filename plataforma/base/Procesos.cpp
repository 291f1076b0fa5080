#include "base/Procesos.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <unistd.h>

#include <vector>

extern char** environ;

namespace {

std::vector<char*> Punteros(QByteArrayList& textos) {
  std::vector<char*> punteros;
  for (QByteArray& texto : textos) punteros.push_back(texto.data());
  punteros.push_back(nullptr);
  return punteros;
}

}  // namespace

int Lanza_proceso(const QByteArrayList& argumentos, int salida, int errores, pid_t& proceso,
                  const QByteArrayList& entorno) {
  QByteArrayList textos = argumentos, variables = entorno;
  std::vector<char*> argv = Punteros(textos);
  std::vector<char*> envp = Punteros(variables);

  posix_spawn_file_actions_t acciones;
  posix_spawn_file_actions_init(&acciones);
  posix_spawn_file_actions_addopen(&acciones, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&acciones, salida, STDOUT_FILENO);
  if (errores >= 0) posix_spawn_file_actions_adddup2(&acciones, errores, STDERR_FILENO);

  posix_spawnattr_t atributos;
  posix_spawnattr_init(&atributos);
  sigset_t ninguna, todas;
  sigemptyset(&ninguna);
  sigfillset(&todas);
  sigdelset(&todas, SIGKILL);
  sigdelset(&todas, SIGSTOP);
  posix_spawnattr_setsigmask(&atributos, &ninguna);
  posix_spawnattr_setsigdefault(&atributos, &todas);
  posix_spawnattr_setflags(&atributos, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

  const int error = ::posix_spawnp(&proceso, argv[0], &acciones, &atributos, argv.data(),
                                   entorno.isEmpty() ? environ : envp.data());
  posix_spawnattr_destroy(&atributos);
  posix_spawn_file_actions_destroy(&acciones);
  return error;
}
