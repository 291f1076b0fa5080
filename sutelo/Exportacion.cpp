/*
 * Builds the export archive: the constructor copies the data folder into a fresh working folder
 * and packs the copies as 7z, and Guarda_en writes that archive to the path the user chose. The
 * copying runs under a shared lock on the data folder. The database goes through SQLite's online
 * backup and the other plain files are copied byte by byte; SQLite's companion files are left out,
 * and non-plain entries are listed in Dejados_fuera. Every failure throws Fallo_de_sincronizacion
 * with a message for the user, paired with exportar.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <cerrno>

#include "Copia_de_datos.h"
#include "Pasos_de_sincronizacion.h"
#include "base/Carpetas.h"
#include "base/Errores_del_sistema.h"
#include "base/Procesos.h"
#include "datos/Basededatos.h"
#include "datos/Bloqueo_de_datos.h"
#include "datos/Conexion_protegida.h"

namespace {

const char* const guardado_fallido = "Se ha producido un error al intentar copiar el archivo de datos; con mensaje:\n";
const char* const compresion_fallida = "Se ha producido un error al intentar comprimir los archivos de datos.\n\n";
const char* const sin_carpeta_de_datos = "No se ha exportado nada: no existe la carpeta de datos \"%1\".";
const char* const sin_base =
    "No se ha exportado nada: en la carpeta de datos \"%1\" no está la base de datos \"orvanta.sqlite\", y un "
    "archivo de datos sin ella no se puede importar.";
const char* const base_no_comun =
    "No se ha exportado nada: en la carpeta de datos \"%1\", \"orvanta.sqlite\" no es el archivo de la base de "
    "datos sino %2, y un archivo de datos sin ella no se puede importar.";

[[noreturn]] void Falla_la_copia(const QString& motivo) {
  throw Fallo_de_sincronizacion({{Texto(copia_fallida) + motivo, Texto(exportar)}});
}

[[noreturn]] void Falla_el_guardado(const QString& motivo) {
  throw Fallo_de_sincronizacion({{Texto(guardado_fallido) + motivo, Texto(exportar)}});
}

[[noreturn]] void Rechaza(const QString& texto) { throw Fallo_de_sincronizacion({{texto, Texto(exportar)}}); }

// What stands at the name, in the user's words.
QString Que_es(mode_t modo) {
  if (S_ISLNK(modo)) return QString::fromUtf8("un enlace");
  if (S_ISDIR(modo)) return QString::fromUtf8("una carpeta");
  if (S_ISFIFO(modo)) return QString::fromUtf8("una tubería");
  if (S_ISSOCK(modo)) return QString::fromUtf8("un socket");
  if (S_ISCHR(modo) || S_ISBLK(modo)) return QString::fromUtf8("un dispositivo");
  return QString::fromUtf8("un archivo especial");
}

// The data folder, refused unless it holds the directory as the programs
// write it: a plain "orvanta.sqlite" whose journal names no other file. An
// archive without it could not be imported anywhere.
Carpeta_abierta Abre_con_su_base(const QString& carpeta_datos) {
  const QString a_la_vista = QDir::toNativeSeparators(carpeta_datos);
  Carpeta_abierta datos = Carpeta_abierta::Abre(carpeta_datos);
  // A folder that does not exist is a plain refusal; any other failure to open it counts as a
  // failed copy and carries the system's reason.
  if (datos.Error() == ENOENT) Rechaza(Texto(sin_carpeta_de_datos).arg(a_la_vista));
  if (!datos.Abierta()) Falla_la_copia(Texto_de_error(datos.Error()));
  struct stat base {};
  if (const int error = datos.Estado(base_de_datos, base); error == ENOENT)
    Rechaza(Texto(sin_base).arg(a_la_vista));
  else if (error != 0)
    Falla_la_copia(Texto_de_error(error));
  // Any other kind of entry named orvanta.sqlite, such as a folder, is refused, and the message
  // says what it is (Que_es).
  if (!S_ISREG(base.st_mode)) Rechaza(Texto(base_no_comun).arg(a_la_vista, Que_es(base.st_mode)));
  // Told on its own, with what mends it: SQLite would delete the file the
  // journal names.
  if (const QString rechazo = Rechazo_del_superdiario(
          QFile::encodeName(datos.Ruta_propia() + base_de_datos).toStdString(), a_la_vista + base_de_datos);
      !rechazo.isEmpty())
    Rechaza(rechazo + Texto(".\nNo se ha exportado nada.\n\n") + Remedio_del_superdiario(carpeta_datos));
  return datos;
}

// The whole archive, read through the working folder's descriptor.
QByteArray Lee_comprimido(const Carpeta_abierta& carpeta, const QString& nombre) {
  struct stat datos {};
  const int archivo = Abre_archivo_comun(carpeta, nombre, datos);
  if (archivo < 0) Falla_el_guardado(Texto_de_error(errno));
  QFile comprimido;
  // AutoCloseHandle: the QFile closes the descriptor when it is destroyed, which also happens when
  // Falla_el_guardado throws below.
  comprimido.open(archivo, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
  const QByteArray bytes = comprimido.readAll();
  if (comprimido.error() != QFileDevice::NoError) Falla_el_guardado(Motivo_en_castellano(comprimido.errorString()));
  return bytes;
}

}  // namespace

Exportacion::Exportacion(const QString& carpeta_datos, Avance& avance)
    : trabajo_(::Carpeta_temporal(), prefijo_de_trabajo) {
  // Al_empezar is optional: a step is reported only when a handler is set.
  if (avance.Al_empezar) avance.Al_empezar(Paso::Copiando);
  const Carpeta_abierta copias = trabajo_.Subcarpeta("datos");
  {
    // No import replaces the files while they are copied.
    Bloqueo_de_datos bloqueo(carpeta_datos);
    bloqueo.Toma_compartido();
    const Carpeta_abierta datos = Abre_con_su_base(carpeta_datos);
    QStringList otros;
    // Entries that cannot be stat'ed and sub-folders are skipped without notice. The database and
    // its companions stay out of otros, because the database is copied on its own and the
    // companions are not copied.
    for (const QString& nombre : datos.Entradas()) {
      struct stat estado {};
      if (datos.Estado(nombre, estado) != 0 || S_ISDIR(estado.st_mode)) continue;
      if (!S_ISREG(estado.st_mode))
        Dejados_fuera << nombre;
      else if (nombre != base_de_datos && !Acompaniante_de_la_base(nombre))
        otros << nombre;
    }
    // The database is copied before the other files, in one backup step, so the copy holds whole
    // transactions only.
    if (const QString error =
            Copia_base_de_datos(datos.Ruta_propia() + base_de_datos, copias.Ruta_propia() + base_de_datos);
        !error.isEmpty())
      Falla_la_copia(error);
    // Copia_datos stops at the first file that fails; the copies already made stay in the working
    // folder and are removed with it.
    if (const int error = Copia_datos(datos, copias, otros)) Falla_la_copia(Texto_de_error(error));
  }
  // This is outside the block, so the lock on the data folder is already released before a
  // cancellation can throw here.
  Mira_si_cancelan(avance);

  if (avance.Al_empezar) avance.Al_empezar(Paso::Comprimiendo);
  // Named from the current time; Ruta_comprimido keeps the full path for the caller.
  nombre_comprimido_ = Nombre_del_comprimido(QDateTime::currentDateTime());
  Ruta_comprimido = trabajo_.Ruta() + nombre_comprimido_;
  const Resultado_del_archivador empaque = Archivador_del_paso(
      {"a", "-t7z", Ruta_heredada(0) + "/" + nombre_comprimido_, Ruta_heredada(1) + "/*", "-y"}, avance,
      {trabajo_.Carpeta().Descriptor(), copias.Descriptor()});
  Si_no_arranco(empaque, exportar);
  if (!empaque.Exito())
    throw Fallo_de_sincronizacion({{Texto(compresion_fallida) + empaque.Descripcion(), Texto(exportar)}});
}

void Exportacion::Guarda_en(const QString& destino) const {
  // The whole archive is held in memory and then handed to Escribe_archivo_seguro; an EEscritura
  // from it becomes the guardado message with the system's reason.
  const QByteArray bytes = Lee_comprimido(trabajo_.Carpeta(), nombre_comprimido_);
  try {
    Escribe_archivo_seguro(destino, bytes);
  } catch (const EEscritura& fallo) {
    Falla_el_guardado(Texto_de_error(fallo.Error));
  }
}
