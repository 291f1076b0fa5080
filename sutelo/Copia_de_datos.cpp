#include "Copia_de_datos.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QRegularExpression>
#include <cerrno>

#include "base/Carpetas.h"
#include "base/Errores_del_sistema.h"
#include "datos/Conexion_protegida.h"
#include "datos/Errores_de_sqlite.h"

int Copia_archivo(const Carpeta_abierta& origen, const QString& nombre, const Carpeta_abierta& destino,
                  Archivo_visto* copiado) {
  struct stat datos {};
  const int entrada = Abre_archivo_comun(origen, nombre, datos);
  if (entrada < 0) return errno;
  const int salida = ::openat(destino.Descriptor(), Nombre_de_sistema(nombre).constData(),
                              O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, datos.st_mode & 0777);
  if (salida < 0) {
    const int error = errno;
    ::close(entrada);
    return error;
  }
  int error = Lee_por_bloques(entrada, [salida](const char* bloque, qsizetype leidos) {
    for (qsizetype escritos = 0; escritos < leidos;) {
      const ssize_t parte = ::write(salida, bloque + escritos, static_cast<size_t>(leidos - escritos));
      if (parte < 0 && errno != EINTR) return errno;
      if (parte > 0) escritos += parte;
    }
    return 0;
  });
  const timespec tiempos[2] = {datos.st_atim, datos.st_mtim};
  if (error == 0 && ::futimens(salida, tiempos) != 0) error = errno;
  if (::close(salida) != 0 && error == 0) error = errno;
  // What was read is what the file held once it was opened: a file changed
  // meanwhile no longer matches it.
  if (copiado) *copiado = Visto(datos);
  ::close(entrada);
  return error;
}

bool Acompaniante_de_la_base(const QString& nombre) {
  static const QRegularExpression acompaniantes("^orvanta\\.sqlite-(journal|wal|shm|mj[0-9A-Fa-f]+)$");
  return acompaniantes.match(nombre).hasMatch();
}

int Copia_datos(const Carpeta_abierta& carpeta_datos, const Carpeta_abierta& destino, const QStringList& nombres,
                std::map<QString, Archivo_visto>* copiados) {
  for (const QString& nombre : nombres) {
    Archivo_visto copiado;
    if (const int error = Copia_archivo(carpeta_datos, nombre, destino, &copiado)) return error;
    if (copiados) (*copiados)[nombre] = copiado;
  }
  return 0;
}

namespace {

// The disk's own failure behind a result of the copy: a read of the
// database fails on its connection, a write of the copy on the copy's.
int Error_de_disco_en(int resultado, sqlite3* fuente, sqlite3* copia) {
  for (sqlite3* conexion : {copia, fuente})
    if (const int error = conexion ? Error_de_disco_de_sqlite(resultado, sqlite3_system_errno(conexion)) : 0)
      return error;
  return 0;
}

}  // namespace

QString Copia_base_de_datos(const QString& origen, const QString& destino, int* error_de_disco) {
  sqlite3* fuente = nullptr;
  sqlite3* copia = nullptr;
  int resultado = SQLITE_OK;
  int sin_crear = 0;
  // Read-write, never created: read-only, SQLite could not roll back a hot
  // journal and would refuse to read the database at all.
  QString error =
      Abre_conexion_protegida(QFile::encodeName(origen).toStdString(), SQLITE_OPEN_READWRITE, &fuente);
  if (!error.isEmpty() && fuente) resultado = sqlite3_errcode(fuente);
  if (error.isEmpty()) {
    // The copy's file is made here, empty, which SQLite takes for an empty
    // database: SQLite, refused a new file, tries again to read it and
    // tells only that it is not there, whatever the disk said.
    const int nueva = ::open(QFile::encodeName(destino).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (nueva < 0) {
      sin_crear = errno;
      error = Texto_de_error(sin_crear);
    } else {
      ::close(nueva);
      error = Abre_conexion_protegida(QFile::encodeName(destino).toStdString(), SQLITE_OPEN_READWRITE, &copia);
      if (!error.isEmpty() && copia) resultado = sqlite3_errcode(copia);
    }
  }
  if (error.isEmpty()) {
    // A program writing the directory holds its lock for a moment only.
    sqlite3_busy_timeout(fuente, 10000);
    // All pages in one step: the copy is the database as one transaction
    // left it.
    sqlite3_backup* copiado = sqlite3_backup_init(copia, "main", fuente, "main");
    if (!copiado) {
      resultado = sqlite3_errcode(copia);
      error = Motivo_de_sqlite(copia, resultado);
    } else {
      int paso = sqlite3_backup_step(copiado, -1);
      for (int intentos = 0; (paso == SQLITE_BUSY || paso == SQLITE_LOCKED) && intentos < 200; ++intentos) {
        sqlite3_sleep(50);
        paso = sqlite3_backup_step(copiado, -1);
      }
      sqlite3_backup_finish(copiado);
      if (paso != SQLITE_DONE) {
        resultado = paso;
        error = Motivo_de_sqlite(nullptr, paso);
      }
    }
  }
  if (error_de_disco && error.isEmpty())
    *error_de_disco = 0;
  else if (error_de_disco)
    *error_de_disco = Es_error_de_disco(sin_crear) ? sin_crear : Error_de_disco_en(resultado, fuente, copia);
  sqlite3_close(copia);
  sqlite3_close(fuente);
  return error;
}
