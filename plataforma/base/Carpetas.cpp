#include "base/Carpetas.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include "base/Excepciones.h"

namespace {

QString Sin_barra_final(QString carpeta) {
  while (carpeta.size() > 1 && carpeta.endsWith('/')) carpeta.chop(1);
  return carpeta;
}

QString Variable(const char* nombre) { return qEnvironmentVariable(nombre); }


// Creates a new file beside the target under a name nobody else holds. The
// mode 0666 lets the umask decide the permissions, as for any new file.
int Crea_temporal(const QByteArray& destino, QByteArray& temporal) {
  for (;;) {
    temporal = destino + ".tmp-" + QByteArray::number(QRandomGenerator::global()->generate64(), 36);
    const int archivo = ::open(temporal.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (archivo >= 0 || errno != EEXIST) return archivo;
  }
}

bool Escribe_todo(int archivo, const QByteArray& bytes) {
  const char* resto = bytes.constData();
  qsizetype pendientes = bytes.size();
  while (pendientes > 0) {
    const ssize_t escritos = ::write(archivo, resto, static_cast<size_t>(pendientes));
    if (escritos < 0 && errno == EINTR) continue;
    if (escritos < 0) return false;
    resto += escritos;
    pendientes -= escritos;
  }
  return true;
}

// A file being replaced keeps its permissions.
bool Copia_permisos(const QByteArray& destino, int archivo) {
  struct stat previo {};
  if (::stat(destino.constData(), &previo) != 0) return errno == ENOENT;
  return ::fchmod(archivo, previo.st_mode & 07777) == 0;
}

// Makes the rename itself survive a crash. Failing here is not failing the
// write: the new content is already in place.
void Asienta_carpeta(const QByteArray& destino) {
  const QByteArray carpeta = QFile::encodeName(QFileInfo(QFile::decodeName(destino)).absolutePath());
  const int descriptor = ::open(carpeta.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return;
  ::fsync(descriptor);
  ::close(descriptor);
}

}  // namespace

QString Carpeta_datos_comunes() {
  if (!Variable("PROGRAMDATA").isEmpty()) return Sin_barra_final(Variable("PROGRAMDATA"));
  if (!Variable("XDG_DATA_HOME").isEmpty()) return Sin_barra_final(Variable("XDG_DATA_HOME"));
  if (!Variable("HOME").isEmpty()) return Sin_barra_final(Variable("HOME")) + "/.local/share";
  return {};
}

QString Carpeta_temporal() {
  const QString tmpdir = Variable("TMPDIR");
  return tmpdir.isEmpty() ? QString("/tmp") : Sin_barra_final(tmpdir);
}

QString Carpeta_del_programa() {
  return QFileInfo(QFile::symLinkTarget("/proc/self/exe")).absolutePath();
}

bool Existe_archivo(const QString& ruta) {
  struct stat datos {};
  return ::stat(QFile::encodeName(ruta).constData(), &datos) == 0 && S_ISREG(datos.st_mode);
}

bool Hay_algo_en(const QString& ruta) {
  struct stat datos {};
  return ::lstat(QFile::encodeName(ruta).constData(), &datos) == 0;
}

bool ForceDirectories(const QString& carpeta) {
  return !carpeta.isEmpty() && QDir().mkpath(carpeta) && QFileInfo(carpeta).isDir();
}

QString Texto_de_error(int error) { return error == 0 ? QString() : QString::fromLocal8Bit(std::strerror(error)); }

EEscritura::EEscritura(const QString& ruta, Etapa etapa, int error)
    : Exception(QString("No se pudo escribir el archivo \"%1\": %2").arg(ruta, Texto_de_error(error))),
      Paso(etapa),
      Error(error) {}

namespace {

// The bytes written whole and synced to a new file beside the target;
// `prepara` may adjust the open file first. Returns the temporary file's
// name; throws EEscritura, leaving nothing behind.
QByteArray Escribe_temporal(const QString& ruta, const QByteArray& bytes, bool (*prepara)(const QByteArray&, int)) {
  const QByteArray destino = QFile::encodeName(ruta);
  QByteArray temporal;
  const int archivo = Crea_temporal(destino, temporal);
  if (archivo < 0) throw EEscritura(ruta, EEscritura::Etapa::Apertura, errno);

  const bool escrito = Escribe_todo(archivo, bytes) && prepara(destino, archivo) && ::fsync(archivo) == 0;
  const int error_de_escritura = errno;
  if (::close(archivo) != 0 || !escrito) {
    const int error = escrito ? errno : error_de_escritura;
    ::unlink(temporal.constData());
    throw EEscritura(ruta, EEscritura::Etapa::Escritura, error);
  }
  return temporal;
}

bool Sin_preparar(const QByteArray&, int) { return true; }

}  // namespace

void Escribe_archivo_seguro(const QString& ruta, const QByteArray& bytes) {
  const QByteArray destino = QFile::encodeName(ruta);
  const QByteArray temporal = Escribe_temporal(ruta, bytes, Copia_permisos);
  if (::rename(temporal.constData(), destino.constData()) != 0) {
    const int error = errno;
    ::unlink(temporal.constData());
    throw EEscritura(ruta, EEscritura::Etapa::Escritura, error);
  }
  Asienta_carpeta(destino);
}

void Escribe_archivo_nuevo(const QString& ruta, const QByteArray& bytes) {
  const QByteArray destino = QFile::encodeName(ruta);
  const QByteArray temporal = Escribe_temporal(ruta, bytes, Sin_preparar);
  // link(), unlike rename(), never replaces what is at the path.
  const bool en_su_lugar = ::link(temporal.constData(), destino.constData()) == 0 || errno == EEXIST;
  const int error = errno;
  ::unlink(temporal.constData());
  if (!en_su_lugar) throw EEscritura(ruta, EEscritura::Etapa::Escritura, error);
  Asienta_carpeta(destino);
}
