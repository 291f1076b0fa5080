#include "datos/Archivador.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <cerrno>

#include "base/Carpetas.h"
#include "base/Errores_del_sistema.h"
#include "base/Nombres_de_archivo.h"
#include "base/Procesos.h"
#include "datos/Carpeta_abierta.h"

extern char** environ;

namespace {

const char* const archivador = "7za";
constexpr qsizetype largo_maximo_de_errores = 600;

// How the archiver tells a failed system call, in English whatever the
// locale: "System ERROR:", then "errno=28 : No space left on device"; a
// file it could not read or open as "ERROR: errno=5 : Input/output error"
// (or "WARNING: ..."), the file on the next line.
const char* const aviso_del_sistema = "System ERROR:";
const QRegularExpression error_del_sistema("^(?:(?:ERROR|WARNING): *)?errno=(\\d+) : ");

// The process's environment with the locale that reads paths as UTF-8.
QByteArrayList Entorno_del_archivador() {
  QByteArrayList entorno;
  for (char** variable = environ; *variable; ++variable)
    if (!QByteArray(*variable).startsWith("LC_ALL=")) entorno << *variable;
  entorno << "LC_ALL=C.UTF-8";
  return entorno;
}

// Picks the percentages ("  45%") out of the archiver's progress lines as
// they arrive, a number possibly cut between two reads.
class Lector_de_porcentajes {
public:
  explicit Lector_de_porcentajes(const std::function<void(int)>& avisa) : avisa_(avisa) {}
  void Lee(const char* bytes, ssize_t cantidad) {
    if (!avisa_) return;
    for (ssize_t i = 0; i < cantidad; ++i) {
      const char caracter = bytes[i];
      if (caracter >= '0' && caracter <= '9') {
        numero_ = std::min(1000, (numero_ < 0 ? 0 : numero_ * 10) + (caracter - '0'));
      } else {
        if (caracter == '%' && numero_ >= 0 && numero_ <= 100 && numero_ != ultimo_) avisa_(ultimo_ = numero_);
        numero_ = -1;
      }
    }
  }

private:
  const std::function<void(int)>& avisa_;
  int numero_ = -1;
  int ultimo_ = -1;
};

// Everything the two pipes carry, until the archiver closes both. A
// cancellation asked for kills the archiver; the pipes then close.
void Lee_hasta_el_final(pid_t proceso, int salida, int errores, Resultado_del_archivador& resultado,
                        const Vigilancia_del_archivador& vigilancia) {
  pollfd vigilados[2] = {{salida, POLLIN, 0}, {errores, POLLIN, 0}};
  QByteArray* destinos[2] = {&resultado.Salida, &resultado.Errores};
  Lector_de_porcentajes porcentajes(vigilancia.Al_avanzar);
  int abiertos = 2;
  char bloque[65536];
  while (abiertos > 0) {
    if (vigilancia.Cancelar && *vigilancia.Cancelar && !resultado.Cancelado) {
      resultado.Cancelado = true;
      ::kill(proceso, SIGKILL);
    }
    // Without a cancellation to look for, nothing but the archiver wakes
    // this up.
    if (::poll(vigilados, 2, vigilancia.Cancelar ? 100 : -1) < 0) {
      if (errno == EINTR) continue;
      return;
    }
    for (int i = 0; i < 2; ++i) {
      if (vigilados[i].fd < 0 || vigilados[i].revents == 0) continue;
      const ssize_t leidos = ::read(vigilados[i].fd, bloque, sizeof bloque);
      if (leidos > 0) {
        destinos[i]->append(bloque, leidos);
        if (i == 0) porcentajes.Lee(bloque, leidos);
      } else if (leidos == 0 || errno != EINTR) {
        vigilados[i].fd = -1;
        --abiertos;
      }
    }
  }
}

}  // namespace

Resultado_del_archivador Ejecuta_archivador(const QStringList& argumentos,
                                            const Vigilancia_del_archivador& vigilancia,
                                            const std::vector<int>& carpetas) {
  Resultado_del_archivador resultado;
  int salida[2], errores[2];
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

  QByteArrayList argumentos_del_archivador{archivador};
  for (const QString& argumento : argumentos) argumentos_del_archivador << QFile::encodeName(argumento);
  pid_t proceso = 0;
  resultado.Error_de_arranque =
      Lanza_proceso(argumentos_del_archivador, salida[1], errores[1], proceso, Entorno_del_archivador(), carpetas);
  ::close(salida[1]);
  ::close(errores[1]);
  if (resultado.Error_de_arranque == 0) Lee_hasta_el_final(proceso, salida[0], errores[0], resultado, vigilancia);
  // What it says of the folders it was given reaches the user's boxes.
  resultado.Errores = Con_rutas_a_la_vista(resultado.Errores, carpetas);
  // Closing the read ends first: an archiver still writing gets an error
  // instead of waiting for a reader forever.
  ::close(salida[0]);
  ::close(errores[0]);
  if (resultado.Error_de_arranque != 0) return resultado;

  int estado = 0;
  while (::waitpid(proceso, &estado, 0) < 0)
    if (errno != EINTR) return resultado;
  if (WIFEXITED(estado)) resultado.Codigo = WEXITSTATUS(estado);
  if (WIFSIGNALED(estado)) resultado.Senal = WTERMSIG(estado);
  return resultado;
}

int Resultado_del_archivador::Error_del_sistema() const {
  for (const QString& linea : QString::fromUtf8(Errores).split('\n'))
    if (const QRegularExpressionMatch hallado = error_del_sistema.match(linea.trimmed()); hallado.hasMatch())
      return hallado.captured(1).toInt();
  return 0;
}

bool Resultado_del_archivador::Disco_lleno() const {
  return Es_disco_lleno(Error_del_sistema());
}

int Resultado_del_archivador::Error_de_disco() const {
  if (Senal == SIGXFSZ) return EFBIG;
  const int error = Error_del_sistema();
  return Es_error_de_disco(error) ? error : 0;
}

QString Resultado_del_archivador::Descripcion() const {
  if (Error_de_arranque == ENOENT)
    return QString::fromUtf8(
        "No se encuentra el programa compresor \"7za\", que se necesita para exportar e importar los datos.\n"
        "Instálelo (en Debian, el paquete p7zip-full) e inténtelo nuevamente.");
  if (Error_de_arranque != 0) return Texto_de_error(Error_de_arranque);
  QString texto = Senal != 0 ? QString::fromUtf8("El programa \"7za\" fue interrumpido (señal %1).").arg(Senal)
                             : QString::fromUtf8("El programa \"7za\" terminó con el código %1.").arg(Codigo);
  QStringList lineas;
  // The lines may name a file by bytes that are not UTF-8.
  for (const QString& linea : Nombre_para_mostrar(Nombre_desde_bytes(Errores)).split('\n', Qt::SkipEmptyParts)) {
    const QString limpia = linea.trimmed();
    if (limpia.isEmpty() || limpia == aviso_del_sistema) continue;
    const QRegularExpressionMatch hallado = error_del_sistema.match(limpia);
    lineas << (hallado.hasMatch() ? Texto_de_error(hallado.captured(1).toInt()) : limpia);
  }
  if (!lineas.isEmpty()) texto += "\n" + lineas.join('\n').left(largo_maximo_de_errores);
  return texto;
}

std::vector<Entrada_del_comprimido> Entradas_listadas(const QByteArray& listado) {
  std::vector<Entrada_del_comprimido> entradas;
  // The archive's own description comes first, up to a line of dashes;
  // then one block of "Key = value" lines per entry, blocks apart by a
  // blank line. A 7z archive tells a folder by the "D" of its attributes,
  // a tar by "Folder = +"; both give the Unix file type, when they have
  // one, as the first letter of the mode.
  const QList<QByteArray> lineas = listado.split('\n');
  qsizetype linea = 0;
  while (linea < lineas.size() && !lineas[linea].trimmed().startsWith("----------")) ++linea;
  Entrada_del_comprimido entrada;
  bool abierta = false;
  const auto cierra_entrada = [&] {
    if (abierta) entradas.push_back(entrada);
    entrada = {};
    abierta = false;
  };
  const auto tipo_unix = [&](const QByteArray& modo) {
    if (modo.isEmpty() || modo[0] == '-') return;
    if (modo[0] == 'd')
      entrada.Carpeta = true;
    else
      entrada.Especial = true;
  };
  for (++linea; linea < lineas.size(); ++linea) {
    const QByteArray texto = lineas[linea].endsWith('\r') ? lineas[linea].chopped(1) : lineas[linea];
    if (texto.isEmpty()) {
      cierra_entrada();
    } else if (texto.startsWith("Path = ")) {
      cierra_entrada();
      entrada.Ruta = Nombre_desde_bytes(texto.mid(7));
      abierta = true;
    } else if (texto.startsWith("Size = ")) {
      bool numero = false;
      entrada.Tamanio = texto.mid(7).toLongLong(&numero);
      if (!numero) entrada.Tamanio = -1;
    } else if (texto.startsWith("CRC = ")) {
      bool numero = false;
      const quint32 crc = texto.mid(6).toUInt(&numero, 16);
      if (numero) entrada.Crc = crc;
    } else if (texto.startsWith("Attributes = ")) {
      // The archive's letters ("A", "HD"...), then the Unix mode, if any.
      const QList<QByteArray> partes = texto.mid(13).split(' ');
      if (partes.first().contains('D')) entrada.Carpeta = true;
      if (partes.size() > 1) tipo_unix(partes[1]);
    } else if (texto == "Folder = +") {
      entrada.Carpeta = true;
    } else if (texto.startsWith("Mode = ")) {
      tipo_unix(texto.mid(7));
    } else if ((texto.startsWith("Symbolic Link = ") || texto.startsWith("Hard Link = ")) &&
               !texto.endsWith(" = ")) {
      entrada.Especial = true;
    }
  }
  cierra_entrada();
  return entradas;
}

std::map<QString, qint64> Archivos_listados(const QByteArray& listado) {
  std::map<QString, qint64> archivos;
  for (const Entrada_del_comprimido& entrada : Entradas_listadas(listado))
    if (!entrada.Carpeta && entrada.Tamanio >= 0) archivos[entrada.Ruta] = entrada.Tamanio;
  return archivos;
}

bool Desempaque_fiel(const Carpeta_abierta& carpeta, const std::map<QString, qint64>& listados) {
  QStringList esperados;
  for (const auto& [nombre, tamanio] : listados) esperados << nombre;
  esperados.sort();
  if (carpeta.Entradas() != esperados) return false;
  for (const auto& [nombre, tamanio] : listados) {
    struct stat datos {};
    if (carpeta.Estado(nombre, datos) != 0 || !S_ISREG(datos.st_mode) || datos.st_nlink != 1 ||
        datos.st_size != tamanio)
      return false;
  }
  return true;
}
