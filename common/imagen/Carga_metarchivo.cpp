/*
 * Draws a metafile by starting the drawer program on the file's absolute path and reading its
 * answer from a pipe. The answer is either a header (Marca, then width and height) followed by the
 * RGB32 pixels of that size, or a reason in text with exit status Sin_dibujo. Dibujante owns the
 * child and the pipe's read end. Its reads and the wait for the child's end share one deadline and
 * the caller's stop token. Its destructor kills and reaps a child still running, so a throw after
 * the start leaves no process behind.
 */
#include "imagen/Carga_metarchivo.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <cerrno>
#include <chrono>
#include <optional>
#include <system_error>
#include <thread>

#include "base/Carpetas.h"
#include "base/Errores_del_sistema.h"
#include "base/Excepciones.h"
#include "base/Procesos.h"
#include "imagen/Dibujo_de_metarchivo.h"

namespace {

using namespace Dibujo_de_metarchivo;
using Reloj = std::chrono::steady_clock;

// The drawer, started with its standard output on a pipe; killed and
// reaped with the object unless it ended before.
class Dibujante {
 public:
  Dibujante(const QString& programa, const QString& ruta, Reloj::time_point plazo, std::stop_token parada)
      : plazo_(plazo), parada_(std::move(parada)) {
    int tubo[2];
    if (::pipe2(tubo, O_CLOEXEC) != 0) throw std::system_error(errno, std::system_category());
    // The write end is closed here once the child holds it, so a read sees end of file when the
    // drawer closes its output.
    const int error = Lanza_proceso({QFile::encodeName(programa), QFile::encodeName(ruta)}, tubo[1], -1, pid_);
    ::close(tubo[1]);
    if (error != 0) {
      ::close(tubo[0]);
      pid_ = 0;
      throw std::system_error(error, std::system_category());
    }
    tubo_ = tubo[0];
  }

  ~Dibujante() {
    if (tubo_ >= 0) ::close(tubo_);
    if (pid_ > 0) {
      ::kill(pid_, SIGKILL);
      // Retried on EINTR, so the killed child is reaped and no zombie remains.
      while (::waitpid(pid_, nullptr, 0) < 0 && errno == EINTR) {
      }
    }
  }

  Dibujante(const Dibujante&) = delete;
  Dibujante& operator=(const Dibujante&) = delete;

  // Reads up to `bytes` into `destino`; fewer only at the end of the answer.
  // False when the time is up or the caller no longer wants the picture.
  bool Lee(char* destino, qint64 bytes, qint64& leidos) {
    leidos = 0;
    while (leidos < bytes) {
      // The time left is recomputed on every pass, and poll waits at most 50 ms. With 3 s left, a
      // stop request is still seen within about 50 ms.
      const auto resta = std::chrono::duration_cast<std::chrono::milliseconds>(plazo_ - Reloj::now()).count();
      if (resta <= 0 || parada_.stop_requested()) return false;
      pollfd espera{tubo_, POLLIN, 0};
      const int listos = ::poll(&espera, 1, int(std::min<long long>(resta, paso_de_espera)));
      if (listos < 0 && errno != EINTR) return true;
      if (listos <= 0) continue;
      const ssize_t n = ::read(tubo_, destino + leidos, size_t(bytes - leidos));
      if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
      // Zero bytes means the drawer closed its output: true, with `leidos` short of `bytes`.
      if (n <= 0) return true;
      leidos += n;
    }
    return true;
  }

  // The drawer's wait status once it ended, waiting until the time is up
  // or the caller no longer wants the picture.
  std::optional<int> Final() {
    while (Reloj::now() < plazo_ && !parada_.stop_requested()) {
      int estado = 0;
      // WNOHANG, checked every 5 ms, lets the deadline and the stop token end the wait.
      const pid_t terminado = ::waitpid(pid_, &estado, WNOHANG);
      if (terminado == pid_) {
        pid_ = 0;
        return estado;
      }
      if (terminado < 0 && errno != EINTR) return std::nullopt;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return std::nullopt;
  }

 private:
  // How long a wait lasts at most before the caller's wish is looked at again.
  static constexpr long long paso_de_espera = 50;  // milliseconds

  Reloj::time_point plazo_;
  std::stop_token parada_;
  pid_t pid_ = 0;
  int tubo_ = -1;
};

}  // namespace

// The drawer is Programa in the running program's folder, with the limit Segundos_maximos.
QImage Carga_metarchivo(const QString& ruta, std::stop_token parada) {
  return Carga_metarchivo(ruta, Carpeta_del_programa() + "/" + Programa, Segundos_maximos, std::move(parada));
}

QImage Carga_metarchivo(const QString& ruta, const QString& dibujante, int segundos, std::stop_token parada) {
  const auto falla = [&ruta](const QString& motivo) {
    return Exception(QString::fromUtf8("No se pudo leer la imagen \"%1\": %2").arg(ruta, motivo));
  };
  const QFileInfo archivo(ruta);
  if (!archivo.isFile()) throw falla(QString::fromUtf8("el archivo no existe"));
  // The size is rounded up to whole MB: a file of 1,048,577 bytes reports (1048577 + 1048575) >>
  // 20 = 2.
  if (archivo.size() > Bytes_maximos)
    throw falla(QString::fromUtf8("el metarchivo ocupa %1 MB; el máximo es %2 MB")
                    .arg((archivo.size() + (1 << 20) - 1) >> 20)
                    .arg(Bytes_maximos >> 20));

  const auto tarde = [&] {
    if (parada.stop_requested()) return falla(QString::fromUtf8("el dibujo ya no hacía falta"));
    return falla(QString::fromUtf8("el dibujo tardó más de %1 segundos y se interrumpió").arg(segundos));
  };
  std::optional<Dibujante> proceso;
  try {
    // The deadline is fixed once here and covers every read and the wait for the exit.
    proceso.emplace(dibujante, archivo.absoluteFilePath(), Reloj::now() + std::chrono::seconds(segundos), parada);
  } catch (const std::system_error& error) {
    throw falla(QString::fromUtf8("no se pudo iniciar el programa que dibuja metarchivos \"%1\": %2")
                    .arg(dibujante, Texto_de_error(error.code().value())));
  }

  const auto incompleta = [&] {
    return falla(QString::fromUtf8("el programa que dibuja metarchivos dio una respuesta incompleta"));
  };
  char cabecera[Bytes_de_cabecera];
  qint64 leidos = 0;
  if (!proceso->Lee(cabecera, sizeof cabecera, leidos)) throw tarde();
  QImage imagen;
  QByteArray motivo;
  bool completo = false;
  // Only a complete header that starts with Marca counts as a picture. Width sits at byte 4 and
  // height at byte 8, little-endian.
  if (leidos == sizeof cabecera && std::equal(std::begin(Marca), std::end(Marca), cabecera)) {
    const qint64 ancho = qFromLittleEndian<quint32>(cabecera + 4), alto = qFromLittleEndian<quint32>(cabecera + 8);
    // Sizes are checked as qint64 before allocating; one out of range leaves the image null, which
    // is reported as an incomplete answer.
    if (ancho > 0 && alto > 0 && ancho <= Lado_maximo && alto <= Lado_maximo && ancho * alto <= Pixeles_maximos)
      imagen = QImage(int(ancho), int(alto), QImage::Format_RGB32);
    if (imagen.isNull()) throw incompleta();
    if (!proceso->Lee(reinterpret_cast<char*>(imagen.bits()), imagen.sizeInBytes(), leidos)) throw tarde();
    char sobra;
    qint64 de_mas = 0;
    // Probing one byte past the pixels catches an answer longer than its header says.
    if (!proceso->Lee(&sobra, 1, de_mas)) throw tarde();
    if (de_mas > 0) throw incompleta();
    completo = leidos == imagen.sizeInBytes();
  } else {
    motivo = QByteArray(cabecera, qsizetype(leidos));
    // The bytes already read start the reason. Room for one byte over the limit reveals a reason
    // that is too long.
    motivo.resize(Bytes_maximos_de_motivo + 1);
    qint64 resto = 0;
    if (!proceso->Lee(motivo.data() + leidos, motivo.size() - leidos, resto)) throw tarde();
    motivo.truncate(qsizetype(leidos + resto));
    if (motivo.size() > Bytes_maximos_de_motivo) throw incompleta();
  }

  // The exit is awaited even after a full read; an image is returned only on exit 0 with all its
  // pixels.
  const std::optional<int> estado = proceso->Final();
  if (!estado) throw tarde();
  if (WIFEXITED(*estado) && WEXITSTATUS(*estado) == 0 && completo) return imagen;
  if (WIFEXITED(*estado) && WEXITSTATUS(*estado) == Sin_dibujo && !motivo.trimmed().isEmpty())
    throw falla(QString::fromUtf8(motivo.trimmed()));
  if (WIFSIGNALED(*estado))
    throw falla(QString::fromUtf8("el programa que dibuja metarchivos terminó de forma anormal (señal %1)")
                    .arg(WTERMSIG(*estado)));
  // Any other ending, such as a reason with exit 0 or an unknown exit code, counts as an
  // incomplete answer.
  throw incompleta();
}
