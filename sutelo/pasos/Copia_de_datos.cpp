#include "pasos/Copia_de_datos.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <cerrno>

#include "base/Carpetas.h"
#include "base/Errores_del_sistema.h"
#include "datos/Conexion_protegida.h"
#include "datos/Errores_de_sqlite.h"
#include "datos/Velsqlite.h"

Fallo_de_copia Copia_archivo(const Carpeta_abierta& origen, const QString& nombre, const Carpeta_abierta& destino,
                             Archivo_visto* copiado, const Al_copiar_un_bloque& al_copiar_un_bloque) {
  struct stat datos {};
  const int entrada = Abre_archivo_comun(origen, nombre, datos);
  if (entrada < 0) return {nombre, true, errno};
  const int salida = ::openat(destino.Descriptor(), Nombre_de_sistema(nombre).constData(),
                              O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, datos.st_mode & 0777);
  if (salida < 0) {
    const int error = errno;
    ::close(entrada);
    return {nombre, false, error};
  }
  int al_escribir = 0;
  const int al_leer = Lee_por_bloques(entrada, [&](const char* bloque, qsizetype leidos) {
    for (qsizetype escritos = 0; escritos < leidos;) {
      const ssize_t parte = ::write(salida, bloque + escritos, static_cast<size_t>(leidos - escritos));
      if (parte < 0 && errno != EINTR) return al_escribir = errno;
      if (parte > 0) escritos += parte;
    }
    if (al_copiar_un_bloque && !al_copiar_un_bloque(leidos)) return al_escribir = ECANCELED;
    return 0;
  });
  const timespec tiempos[2] = {datos.st_atim, datos.st_mtim};
  if (al_leer == 0 && ::futimens(salida, tiempos) != 0) al_escribir = errno;
  if (::close(salida) != 0 && al_leer == 0 && al_escribir == 0) al_escribir = errno;
  // What was read is what the file held once it was opened: a file changed
  // meanwhile no longer matches it.
  if (copiado) *copiado = Visto(datos);
  ::close(entrada);
  if (al_escribir != 0) return {nombre, false, al_escribir};
  return {nombre, al_leer != 0, al_leer};
}

bool Acompaniante_de_la_base(const QString& nombre) {
  static const QRegularExpression acompaniantes("^orvanta\\.sqlite-(journal|wal|shm|mj[0-9A-Fa-f]+)$");
  return acompaniantes.match(nombre).hasMatch();
}

Fallo_de_copia Copia_datos(const Carpeta_abierta& carpeta_datos, const Carpeta_abierta& destino,
                           const QStringList& nombres, std::map<QString, Archivo_visto>* copiados,
                           const Al_copiar_un_bloque& al_copiar_un_bloque) {
  for (const QString& nombre : nombres) {
    Archivo_visto copiado;
    if (Fallo_de_copia fallo = Copia_archivo(carpeta_datos, nombre, destino, &copiado, al_copiar_un_bloque);
        fallo.Error != 0)
      return fallo;
    if (copiados) (*copiados)[nombre] = copiado;
  }
  return {};
}

namespace {

// The system's reason behind a result of SQLite on the connection: only
// for a file that could not be opened, read or written, since SQLite keeps
// the last errno also through failures that are none of those. A full
// disk SQLite tells by its own code.
int Error_del_sistema(int resultado, sqlite3* conexion) {
  const int primario = resultado & 0xff;
  const int error = Error_del_sistema_de(conexion, resultado);
  if (primario == SQLITE_FULL) return error == EDQUOT ? EDQUOT : ENOSPC;
  if (primario != SQLITE_CANTOPEN && primario != SQLITE_IOERR) return 0;
  return error;
}

// A step of the online backup that failed reading the database, not
// writing its copy: the source is only read and the copy only written.
bool Fallo_al_leer(int resultado) {
  const int primario = resultado & 0xff;
  return resultado == SQLITE_IOERR_READ || resultado == SQLITE_IOERR_SHORT_READ || primario == SQLITE_CORRUPT ||
         primario == SQLITE_NOTADB;
}

}  // namespace

QString Copia_base_de_datos(const QString& origen, const QString& destino, Fallo_de_copia* fallo) {
  Fallo_de_copia visto{QFileInfo(origen).fileName(), true, 0};
  sqlite3* fuente = nullptr;
  sqlite3* copia = nullptr;
  // Read-write, never created: read-only, SQLite could not roll back a hot
  // journal and would refuse to read the database at all.
  QString error = Abre_conexion_protegida(QFile::encodeName(origen).toStdString(), SQLITE_OPEN_READWRITE, &fuente);
  if (!error.isEmpty() && fuente) visto.Error = Error_del_sistema(sqlite3_errcode(fuente), fuente);
  if (error.isEmpty()) {
    visto.Al_leer = false;
    // The copy's file is made here, empty, which SQLite takes for an empty
    // database: SQLite, refused a new file, tries again to read it and
    // tells only that it is not there, whatever the disk said.
    const int nueva = ::open(QFile::encodeName(destino).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (nueva < 0) {
      visto.Error = errno;
      error = Texto_de_error(visto.Error);
    } else {
      ::close(nueva);
      error = Abre_conexion_protegida(QFile::encodeName(destino).toStdString(), SQLITE_OPEN_READWRITE, &copia);
      if (!error.isEmpty() && copia) visto.Error = Error_del_sistema(sqlite3_errcode(copia), copia);
    }
  }
  if (error.isEmpty()) {
    // A program writing the directory holds its lock for a moment only.
    sqlite3_busy_timeout(fuente, 10000);
    // All pages in one step: the copy is the database as one transaction
    // left it.
    sqlite3_backup* copiado = sqlite3_backup_init(copia, "main", fuente, "main");
    if (!copiado) {
      error = Motivo_de_sqlite(copia, sqlite3_errcode(copia));
    } else {
      int paso = sqlite3_backup_step(copiado, -1);
      for (int intentos = 0; (paso == SQLITE_BUSY || paso == SQLITE_LOCKED) && intentos < 200; ++intentos) {
        sqlite3_sleep(50);
        paso = sqlite3_backup_step(copiado, -1);
      }
      sqlite3_backup_finish(copiado);
      if (paso != SQLITE_DONE) {
        visto.Al_leer = Fallo_al_leer(paso);
        visto.Error = Error_del_sistema(paso, visto.Al_leer ? fuente : copia);
        error = Motivo_de_sqlite(nullptr, paso);
      }
    }
  }
  if (fallo) *fallo = error.isEmpty() ? Fallo_de_copia{} : visto;
  sqlite3_close(copia);
  sqlite3_close(fuente);
  return error;
}
