#include <sys/stat.h>

#include <optional>

#include "Carpeta_de_trabajo.h"
#include "Contenido_del_resguardo.h"
#include "Pasos_de_sincronizacion.h"
#include "Sincronizacion.h"
#include "base/Carpetas.h"
#include "datos/Intercambio_de_datos.h"
#include "datos/Lugares_de_importacion.h"

namespace {

// An export's working folder holds copies of the data files and the archive
// packed from them: its plain files, and those of its sub-folders, go.
void Vacia_trabajo_de_exportacion(const Carpeta_abierta& trabajo) {
  for (const QString& nombre : trabajo.Entradas()) {
    const Carpeta_abierta copias = trabajo.Subcarpeta(nombre);
    if (!copias.Es_del_usuario()) continue;
    Vacia(copias);
    Quita_si_es(trabajo, nombre, copias);
  }
  Vacia(trabajo);
}

// The backup beside the data folder, listed once and only when an old data
// folder needs it.
class Resguardo_a_la_vista {
public:
  explicit Resguardo_a_la_vista(const QString& carpeta_padre) : carpeta_padre_(carpeta_padre) {}
  const Contenido_del_resguardo& Contenido() {
    if (!contenido_) contenido_ = Lista_el_resguardo(Carpeta_abierta::Abre(carpeta_padre_));
    return *contenido_;
  }

private:
  QString carpeta_padre_;
  std::optional<Contenido_del_resguardo> contenido_;
};

// An old data folder that an import killed after the exchange left in its
// staging folder: only the files whose bytes the backup holds go.
void Quita_lo_resguardado(const Carpeta_abierta& anterior, Resguardo_a_la_vista& resguardo) {
  for (const QString& nombre : anterior.Archivos())
    if (Esta_en_el_resguardo(anterior, nombre, resguardo.Contenido()))
      ::unlinkat(anterior.Descriptor(), Nombre_de_sistema(nombre).constData(), 0);
}

bool Es_archivo(const Carpeta_abierta& carpeta, const char* nombre) {
  struct stat datos {};
  return carpeta.Estado(nombre, datos) == 0 && S_ISREG(datos.st_mode);
}

// A staging folder: its own files (a backup being packed), the copies the
// backup is packed from and, while its mark says so, the unpacked archive
// go; of an old data folder the exchange put there, what the backup holds.
// A set-aside one stays whole: a box said the data are there.
void Vacia_provisional(const Carpeta_abierta& provisional, Resguardo_a_la_vista& resguardo) {
  const bool desempaquetado = Es_archivo(provisional, marca_de_desempaque);
  for (const QString& nombre : provisional.Entradas()) {
    const Carpeta_abierta subcarpeta = provisional.Subcarpeta(nombre);
    if (!subcarpeta.Es_del_usuario()) continue;
    if (nombre == subcarpeta_de_nuevos && desempaquetado)
      Borra_todo_dentro(subcarpeta);
    else if (nombre == subcarpeta_de_copias)
      Vacia(subcarpeta);
    else if (nombre == subcarpeta_de_nuevos)
      Quita_lo_resguardado(subcarpeta, resguardo);
    else
      continue;
    Quita_si_es(provisional, nombre, subcarpeta);
  }
  // The mark goes last: while the unpacked archive is there, it must say so.
  struct stat datos {};
  for (const QString& nombre : provisional.Archivos())
    if (nombre != marca_de_desempaque || provisional.Estado(subcarpeta_de_nuevos, datos) == ENOENT)
      ::unlinkat(provisional.Descriptor(), Nombre_de_sistema(nombre).constData(), 0);
}

}  // namespace

QStringList Borra_restos_de_sincronizacion(const QString& carpeta_datos) {
  QStringList quedan =
      Carpeta_de_trabajo::Borra_abandonadas(Carpeta_temporal(), prefijo_de_trabajo, Vacia_trabajo_de_exportacion);
  // A set-aside data folder lies in a staging folder: it is the user's data.
  if (carpeta_datos.isEmpty() || Carpeta_de_datos_apartada(carpeta_datos)) return quedan;
  const QString padre = Carpeta_padre_de_los_datos(carpeta_datos);
  Resguardo_a_la_vista resguardo(padre);
  return quedan + Carpeta_de_trabajo::Borra_abandonadas(
                      padre, Prefijo_provisional(carpeta_datos),
                      [&](const Carpeta_abierta& provisional) { Vacia_provisional(provisional, resguardo); });
}
