#include "exportacion/Exportacion.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <future>
#include <map>

#include "base/Carpetas.h"
#include "base/Errores_del_sistema.h"
#include "base/Nombres_de_archivo.h"
#include "base/Procesos.h"
#include "datos/Basededatos.h"
#include "datos/Bloqueo_de_datos.h"
#include "datos/Conexion_protegida.h"
#include "datos/Lugares_de_importacion.h"
#include "directorio_importado/Base_importada.h"
#include "pasos/Copia_de_datos.h"
#include "pasos/Pasos_de_sincronizacion.h"

namespace {

const char* const al_guardar = "guardar el archivo \"%1\"";
const char* const no_se_guarda = "no se pudo guardar el archivo \"%1\": %2";
const char* const al_leer_el_comprimido = "leer el archivo comprimido";
const char* const compresion_fallida =
    "No se ha exportado nada: se ha producido un error al intentar comprimir los archivos de datos.\nInténtelo "
    "nuevamente; si vuelve a ocurrir, muestre este mensaje a quien le da soporte.\n\n";
const char* const sin_carpeta_de_datos =
    "No se ha exportado nada: no existe la carpeta de datos \"%1\".\nSi los datos están en otra computadora, "
    "expórtelos desde allí.";
const char* const sin_base =
    "No se ha exportado nada: en la carpeta de datos \"%1\" no está la base de datos \"orvanta.sqlite\", y un "
    "archivo de datos sin ella no se puede importar.\nSi tiene una copia de resguardo o un archivo exportado de esos "
    "datos, impórtelo (Datos > Sincronizar > Importar); si los datos están en otra computadora, expórtelos desde "
    "allí.";
const char* const al_copiar = "copiar los archivos de datos";
const char* const al_comprimir = "comprimir los archivos de datos";
const char* const al_comprobar = "comprobar el archivo comprimido";
const char* const comprobacion_fallida =
    "No se ha exportado nada: no se pudo comprobar el archivo comprimido.\nInténtelo nuevamente; si vuelve a ocurrir, "
    "muestre este mensaje a quien le da soporte.\n\n";
// The archiver packed what it was not given, or not what it was: nothing
// the user did, and most likely not so again.
const char* const entrada_ajena =
    "No se ha exportado nada: el archivo comprimido contiene \"%1\", que no es ninguno de los archivos de datos "
    "copiados, y no se podría importar.\nInténtelo nuevamente; si vuelve a ocurrir, muestre este mensaje a quien le "
    "da soporte.";
const char* const entrada_repetida =
    "No se ha exportado nada: el archivo comprimido contiene \"%1\" más de una vez, y no se podría importar.\n"
    "Inténtelo nuevamente; si vuelve a ocurrir, muestre este mensaje a quien le da soporte.";
const char* const archivo_incompleto =
    "No se ha exportado nada: el archivo comprimido no contiene \"%1\" tal como se copió de la carpeta de datos, "
    "y no se podría importar.\nInténtelo nuevamente; si vuelve a ocurrir, muestre este mensaje a quien le da "
    "soporte.";
const char* const base_no_comun =
    "No se ha exportado nada: en la carpeta de datos \"%1\", \"orvanta.sqlite\" no es el archivo de la base de "
    "datos sino %2, y un archivo de datos sin ella no se puede importar.\nPonga en su lugar el archivo de la base de "
    "datos e inténtelo nuevamente.";
const char* const importacion_en_curso =
    "No se ha exportado nada: se están importando datos en otra ventana de Sutelo. Espere a que esa importación "
    "termine e inténtelo nuevamente.";
const char* const nada_exportado_antes_del_remedio = ".\nNo se ha exportado nada.\n\n";
const char* const carpeta_ilegible = "no se pudo leer la carpeta de datos \"%1\": %2";
const char* const compruebe_que_se_lea = "Compruebe que su usuario pueda leer esa carpeta e inténtelo nuevamente.";
const char* const al_comprobar_las_filas = "comprobar el directorio de empresas copiado";
const char* const fila_que_no_se_importaria =
    "No se ha exportado nada: en los datos, %1, y un archivo exportado con esa entrada no se podría importar.\n"
    "Corrija esa entrada con Firmario (en Sutelo, Datos > Directorio de empresas) y vuelva a exportar.";
const char* const directorio_que_no_se_importaria =
    "No se ha exportado nada: el archivo exportado no se podría importar, porque %1.\nMuestre este mensaje a quien "
    "le da soporte.";

// The export writes in the temporary folder: a disk that fills there is
// told with its free space.
Disco_del_comando Disco_de_trabajo() { return {exportar, ::Carpeta_temporal()}; }

// The data folder itself cannot be read: its own reason, or the disk's.
[[noreturn]] void Falla_la_lectura(const QString& carpeta_datos, int error) {
  if (Es_falla_de_disco(error)) Falla_el_disco({exportar, carpeta_datos}, al_copiar, error);
  Rechaza(En_palabras_del_comando(
              exportar,
              Texto(carpeta_ilegible).arg(QDir::toNativeSeparators(carpeta_datos), Texto_de_error_en_la_frase(error)),
              Texto(compruebe_que_se_lea)),
          exportar);
}

// The data folder, refused unless it holds the directory as the programs
// write it: a plain "orvanta.sqlite" whose journal names no other file. An
// archive without it could not be imported anywhere.
Carpeta_abierta Abre_con_su_base(const QString& carpeta_datos) {
  const QString a_la_vista = QDir::toNativeSeparators(carpeta_datos);
  Carpeta_abierta datos = Carpeta_abierta::Abre(carpeta_datos);
  if (datos.Error() == ENOENT) Rechaza(Texto(sin_carpeta_de_datos).arg(a_la_vista), exportar);
  if (!datos.Abierta()) Falla_la_lectura(carpeta_datos, datos.Error());
  struct stat base {};
  if (const int error = datos.Estado(base_de_datos, base); error == ENOENT)
    Rechaza(Texto(sin_base).arg(a_la_vista), exportar);
  else if (error != 0)
    Falla_la_lectura(carpeta_datos, error);
  if (!S_ISREG(base.st_mode)) Rechaza(Texto(base_no_comun).arg(a_la_vista, Que_es(base.st_mode)), exportar);
  // Told on its own, with what mends it: SQLite would delete the file the
  // journal names.
  if (const QString rechazo = Rechazo_del_superdiario(
          QFile::encodeName(datos.Ruta_propia() + base_de_datos).toStdString(), a_la_vista + base_de_datos);
      !rechazo.isEmpty())
    Rechaza(rechazo + Texto(nada_exportado_antes_del_remedio) + Remedio_del_superdiario(carpeta_datos), exportar);
  return datos;
}

// What the import would say of the rows exported, as the export's refusal:
// an entry the user can correct in Firmario, or what keeps the whole
// directory from being imported.
void Comprueba_las_filas(std::future<Rechazo_de_directorio>& juicio) {
  Rechazo_de_directorio rechazo;
  try {
    rechazo = juicio.get();
  } catch (const Error_de_disco& fallo) {
    Falla_el_disco(Disco_de_trabajo(), al_comprobar_las_filas, fallo.Error);
  }
  if (rechazo.Motivo.isEmpty()) return;
  if (rechazo.Que_hacer == Remedio::firmario) Rechaza(Texto(fila_que_no_se_importaria).arg(rechazo.Motivo), exportar);
  Rechaza(Texto(directorio_que_no_se_importaria).arg(rechazo.Motivo), exportar);
}

// The whole archive, read through the working folder's descriptor: 0, or
// the system's reason.
int Lee_comprimido(const Carpeta_abierta& carpeta, const QString& nombre, QByteArray& bytes) {
  struct stat datos {};
  const int archivo = Abre_archivo_comun(carpeta, nombre, datos);
  if (archivo < 0) return errno;
  const int error = Lee_por_bloques(archivo, [&](const char* bloque, qsizetype largo) {
    bytes.append(bloque, largo);
    return 0;
  });
  ::close(archivo);
  return error;
}

// The archive as the import will list it, by the import's own rules:
// every entry a data file, and exactly the copies packed, each with its
// size (the database among them). An archiver that dropped or renamed a
// file would otherwise give the user an archive that no import takes.
void Comprueba_el_comprimido(const Carpeta_abierta& trabajo, const QString& nombre, const Carpeta_abierta& copias,
                             Avance& avance) {
  const Resultado_del_archivador listado =
      Archivador_del_paso({"l", "-slt", Ruta_heredada(0) + "/" + nombre}, avance, {trabajo.Descriptor()});
  Si_no_arranco(listado, exportar);
  Si_fallo_el_disco(listado, Disco_de_trabajo(), al_comprobar);
  if (!listado.Exito()) Rechaza(Texto(comprobacion_fallida) + listado.Descripcion(), exportar);
  std::map<QString, qint64> listados;
  for (const Entrada_del_comprimido& entrada : Entradas_listadas(listado.Salida)) {
    if (!Entrada_de_datos(entrada)) Rechaza(Texto(entrada_ajena).arg(Nombre_en_una_linea(entrada.Ruta)), exportar);
    if (!listados.emplace(entrada.Ruta, entrada.Tamanio).second)
      Rechaza(Texto(entrada_repetida).arg(Nombre_en_una_linea(entrada.Ruta)), exportar);
  }
  for (const QString& copiado : copias.Entradas()) {
    struct stat datos {};
    const auto listado_del_copiado = listados.find(copiado);
    if (copias.Estado(copiado, datos) != 0 || listado_del_copiado == listados.end() ||
        listado_del_copiado->second != datos.st_size)
      Rechaza(Texto(archivo_incompleto).arg(Nombre_en_una_linea(copiado)), exportar);
    listados.erase(listado_del_copiado);
  }
  if (!listados.empty()) Rechaza(Texto(entrada_ajena).arg(Nombre_en_una_linea(listados.begin()->first)), exportar);
}

// The archive, of `tamanio` bytes, could not be written to `destino`
// (the system's reason `error`): a disk that failed is told as such, a
// full one with the archive's size, which is what the save needs. A failed
// save replaces nothing: the file the user had stays as it was, and where
// there was none, none is made. The user chose the place: another one may
// do.
[[noreturn]] void No_se_guardo(const QString& destino, int error, qint64 tamanio) {
  const QString a_la_vista = QDir::toNativeSeparators(destino);
  const QString el_archivo = "; " + Lo_que_quedo_del_archivo(destino);
  if (!Es_falla_de_disco(error))
    Rechaza(En_palabras_del_comando(exportar,
                                    Texto(no_se_guarda).arg(a_la_vista, Texto_de_error_en_la_frase(error)) + el_archivo,
                                    Consejo_de_disco(error, Lugar_del_disco::Elegido)),
            exportar);
  const QString al = Texto(al_guardar).arg(a_la_vista);
  // The file is named already; a full disk also says what room it needs.
  const QString clausula = Es_disco_lleno(error)
                               ? Clausula_del_disco({exportar, QFileInfo(destino).absolutePath(), tamanio}, al, error)
                               : Texto("al %1, %2").arg(al, Texto_de_error_de_disco(error));
  Rechaza(Texto_del_disco_fallido(exportar, clausula + el_archivo, error, Lugar_del_disco::Elegido), exportar);
}

}  // namespace

void (*Al_juzgar_las_filas)() = nullptr;

QString Nombre_del_comprimido(const QDateTime& momento) {
  const qint64 dia = QDate(1, 1, 1).daysTo(momento.date()) + 1;
  return QString("%1_%2_daten.7z").arg(dia).arg(momento.time().msecsSinceStartOfDay());
}

Exportacion::Exportacion(const QString& carpeta_datos, Avance& avance)
    : trabajo_(::Carpeta_temporal(), prefijo_de_trabajo, exportar) {
  if (avance.Al_empezar) avance.Al_empezar(Paso::Copiando);
  const Carpeta_abierta copias = trabajo_.Subcarpeta("datos");
  {
    // No import replaces the files while they are copied; one under way
    // is told, not waited for. Without a lock file the export still runs.
    Bloqueo_de_datos bloqueo(carpeta_datos);
    if (!bloqueo.Toma_compartido_sin_esperar() && bloqueo.Error() == EWOULDBLOCK)
      Rechaza(Texto(importacion_en_curso), exportar);
    const Carpeta_abierta datos = Abre_con_su_base(carpeta_datos);
    QStringList otros;
    for (const QString& nombre : datos.Entradas()) {
      struct stat estado {};
      if (datos.Estado(nombre, estado) != 0) continue;
      if (S_ISDIR(estado.st_mode))
        Subcarpetas << nombre;
      else if (!S_ISREG(estado.st_mode))
        Dejados_fuera << nombre;
      else if (const QString motivo = Motivo_de_nombre_no_archivable(nombre); !motivo.isEmpty())
        Nombres_no_archivables.push_back({nombre, motivo});
      else if (nombre != base_de_datos && !Acompaniante_de_la_base(nombre))
        otros << nombre;
    }
    Fallo_de_copia fallo;
    if (const QString motivo =
            Copia_base_de_datos(datos.Ruta_propia() + base_de_datos, copias.Ruta_propia() + base_de_datos, &fallo);
        !motivo.isEmpty())
      Falla_la_copia(Disco_de_trabajo(), al_copiar, fallo, carpeta_datos, trabajo_.Ruta(), motivo);
    if (fallo = Copia_datos(datos, copias, otros); fallo.Error != 0)
      Falla_la_copia(Disco_de_trabajo(), al_copiar, fallo, carpeta_datos, trabajo_.Ruta());
  }
  Mira_si_cancelan(avance);

  // The copy's rows, judged by the import's own rules while the archiver
  // packs them: no archive is written that the import would refuse.
  std::future<Rechazo_de_directorio> juicio = std::async(std::launch::async, [&] {
    if (Al_juzgar_las_filas) Al_juzgar_las_filas();
    return Juzga_el_directorio(copias.Ruta_propia() + base_de_datos, trabajo_.Carpeta());
  });
  if (avance.Al_empezar) avance.Al_empezar(Paso::Comprimiendo);
  nombre_comprimido_ = Nombre_del_comprimido(QDateTime::currentDateTime());
  Ruta_comprimido = trabajo_.Ruta() + nombre_comprimido_;
  const Resultado_del_archivador empaque =
      Archivador_del_paso({"a", "-t7z", Ruta_heredada(0) + "/" + nombre_comprimido_, Ruta_heredada(1) + "/*", "-y"},
                          avance, {trabajo_.Carpeta().Descriptor(), copias.Descriptor()});
  Si_no_arranco(empaque, exportar);
  Si_fallo_el_disco(empaque, Disco_de_trabajo(), al_comprimir);
  if (!empaque.Exito()) Rechaza(Texto(compresion_fallida) + empaque.Descripcion(), exportar);
  Comprueba_las_filas(juicio);
  Comprueba_el_comprimido(trabajo_.Carpeta(), nombre_comprimido_, copias, avance);
}

void Exportacion::Guarda_en(const QString& destino) const {
  // The archive is read from the working folder and written again: either
  // disk may fail, each told as itself.
  QByteArray bytes;
  if (const int error = Lee_comprimido(trabajo_.Carpeta(), nombre_comprimido_, bytes))
    Falla_el_disco(Disco_de_trabajo(), al_leer_el_comprimido, error);
  try {
    Escribe_archivo_seguro(destino, bytes);
  } catch (const EEscritura& fallo) {
    No_se_guardo(destino, fallo.Error, bytes.size());
  }
}
