#include "importacion/Importacion.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <map>

#include "base/Errores_del_sistema.h"
#include "base/Nombres_de_archivo.h"
#include "base/Procesos.h"
#include "datos/Bloqueo_de_datos.h"
#include "datos/Intercambio_de_datos.h"
#include "datos/Lugares_de_importacion.h"
#include "directorio_importado/Base_importada.h"
#include "importacion/Archivo_elegido.h"
#include "importacion/Carpeta_de_datos.h"
#include "importacion/Contenido_del_resguardo.h"
#include "importacion/Datos_en_uso.h"
#include "importacion/Final_de_importacion.h"
#include "importacion/Resguardo_de_datos.h"
#include "interrumpidos/Restos_de_sincronizacion.h"
#include "pasos/Copia_de_datos.h"
#include "pasos/Espacio_libre.h"
#include "pasos/Pasos_de_sincronizacion.h"

namespace {

const char* const cambio_a_mitad =
    "Los datos no se importan: mientras se importaban, otro programa cambió la carpeta de datos, \"%1\", o la "
    "carpeta provisional de la importación.";
const char* const cierre_los_que_la_cambian =
    "\nCierre los programas que trabajen en esa carpeta (de copias de seguridad o de sincronización de archivos, "
    "por ejemplo) e inténtelo nuevamente.";
const char* const al_escribir_el_directorio = "leer su base de datos y escribir el directorio de empresas";
const char* const al_leer_el_archivo = "leer el archivo elegido";
const char* const al_descomprimir = "descomprimir el archivo elegido";
const char* const reemplazo_fallido =
    "Los datos no se importan: no se pudo poner la carpeta de datos importada en el lugar de la actual, \"%1\": %2.";
const char* const sin_permiso_sobre_los_datos =
    "\nCompruebe que su usuario pueda modificar esa carpeta e inténtelo nuevamente.";
const char* const carpeta_de_datos_en_uso =
    "\nCierre los programas que tengan abierta esa carpeta o algo de ella e inténtelo nuevamente.";
const char* const reemplazo_que_no_se_explica =
    "\nInténtelo nuevamente; si vuelve a ocurrir, muestre este mensaje a quien le da soporte.";

const char* const anterior_fuera =
    "\nLa carpeta de datos anterior no se pudo volver a poner en su lugar: sus datos están en \"%1\".";

void Pasa_por(Punto_de_importacion punto) {
  if (Al_pasar_por) Al_pasar_por(punto);
}

// The file system gives every file whole blocks (4 KiB on Linux's usual
// ones): many small files need far more room than their bytes.
constexpr qint64 bloque_del_disco = 4096;
qint64 En_bloques(qint64 bytes) { return (bytes + bloque_del_disco - 1) / bloque_del_disco * bloque_del_disco; }

// The archive's files with their sizes, and the bytes they and the backup
// need beside the data folder.
struct Listado_del_archivo {
  std::map<QString, qint64> Archivos;
  qint64 Necesario = 0;
};

// What the listing says of the archive, before anything is written: only
// plain files at its top, the database among them, and room for them, the
// directory written anew and the backup of the data files.
Listado_del_archivo Comprueba_el_listado(const QString& archivo, const QString& carpeta_datos,
                                         const Carpeta_abierta& datos, Avance& avance) {
  const Resultado_del_archivador listado = Archivador_del_paso({"l", "-slt", archivo}, avance);
  Si_fallo_el_disco(listado, {importar, QFileInfo(archivo).absolutePath(), 0, archivo}, al_leer_el_archivo);
  Comprueba_el_archivador(listado, archivo);
  Listado_del_archivo contenido;
  for (const Entrada_del_comprimido& entrada : Entradas_listadas(listado.Salida)) {
    if (!Entrada_de_datos(entrada)) Rechaza_la_entrada(archivo, Nombre_para_mostrar(entrada.Ruta));
    contenido.Archivos[entrada.Ruta] = entrada.Tamanio;
    contenido.Necesario += En_bloques(entrada.Tamanio);
  }
  if (!contenido.Archivos.count(base_de_datos)) Rechaza_el_archivo_sin_base(archivo);
  // The directory written anew from the archive's rows takes no more room
  // than the archive's database.
  contenido.Necesario += En_bloques(contenido.Archivos[base_de_datos]);

  // The backup is packed from copies of the data files and is at most as
  // large as they are.
  qint64 resguardo = 0;
  for (const QString& nombre : datos.Archivos()) {
    struct stat estado {};
    if (datos.Estado(nombre, estado) != 0) continue;
    contenido.Necesario += En_bloques(estado.st_size);
    resguardo += estado.st_size;
  }
  contenido.Necesario += En_bloques(resguardo);
  const qint64 libre = Espacio_libre(Carpeta_padre_de_los_datos(carpeta_datos));
  if (libre >= 0 && libre < contenido.Necesario)
    Falta_espacio({importar, Carpeta_padre_de_los_datos(carpeta_datos), contenido.Necesario, archivo});
  return contenido;
}

// Unpacks the archive into the staging folder's own folder; exactly the
// listed files must come out. A disk that fails meanwhile is told as such,
// not as a damaged archive.
void Desempaqueta_aparte(const QString& archivo, const Disco_del_comando& disco, const Carpeta_abierta& nuevos,
                         const Listado_del_archivo& contenido, Avance& avance) {
  const Resultado_del_archivador desempaque =
      Archivador_del_paso({"x", archivo, "-o" + Ruta_heredada(0), "-y"}, avance, {nuevos.Descriptor()});
  Si_fallo_el_disco(desempaque, disco, al_descomprimir);
  Comprueba_el_archivador(desempaque, archivo);
  if (!Desempaque_fiel(nuevos, contenido.Archivos)) Rechaza_lo_desempaquetado(archivo);
  // What will take the data's place goes on disk before it can; the
  // database and its companions give way to the directory written anew.
  for (const QString& nombre : nuevos.Entradas())
    if (nombre != base_de_datos && !Acompaniante_de_la_base(nombre))
      if (const int error = nuevos.Asienta_archivo(nombre)) Falla_el_disco(disco, al_descomprimir, error);
}

// The archive's database gives way to the directory written anew from its
// rows; the database's companions have done their part once it was read
// (a hot journal rolled back), and go too; the folder goes on disk so.
void Escribe_el_directorio(const Carpeta_abierta& provisional, const Carpeta_abierta& nuevos,
                           const Disco_del_comando& disco) {
  Rechazo_de_directorio rechazo;
  try {
    rechazo = Escribe_el_directorio_importado(nuevos.Ruta_propia() + base_de_datos, provisional, base_de_datos);
  } catch (const Error_de_disco& fallo) {
    Falla_el_disco(disco, al_escribir_el_directorio, fallo.Error);
  }
  if (!rechazo.Motivo.isEmpty()) Rechaza_el_directorio(disco.Archivo, rechazo);
  if (::renameat(provisional.Descriptor(), base_de_datos, nuevos.Descriptor(), base_de_datos) != 0)
    Falla_el_disco(disco, al_escribir_el_directorio, errno);
  for (const QString& nombre : nuevos.Entradas())
    if (Acompaniante_de_la_base(nombre)) ::unlinkat(nuevos.Descriptor(), Nombre_de_sistema(nombre).constData(), 0);
  if (const int error = nuevos.Asienta()) Falla_el_disco(disco, al_escribir_el_directorio, error);
}

// Another program changed the data folder, or the staging folder beside
// it, while the import worked.
QString Cambio_a_mitad(const QString& carpeta_datos) {
  return Texto(cambio_a_mitad).arg(QDir::toNativeSeparators(carpeta_datos));
}

// The same with what the user can do about it, the data unchanged.
[[noreturn]] void Rechaza_por_cambio_a_mitad(const QString& carpeta_datos) {
  Rechaza(Cambio_a_mitad(carpeta_datos) + Texto(cierre_los_que_la_cambian) + Texto(sin_cambios));
}

// The staged files, as they are: once unpacked, and once the directory was
// written among them.
std::map<QString, Archivo_visto> Vistos(const Carpeta_abierta& nuevos, const QString& carpeta_datos) {
  std::map<QString, Archivo_visto> instalables;
  for (const QString& nombre : nuevos.Entradas()) {
    struct stat estado {};
    if (nuevos.Estado(nombre, estado) != 0 || !S_ISREG(estado.st_mode) || estado.st_nlink != 1)
      Rechaza_por_cambio_a_mitad(carpeta_datos);
    instalables[nombre] = Visto(estado);
  }
  return instalables;
}

// The staged files are just those seen, each as it was seen, with no other
// name.
bool Siguen_como_se_vieron(const Carpeta_abierta& nuevos, const std::map<QString, Archivo_visto>& vistos) {
  QStringList nombres;
  for (const auto& [nombre, visto] : vistos) {
    struct stat estado {};
    if (nuevos.Estado(nombre, estado) != 0 || estado.st_nlink != 1 || !Sigue_igual(visto, estado)) return false;
    nombres << nombre;
  }
  return nuevos.Entradas() == nombres;
}

// Everything is still as it was checked: the staged folder in the staging
// folder holding just the files checked, and the data folder (or its
// absence) in its place.
bool Sigue_como_se_comprobo(const Carpeta_de_trabajo& provisional, const Carpeta_abierta& nuevos,
                            const std::map<QString, Archivo_visto>& instalables, const Carpeta_abierta& datos,
                            const QString& nombre_datos) {
  struct stat estado {};
  if (provisional.Carpeta().Estado(subcarpeta_de_nuevos, estado) != 0 || Identidad_de(estado) != nuevos.Identidad())
    return false;
  const int en_su_lugar = provisional.Padre().Estado(nombre_datos, estado);
  if (datos.Abierta() ? en_su_lugar != 0 || Identidad_de(estado) != datos.Identidad() : en_su_lugar != ENOENT)
    return false;
  return Siguen_como_se_vieron(nuevos, instalables);
}

// Why the staged folder could not take the data folder's place: the
// system's reason `error`, a disk that failed in plain words, or
// carpetas_cambiadas.
QString Motivo_del_reemplazo_fallido(int error, const QString& carpeta_datos) {
  if (error == carpetas_cambiadas) return Cambio_a_mitad(carpeta_datos);
  return Texto(reemplazo_fallido).arg(QDir::toNativeSeparators(carpeta_datos), Motivo_de_la_falla(error));
}

// What the user can do about it, when the data folder is as it was.
QString Consejo_del_reemplazo_fallido(int error) {
  if (error == carpetas_cambiadas) return Texto(cierre_los_que_la_cambian);
  if (Es_falla_de_disco(error)) return "\n" + Consejo_de_disco(error, Lugar_del_disco::De_los_programas);
  if (error == EACCES || error == EPERM) return Texto(sin_permiso_sobre_los_datos);
  if (error == EBUSY) return Texto(carpeta_de_datos_en_uso);
  return Texto(reemplazo_que_no_se_explica);
}

// The new data folder takes the old one's permissions (the staged folder
// is private to this user until then); a first data folder those its
// parent has, as a folder made there would.
void Da_los_permisos(const Carpeta_abierta& nuevos, const Carpeta_abierta& datos, const Carpeta_abierta& padre) {
  struct stat estado {};
  if (::fstat((datos.Abierta() ? datos : padre).Descriptor(), &estado) == 0)
    ::fchmod(nuevos.Descriptor(), estado.st_mode & (datos.Abierta() ? 07777 : 0777));
}

}  // namespace

void (*Al_pasar_por)(Punto_de_importacion punto) = nullptr;

Importacion_hecha Importa_datos(const QString& carpeta_datos, const QString& archivo_elegido, Avance& avance) {
  // Never while a program of the suite may be using the database.
  Bloqueo_de_datos bloqueo(carpeta_datos);
  if (!bloqueo.Toma_exclusivo()) Rechaza(Rechazo_por_el_bloqueo(bloqueo));
  // A set-aside data folder holds the user's data: back in its place
  // before anything else.
  if (const QString texto = Restituye_carpeta_apartada(carpeta_datos); Carpeta_de_datos_apartada(carpeta_datos))
    Rechaza(texto);
  // An import killed past its exchange ends before this one begins: its
  // backup must not take the place of this one's later, nor be replaced by
  // this one's before the user has read where the data of before it are.
  if (Restos_de_sincronizacion restos = Borra_restos_de_sincronizacion(carpeta_datos);
      !restos.Importaciones_terminadas.isEmpty())
    throw Importacion_anterior_terminada(std::move(restos));
  // A name the archiver would read as one of its switches never reaches it.
  const QString archivo = QFileInfo(archivo_elegido).absoluteFilePath();
  const QString nombre_datos = Nombre_de_la_carpeta_de_datos(carpeta_datos);
  Carpeta_de_trabajo provisional(Carpeta_padre_de_los_datos(carpeta_datos), Prefijo_provisional(carpeta_datos));
  const Carpeta_abierta datos = Abre_la_carpeta_de_datos(provisional.Padre(), carpeta_datos);

  if (avance.Al_empezar) avance.Al_empezar(Paso::Comprobando);
  const Listado_del_archivo contenido = Comprueba_el_listado(archivo, carpeta_datos, datos, avance);
  Mira_si_cancelan(avance);

  const Carpeta_abierta copias = provisional.Subcarpeta(subcarpeta_de_copias);
  const Disco_del_comando disco{importar, Carpeta_padre_de_los_datos(carpeta_datos), contenido.Necesario, archivo};
  Resguardo_de_datos resguardo(datos, provisional, copias, carpeta_datos, disco);

  const Carpeta_abierta nuevos = provisional.Subcarpeta(subcarpeta_de_nuevos);
  // The import's time, as a start that finishes it reads it from the note.
  const QDateTime anotada = QDateTime::currentDateTime();
  if (const int error = Anota_la_carpeta_desempaquetada(provisional.Carpeta(), nuevos))
    Falla_el_disco(disco, al_descomprimir, error);
  if (avance.Al_empezar) avance.Al_empezar(Paso::Descomprimiendo);
  Desempaqueta_aparte(archivo, disco, nuevos, contenido, avance);
  const std::map<QString, Archivo_visto> desempaquetados = Vistos(nuevos, carpeta_datos);
  Pasa_por(Punto_de_importacion::Desempaquetada);
  Mira_si_cancelan(avance);

  if (avance.Al_empezar) avance.Al_empezar(Paso::Copiando_directorio);
  // The database read is the one unpacked, not one put in its place.
  if (!Siguen_como_se_vieron(nuevos, desempaquetados)) Rechaza_por_cambio_a_mitad(carpeta_datos);
  Escribe_el_directorio(provisional.Carpeta(), nuevos, disco);
  const std::map<QString, Archivo_visto> instalables = Vistos(nuevos, carpeta_datos);
  Pasa_por(Punto_de_importacion::Base_comprobada);
  Mira_si_cancelan(avance);

  if (avance.Al_empezar) avance.Al_empezar(Paso::Resguardando);
  const Contenido_del_resguardo resguardado = resguardo.Espera(avance);
  Pasa_por(Punto_de_importacion::Resguardada);
  Mira_si_cancelan(avance);

  if (avance.Al_empezar) avance.Al_empezar(Paso::Reemplazando);
  if (!Sigue_como_se_comprobo(provisional, nuevos, instalables, datos, nombre_datos))
    Rechaza_por_cambio_a_mitad(carpeta_datos);
  Da_los_permisos(nuevos, datos, provisional.Padre());
  Pasa_por(Punto_de_importacion::Antes_del_intercambio);
  QString anterior;
  if (const int error = Intercambia_carpeta_de_datos(provisional.Padre(), nombre_datos,
                                                     datos.Abierta() ? datos.Identidad() : Identidad_de_archivo{},
                                                     provisional.Carpeta(), subcarpeta_de_nuevos, nuevos.Identidad(),
                                                     anterior, [] { Pasa_por(Punto_de_importacion::Apartada); })) {
    const QString motivo = Motivo_del_reemplazo_fallido(error, carpeta_datos);
    // Not back in its place: the box must not say the data are unchanged.
    if (!anterior.isEmpty())
      Rechaza(motivo + Texto(anterior_fuera).arg(QDir::toNativeSeparators(provisional.Ruta() + anterior)));
    // Both folders where they were: the unpacked archive was never the
    // user's, and nothing may present it as such later.
    Descarta_lo_desempaquetado(provisional.Carpeta(), subcarpeta_de_nuevos, nuevos);
    Rechaza(motivo + Consejo_del_reemplazo_fallido(error) + Texto(sin_cambios));
  }
  Pasa_por(Punto_de_importacion::Intercambiada);
  if (avance.Al_avanzar) avance.Al_avanzar(100);

  Importacion_hecha hecha;
  hecha.Resguardo = Ruta_resguardo(carpeta_datos);
  hecha.Habia_datos = datos.Abierta();
  hecha.Sin_deshacer = resguardo.Sin_deshacer();
  const auto saca_lo_anterior = [&] {
    return Saca_lo_anterior(provisional.Carpeta(), provisional.Ruta(), anterior, provisional.Padre(), carpeta_datos,
                            anotada);
  };
  if (const int error = Pon_el_resguardo(provisional.Padre(), provisional.Carpeta())) {
    // The old data folder stays whole: the backup that holds its files is
    // not where the user would look for it.
    hecha.Resguardo_no_puesto = Texto_de_error_en_la_frase(error);
    if (!anterior.isEmpty()) hecha.Anterior = saca_lo_anterior();
    return hecha;
  }
  Pasa_por(Punto_de_importacion::Resguardo_puesto);
  // The first import on a machine replaced no data folder.
  if (anterior.isEmpty()) return hecha;
  const Restos_de_la_anterior restos = Vacia_la_anterior(provisional.Carpeta(), anterior, datos, nuevos, resguardado);
  if (restos.Vacios()) return hecha;
  hecha.Anterior = saca_lo_anterior();
  hecha.Archivos_apartados = restos.Archivos_apartados;
  hecha.Otros_restos = restos.Otros_restos;
  return hecha;
}
