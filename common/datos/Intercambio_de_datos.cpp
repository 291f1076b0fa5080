#include "datos/Intercambio_de_datos.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <QDir>
#include <cerrno>

#include "base/Errores_del_sistema.h"
#include "datos/Bloqueo_de_datos.h"
#include "datos/Carpeta_abierta.h"
#include "datos/Lugares_de_importacion.h"

namespace {

const char* const restituida =
    "Una importación de datos se interrumpió mientras reemplazaba la carpeta de datos.\nSe ha vuelto a poner en su "
    "lugar la carpeta de datos anterior, \"%1\": los datos son los que había antes de esa importación.";
const char* const no_restituida =
    "Una importación de datos se interrumpió mientras reemplazaba la carpeta de datos, y la carpeta de datos "
    "anterior no se pudo volver a poner en su lugar: %1\n\nLos datos anteriores están en:\n%2\n\nHasta que vuelvan "
    "a estar en \"%3\", los programas no usan la base de datos.";
const char* const varias_apartadas = "hay más de una carpeta apartada por importaciones interrumpidas.";

QString Texto(const char* texto) { return QString::fromUtf8(texto); }

int Intercambio_del_sistema(int carpeta, const char* nombre, int otra_carpeta, const char* otro_nombre) {
  return ::renameat2(carpeta, nombre, otra_carpeta, otro_nombre, RENAME_EXCHANGE);
}

// The entry is that very folder.
bool Es(const Carpeta_abierta& carpeta, const QString& nombre, const Identidad_de_archivo& identidad) {
  struct stat datos {};
  return carpeta.Estado(nombre, datos) == 0 && Identidad_de(datos) == identidad;
}

bool Sin_entrada(const Carpeta_abierta& carpeta, const QString& nombre) {
  struct stat datos {};
  return carpeta.Estado(nombre, datos) == ENOENT;
}

// The staging folders of this data folder that hold a set-aside data
// folder: private folders of this user named as the import names them,
// whose set-aside folder is a real folder of this user.
QStringList Provisionales_con_apartada(const Carpeta_abierta& padre, const QString& carpeta_datos) {
  QStringList provisionales;
  for (const QString& nombre : padre.Entradas()) {
    if (!Es_nombre_provisional(carpeta_datos, nombre)) continue;
    const Carpeta_abierta provisional = padre.Subcarpeta(nombre);
    if (provisional.Es_privada() && provisional.Subcarpeta(subcarpeta_apartada).Es_del_usuario())
      provisionales << nombre;
  }
  return provisionales;
}

QString Sin_restituir(const QString& carpeta_datos, const QStringList& provisionales, const QString& motivo) {
  QStringList apartadas;
  for (const QString& provisional : provisionales)
    apartadas << QDir::toNativeSeparators(Carpeta_padre_de_los_datos(carpeta_datos) + "/" + provisional + "/" +
                                          subcarpeta_apartada);
  return Texto(no_restituida).arg(motivo, apartadas.join('\n'), QDir::toNativeSeparators(carpeta_datos));
}

}  // namespace

int (*Intercambia_entradas)(int, const char*, int, const char*) = Intercambio_del_sistema;

int Intercambia_carpeta_de_datos(const Carpeta_abierta& padre, const QString& datos,
                                 const Identidad_de_archivo& la_anterior, const Carpeta_abierta& provisional,
                                 const QString& nuevos, const Identidad_de_archivo& la_nueva, QString& anterior,
                                 const std::function<void()>& entre_renombres) {
  anterior.clear();
  const auto asienta = [&] {
    provisional.Asienta();
    return padre.Asienta();
  };
  if (la_anterior == Identidad_de_archivo{}) {
    // Nothing to replace: the first import into a new machine.
    if (const int error = Renombra_sin_reemplazar(provisional, nuevos, padre, datos)) return error;
    if (Es(padre, datos, la_nueva)) return asienta();
    Renombra_sin_reemplazar(padre, datos, provisional, nuevos);
    asienta();
    return carpetas_cambiadas;
  }

  const QByteArray nombre_datos = Nombre_de_sistema(datos), nombre_nuevos = Nombre_de_sistema(nuevos);
  const auto intercambia = [&] {
    return Intercambia_entradas(padre.Descriptor(), nombre_datos.constData(), provisional.Descriptor(),
                                nombre_nuevos.constData());
  };
  if (intercambia() == 0) {
    if (Es(padre, datos, la_nueva) && Es(provisional, nuevos, la_anterior)) {
      anterior = nuevos;
      return asienta();
    }
    // Other folders stood at those names by then: back as they were.
    intercambia();
    asienta();
    return carpetas_cambiadas;
  }
  if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) return errno;

  // Two renames. The set-aside folder is on disk before the data folder's
  // name is taken by the new one, so that a start finds one or the other.
  if (const int error = Renombra_sin_reemplazar(padre, datos, provisional, subcarpeta_apartada)) return error;
  if (!Es(provisional, subcarpeta_apartada, la_anterior)) {
    Renombra_sin_reemplazar(provisional, subcarpeta_apartada, padre, datos);
    asienta();
    return carpetas_cambiadas;
  }
  asienta();
  if (entre_renombres) entre_renombres();
  int resultado = Renombra_sin_reemplazar(provisional, nuevos, padre, datos);
  if (resultado == 0 && Es(padre, datos, la_nueva)) {
    anterior = subcarpeta_apartada;
    return asienta();
  }
  if (resultado == 0) {
    resultado = carpetas_cambiadas;
    Renombra_sin_reemplazar(padre, datos, provisional, nuevos);
  }
  // The old folder back in its place; where that fails too, the caller
  // must say where it is.
  if (Renombra_sin_reemplazar(provisional, subcarpeta_apartada, padre, datos) != 0) anterior = subcarpeta_apartada;
  asienta();
  return resultado;
}

QString Restituye_carpeta_apartada(const QString& carpeta_datos) {
  const Carpeta_abierta padre = Carpeta_abierta::Abre(Carpeta_padre_de_los_datos(carpeta_datos));
  const QString nombre = Nombre_de_la_carpeta_de_datos(carpeta_datos);
  if (!padre.Abierta() || !Sin_entrada(padre, nombre)) return {};
  const QStringList provisionales = Provisionales_con_apartada(padre, carpeta_datos);
  if (provisionales.isEmpty()) return {};
  // Which of several holds the data is not for the suite to guess.
  if (provisionales.size() > 1) return Sin_restituir(carpeta_datos, provisionales, Texto(varias_apartadas));

  const Carpeta_abierta provisional = padre.Subcarpeta(provisionales.first());
  if (const int error = Renombra_sin_reemplazar(provisional, subcarpeta_apartada, padre, nombre)) {
    // Another program starting at the same time put it back first.
    if (!Sin_entrada(padre, nombre)) return {};
    return Sin_restituir(carpeta_datos, provisionales, Texto_de_error(error));
  }
  padre.Asienta();
  return Texto(restituida).arg(QDir::toNativeSeparators(carpeta_datos));
}

bool Carpeta_de_datos_apartada(const QString& carpeta_datos) {
  if (carpeta_datos.isEmpty()) return false;
  const Carpeta_abierta padre = Carpeta_abierta::Abre(Carpeta_padre_de_los_datos(carpeta_datos));
  return padre.Abierta() && Sin_entrada(padre, Nombre_de_la_carpeta_de_datos(carpeta_datos)) &&
         !Provisionales_con_apartada(padre, carpeta_datos).isEmpty();
}

QString Toma_carpeta_de_datos(Bloqueo_de_datos& bloqueo, const QString& carpeta_datos) {
  // The shared lock waits for a running import, which holds it
  // exclusively; no import can start while it is held.
  if (!bloqueo.Toma_compartido() || carpeta_datos.isEmpty()) return {};
  const QString texto = Restituye_carpeta_apartada(carpeta_datos);
  // A program that could not put it back does not use the data, and must
  // not keep an import from running meanwhile.
  if (Carpeta_de_datos_apartada(carpeta_datos)) bloqueo.Suelta();
  return texto;
}
