#include "Sincronizacion.h"

#include <sys/statvfs.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <algorithm>
#include <cerrno>
#include <map>

#include "Base_importada.h"
#include "Copia_de_datos.h"
#include "Utiles.h"
#include "arranque/Arranque.h"
#include "base/Carpetas.h"
#include "base/Errores_del_sistema.h"
#include "datos/Archivador.h"
#include "datos/Bloqueo_de_datos.h"
#include "datos/Intercambio_de_datos.h"
#include "datos/Lugares_de_importacion.h"

namespace {

const char* const base_de_datos = "orvanta.sqlite";
const char* const exportar = "Exportar";
const char* const importar = "Importar";
const char* const error_de_acceso = "Error de acceso";
const char* const prefijo_de_trabajo = "Daduvorez_u_Zezorer-";

const char* const copia_fallida = "Se ha producido un error al intentar copiar los archivos; con mensaje:\n";
const char* const guardado_fallido = "Se ha producido un error al intentar copiar el archivo de datos; con mensaje:\n";
const char* const compresion_fallida = "Se ha producido un error al intentar comprimir los archivos de datos.\n\n";
const char* const resguardo_fallido =
    "\nHa ocurrido un error al intentar \"Importar\" los datos.\nInténtelo nuevamente; y si fuera necesario, repita "
    "la operación luego de reiniciar el equipo.\n\nEs posible que deba reinstalar la aplicación.\n\n";
const char* const sin_resguardo =
    "No se ha podido hacer una copia de resguardo de los archivos de datos.\nSe recomienda cerrar todas las "
    "aplicaciones e intentarlo nuevamente.\n\n";
const char* const importacion_fallida = "Se produjo un error al intentar importar los datos seleccionados.";
const char* const cierre_los_programas = "\nCierre todos los programas e inténtelo nuevamente.";
const char* const sin_cambios = "\nLos datos no se han modificado.";
const char* const archivo_no_valido =
    "El archivo elegido no se puede importar: está dañado, protegido con contraseña o no es un archivo de "
    "datos.\nLos datos no se han modificado.\n\n";
const char* const sin_base_de_datos =
    "El archivo elegido no contiene la base de datos \"orvanta.sqlite\".\nLos datos no se han modificado.";
const char* const entrada_no_valida =
    "El archivo elegido no se puede importar: contiene \"%1\", que no es un archivo de datos. Solo se importan "
    "archivos sueltos, sin carpetas ni enlaces.\nLos datos no se han modificado.";
const char* const base_no_valida =
    "El archivo elegido no se puede importar: su \"orvanta.sqlite\" no es la base de datos de un directorio de "
    "empresas (%1).\nLos datos no se han modificado.";
const char* const sin_espacio =
    "El archivo elegido no se puede importar: sus archivos, con la copia de resguardo de los datos actuales, "
    "necesitan %1 MB en \"%2\", donde quedan libres %3 MB.\nLos datos no se han modificado.";

QString Texto(const char* texto) { return QString::fromUtf8(texto); }

QString Megabytes(qint64 bytes) { return QLocale(QLocale::Spanish, QLocale::Argentina).toString(bytes / 1e6, 'f', 1); }

qint64 Espacio_libre_del_sistema(const QString& carpeta) {
  struct statvfs datos {};
  if (::statvfs(QFile::encodeName(carpeta).constData(), &datos) != 0) return -1;
  return qint64(datos.f_bavail) * qint64(datos.f_frsize);
}

void Mira_si_cancelan(const Avance& avance) {
  if (avance.Cancelar) throw Sincronizacion_cancelada();
}

// Runs the archiver for a step, its percentage told as it goes.
Resultado_del_archivador Archivador_del_paso(const QStringList& argumentos, Avance& avance) {
  Vigilancia_del_archivador vigilancia;
  vigilancia.Al_avanzar = avance.Al_avanzar;
  vigilancia.Cancelar = &avance.Cancelar;
  const Resultado_del_archivador resultado = Ejecuta_archivador(argumentos + QStringList{"-bsp1"}, vigilancia);
  if (resultado.Cancelado) throw Sincronizacion_cancelada();
  return resultado;
}

// An archiver that did not start, in the command's words: that "7za" is
// missing, or Sutelo's start-error box naming it.
void Si_no_arranco(const Resultado_del_archivador& resultado, const char* titulo, const QString& final = {}) {
  if (resultado.Error_de_arranque == ENOENT)
    throw Fallo_de_sincronizacion({{resultado.Descripcion() + final, Texto(titulo)}});
  if (resultado.Error_de_arranque != 0)
    throw Fallo_de_sincronizacion(
        {{Mensaje_de_arranque(Codigo_error_ejecucion(resultado.Error_de_arranque), "7za") + final,
          Texto(error_de_acceso)}});
}

// An archiver of the import's steps before the swap that did not end
// well: one killed says so; otherwise the archive is what is wrong.
void Comprueba_el_desempaque(const Resultado_del_archivador& resultado) {
  Si_no_arranco(resultado, importar, Texto(sin_cambios));
  if (resultado.Senal != 0)
    throw Fallo_de_sincronizacion({{Texto(importacion_fallida) + Texto(sin_cambios) + "\n\n" + resultado.Descripcion(),
                                    Texto(importar)}});
  if (!resultado.Exito())
    throw Fallo_de_sincronizacion({{Texto(archivo_no_valido) + resultado.Descripcion(), Texto(importar)}});
}

// The file system gives every file whole blocks (4 KiB on Linux's usual
// ones): many small files need far more room than their bytes.
constexpr qint64 bloque_del_disco = 4096;
qint64 En_bloques(qint64 bytes) { return (bytes + bloque_del_disco - 1) / bloque_del_disco * bloque_del_disco; }

// The archive's files and the bytes they and the backup need beside the
// data folder.
struct Listado_del_archivo {
  QStringList Nombres;
  qint64 Necesario = 0;
};

// The box of a disk without room for the import: what it needs and what is
// free there now.
[[noreturn]] void Falta_espacio(const QString& carpeta_datos, qint64 necesario) {
  const QString donde = Carpeta_padre_de_los_datos(carpeta_datos);
  throw Fallo_de_sincronizacion(
      {{Texto(sin_espacio).arg(Megabytes(necesario), QDir::toNativeSeparators(donde),
                               Megabytes(std::max<qint64>(Espacio_libre(donde), 0))),
        Texto(importar)}});
}

// What the listing says of the archive, before anything is written: only
// plain files at its top, the database among them, and room for them and
// the backup.
Listado_del_archivo Comprueba_el_listado(const QString& archivo, const QString& carpeta_datos, Avance& avance) {
  const Resultado_del_archivador listado = Archivador_del_paso({"l", "-slt", archivo}, avance);
  Comprueba_el_desempaque(listado);
  Listado_del_archivo contenido;
  for (const Entrada_del_comprimido& entrada : Entradas_listadas(listado.Salida)) {
    if (!Entrada_de_datos(entrada))
      throw Fallo_de_sincronizacion({{Texto(entrada_no_valida).arg(entrada.Ruta), Texto(importar)}});
    contenido.Nombres << entrada.Ruta;
    contenido.Necesario += En_bloques(entrada.Tamanio);
  }
  if (!contenido.Nombres.contains(base_de_datos))
    throw Fallo_de_sincronizacion({{Texto(sin_base_de_datos), Texto(importar)}});

  // The backup is packed from copies of the data files and is at most as
  // large as they are.
  qint64 resguardo = 0;
  for (const QString& nombre : Archivos_de_datos(carpeta_datos)) {
    const qint64 bytes = QFileInfo(carpeta_datos + nombre).size();
    contenido.Necesario += En_bloques(bytes);
    resguardo += bytes;
  }
  contenido.Necesario += En_bloques(resguardo);
  const qint64 libre = Espacio_libre(Carpeta_padre_de_los_datos(carpeta_datos));
  if (libre >= 0 && libre < contenido.Necesario) Falta_espacio(carpeta_datos, contenido.Necesario);
  return contenido;
}

// Unpacks the archive into the staging folder; exactly the listed files
// must come out, synced to disk before they take the place of the data. A
// disk that fills meanwhile is told as such, not as a damaged archive.
void Desempaqueta_aparte(const QString& archivo, const QString& carpeta_datos, const QString& provisionales,
                         const Listado_del_archivo& contenido, Avance& avance) {
  const Resultado_del_archivador desempaque = Archivador_del_paso({"x", archivo, "-o" + provisionales, "-y"}, avance);
  if (desempaque.Disco_lleno()) Falta_espacio(carpeta_datos, contenido.Necesario);
  Comprueba_el_desempaque(desempaque);
  if (!Desempaque_fiel(provisionales, contenido.Nombres))
    throw Fallo_de_sincronizacion(
        {{Texto(archivo_no_valido) + Texto("No se obtuvieron los archivos que lista."), Texto(importar)}});
}

// The staged files to install. The database's companions have done their
// part once its check opened it (a hot journal rolled back); they leave the
// staging folder now, or else with it.
QStringList Sin_acompaniantes(const QString& provisionales, const QStringList& nombres) {
  QStringList sin;
  for (const QString& nombre : nombres) {
    if (Acompaniante_de_la_base(nombre))
      QFile::remove(provisionales + nombre);
    else
      sin << nombre;
  }
  return sin;
}

// Packs copies of the data files into the backup, at a fast level: under a
// provisional name in the staging folder first, which replaces the backup
// only once the archiver ended well and its listing names every file with
// its size. A failed attempt keeps the previous backup. `necesario` is what
// the whole import needs, for a disk that fills.
void Resguarda_datos(const QString& carpeta_datos, const QStringList& nombres, const QString& resguardo,
                     const Carpeta_de_trabajo& provisional, qint64 necesario, Avance& avance) {
  const QString copias = provisional.Subcarpeta(subcarpeta_de_copias);
  if (const int error = Copia_datos(carpeta_datos, copias, nombres))
    throw Fallo_de_sincronizacion({{Texto(copia_fallida) + Texto_de_error(error), Texto(exportar)},
                                   {Texto_de_error(error) + Texto(resguardo_fallido), Texto(importar)}});

  const QString nuevo = provisional.Ruta() + "data_BAK.7z";
  const auto falla = [&](const QString& motivo) {
    throw Fallo_de_sincronizacion({{Texto(sin_resguardo) + motivo, Texto(importar)}});
  };
  const Resultado_del_archivador empaque =
      Archivador_del_paso({"a", "-t7z", "-mx1", "-m0=Deflate", nuevo, copias + "*", "-y"}, avance);
  if (empaque.Error_de_arranque)
    Si_no_arranco(empaque, importar, "\n" + Texto(sin_cambios).mid(1));
  if (empaque.Disco_lleno()) Falta_espacio(carpeta_datos, necesario);
  if (!empaque.Exito()) falla(empaque.Descripcion());

  const Resultado_del_archivador listado = Ejecuta_archivador({"l", "-slt", nuevo});
  if (!listado.Exito()) falla(listado.Descripcion());
  const std::map<QString, qint64> listados = Archivos_listados(listado.Salida);
  for (const QString& nombre : nombres) {
    const auto listado_del_archivo = listados.find(nombre);
    if (listado_del_archivo == listados.end() || listado_del_archivo->second != QFileInfo(copias + nombre).size())
      falla(QString::fromUtf8("La copia de resguardo no contiene el archivo \"%1\" completo.").arg(nombre));
  }

  ForceDirectories(QFileInfo(resguardo).path());
  if (const int error = Asienta(nuevo)) falla(Texto_de_error(error));
  if (::rename(QFile::encodeName(nuevo).constData(), QFile::encodeName(resguardo).constData()) != 0)
    falla(Texto_de_error(errno));
  Asienta(QFileInfo(resguardo).path());
}

}  // namespace

qint64 (*Espacio_libre)(const QString& carpeta) = Espacio_libre_del_sistema;

Fallo_de_sincronizacion::Fallo_de_sincronizacion(std::vector<Caja_de_error> cajas) : Cajas(std::move(cajas)) {
  QStringList textos;
  for (const Caja_de_error& caja : Cajas) textos << caja.Titulo + ": " + caja.Texto;
  texto_ = textos.join("\n").toUtf8();
}

QString Nombre_del_comprimido(const QDateTime& momento) {
  const qint64 dia = QDate(1, 1, 1).daysTo(momento.date()) + 1;
  return QString("%1_%2_daten.7z").arg(dia).arg(momento.time().msecsSinceStartOfDay());
}

Exportacion::Exportacion(const QString& carpeta_datos, Avance& avance)
    : trabajo_(::Carpeta_temporal(), prefijo_de_trabajo) {
  if (avance.Al_empezar) avance.Al_empezar(Paso::Copiando);
  const QString copias = trabajo_.Subcarpeta("datos");
  {
    // No import replaces the files while they are copied.
    Bloqueo_de_datos bloqueo(carpeta_datos);
    bloqueo.Toma_compartido();
    QStringList otros;
    for (const QString& nombre : Archivos_de_datos(carpeta_datos))
      if (nombre != base_de_datos && !Acompaniante_de_la_base(nombre)) otros << nombre;
    if (Existe_archivo(carpeta_datos + base_de_datos))
      if (const QString error = Copia_base_de_datos(carpeta_datos + base_de_datos, copias + base_de_datos);
          !error.isEmpty())
        throw Fallo_de_sincronizacion({{Texto(copia_fallida) + error, Texto(exportar)}});
    if (const int error = Copia_datos(carpeta_datos, copias, otros))
      throw Fallo_de_sincronizacion({{Texto(copia_fallida) + Texto_de_error(error), Texto(exportar)}});
  }
  Mira_si_cancelan(avance);

  if (avance.Al_empezar) avance.Al_empezar(Paso::Comprimiendo);
  Ruta_comprimido = trabajo_.Ruta() + Nombre_del_comprimido(QDateTime::currentDateTime());
  const Resultado_del_archivador empaque =
      Archivador_del_paso({"a", "-t7z", Ruta_comprimido, copias + "*", "-y"}, avance);
  Si_no_arranco(empaque, exportar);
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

QString Importa_datos(const QString& carpeta_datos, const QString& archivo, Avance& avance) {
  // Never while a program of the suite may be using the database.
  Bloqueo_de_datos bloqueo(carpeta_datos);
  if (!bloqueo.Toma_exclusivo()) {
    QString texto = Texto(importacion_fallida) + Texto(cierre_los_programas);
    if (bloqueo.Error() != EWOULDBLOCK) texto += "\n\n" + Texto_de_error(bloqueo.Error());
    throw Fallo_de_sincronizacion({{texto, Texto(importar)}});
  }
  // The backup of an interrupted import may hold the only copy of the old
  // data: that import is finished or undone before a new backup is made.
  if (const QString hecho = Termina_importacion_interrumpida(carpeta_datos); Importacion_interrumpida(carpeta_datos))
    throw Fallo_de_sincronizacion({{hecho, Texto(importar)}});

  if (avance.Al_empezar) avance.Al_empezar(Paso::Comprobando);
  const Listado_del_archivo contenido = Comprueba_el_listado(archivo, carpeta_datos, avance);
  Mira_si_cancelan(avance);

  if (avance.Al_empezar) avance.Al_empezar(Paso::Descomprimiendo);
  Carpeta_de_trabajo provisional(Carpeta_padre_de_los_datos(carpeta_datos), Prefijo_provisional(carpeta_datos));
  const QString provisionales = provisional.Subcarpeta(subcarpeta_de_nuevos);
  Desempaqueta_aparte(archivo, carpeta_datos, provisionales, contenido, avance);
  if (const QString defecto = Defecto_de_la_base(provisionales + base_de_datos); !defecto.isEmpty())
    throw Fallo_de_sincronizacion({{Texto(base_no_valida).arg(defecto), Texto(importar)}});
  const QStringList nuevos = Sin_acompaniantes(provisionales, contenido.Nombres);
  Mira_si_cancelan(avance);

  if (avance.Al_empezar) avance.Al_empezar(Paso::Resguardando);
  const QStringList anteriores = Archivos_de_datos(carpeta_datos);
  const QString resguardo = Ruta_resguardo(carpeta_datos);
  Resguarda_datos(carpeta_datos, anteriores, resguardo, provisional, contenido.Necesario, avance);
  Mira_si_cancelan(avance);

  if (avance.Al_empezar) avance.Al_empezar(Paso::Reemplazando);
  try {
    Intercambia_datos(carpeta_datos, {provisional.Ruta(), resguardo, anteriores, nuevos}, avance.Al_avanzar);
  } catch (const Exception& fallo) {
    // An import neither finished nor undone needs its staging folder at
    // the next start.
    if (Importacion_interrumpida(carpeta_datos)) provisional.Conserva();
    throw Fallo_de_sincronizacion({{Texto(importacion_fallida) + "\n\n" + fallo.Message, Texto(importar)}});
  }
  return resguardo;
}

void Borra_restos_de_sincronizacion(const QString& carpeta_datos) {
  Carpeta_de_trabajo::Borra_abandonadas(Carpeta_temporal(), prefijo_de_trabajo);
  if (!Importacion_interrumpida(carpeta_datos))
    Carpeta_de_trabajo::Borra_abandonadas(Carpeta_padre_de_los_datos(carpeta_datos),
                                          Prefijo_provisional(carpeta_datos));
}
