/*
 * Runs the 7za archiver as a child process and reads its results. Ejecuta_archivador makes two
 * pipes and launches 7za through Lanza_proceso with a UTF-8 locale. It then drains both pipes
 * until they close and waits for the exit status. Descripcion turns a result into a message for
 * the user, and Archivos_listados parses a technical listing into sizes by path.
 */
#include "Archivador.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>

#include "base/Errores_del_sistema.h"
#include "base/Procesos.h"

extern char** environ;

namespace {

const char* const archivador = "7za";
constexpr qsizetype largo_maximo_de_errores = 600;

// The process's environment with the locale that reads paths as UTF-8.
QByteArrayList Entorno_del_archivador() {
  QByteArrayList entorno;
  // Drops any existing LC_ALL entries, so exactly one LC_ALL, C.UTF-8, reaches the archiver.
  for (char** variable = environ; *variable; ++variable)
    if (!QByteArray(*variable).startsWith("LC_ALL=")) entorno << *variable;
  entorno << "LC_ALL=C.UTF-8";
  return entorno;
}

// Everything the two pipes carry, until the archiver closes both.
void Lee_hasta_el_final(int salida, int errores, QByteArray& texto_salida, QByteArray& texto_errores) {
  // Both pipes are polled together, so a child that fills one while the other goes unread cannot
  // stall.
  pollfd vigilados[2] = {{salida, POLLIN, 0}, {errores, POLLIN, 0}};
  QByteArray* destinos[2] = {&texto_salida, &texto_errores};
  int abiertos = 2;
  char bloque[65536];
  while (abiertos > 0) {
    // The timeout is infinite; any poll error other than EINTR stops reading, keeping what was
    // collected.
    if (::poll(vigilados, 2, -1) < 0) {
      if (errno == EINTR) continue;
      return;
    }
    for (int i = 0; i < 2; ++i) {
      // An fd of -1 marks a retired pipe, which poll ignores.
      if (vigilados[i].fd < 0 || vigilados[i].revents == 0) continue;
      const ssize_t leidos = ::read(vigilados[i].fd, bloque, sizeof bloque);
      if (leidos > 0) {
        destinos[i]->append(bloque, leidos);
      } else if (leidos == 0 || errno != EINTR) {
        vigilados[i].fd = -1;
        --abiertos;
      }
    }
  }
}

}  // namespace

Resultado_del_archivador Ejecuta_archivador(const QStringList& argumentos) {
  Resultado_del_archivador resultado;
  int salida[2], errores[2];
  // With O_CLOEXEC, these ends are closed on exec in any process started from here.
  if (::pipe2(salida, O_CLOEXEC) != 0) {
    resultado.Error_de_arranque = errno;
    return resultado;
  }
  if (::pipe2(errores, O_CLOEXEC) != 0) {
    resultado.Error_de_arranque = errno;
    ::close(salida[0]);
    ::close(salida[1]);
    return resultado;
  }

  // argv[0] is the bare name, so the program is found on PATH; QFile::encodeName turns each
  // argument into bytes.
  QByteArrayList argumentos_del_archivador{archivador};
  for (const QString& argumento : argumentos) argumentos_del_archivador << QFile::encodeName(argumento);
  pid_t proceso = 0;
  resultado.Error_de_arranque =
      Lanza_proceso(argumentos_del_archivador, salida[1], errores[1], proceso, Entorno_del_archivador());
  ::close(salida[1]);
  ::close(errores[1]);
  // The parent's write ends are already closed, so each pipe ends only when the child's copies
  // close.
  if (resultado.Error_de_arranque == 0) Lee_hasta_el_final(salida[0], errores[0], resultado.Salida, resultado.Errores);
  // Closing the read ends first: an archiver still writing gets an error
  // instead of waiting for a reader forever.
  ::close(salida[0]);
  ::close(errores[0]);
  // A failed start leaves no child to wait for: Codigo stays -1 and Senal stays 0.
  if (resultado.Error_de_arranque != 0) return resultado;

  int estado = 0;
  // A waitpid failure other than EINTR returns with Codigo -1, which Exito treats as failure.
  while (::waitpid(proceso, &estado, 0) < 0)
    if (errno != EINTR) return resultado;
  // For example, a child killed by SIGKILL keeps Codigo -1 and gets Senal 9.
  if (WIFEXITED(estado)) resultado.Codigo = WEXITSTATUS(estado);
  if (WIFSIGNALED(estado)) resultado.Senal = WTERMSIG(estado);
  return resultado;
}

QString Resultado_del_archivador::Descripcion() const {
  // A start failure is described by its errno alone, without an exit code or error output.
  if (Error_de_arranque != 0) return Texto_de_error(Error_de_arranque);
  QString texto = Senal != 0 ? QString::fromUtf8("El programa \"7za\" fue interrumpido (señal %1).").arg(Senal)
                             : QString::fromUtf8("El programa \"7za\" terminó con el código %1.").arg(Codigo);
  QStringList lineas;
  // Blank lines are dropped and each kept line is trimmed; the joined text is then cut to 600
  // characters.
  for (const QString& linea : QString::fromUtf8(Errores).split('\n', Qt::SkipEmptyParts))
    if (!linea.trimmed().isEmpty()) lineas << linea.trimmed();
  if (!lineas.isEmpty()) texto += "\n" + lineas.join('\n').left(largo_maximo_de_errores);
  return texto;
}

std::map<QString, qint64> Archivos_listados(const QByteArray& listado) {
  std::map<QString, qint64> archivos;
  // The archive's own description comes first, up to a line of dashes;
  // then one block of "Key = value" lines per entry, blocks apart by a
  // blank line.
  const QList<QByteArray> lineas = listado.split('\n');
  qsizetype linea = 0;
  while (linea < lineas.size() && !lineas[linea].trimmed().startsWith("----------")) ++linea;
  QString ruta;
  qint64 tamanio = -1;
  bool es_carpeta = false;
  // An entry counts only with a path, a parsed size and no D attribute. For example, the lines
  // "Path = a.txt", "Size = 12" and "Attributes = A" give {"a.txt": 12}.
  const auto cierra_entrada = [&] {
    if (!ruta.isEmpty() && !es_carpeta && tamanio >= 0) archivos[ruta] = tamanio;
    ruta.clear();
    tamanio = -1;
    es_carpeta = false;
  };
  for (++linea; linea < lineas.size(); ++linea) {
    const QByteArray texto = lineas[linea].endsWith('\r') ? lineas[linea].chopped(1) : lineas[linea];
    if (texto.isEmpty()) {
      cierra_entrada();
    } else if (texto.startsWith("Path = ")) {
      // A new Path closes the previous entry even without a blank line between the two.
      cierra_entrada();
      ruta = QString::fromUtf8(texto.mid(7));
    } else if (texto.startsWith("Size = ")) {
      bool numero = false;
      tamanio = texto.mid(7).toLongLong(&numero);
      // A size that does not parse, such as an empty one, leaves the entry out.
      if (!numero) tamanio = -1;
    } else if (texto.startsWith("Attributes = ")) {
      // The archive's letters ("A", "HD"...), then the Unix mode, if any.
      es_carpeta = texto.mid(13).split(' ').first().contains('D');
    }
  }
  // The last block may end without a blank line.
  cierra_entrada();
  return archivos;
}
