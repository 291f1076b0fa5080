/*
 * Sets up each test's surroundings and restores them in destructors: a temporary folder with four
 * environment variables pointed into it, the working folder, the decimal separator and a file size
 * limit. Folders are removed through open file descriptors, so names in any bytes and any
 * permissions a test left behind are handled.
 */
#include "Entorno_de_prueba.h"

#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <string>
#include <vector>

#include "base/Conversiones.h"

namespace {

// Each variable gets a subfolder of the same name; the order matches previos_.
const char* const variables[] = {"PROGRAMDATA", "XDG_DATA_HOME", "TMPDIR", "HOME"};

// Removes what `nombre` names in the open folder `carpeta`. A folder is
// made its owner's to read and change before it is emptied: a test that
// gave up root's powers may not otherwise.
void Borra_en(int carpeta, const char* nombre) {
  // A plain unlink removes files and links; only a folder, reported as EISDIR, goes on to be
  // emptied, and any other failure gives up.
  if (::unlinkat(carpeta, nombre, 0) == 0 || errno != EISDIR) return;
  ::fchmodat(carpeta, nombre, 0700, 0);
  const int dentro = ::openat(carpeta, nombre, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (DIR* lista = dentro >= 0 ? ::fdopendir(dentro) : nullptr) {
    // The names are collected first, because removing entries while readdir is still running may
    // make it skip some.
    std::vector<std::string> nombres;
    while (const dirent* entrada = ::readdir(lista))
      if (std::strcmp(entrada->d_name, ".") != 0 && std::strcmp(entrada->d_name, "..") != 0)
        nombres.emplace_back(entrada->d_name);
    // Recursion goes through the open folder's descriptor, so deep trees never need a full path.
    for (const std::string& interior : nombres) Borra_en(::dirfd(lista), interior.c_str());
    ::closedir(lista);
  } else if (dentro >= 0) {
    ::close(dentro);
  }
  ::unlinkat(carpeta, nombre, AT_REMOVEDIR);
}

}  // namespace

void Borra_arbol(const QString& carpeta) { Borra_en(AT_FDCWD, QFile::encodeName(carpeta).constData()); }

Carpeta_de_prueba::Carpeta_de_prueba() : carpeta_(QDir::tempPath() + "/velmora-prueba-XXXXXX") {
  // Removal is left to Borra_arbol, which copes with the permissions and names a test may leave
  // behind.
  carpeta_.setAutoRemove(false);
  for (int i = 0; i < 4; ++i) {
    previos_[i] = qgetenv(variables[i]);
    QDir().mkpath(Ruta(variables[i]));
    // For example, HOME becomes the test folder followed by "/HOME".
    qputenv(variables[i], Ruta(variables[i]).toUtf8());
  }
}

Carpeta_de_prueba::~Carpeta_de_prueba() {
  for (int i = 0; i < 4; ++i) qputenv(variables[i], previos_[i]);
  Borra_arbol(carpeta_.path());
}

QString Carpeta_de_prueba::Ruta() const { return carpeta_.path(); }

QString Carpeta_de_prueba::Ruta(const QString& relativa) const { return carpeta_.path() + "/" + relativa; }

QString Escribe_archivo(const QString& ruta, const QByteArray& bytes) {
  QFile archivo(ruta);
  // The path is returned even on failure; the test has already been marked failed.
  EXPECT_TRUE(archivo.open(QIODevice::WriteOnly) && archivo.write(bytes) == bytes.size()) << ruta.toStdString();
  return ruta;
}

Carpeta_actual_de_prueba::Carpeta_actual_de_prueba(const QString& carpeta) : previa_(QDir::currentPath()) {
  EXPECT_TRUE(QDir::setCurrent(carpeta)) << carpeta.toStdString();
}

Carpeta_actual_de_prueba::~Carpeta_actual_de_prueba() { QDir::setCurrent(previa_); }

Separador_de_prueba::Separador_de_prueba(QChar separador) : previo_(FormatSettings.DecimalSeparator) {
  FormatSettings.DecimalSeparator = separador;
}

Separador_de_prueba::~Separador_de_prueba() { FormatSettings.DecimalSeparator = previo_; }

std::string Mensaje_de(const std::function<void()>& accion) {
  try {
    accion();
  } catch (const std::exception& error) {
    return error.what();
  }
  // Returned when the action does not throw, so a comparison with the expected message fails
  // visibly.
  return "(nothing thrown)";
}

// SIGXFSZ is ignored, so a write past the limit fails with EFBIG instead of killing the process;
// the previous handler is kept for restoring.
Limite_de_archivos::Limite_de_archivos(rlim_t bytes) : senal_previa_(std::signal(SIGXFSZ, SIG_IGN)) {
  getrlimit(RLIMIT_FSIZE, &previo_);
  rlimit limite = previo_;
  // Only the soft limit is lowered; the hard limit stays as it was.
  limite.rlim_cur = bytes;
  setrlimit(RLIMIT_FSIZE, &limite);
}

Limite_de_archivos::~Limite_de_archivos() {
  // The limit is restored before the handler, so no write can meet the lowered limit with the
  // default handler back in place.
  setrlimit(RLIMIT_FSIZE, &previo_);
  std::signal(SIGXFSZ, senal_previa_);
}
