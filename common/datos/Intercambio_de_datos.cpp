#include "datos/Intercambio_de_datos.h"

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cerrno>
#include <set>

#include "base/Carpetas.h"
#include "base/Errores_del_sistema.h"
#include "datos/Archivador.h"
#include "datos/Bloqueo_de_datos.h"

namespace {

const char* const completada =
    "Una importación de datos se interrumpió antes de terminar.\nSe ha completado ahora: la carpeta de datos "
    "contiene los datos importados.\n\nLa copia de resguardo de los datos anteriores está en \"%1\".";
const char* const deshecha =
    "Una importación de datos se interrumpió antes de terminar y no se pudo completar.\nSe han restituido los "
    "datos anteriores desde la copia de resguardo \"%1\".";
const char* const pendiente =
    "Una importación de datos se interrumpió antes de terminar y no se pudo completar ni deshacer:\n%2\n\nLos "
    "datos anteriores están en la copia de resguardo \"%1\". Hasta que la importación se complete o se deshaga, "
    "los programas no usan la base de datos: resuelva el problema y vuelva a abrir el programa.";
const char* const diario_ilegible = "No se puede leer el registro de la importación \"%1\".";

QString Texto(const char* texto) { return QString::fromUtf8(texto); }

QByteArray Nombre_de_sistema(const QString& ruta) { return QFile::encodeName(ruta); }

// What the journal holds, and whether the import is being undone: a
// restore that dies half way must not be taken for a finished import at
// the next start.
struct Diario {
  Importacion_en_curso Importacion;
  bool Deshaciendo = false;
};

QJsonArray Lista(const QStringList& nombres) { return QJsonArray::fromStringList(nombres); }

QStringList Nombres(const QJsonValue& valor) {
  QStringList nombres;
  for (const QJsonValue& nombre : valor.toArray()) nombres << nombre.toString();
  return nombres;
}

// Written whole, synced, renamed into place and its folder synced.
void Escribe_diario(const QString& carpeta_datos, const Diario& diario) {
  const Importacion_en_curso& importacion = diario.Importacion;
  const QJsonObject objeto{{"provisional", importacion.Provisional},
                           {"resguardo", importacion.Resguardo},
                           {"anteriores", Lista(importacion.Anteriores)},
                           {"nuevos", Lista(importacion.Nuevos)},
                           {"deshaciendo", diario.Deshaciendo}};
  Escribe_archivo_seguro(Ruta_del_diario(carpeta_datos), QJsonDocument(objeto).toJson());
}

bool Lee_diario(const QString& carpeta_datos, Diario& diario) {
  QFile archivo(Ruta_del_diario(carpeta_datos));
  if (!archivo.open(QIODevice::ReadOnly)) return false;
  const QJsonDocument documento = QJsonDocument::fromJson(archivo.readAll());
  const QJsonObject objeto = documento.object();
  diario.Importacion.Provisional = objeto["provisional"].toString();
  diario.Importacion.Resguardo = objeto["resguardo"].toString();
  diario.Importacion.Anteriores = Nombres(objeto["anteriores"]);
  diario.Importacion.Nuevos = Nombres(objeto["nuevos"]);
  diario.Deshaciendo = objeto["deshaciendo"].toBool();
  return documento.isObject() && !diario.Importacion.Provisional.isEmpty() &&
         !diario.Importacion.Resguardo.isEmpty();
}

[[noreturn]] void Falla(const QString& que, const QString& ruta, int error) {
  throw Exception(QString("%1 \"%2\": %3").arg(que, ruta, Texto_de_error(error)));
}

// The journal gone and synced away, then the staging folder.
void Cierra(const QString& carpeta_datos, const Importacion_en_curso& importacion) {
  const QString diario = Ruta_del_diario(carpeta_datos);
  if (::unlink(Nombre_de_sistema(diario).constData()) != 0 && errno != ENOENT)
    Falla("No se pudo borrar el registro de la importación", diario, errno);
  Asienta(QFileInfo(diario).path());
  QDir(importacion.Provisional).removeRecursively();
}

// Moves what is still in the staging folder into the data folder, then
// removes the old files the archive does not bring. Each step can be done
// again after a kill.
void Completa(const QString& carpeta_datos, const Importacion_en_curso& importacion,
              const std::function<void(int)>& al_avanzar) {
  const QString provisionales = Archivos_provisionales(importacion.Provisional);
  const qsizetype total = importacion.Nuevos.size();
  for (qsizetype i = 0; i < total; ++i) {
    const QString& nombre = importacion.Nuevos[i];
    if (Hay_algo_en(provisionales + nombre) &&
        ::rename(Nombre_de_sistema(provisionales + nombre).constData(),
                 Nombre_de_sistema(carpeta_datos + nombre).constData()) != 0)
      Falla("No se pudo colocar el archivo", carpeta_datos + nombre, errno);
    if (al_avanzar) al_avanzar(int((i + 1) * 100 / total));
  }
  const std::set<QString> nuevos(importacion.Nuevos.begin(), importacion.Nuevos.end());
  for (const QString& nombre : importacion.Anteriores)
    if (!nuevos.count(nombre) && ::unlink(Nombre_de_sistema(carpeta_datos + nombre).constData()) != 0 &&
        errno != ENOENT)
      Falla("No se pudo borrar el archivo", carpeta_datos + nombre, errno);
  if (const int error = Asienta(carpeta_datos)) Falla("No se pudo asentar la carpeta", carpeta_datos, error);
  Cierra(carpeta_datos, importacion);
}

// The old files back from the backup: every file the import touched is
// removed and the backup unpacked. The reason it could not, or empty.
QString Deshace(const QString& carpeta_datos, Diario& diario) {
  const Importacion_en_curso& importacion = diario.Importacion;
  try {
    if (!diario.Deshaciendo) {
      diario.Deshaciendo = true;
      Escribe_diario(carpeta_datos, diario);
    }
    for (const QStringList* nombres : {&importacion.Anteriores, &importacion.Nuevos})
      for (const QString& nombre : *nombres)
        if (::unlink(Nombre_de_sistema(carpeta_datos + nombre).constData()) != 0 && errno != ENOENT)
          Falla("No se pudo borrar el archivo", carpeta_datos + nombre, errno);
    const Resultado_del_archivador desempaque =
        Ejecuta_archivador({"x", importacion.Resguardo, "-o" + carpeta_datos, "-y"});
    if (!desempaque.Exito()) return desempaque.Descripcion();
    if (const int error = Asienta(carpeta_datos)) Falla("No se pudo asentar la carpeta", carpeta_datos, error);
    Cierra(carpeta_datos, importacion);
  } catch (const Exception& fallo) {
    return fallo.Message;
  }
  return {};
}

}  // namespace

bool Importacion_interrumpida(const QString& carpeta_datos) {
  return !carpeta_datos.isEmpty() && Hay_algo_en(Ruta_del_diario(carpeta_datos));
}

void Intercambia_datos(const QString& carpeta_datos, const Importacion_en_curso& importacion,
                       const std::function<void(int)>& al_avanzar) {
  Escribe_diario(carpeta_datos, {importacion, false});
  if (al_avanzar) al_avanzar(0);
  try {
    Completa(carpeta_datos, importacion, al_avanzar);
  } catch (const Exception& fallo) {
    throw Exception(fallo.Message + "\n\n" + Termina_importacion_interrumpida(carpeta_datos));
  }
}

QString Termina_importacion_interrumpida(const QString& carpeta_datos) {
  if (!Importacion_interrumpida(carpeta_datos)) return {};
  Diario diario;
  if (!Lee_diario(carpeta_datos, diario))
    return Texto(pendiente).arg(QDir::toNativeSeparators(Ruta_resguardo(carpeta_datos)),
                                Texto(diario_ilegible).arg(QDir::toNativeSeparators(Ruta_del_diario(carpeta_datos))));
  const Importacion_en_curso& importacion = diario.Importacion;
  const QString resguardo = QDir::toNativeSeparators(importacion.Resguardo);

  // Each file of the archive is still staged or already in place.
  bool completable = !diario.Deshaciendo;
  for (const QString& nombre : importacion.Nuevos)
    completable = completable && (Hay_algo_en(Archivos_provisionales(importacion.Provisional) + nombre) ||
                                  Hay_algo_en(carpeta_datos + nombre));
  if (completable) {
    try {
      Completa(carpeta_datos, importacion, {});
      return Texto(completada).arg(resguardo);
    } catch (const Exception&) {
      // What could not be put in place is undone from the backup below.
    }
  }
  const QString motivo = Deshace(carpeta_datos, diario);
  return motivo.isEmpty() ? Texto(deshecha).arg(resguardo) : Texto(pendiente).arg(resguardo, motivo);
}

QString Toma_carpeta_de_datos(Bloqueo_de_datos& bloqueo, const QString& carpeta_datos) {
  // A journal seen under the shared lock belongs to an import that died:
  // a running one holds the lock exclusively. Programs starting together
  // take turns for the exclusive lock; the first finishes the import and
  // the others find no journal.
  if (!bloqueo.Toma_compartido() || !Importacion_interrumpida(carpeta_datos)) return {};
  if (!bloqueo.Espera_exclusivo()) return {};
  const QString texto = Termina_importacion_interrumpida(carpeta_datos);
  // A program that could not finish it does not use the data, and must not
  // keep the next start from trying again.
  if (Importacion_interrumpida(carpeta_datos))
    bloqueo.Suelta();
  else
    bloqueo.Toma_compartido();
  return texto;
}
