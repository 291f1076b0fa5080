#include "Directorioempresas.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>
#include <map>
#include <stdexcept>

#include "Textos.h"

extern char** environ;

namespace {

constexpr int codigo_general = 1;  // any code the table has no text of its own for
constexpr int arrancado = 42;      // any code above 32

// Starts the program as a grandchild, so that it belongs to no one once the
// child is gone: it never lingers as a zombie of ours, however long it runs.
// A pipe that closes on a successful exec carries the reason back when the
// exec fails. Returns 0 on success, else the system's error code.
int Arranca_desprendido(const QByteArray& programa) {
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

}  // namespace

QString Ruta_de_firmario(const QString& carpeta_de_programas) { return carpeta_de_programas + "/Firmario"; }

int Arranca_firmario(const QString& carpeta_de_programas) {
  const QString programa = Ruta_de_firmario(carpeta_de_programas);
  if (!Existe_archivo(programa)) return arrancado;
  const int error = Arranca_desprendido(QFile::encodeName(programa));
  return error == 0 ? arrancado : Codigo_error_ejecucion(error);
}

void Directorio_empresas(const QString& carpeta_de_programas) {
  const int codigo = Arranca_firmario(carpeta_de_programas);
  if (codigo <= 32)
    throw std::runtime_error(Convierte_a_string(Mensaje_error_ejecucion(codigo, Ruta_de_firmario(carpeta_de_programas))));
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

QString Mensaje_error_ejecucion(int codigo, const QString& ruta) {
  static const std::map<int, const char*> textos = {
      {0, "El sistema no dispone de la memoria o los recursos necesarios para esta operación."},
      {2, "El programa invocado no se encuentra en la ruta especificada. "},
      {3, "No se ha encontrado la ruta especificada.\nSe recomienda volver a instalar el sistema."},
      {5, "El sistema operativo niega el permiso para acceder al programa."},
      {8, "No hay suficiente memoria para completar la operación."},
      {11, "El programa invocado ha sufrido daños a su estructura.\nSe recomienda volver a instalar el sistema."},
      {26, "Ha ocurrido un error de acceso compartido."},
      {27, "El nombre del programa está incompleto o es inválido.\nSe recomienda volver a instalar el sistema."},
      {28, "La transacción DDE no pudo completarse debido a que se excedió el tiempo de la petición."},
      {29, "La transacción DDE ha fallado."},
      {30, "La transacción dinámica DDE no se ha podido ejecutar debido a otra transacción se encuentra en proceso."},
      {31,
       "No hay ninguna aplicación asociada la extención del archivo.\n"
       "O se ha intentado imprimir un archivo que no es imprimible."},
      {32, "No se ha encontrado la DLL especificada."},
  };
  if (codigo >= 33) return "OK";
  const auto texto = textos.find(codigo);
  return "[" + ruta + "]\n" +
         (texto != textos.end()
              ? texto->second
              : "Error en la ejecución del programa solicitado.\nSe recomienda volver a instalar el sistema.");
}
