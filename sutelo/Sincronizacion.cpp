#include "Sincronizacion.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <map>
#include <set>

#include "Archivador.h"
#include "Arranque.h"
#include "Bloqueo_de_datos.h"
#include "Utiles.h"
#include "base/Carpetas.h"
#include "base/Errores_del_sistema.h"

namespace {

const char* const base_de_datos = "orvanta.sqlite";
const char* const exportar = "Exportar";
const char* const importar = "Importar";
const char* const error_de_acceso = "Error de acceso";

const char* const copia_fallida = "Se ha producido un error al intentar copiar los archivos; con mensaje:\n";
const char* const guardado_fallido = "Se ha producido un error al intentar copiar el archivo de datos; con mensaje:\n";
const char* const compresion_fallida = "Se ha producido un error al intentar comprimir los archivos de datos.\n\n";
const char* const copia_del_elegido_fallida = "Se ha producido un error al intentar copiar el archivo de datos.\n\n";
const char* const resguardo_fallido =
    "\nHa ocurrido un error al intentar \"Importar\" los datos.\nInténtelo nuevamente; y si fuera necesario, repita "
    "la operación luego de reiniciar el equipo.\n\nEs posible que deba reinstalar la aplicación.\n\n";
const char* const sin_resguardo =
    "No se ha podido hacer una copia de resguardo de los archivos de datos.\nSe recomienda cerrar todas las "
    "aplicaciones e intentarlo nuevamente.\n\n";
const char* const importacion_fallida = "Se produjo un error al intentar importar los datos seleccionados.";
const char* const cierre_los_programas = "\nCierre todos los programas e inténtelo nuevamente.";
const char* const archivo_no_valido =
    "El archivo elegido no se puede importar: está dañado, protegido con contraseña o no es un archivo de "
    "datos.\nLos datos no se han modificado.\n\n";
const char* const sin_base_de_datos =
    "El archivo elegido no contiene la base de datos \"orvanta.sqlite\".\nLos datos no se han modificado.";
const char* const datos_restituidos = "\n\nLos datos anteriores se han restituido desde la copia de resguardo.";
const char* const datos_no_restituidos =
    "\n\nNo se pudieron restituir los datos anteriores. La copia de resguardo está en \"%1\".\n%2";

QString Texto(const char* texto) { return QString::fromUtf8(texto); }

// The start-error box of an archiver that did not start, naming the
// working folder as the launcher always did.
Caja_de_error Caja_de_arranque(const Resultado_del_archivador& resultado, const Carpeta_de_trabajo& trabajo) {
  return {Mensaje_de_arranque(Codigo_error_ejecucion(resultado.Error_de_arranque), trabajo.Ruta()),
          Texto(error_de_acceso)};
}

// Copies the file to a new file at the target with its permissions and
// modification time. 0, or the system's reason.
int Copia_archivo(const QString& origen, const QString& destino) {
  const int entrada = ::open(QFile::encodeName(origen).constData(), O_RDONLY | O_CLOEXEC);
  if (entrada < 0) return errno;
  struct stat datos {};
  if (::fstat(entrada, &datos) != 0) {
    const int error = errno;
    ::close(entrada);
    return error;
  }
  const int salida =
      ::open(QFile::encodeName(destino).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, datos.st_mode & 0777);
  if (salida < 0) {
    const int error = errno;
    ::close(entrada);
    return error;
  }
  int error = 0;
  char bloque[65536];
  for (;;) {
    const ssize_t leidos = ::read(entrada, bloque, sizeof bloque);
    if (leidos < 0 && errno == EINTR) continue;
    if (leidos < 0) error = errno;
    if (leidos <= 0) break;
    for (ssize_t escritos = 0; escritos < leidos && error == 0;) {
      const ssize_t parte = ::write(salida, bloque + escritos, static_cast<size_t>(leidos - escritos));
      if (parte < 0 && errno != EINTR) error = errno;
      if (parte > 0) escritos += parte;
    }
    if (error != 0) break;
  }
  const timespec tiempos[2] = {datos.st_atim, datos.st_mtim};
  if (error == 0 && ::futimens(salida, tiempos) != 0) error = errno;
  if (::close(salida) != 0 && error == 0) error = errno;
  ::close(entrada);
  return error;
}

// The plain files of the data folder (hidden ones too; a link counts as
// the file it leads to), by name. Sub-folders and special files are not
// data files. A missing folder has none.
QStringList Archivos_de_datos(const QString& carpeta_datos) {
  return QDir(carpeta_datos).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// Copies every data file into the folder; at the first that fails, gives
// the system's reason (0 when all were copied).
int Copia_datos(const QString& carpeta_datos, const QString& destino, const QStringList& nombres) {
  for (const QString& nombre : nombres)
    if (const int error = Copia_archivo(carpeta_datos + nombre, destino + nombre)) return error;
  return 0;
}

// An archive's parameters for the archiver's "a": a 7z archive of every
// file in the folder ("*", which also takes names without a dot).
QStringList Empaqueta(const QString& archivo, const QString& carpeta) {
  return {"a", "-t7z", archivo, carpeta + "*", "-y"};
}

QStringList Desempaqueta(const QString& archivo, const QString& carpeta) {
  return {"x", archivo, "-o" + carpeta, "-y"};
}

// A name beside the backup that nothing holds, for the archiver to write
// the new backup under. It keeps the extension, so the archiver adds none.
QString Nombre_provisional(const QString& resguardo) {
  QString nombre;
  do
    nombre = QFileInfo(resguardo).path() + "/data_BAK.tmp-" +
             QString::number(QRandomGenerator::global()->generate64(), 36) + ".7z";
  while (Hay_algo_en(nombre));
  return nombre;
}

// The chosen archive, copied into the working folder, must pass the
// archiver's test, unpack whole aside and hold the database as a plain
// file. Returns the names it unpacked at the top.
QStringList Comprueba_el_comprimido(const QString& copia, const Carpeta_de_trabajo& trabajo) {
  Resultado_del_archivador prueba = Ejecuta_archivador({"t", copia});
  if (prueba.Error_de_arranque) throw Fallo_de_sincronizacion({Caja_de_arranque(prueba, trabajo)});
  if (!prueba.Exito())
    throw Fallo_de_sincronizacion({{Texto(archivo_no_valido) + prueba.Descripcion(), Texto(importar)}});

  const QString aparte = trabajo.Subcarpeta("descomprimido");
  Resultado_del_archivador desempaque = Ejecuta_archivador(Desempaqueta(copia, aparte));
  if (desempaque.Error_de_arranque) throw Fallo_de_sincronizacion({Caja_de_arranque(desempaque, trabajo)});
  if (!desempaque.Exito())
    throw Fallo_de_sincronizacion({{Texto(archivo_no_valido) + desempaque.Descripcion(), Texto(importar)}});

  struct stat datos {};
  if (::lstat(QFile::encodeName(aparte + base_de_datos).constData(), &datos) != 0 || !S_ISREG(datos.st_mode))
    throw Fallo_de_sincronizacion({{Texto(sin_base_de_datos), Texto(importar)}});
  return QDir(aparte).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// Packs copies of the data files into the backup: under a provisional name
// first, which replaces the backup only once the archiver ended well and
// its listing names every file with its size. A failed attempt keeps the
// previous backup.
void Resguarda_datos(const QString& carpeta_datos, const QStringList& nombres, const QString& resguardo,
                     const Carpeta_de_trabajo& trabajo) {
  const QString copias = trabajo.Subcarpeta("resguardo");
  if (const int error = Copia_datos(carpeta_datos, copias, nombres))
    throw Fallo_de_sincronizacion({{Texto(copia_fallida) + Texto_de_error(error), Texto(exportar)},
                                   {Texto_de_error(error) + Texto(resguardo_fallido), Texto(importar)}});

  ForceDirectories(QFileInfo(resguardo).path());
  const QString provisional = Nombre_provisional(resguardo);
  const auto falla = [&](const QString& motivo) {
    QFile::remove(provisional);
    throw Fallo_de_sincronizacion({{Texto(sin_resguardo) + motivo, Texto(importar)}});
  };

  const Resultado_del_archivador empaque = Ejecuta_archivador(Empaqueta(provisional, copias));
  if (empaque.Error_de_arranque) {
    QFile::remove(provisional);
    throw Fallo_de_sincronizacion(
        {{Texto_de_error(empaque.Error_de_arranque) + Texto(resguardo_fallido), Texto(importar)}});
  }
  if (!empaque.Exito()) falla(empaque.Descripcion());

  const Resultado_del_archivador listado = Ejecuta_archivador({"l", "-slt", provisional});
  if (!listado.Exito()) falla(listado.Descripcion());
  const std::map<QString, qint64> listados = Archivos_listados(listado.Salida);
  for (const QString& nombre : nombres) {
    const auto listado_del_archivo = listados.find(nombre);
    if (listado_del_archivo == listados.end() || listado_del_archivo->second != QFileInfo(copias + nombre).size())
      falla(QString::fromUtf8("La copia de resguardo no contiene el archivo \"%1\" completo.").arg(nombre));
  }

  if (::rename(QFile::encodeName(provisional).constData(), QFile::encodeName(resguardo).constData()) != 0)
    falla(Texto_de_error(errno));
}

// Brings the data folder back to what the backup holds: deletes the files
// the backup holds and those the import may have put there, then unpacks
// the backup. The text to add to the failure's box.
QString Restituye(const QString& carpeta_datos, const std::set<QString>& nombres, const QString& resguardo) {
  for (const QString& nombre : nombres) ::unlink(QFile::encodeName(carpeta_datos + nombre).constData());
  const Resultado_del_archivador desempaque = Ejecuta_archivador(Desempaqueta(resguardo, carpeta_datos));
  if (desempaque.Exito()) return Texto(datos_restituidos);
  return Texto(datos_no_restituidos).arg(QDir::toNativeSeparators(resguardo), desempaque.Descripcion());
}

}  // namespace

Fallo_de_sincronizacion::Fallo_de_sincronizacion(std::vector<Caja_de_error> cajas) : Cajas(std::move(cajas)) {
  QStringList textos;
  for (const Caja_de_error& caja : Cajas) textos << caja.Titulo + ": " + caja.Texto;
  texto_ = textos.join("\n").toUtf8();
}

QString Nombre_del_comprimido(const QDateTime& momento) {
  const qint64 dia = QDate(1, 1, 1).daysTo(momento.date()) + 1;
  return QString("%1_%2_daten.7z").arg(dia).arg(momento.time().msecsSinceStartOfDay());
}

QString Ruta_resguardo(const QString& carpeta_datos) {
  return QDir::cleanPath(QFileInfo(carpeta_datos + "../data_BAK.7z").absoluteFilePath());
}

Exportacion::Exportacion(const QString& carpeta_datos) {
  const QString copias = trabajo_.Subcarpeta("datos");
  if (const int error = Copia_datos(carpeta_datos, copias, Archivos_de_datos(carpeta_datos)))
    throw Fallo_de_sincronizacion({{Texto(copia_fallida) + Texto_de_error(error), Texto(exportar)}});

  Ruta_comprimido = trabajo_.Ruta() + Nombre_del_comprimido(QDateTime::currentDateTime());
  const Resultado_del_archivador empaque = Ejecuta_archivador(Empaqueta(Ruta_comprimido, copias));
  if (empaque.Error_de_arranque) throw Fallo_de_sincronizacion({Caja_de_arranque(empaque, trabajo_)});
  if (!empaque.Exito())
    throw Fallo_de_sincronizacion({{Texto(compresion_fallida) + empaque.Descripcion(), Texto(exportar)}});
}

void Exportacion::Guarda_en(const QString& destino) const {
  QFile comprimido(Ruta_comprimido);
  if (!comprimido.open(QIODevice::ReadOnly))
    throw Fallo_de_sincronizacion(
        {{Texto(guardado_fallido) + Motivo_en_castellano(comprimido.errorString()), Texto(exportar)}});
  const QByteArray bytes = comprimido.readAll();
  if (comprimido.error() != QFileDevice::NoError)
    throw Fallo_de_sincronizacion(
        {{Texto(guardado_fallido) + Motivo_en_castellano(comprimido.errorString()), Texto(exportar)}});
  try {
    Escribe_archivo_seguro(destino, bytes);
  } catch (const EEscritura& fallo) {
    throw Fallo_de_sincronizacion({{Texto(guardado_fallido) + Texto_de_error(fallo.Error), Texto(exportar)}});
  }
}

void Importa_datos(const QString& carpeta_datos, const QString& archivo) {
  // Never while a program of the suite may be using the database.
  Bloqueo_de_datos bloqueo(carpeta_datos);
  if (!bloqueo.Toma_exclusivo()) {
    QString texto = Texto(importacion_fallida) + Texto(cierre_los_programas);
    if (bloqueo.Error() != EWOULDBLOCK) texto += "\n\n" + Texto_de_error(bloqueo.Error());
    throw Fallo_de_sincronizacion({{texto, Texto(importar)}});
  }

  Carpeta_de_trabajo trabajo;
  const QString copia = trabajo.Subcarpeta("importado") + QFileInfo(archivo).fileName();
  if (const int error = Copia_archivo(archivo, copia))
    throw Fallo_de_sincronizacion({{Texto(copia_del_elegido_fallida) + Texto_de_error(error), Texto(importar)}});
  const QStringList del_comprimido = Comprueba_el_comprimido(copia, trabajo);

  const QStringList nombres = Archivos_de_datos(carpeta_datos);
  const QString resguardo = Ruta_resguardo(carpeta_datos);
  Resguarda_datos(carpeta_datos, nombres, resguardo, trabajo);

  std::set<QString> tocados(nombres.begin(), nombres.end());
  tocados.insert(del_comprimido.begin(), del_comprimido.end());
  for (qsizetype i = 0; i < nombres.size(); ++i) {
    if (::unlink(QFile::encodeName(carpeta_datos + nombres[i]).constData()) == 0 || errno == ENOENT) continue;
    const int error = errno;
    QString texto = Texto(importacion_fallida) + Texto(cierre_los_programas);
    if (i > 0) texto += "\n\n" + Texto_de_error(error) + Restituye(carpeta_datos, tocados, resguardo);
    throw Fallo_de_sincronizacion({{texto, Texto(importar)}});
  }

  const Resultado_del_archivador desempaque = Ejecuta_archivador(Desempaqueta(copia, carpeta_datos));
  if (desempaque.Exito()) return;
  const QString restitucion = Restituye(carpeta_datos, tocados, resguardo);
  if (desempaque.Error_de_arranque) {
    Caja_de_error caja = Caja_de_arranque(desempaque, trabajo);
    caja.Texto += restitucion;
    throw Fallo_de_sincronizacion({caja});
  }
  throw Fallo_de_sincronizacion(
      {{Texto(importacion_fallida) + "\n\n" + desempaque.Descripcion() + restitucion, Texto(importar)}});
}
