#include "base/Carpetas.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include "base/Errores_del_sistema.h"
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

QString Carpeta_del_programa() { return QFileInfo(QFile::symLinkTarget("/proc/self/exe")).absolutePath(); }

bool Existe_archivo(const QString& ruta) {
  struct stat datos {};
  return ::stat(QFile::encodeName(ruta).constData(), &datos) == 0 && S_ISREG(datos.st_mode);
}

bool Hay_algo_en(const QString& ruta) {
  struct stat datos {};
  return ::lstat(QFile::encodeName(ruta).constData(), &datos) == 0;
}

int Asienta(const QString& ruta) {
  const int descriptor = ::open(QFile::encodeName(ruta).constData(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return errno;
  const int error = ::fsync(descriptor) == 0 ? 0 : errno;
  ::close(descriptor);
  return error;
}

bool ForceDirectories(const QString& carpeta) {
  QString no_creada;
  return Crea_carpetas(carpeta, no_creada) == 0;
}

int Crea_carpetas(const QString& carpeta, QString& no_creada) {
  if (carpeta.isEmpty()) return ENOENT;
  const QString absoluta = QDir::cleanPath(QDir(carpeta).absolutePath());
  // Each folder from the top down, as far as it is there already.
  for (qsizetype fin = absoluta.indexOf('/', 1);; fin = absoluta.indexOf('/', fin + 1)) {
    const QString tramo = fin < 0 ? absoluta : absoluta.left(fin);
    const QByteArray bytes = QFile::encodeName(tramo);
    if (::mkdir(bytes.constData(), 0777) != 0 && errno != EEXIST) {
      no_creada = tramo;
      return errno;
    }
    struct stat estado {};
    const int error = ::stat(bytes.constData(), &estado) != 0 ? errno : S_ISDIR(estado.st_mode) ? 0 : ENOTDIR;
    if (error != 0) {
      no_creada = tramo;
      return error;
    }
    if (fin < 0) return 0;
  }
}

QString Ruta_del_descriptor(int descriptor) {
  const QByteArray enlace = "/proc/self/fd/" + QByteArray::number(descriptor);
  QByteArray ruta(PATH_MAX, '\0');
  const ssize_t largo = ::readlink(enlace.constData(), ruta.data(), static_cast<size_t>(ruta.size()));
  if (largo <= 0 || largo >= ruta.size()) return {};
  ruta.truncate(largo);
  // What the system shows for a pipe or a socket is no place to look for.
  if (!ruta.startsWith('/')) return {};
  return QFile::decodeName(ruta);
}

QByteArray Descriptores_a_la_vista(const QByteArray& texto, const std::function<QString(int numero)>& ruta_de) {
  static const QByteArray prefijo = "/proc/self/fd/";
  const auto es_de_palabra = [](char caracter) { return QChar::isLetterOrNumber(uchar(caracter)); };
  QByteArray resultado;
  qsizetype desde = 0;
  for (qsizetype donde = texto.indexOf(prefijo); donde >= 0; donde = texto.indexOf(prefijo, desde)) {
    const qsizetype numero = donde + prefijo.size();
    qsizetype fin = numero;
    while (fin < texto.size() && texto[fin] >= '0' && texto[fin] <= '9') ++fin;
    bool es_numero = false;
    const int descriptor = texto.mid(numero, fin - numero).toInt(&es_numero);
    const QString ruta =
        es_numero && (fin == texto.size() || !es_de_palabra(texto[fin])) ? ruta_de(descriptor) : QString();
    resultado += texto.mid(desde, donde - desde);
    resultado += ruta.isEmpty() ? texto.mid(donde, fin - donde) : QFile::encodeName(ruta);
    desde = fin;
  }
  return resultado + texto.mid(desde);
}

QString Ruta_a_la_vista(const QString& ruta) {
  return QFile::decodeName(Descriptores_a_la_vista(QFile::encodeName(ruta), Ruta_del_descriptor));
}

int (*Asienta_en_disco)(int archivo) = ::fsync;

EEscritura::EEscritura(const QString& ruta, Etapa etapa, int error)
    : Exception(QString("No se pudo escribir el archivo \"%1\": %2").arg(ruta, Texto_de_error(error))),
      Ruta(ruta),
      Paso(etapa),
      Error(error) {}

namespace {

// Writes the bytes whole, lets `prepara` adjust the open file, syncs and
// closes it. Returns 0, or the system's error number of the step that failed.
int Llena_y_cierra(int archivo, const QByteArray& destino, const QByteArray& bytes,
                   bool (*prepara)(const QByteArray&, int)) {
  const bool escrito = Escribe_todo(archivo, bytes) && prepara(destino, archivo) && Asienta_en_disco(archivo) == 0;
  const int error_de_escritura = errno;
  if (::close(archivo) != 0 && escrito) return errno;
  return escrito ? 0 : error_de_escritura;
}

bool Sin_preparar(const QByteArray&, int) { return true; }

// The bytes written whole and synced to a new file beside the target;
// `prepara` may adjust the open file first. Returns the temporary file's
// name; throws EEscritura for `ruta`, leaving nothing behind.
QByteArray Escribe_temporal(const QString& ruta, const QByteArray& destino, const QByteArray& bytes,
                            bool (*prepara)(const QByteArray&, int)) {
  QByteArray temporal;
  const int archivo = Crea_temporal(destino, temporal);
  if (archivo < 0) throw EEscritura(ruta, EEscritura::Etapa::Apertura, errno);
  if (const int error = Llena_y_cierra(archivo, destino, bytes, prepara)) {
    ::unlink(temporal.constData());
    throw EEscritura(ruta, EEscritura::Etapa::Escritura, error);
  }
  return temporal;
}

// How a file system without hard links (FAT, some network shares) refuses
// one. EOPNOTSUPP is also ENOTSUP here.
bool No_admite_enlaces(int error) { return error == EPERM || error == EOPNOTSUPP || error == ENOSYS; }

// Creates the file at the path itself, only when nothing is there: it never
// replaces anything, but until it is whole another program could find it
// partly written. A file that cannot be written whole is taken away again.
void Crea_en_su_lugar(const QString& ruta, const QByteArray& bytes) {
  const QByteArray destino = QFile::encodeName(ruta);
  const int archivo = ::open(destino.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (archivo < 0 && errno == EEXIST) return;
  if (archivo < 0) throw EEscritura(ruta, EEscritura::Etapa::Apertura, errno);
  if (const int error = Llena_y_cierra(archivo, destino, bytes, Sin_preparar)) {
    ::unlink(destino.constData());
    throw EEscritura(ruta, EEscritura::Etapa::Escritura, error);
  }
}

// The file a path names in the end when it is a symbolic link, or a chain
// of them: a save replaces that file and the link stays a link. A link to
// nothing names the file the save creates.
QByteArray Sigue_enlaces(const QString& ruta) {
  QByteArray destino = QFile::encodeName(ruta);
  for (int saltos = 0; saltos < 40; ++saltos) {
    struct stat datos {};
    if (::lstat(destino.constData(), &datos) != 0 || !S_ISLNK(datos.st_mode)) return destino;
    QByteArray objetivo(PATH_MAX, '\0');
    const ssize_t largo = ::readlink(destino.constData(), objetivo.data(), static_cast<size_t>(objetivo.size()));
    if (largo < 0 || largo >= objetivo.size())
      throw EEscritura(ruta, EEscritura::Etapa::Apertura, largo < 0 ? errno : ENAMETOOLONG);
    objetivo.truncate(largo);
    // A relative target counts from the link's own folder.
    const qsizetype barra = destino.lastIndexOf('/');
    if (!objetivo.startsWith('/') && barra >= 0) objetivo.prepend(destino.left(barra + 1));
    destino = objetivo;
  }
  throw EEscritura(ruta, EEscritura::Etapa::Apertura, ELOOP);
}

}  // namespace

void Escribe_archivo_seguro(const QString& ruta, const QByteArray& bytes) {
  const QByteArray destino = Sigue_enlaces(ruta);
  const QByteArray temporal = Escribe_temporal(ruta, destino, bytes, Copia_permisos);
  if (::rename(temporal.constData(), destino.constData()) != 0) {
    const int error = errno;
    ::unlink(temporal.constData());
    throw EEscritura(ruta, EEscritura::Etapa::Escritura, error);
  }
  Asienta_carpeta(destino);
}

void Escribe_archivo_nuevo(const QString& ruta, const QByteArray& bytes) {
  const QByteArray destino = QFile::encodeName(ruta);
  const QByteArray temporal = Escribe_temporal(ruta, destino, bytes, Sin_preparar);
  // link(), unlike rename(), never replaces what is at the path.
  const bool en_su_lugar = ::link(temporal.constData(), destino.constData()) == 0 || errno == EEXIST;
  const int error = errno;
  ::unlink(temporal.constData());
  if (!en_su_lugar && No_admite_enlaces(error))
    Crea_en_su_lugar(ruta, bytes);
  else if (!en_su_lugar)
    throw EEscritura(ruta, EEscritura::Etapa::Escritura, error);
  Asienta_carpeta(destino);
}

int Lee_por_bloques(int archivo, const std::function<int(const char* bloque, qsizetype largo)>& con_cada_bloque) {
  char bloque[65536];
  for (;;) {
    const ssize_t leidos = ::read(archivo, bloque, sizeof bloque);
    if (leidos < 0 && errno == EINTR) continue;
    if (leidos < 0) return errno;
    if (leidos == 0) return 0;
    if (const int error = con_cada_bloque(bloque, leidos)) return error;
  }
}

bool Escribe_todo(int archivo, const QByteArray& bytes) {
  for (qsizetype escritos = 0; escritos < bytes.size();) {
    const ssize_t parte = ::pwrite(archivo, bytes.constData() + escritos, static_cast<size_t>(bytes.size() - escritos),
                                   static_cast<off_t>(escritos));
    if (parte < 0 && errno == EINTR) continue;
    if (parte < 0) return false;
    escritos += parte;
  }
  return true;
}
