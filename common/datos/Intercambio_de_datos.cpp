#include "datos/Intercambio_de_datos.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <map>
#include <set>
#include <vector>

#include "base/Carpetas.h"
#include "base/Errores_del_sistema.h"
#include "datos/Archivador.h"
#include "datos/Bloqueo_de_datos.h"

namespace {

const char* const completada =
    "Una importación de datos se interrumpió antes de terminar.\nSe ha completado ahora: la carpeta de datos "
    "contiene los datos importados.";
const char* const resguardo_de_la_completada = "\n\nLa copia de resguardo de los datos anteriores está en \"%1\".";
const char* const deshecha =
    "Una importación de datos se interrumpió antes de terminar y no se pudo completar.\nSe han restituido los "
    "datos anteriores desde la copia de resguardo \"%1\".";
const char* const pendiente =
    "Una importación de datos se interrumpió antes de terminar y no se pudo completar ni deshacer:\n%1\n\n";
const char* const nada_borrado =
    "No se ha borrado ningún archivo: la carpeta de datos \"%1\" quedó como estaba al interrumpirse la "
    "importación.";
const char* const a_medio_importar = "La carpeta de datos \"%1\" quedó a medio importar.";
const char* const provisional_en = "\nLa carpeta provisional de la importación es \"%1\".";
const char* const resguardo_en = "\nLos datos anteriores están en la copia de resguardo \"%1\".";
const char* const hasta_que =
    "\n\nHasta que la importación se complete o se deshaga, los programas no usan la base de datos: resuelva el "
    "problema y vuelva a abrir el programa.";
const char* const diario_desconocido_en = "Hay un registro de importación de datos que no se reconoce en \"%1\".";
const char* const diario_ilegible = "No se puede leer el registro de importación de datos \"%1\": %2";
const char* const diario_intacto =
    "\nLos datos no se han modificado.\n\nMientras ese registro esté allí, los programas no usan la base de datos. "
    "Si no queda ninguna importación por terminar, quítelo y vuelva a abrir el programa.";
const char* const sin_resguardo = "No se encuentra la copia de resguardo de los datos anteriores.";
const char* const resguardo_ajeno = "La copia de resguardo contiene \"%1\", que no es un archivo de datos.";
const char* const resguardo_incompleto = "La copia de resguardo no contiene el archivo \"%1\".";
const char* const desempaque_incompleto = "No se obtuvieron de la copia de resguardo los archivos que lista.";

QString Texto(const char* texto) { return QString::fromUtf8(texto); }

QString Para_mostrar(const QString& ruta) { return QDir::toNativeSeparators(ruta); }

QByteArray Nombre_de_sistema(const QString& ruta) { return QFile::encodeName(ruta); }

[[noreturn]] void Falla(const QString& que, const QString& ruta, int error) {
  throw Exception(QString("%1 \"%2\": %3").arg(que, ruta, Texto_de_error(error)));
}

// Of the kind, and not through a link. (A final "/" would have the system
// follow one.)
bool Hay_de_tipo(const QString& ruta, mode_t tipo) {
  struct stat datos {};
  return ::lstat(Nombre_de_sistema(QDir::cleanPath(ruta)).constData(), &datos) == 0 &&
         (datos.st_mode & S_IFMT) == tipo;
}

// Removes the plain files that lie directly in the folder `nombre` of the
// open folder, and nothing else. 0, or why the folder could not be opened.
int Vacia(int padre, const char* nombre) {
  const int carpeta = ::openat(padre, nombre, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (carpeta < 0) return errno;
  DIR* lista = ::fdopendir(carpeta);
  if (!lista) {
    const int error = errno;
    ::close(carpeta);
    return error;
  }
  std::vector<QByteArray> archivos;
  while (const dirent* entrada = ::readdir(lista)) {
    struct stat datos {};
    if (::fstatat(carpeta, entrada->d_name, &datos, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(datos.st_mode))
      archivos.emplace_back(entrada->d_name);
  }
  for (const QByteArray& archivo : archivos) ::unlinkat(carpeta, archivo.constData(), 0);
  ::closedir(lista);
  return 0;
}

// Empties the sub-folder of plain files and removes it. 0 when it is gone.
int Quita_subcarpeta(int padre, const char* nombre) {
  if (const int error = Vacia(padre, nombre)) return error == ENOENT ? 0 : error;
  return ::unlinkat(padre, nombre, AT_REMOVEDIR) == 0 || errno == ENOENT ? 0 : errno;
}

// The staging folder opened, never through a link; -1 with errno.
int Abre_provisional(const QString& provisional) {
  return ::open(Nombre_de_sistema(QDir::cleanPath(provisional)).constData(),
                O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

// The staging folder holds plain files only, in the sub-folders the import
// and the undo make: it is emptied file by file and removed. Whatever else
// stands in it stays, with the folders that hold it.
void Quita_provisional(const QString& provisional) {
  const int carpeta = Abre_provisional(provisional);
  if (carpeta < 0) return;
  for (const char* subcarpeta : {subcarpeta_de_nuevos, subcarpeta_de_copias, subcarpeta_de_anteriores})
    Quita_subcarpeta(carpeta, subcarpeta);
  Vacia(carpeta, ".");
  ::close(carpeta);
  ::rmdir(Nombre_de_sistema(QDir::cleanPath(provisional)).constData());
}

// What an attempt to undo unpacked, gone.
void Quita_anteriores(const QString& provisional) {
  const int carpeta = Abre_provisional(provisional);
  if (carpeta < 0) return;
  Quita_subcarpeta(carpeta, subcarpeta_de_anteriores);
  ::close(carpeta);
}

// The journal gone and synced away, then the staging folder.
void Cierra(const QString& carpeta_datos, const Importacion_en_curso& importacion) {
  const QString diario = Ruta_del_diario(carpeta_datos);
  if (::unlink(Nombre_de_sistema(diario).constData()) != 0 && errno != ENOENT)
    Falla("No se pudo borrar el registro de la importación", diario, errno);
  Asienta(QFileInfo(diario).path());
  Quita_provisional(importacion.Provisional);
}

bool Tiene_el_contenido(const QString& ruta, const Huella& huella) {
  Huella medida;
  return Mide_archivo(ruta, medida) == 0 && medida == huella;
}

// Whether the import can be finished: every file of the archive still
// staged, or already in place, with the content the journal gives it. The
// staged ones are `a_colocar`. A journal of an earlier build tells no
// content: its import is finished only while every file is still staged,
// and their content goes into the journal first, so that a kill while
// they are put in place does not cost the import.
bool Completable(const QString& carpeta_datos, Diario_de_importacion& diario, QStringList& a_colocar) {
  const Importacion_en_curso& importacion = diario.Importacion;
  const QString provisionales = Archivos_provisionales(importacion.Provisional);
  if (diario.Huellas.empty()) {
    std::map<QString, Huella> huellas;
    for (const QString& nombre : importacion.Nuevos)
      if (Mide_archivo(provisionales + nombre, huellas[nombre]) != 0) return false;
    diario.Huellas = huellas;
    Escribe_diario(carpeta_datos, diario);
    a_colocar = importacion.Nuevos;
    return true;
  }
  for (const QString& nombre : importacion.Nuevos) {
    const Huella& huella = diario.Huellas.at(nombre);
    if (Tiene_el_contenido(provisionales + nombre, huella))
      a_colocar << nombre;
    else if (!Tiene_el_contenido(carpeta_datos + nombre, huella))
      return false;
  }
  return true;
}

// Removes from the data folder the files named in `nombres` but not in
// `salvo`, those already gone aside, and puts the removals on disk.
// `tocado` turns true once one was removed.
void Borra_de_los_datos(const QString& carpeta_datos, const QStringList& nombres, const QStringList& salvo,
                        bool& tocado) {
  const std::set<QString> quedan(salvo.begin(), salvo.end());
  for (const QString& nombre : nombres) {
    if (quedan.count(nombre)) continue;
    if (::unlink(Nombre_de_sistema(carpeta_datos + nombre).constData()) == 0)
      tocado = true;
    else if (errno != ENOENT)
      Falla("No se pudo borrar el archivo", carpeta_datos + nombre, errno);
  }
  if (const int error = Asienta(carpeta_datos)) Falla("No se pudo asentar la carpeta", carpeta_datos, error);
}

// Removes the old files the archive does not bring (the old database's
// journal among them: it must never stand beside the new database), then
// moves the staged files into the data folder. Each step can be done again
// after a kill. `tocado` turns true once the data folder was changed.
void Completa(const QString& carpeta_datos, const Importacion_en_curso& importacion, const QStringList& a_colocar,
              const std::function<void(int)>& al_avanzar, bool& tocado) {
  Borra_de_los_datos(carpeta_datos, importacion.Anteriores, importacion.Nuevos, tocado);
  const QString provisionales = Archivos_provisionales(importacion.Provisional);
  const qsizetype total = a_colocar.size();
  for (qsizetype i = 0; i < total; ++i) {
    const QString& nombre = a_colocar[i];
    if (::rename(Nombre_de_sistema(provisionales + nombre).constData(),
                 Nombre_de_sistema(carpeta_datos + nombre).constData()) != 0)
      Falla("No se pudo colocar el archivo", carpeta_datos + nombre, errno);
    tocado = true;
    if (al_avanzar) al_avanzar(int((i + 1) * 100 / total));
  }
  if (const int error = Asienta(carpeta_datos)) Falla("No se pudo asentar la carpeta", carpeta_datos, error);
  Cierra(carpeta_datos, importacion);
}

// The files the backup lists, `listados`: only plain files with data
// files' names, every old file among them. Empty, or why not.
QString Comprueba_el_resguardo(const Importacion_en_curso& importacion, QStringList& listados) {
  if (!Hay_de_tipo(importacion.Resguardo, S_IFREG)) return Texto(sin_resguardo);
  const Resultado_del_archivador listado = Ejecuta_archivador({"l", "-slt", importacion.Resguardo});
  if (!listado.Exito()) return listado.Descripcion();
  for (const Entrada_del_comprimido& entrada : Entradas_listadas(listado.Salida)) {
    if (!Entrada_de_datos(entrada)) return Texto(resguardo_ajeno).arg(entrada.Ruta);
    listados << entrada.Ruta;
  }
  for (const QString& nombre : importacion.Anteriores)
    if (!listados.contains(nombre)) return Texto(resguardo_incompleto).arg(nombre);
  return {};
}

// A fresh, empty folder for the old files in the staging folder (made
// again where the staging folder is gone); what an earlier attempt left
// there goes.
QString Carpeta_de_anteriores(const QString& provisional) {
  const QString ruta = QDir::cleanPath(provisional);
  if (::mkdir(Nombre_de_sistema(ruta).constData(), 0700) != 0 && errno != EEXIST)
    Falla("No se pudo crear la carpeta", ruta, errno);
  const int carpeta = Abre_provisional(provisional);
  if (carpeta < 0) Falla("No se pudo abrir la carpeta", ruta, errno);
  int error = Quita_subcarpeta(carpeta, subcarpeta_de_anteriores);
  if (error == 0 && ::mkdirat(carpeta, subcarpeta_de_anteriores, 0700) != 0) error = errno;
  ::close(carpeta);
  const QString anteriores = provisional + subcarpeta_de_anteriores + "/";
  if (error != 0) Falla("No se pudo crear la carpeta", anteriores, error);
  return anteriores;
}

// The old files back from the backup. Nothing in the data folder is
// touched before the backup was listed, unpacked into the staging folder
// and found whole; the old files then take their places by renames, and
// the archive's files they do not replace go. Empty, or why it could not
// be done; `tocado` turns true once the data folder was changed.
QString Deshace(const QString& carpeta_datos, Diario_de_importacion& diario, bool& tocado) {
  const Importacion_en_curso& importacion = diario.Importacion;
  try {
    QStringList listados;
    if (const QString defecto = Comprueba_el_resguardo(importacion, listados); !defecto.isEmpty()) return defecto;
    const QString anteriores = Carpeta_de_anteriores(importacion.Provisional);
    const Resultado_del_archivador desempaque =
        Ejecuta_archivador({"x", importacion.Resguardo, "-o" + anteriores, "-y"});
    if (!desempaque.Exito() || !Desempaque_fiel(anteriores, listados)) {
      Quita_anteriores(importacion.Provisional);
      return desempaque.Exito() ? Texto(desempaque_incompleto) : desempaque.Descripcion();
    }

    if (!diario.Deshaciendo) {
      diario.Deshaciendo = true;
      Escribe_diario(carpeta_datos, diario);
    }
    for (const QString& nombre : importacion.Anteriores) {
      if (::rename(Nombre_de_sistema(anteriores + nombre).constData(),
                   Nombre_de_sistema(carpeta_datos + nombre).constData()) != 0)
        Falla("No se pudo restituir el archivo", carpeta_datos + nombre, errno);
      tocado = true;
    }
    Borra_de_los_datos(carpeta_datos, importacion.Nuevos, importacion.Anteriores, tocado);
    Cierra(carpeta_datos, importacion);
  } catch (const Exception& fallo) {
    return fallo.Message;
  }
  return {};
}

// Neither finished nor undone: why, what became of the data folder, and
// where the staging folder and the backup are, of those that are there.
QString Pendiente(const QString& carpeta_datos, const Importacion_en_curso& importacion, const QString& motivo,
                  bool tocado) {
  QString texto = Texto(pendiente).arg(motivo) +
                  Texto(tocado ? a_medio_importar : nada_borrado).arg(Para_mostrar(carpeta_datos));
  if (Hay_de_tipo(importacion.Provisional, S_IFDIR))
    texto += Texto(provisional_en).arg(Para_mostrar(importacion.Provisional));
  if (Hay_de_tipo(importacion.Resguardo, S_IFREG))
    texto += Texto(resguardo_en).arg(Para_mostrar(importacion.Resguardo));
  return texto + Texto(hasta_que);
}

}  // namespace

bool Importacion_interrumpida(const QString& carpeta_datos) {
  return !carpeta_datos.isEmpty() && Hay_algo_en(Ruta_del_diario(carpeta_datos));
}

void Intercambia_datos(const QString& carpeta_datos, const Importacion_en_curso& importacion,
                       const std::function<void(int)>& al_avanzar) {
  Diario_de_importacion diario{importacion, {}, false};
  const QString provisionales = Archivos_provisionales(importacion.Provisional);
  for (const QString& nombre : importacion.Nuevos)
    if (const int error = Mide_archivo(provisionales + nombre, diario.Huellas[nombre]))
      Falla("No se pudo leer el archivo", provisionales + nombre, error);
  Escribe_diario(carpeta_datos, diario);
  if (al_avanzar) al_avanzar(0);
  try {
    bool tocado = false;
    Completa(carpeta_datos, importacion, importacion.Nuevos, al_avanzar, tocado);
  } catch (const Exception& fallo) {
    throw Exception(fallo.Message + "\n\n" + Termina_importacion_interrumpida(carpeta_datos));
  }
}

QString Termina_importacion_interrumpida(const QString& carpeta_datos) {
  if (!Importacion_interrumpida(carpeta_datos)) return {};
  Diario_de_importacion diario;
  if (const int error = Lee_diario(carpeta_datos, diario)) {
    const QString ruta = Para_mostrar(Ruta_del_diario(carpeta_datos));
    return (error == diario_desconocido ? Texto(diario_desconocido_en).arg(ruta)
                                        : Texto(diario_ilegible).arg(ruta, Texto_de_error(error))) +
           Texto(diario_intacto);
  }
  const Importacion_en_curso& importacion = diario.Importacion;
  bool tocado = false;
  if (!diario.Deshaciendo) {
    try {
      QStringList a_colocar;
      if (Completable(carpeta_datos, diario, a_colocar)) {
        Completa(carpeta_datos, importacion, a_colocar, {}, tocado);
        QString texto = Texto(completada);
        if (Hay_de_tipo(importacion.Resguardo, S_IFREG))
          texto += Texto(resguardo_de_la_completada).arg(Para_mostrar(importacion.Resguardo));
        return texto;
      }
    } catch (const Exception&) {
      // What could not be put in place is undone from the backup below.
    }
  }
  const QString motivo = Deshace(carpeta_datos, diario, tocado);
  return motivo.isEmpty() ? Texto(deshecha).arg(Para_mostrar(importacion.Resguardo))
                          : Pendiente(carpeta_datos, importacion, motivo, tocado);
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
