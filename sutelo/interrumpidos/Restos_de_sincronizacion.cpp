#include "interrumpidos/Restos_de_sincronizacion.h"

#include <sys/stat.h>

#include <QDateTime>
#include <QDir>
#include <optional>

#include "base/Carpetas.h"
#include "base/Errores_del_sistema.h"
#include "datos/Intercambio_de_datos.h"
#include "datos/Lugares_de_importacion.h"
#include "importacion/Contenido_del_resguardo.h"
#include "importacion/Final_de_importacion.h"
#include "pasos/Carpeta_de_trabajo.h"
#include "pasos/Pasos_de_sincronizacion.h"

namespace {

const char* const terminada =
    "Una importación de datos se interrumpió después de reemplazar la carpeta de datos, y ahora se terminó: los "
    "datos son los del archivo importado, y la copia de resguardo \"%1\" guarda los anteriores.";
const char* const terminada_sin_resguardo =
    "Una importación de datos se interrumpió después de reemplazar la carpeta de datos: los datos son los del "
    "archivo importado. La copia de resguardo de los datos anteriores no se pudo poner en \"%1\" (%2): los datos "
    "anteriores quedaron enteros en \"%3\". Guárdelos en otro lugar si los necesita.";
const char* const resguardo_danado = "la copia que esa importación había preparado está dañada";

// An export's working folder holds copies of the data files and the archive
// packed from them: its plain files, and those of its sub-folders, go.
void Vacia_trabajo_de_exportacion(const Carpeta_abierta& trabajo, const QString&) {
  for (const QString& nombre : trabajo.Entradas()) {
    const Carpeta_abierta copias = trabajo.Subcarpeta(nombre);
    if (!copias.Es_del_usuario()) continue;
    Borra_los_archivos(copias);
    Quita_si_es(trabajo, nombre, copias);
  }
  Borra_los_archivos(trabajo);
}

// The backup beside the data folder, listed once and only when an old data
// folder needs it.
class Resguardo_a_la_vista {
public:
  explicit Resguardo_a_la_vista(const Carpeta_abierta& padre) : padre_(padre) {}
  const Contenido_del_resguardo& Contenido() {
    if (!contenido_) contenido_ = Lista_el_resguardo(padre_).value_or(Contenido_del_resguardo{});
    return *contenido_;
  }
  // A finished import put its own in place.
  void Puesto(const Contenido_del_resguardo& contenido) { contenido_ = contenido; }

private:
  const Carpeta_abierta& padre_;
  std::optional<Contenido_del_resguardo> contenido_;
};

// An old data folder that an import killed after the exchange left in its
// staging folder: only the files whose bytes the backup holds go.
void Quita_lo_resguardado(const Carpeta_abierta& anterior, Resguardo_a_la_vista& resguardo) {
  for (const QString& nombre : anterior.Archivos())
    if (Esta_en_el_resguardo(anterior, nombre, resguardo.Contenido()))
      ::unlinkat(anterior.Descriptor(), Nombre_de_sistema(nombre).constData(), 0);
}

// A staging folder, with what the start needs to judge it.
struct Provisional_abandonada {
  const Carpeta_abierta& padre;
  QString carpeta_datos;
  const Carpeta_abierta& carpeta;
  QString ruta;
};

// The old data folder an exchange put in the staging folder: at the new
// one's name, or set aside where the folders could not be exchanged.
QString Nombre_de_la_anterior(const Carpeta_abierta& provisional) {
  return provisional.Subcarpeta(subcarpeta_apartada).Es_del_usuario() ? subcarpeta_apartada : subcarpeta_de_nuevos;
}

// An import killed past its exchange, whose note was written at
// `momento`: the data folder is the one it unpacked. It ends as the import
// would have: its backup, packed and checked before the exchange, takes the
// previous one's place when it still lists, and the old data folder is
// emptied by it; when the backup cannot, the old data folder stays whole.
// The text for the user, and whether it ended.
bool Termina_la_interrumpida(const Provisional_abandonada& provisional, const Carpeta_abierta& datos,
                             const QDateTime& momento, Resguardo_a_la_vista& resguardo, QString& texto) {
  const QString anterior = Nombre_de_la_anterior(provisional.carpeta);
  const QString en_el_resguardo = QDir::toNativeSeparators(Ruta_resguardo(provisional.carpeta_datos));
  const auto saca_lo_anterior = [&] {
    return Saca_lo_anterior(provisional.carpeta, provisional.ruta, anterior, provisional.padre,
                            provisional.carpeta_datos, momento);
  };
  struct stat estado {};
  if (provisional.carpeta.Estado(nombre_del_resguardo, estado) == 0) {
    // Packed and checked before the exchange, it must still list whole:
    // a damaged one would take the place of the good one.
    const std::optional<Contenido_del_resguardo> suyo = Lista_el_resguardo(provisional.carpeta);
    QString motivo;
    if (!suyo)
      motivo = QString::fromUtf8(resguardo_danado);
    else if (const int error = Pon_el_resguardo(provisional.padre, provisional.carpeta))
      motivo = Texto_de_error_en_la_frase(error);
    if (!motivo.isEmpty()) {
      texto = QString::fromUtf8(terminada_sin_resguardo)
                  .arg(en_el_resguardo, motivo, QDir::toNativeSeparators(saca_lo_anterior()));
      return false;
    }
    resguardo.Puesto(*suyo);
  }
  const Restos_de_la_anterior restos = Vacia_la_anterior(
      provisional.carpeta, anterior, provisional.carpeta.Subcarpeta(anterior), datos, resguardo.Contenido());
  texto = QString::fromUtf8(terminada).arg(en_el_resguardo);
  if (!restos.Vacios())
    texto += "\n\n" + Texto_de_lo_apartado(saca_lo_anterior(), restos.Archivos_apartados, restos.Otros_restos,
                                           provisional.carpeta_datos);
  return true;
}

// A staging folder: its own files (a backup being packed, a directory
// being written), the copies the backup is packed from and the unpacked
// archive go; an old data folder the exchange put there goes beside the
// data folder once the import is finished (Termina_la_interrumpida), and
// what the backup holds of one from an earlier build goes. A set-aside one
// stays whole unless the import that set it aside is finished: a box said
// the data are there.
void Vacia_provisional(const Provisional_abandonada& provisional, Resguardo_a_la_vista& resguardo,
                       Restos_de_sincronizacion& restos) {
  const std::optional<Nota_del_desempaque> nota = Lee_la_nota_del_desempaque(provisional.carpeta);
  bool anterior_entera = false;
  if (nota) {
    const Carpeta_abierta datos =
        provisional.padre.Subcarpeta(Nombre_de_la_carpeta_de_datos(provisional.carpeta_datos));
    if (datos.Abierta() && datos.Identidad() == nota->Desempaquetada) {
      QString texto;
      anterior_entera = !Termina_la_interrumpida(provisional, datos, nota->Escrita, resguardo, texto);
      restos.Importaciones_terminadas << texto;
    } else if (const Carpeta_abierta nuevos = provisional.carpeta.Subcarpeta(subcarpeta_de_nuevos);
               nuevos.Abierta() && nuevos.Identidad() == nota->Desempaquetada) {
      // Never exchanged: under its throwaway name before the note goes.
      Descarta_lo_desempaquetado(provisional.carpeta, subcarpeta_de_nuevos, nuevos);
    }
    // Before the folder it names may go.
    Olvida_la_carpeta_desempaquetada(provisional.carpeta);
  }
  for (const QString& nombre : provisional.carpeta.Entradas()) {
    const Carpeta_abierta subcarpeta = provisional.carpeta.Subcarpeta(nombre);
    if (!subcarpeta.Es_del_usuario()) continue;
    if (nombre == subcarpeta_descartada) {
      Descarta_lo_desempaquetado(provisional.carpeta, nombre, subcarpeta);
    } else if (nombre == subcarpeta_de_copias) {
      Borra_los_archivos(subcarpeta);
      Quita_si_es(provisional.carpeta, nombre, subcarpeta);
    } else if (nombre == subcarpeta_de_nuevos || nombre == subcarpeta_apartada) {
      // An old data folder: what the backup holds goes, unless it must
      // stay whole for want of a backup in place; what stays is named.
      if (nombre == subcarpeta_de_nuevos && !anterior_entera) {
        Quita_lo_resguardado(subcarpeta, resguardo);
        Quita_si_es(provisional.carpeta, nombre, subcarpeta);
      }
      struct stat estado {};
      if (provisional.carpeta.Estado(nombre, estado) == 0) restos.Datos_anteriores << provisional.ruta + nombre;
    }
  }
  Borra_los_archivos(provisional.carpeta);
}

}  // namespace

Restos_de_sincronizacion Borra_restos_de_sincronizacion(const QString& carpeta_datos) {
  Restos_de_sincronizacion restos;
  restos.Carpetas =
      Carpeta_de_trabajo::Borra_abandonadas(Carpeta_temporal(), prefijo_de_trabajo, Vacia_trabajo_de_exportacion);
  // A set-aside data folder lies in a staging folder: it is the user's data.
  if (carpeta_datos.isEmpty() || Carpeta_de_datos_apartada(carpeta_datos)) return restos;
  const QString ruta_padre = Carpeta_padre_de_los_datos(carpeta_datos);
  const Carpeta_abierta padre = Carpeta_abierta::Abre(ruta_padre);
  Resguardo_a_la_vista resguardo(padre);
  restos.Carpetas += Carpeta_de_trabajo::Borra_abandonadas(
      ruta_padre, Prefijo_provisional(carpeta_datos), [&](const Carpeta_abierta& carpeta, const QString& ruta) {
        Vacia_provisional({padre, carpeta_datos, carpeta, ruta}, resguardo, restos);
      });
  return restos;
}
