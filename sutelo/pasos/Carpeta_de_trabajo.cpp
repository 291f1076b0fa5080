#include "pasos/Carpeta_de_trabajo.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QRandomGenerator>
#include <cerrno>

#include "base/Carpetas.h"
#include "base/Fallas_de_disco.h"
#include "datos/Lugares_de_importacion.h"
#include "pasos/Pasos_de_sincronizacion.h"

namespace {

const char* const no_se_creo = "no se pudo crear una carpeta de trabajo en \"%1\": %2";
const char* const compruebe_la_carpeta =
    "Compruebe que su usuario pueda escribir en esa carpeta e inténtelo nuevamente.";
const char* const no_se_usa = "no se pudo usar la carpeta de trabajo \"%1\": %2";
const char* const subcarpeta_no_creada = "no se pudo crear una carpeta en la carpeta de trabajo \"%1\": %2";

QString A_la_vista(const QString& carpeta) { return QDir::toNativeSeparators(QDir::cleanPath(carpeta)); }

// No folder was made in `padre` (its disk failed, or the user may not
// write there): the command's box names `padre`, never the folder that
// would have been.
[[noreturn]] void No_se_pudo_crear(const char* titulo, const QString& padre, int error) {
  Rechaza(Texto_del_fallo(titulo, no_se_creo, A_la_vista(padre), error, Texto(compruebe_la_carpeta)), titulo);
}

// The working folder, made private for this command, failed it: nothing
// the user set.
[[noreturn]] void No_se_pudo_usar(const char* titulo, const char* clausula, const QString& carpeta, int error) {
  Rechaza(Texto_del_fallo(titulo, clausula, A_la_vista(carpeta), error,
                          Consejo_de_disco(error, Lugar_del_disco::De_los_programas)),
          titulo);
}

QString Seis_al_azar() {
  static const char letras[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  QString texto;
  for (int i = 0; i < 6; ++i) texto += QChar(letras[QRandomGenerator::system()->bounded(int(sizeof letras) - 1)]);
  return texto;
}

// The folder's own lock, held while its descriptor stays open: false when
// a running command holds it.
bool Bloquea(const Carpeta_abierta& carpeta) { return ::flock(carpeta.Descriptor(), LOCK_EX | LOCK_NB) == 0; }

}  // namespace

void Borra_los_archivos(const Carpeta_abierta& carpeta) {
  for (const QString& archivo : carpeta.Archivos())
    ::unlinkat(carpeta.Descriptor(), Nombre_de_sistema(archivo).constData(), 0);
}

void Borra_todo_dentro(const Carpeta_abierta& carpeta) {
  for (const QString& nombre : carpeta.Entradas()) {
    const QByteArray entrada = Nombre_de_sistema(nombre);
    if (::unlinkat(carpeta.Descriptor(), entrada.constData(), 0) == 0 || errno != EISDIR) continue;
    const Carpeta_abierta subcarpeta = carpeta.Subcarpeta(nombre);
    Borra_todo_dentro(subcarpeta);
    Quita_si_es(carpeta, nombre, subcarpeta);
  }
}

void Quita_si_es(const Carpeta_abierta& padre, const QString& nombre, const Carpeta_abierta& carpeta) {
  struct stat datos {};
  if (padre.Estado(nombre, datos) == 0 && Identidad_de(datos) == carpeta.Identidad())
    ::unlinkat(padre.Descriptor(), Nombre_de_sistema(nombre).constData(), AT_REMOVEDIR);
}

Carpeta_de_trabajo::Carpeta_de_trabajo(const QString& padre, const QString& prefijo, const char* titulo)
    : titulo_(titulo) {
  ForceDirectories(padre);
  padre_ = Carpeta_abierta::Abre(padre);
  if (!padre_.Abierta()) No_se_pudo_crear(titulo_, padre, padre_.Error());
  for (int intento = 0;; ++intento) {
    nombre_ = prefijo + Seis_al_azar();
    if (::mkdirat(padre_.Descriptor(), Nombre_de_sistema(nombre_).constData(), 0700) == 0) break;
    if (errno != EEXIST || intento == 100) No_se_pudo_crear(titulo_, padre, errno);
  }
  ruta_ = padre + "/" + nombre_ + "/";
  carpeta_ = padre_.Subcarpeta(nombre_);
  // The lock on a descriptor of its own, which no program this one starts
  // is given: one that outlived a killed command would keep its folder.
  bloqueo_ = carpeta_.Subcarpeta(".");
  // Opened by its name, which someone could have taken over in between.
  if (!carpeta_.Es_privada() || !Bloquea(bloqueo_))
    No_se_pudo_usar(titulo_, no_se_usa, ruta_, carpeta_.Abierta() ? EPERM : carpeta_.Error());
}

Carpeta_de_trabajo::~Carpeta_de_trabajo() {
  // Its own files first: a note of which folder is which must never
  // outlive that folder.
  Borra_los_archivos(carpeta_);
  carpeta_.Asienta();
  for (const auto& [nombre, identidad] : subcarpetas_)
    if (const Carpeta_abierta subcarpeta = carpeta_.Subcarpeta(nombre); subcarpeta.Identidad() == identidad) {
      Borra_todo_dentro(subcarpeta);
      Quita_si_es(carpeta_, nombre, subcarpeta);
    }
  Quita_si_es(padre_, nombre_, carpeta_);
}

Carpeta_abierta Carpeta_de_trabajo::Subcarpeta(const QString& nombre) {
  if (::mkdirat(carpeta_.Descriptor(), Nombre_de_sistema(nombre).constData(), 0700) != 0)
    No_se_pudo_usar(titulo_, subcarpeta_no_creada, ruta_, errno);
  Carpeta_abierta subcarpeta = carpeta_.Subcarpeta(nombre);
  if (!subcarpeta.Abierta()) No_se_pudo_usar(titulo_, subcarpeta_no_creada, ruta_, subcarpeta.Error());
  subcarpetas_.emplace_back(nombre, subcarpeta.Identidad());
  return subcarpeta;
}

QStringList Carpeta_de_trabajo::Borra_abandonadas(
    const QString& padre, const QString& prefijo,
    const std::function<void(const Carpeta_abierta& carpeta, const QString& ruta)>& vacia) {
  QStringList quedan;
  const Carpeta_abierta carpetas = Carpeta_abierta::Abre(padre);
  for (const QString& nombre : carpetas.Entradas()) {
    if (!Nombre_con_prefijo_al_azar(nombre, prefijo)) continue;
    const Carpeta_abierta carpeta = carpetas.Subcarpeta(nombre);
    if (!carpeta.Es_privada() || !Bloquea(carpeta)) continue;
    vacia(carpeta, padre + "/" + nombre + "/");
    Quita_si_es(carpetas, nombre, carpeta);
    struct stat datos {};
    if (carpetas.Estado(nombre, datos) == 0) quedan << padre + "/" + nombre;
  }
  return quedan;
}
