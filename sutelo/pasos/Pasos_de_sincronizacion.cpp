/*
 * Holds the pieces the export and the import share: box texts, the archiver run as one step, and
 * the chain that turns a failure into a Fallo_de_sincronizacion. A helper builds a clause that
 * says what went wrong. En_palabras_del_comando or Rechazo_del_archivo_elegido wraps it into the
 * command's full message, and Rechaza throws it as one box captioned for the command. Disk
 * failures are sorted out first, so that a full or failing disk is told with its free room and
 * disk advice rather than the file's own reason. Each [[noreturn]] helper ends by throwing.
 */
#include "pasos/Pasos_de_sincronizacion.h"

#include <sys/stat.h>

#include <QDir>
#include <algorithm>
#include <cerrno>

#include "arranque/Arranque.h"
#include "base/Errores_del_sistema.h"
#include "base/Nombres_de_archivo.h"
#include "base/Numeros_a_la_vista.h"
#include "pasos/Copia_de_datos.h"
#include "pasos/Espacio_libre.h"
#include "pasos/Utiles.h"

namespace {

const char* const error_de_acceso = "Error de acceso";
// %1 is what the import needs, %2 the folder, %3 what is free there, all in MB as Megabytes writes
// them.
const char* const sin_espacio =
    "sus archivos, con la copia de resguardo de los datos actuales, necesitan %1 MB en \"%2\", donde quedan libres "
    "%3 MB";
const char* const archivo_que_no_se_importa = "El archivo elegido, \"%1\", no se puede importar: %2.";
const char* const menos_de_un_decimo = "menos de 0,1";
const char* const nada_exportado = "No se ha exportado nada: ";
const char* const datos_no_importados = "Los datos no se importan: ";
const char* const disco_lleno = "al %1, el disco se llenó; en \"%2\" quedan libres %3 MB";
const char* const disco_lleno_con_necesario =
    "al %1, el disco se llenó: se necesitan %2 MB en \"%3\", donde quedan libres %4 MB";
const char* const disco_fallido = "al %1, %2";
const char* const no_se_lee = "no se pudo leer el archivo de datos \"%1\": %2";
const char* const compruebe_que_se_lea = "Compruebe que su usuario pueda leer ese archivo e inténtelo nuevamente.";
const char* const no_se_copia = "no se pudo copiar el archivo de datos \"%1\" en la carpeta de trabajo \"%2\": %3";
// The working folder is Sutelo's own, made for this command: what refuses a
// copy into it is nothing the user set.
const char* const copia_que_no_se_explica =
    "Inténtelo nuevamente; si vuelve a ocurrir, muestre este mensaje a quien le da soporte.";

// Espacio_libre gives -1 when statvfs fails, and that shows as 0,0 MB rather than as a negative
// amount.
QString Libres_en(const QString& carpeta) { return Megabytes(std::max<qint64>(Espacio_libre(carpeta), 0)); }

// Compares the texts, not the pointers, so a caption equal to "Importar" that is held elsewhere
// still counts as the import.
bool Es_la_importacion(const char* titulo) { return Texto(titulo) == Texto(importar); }

}  // namespace

QString Texto(const char* texto) { return QString::fromUtf8(texto); }
QString Texto(const std::string& texto) { return QString::fromStdString(texto); }

// Worked example: 1834600000 bytes gives 1834.6, which the boxes' locale writes with its own
// separators (for example 1.834,6).
QString Megabytes(qint64 bytes) {
  // Some bytes are not none.
  if (bytes > 0 && bytes < 50000) return Texto(menos_de_un_decimo);
  // Zero still shows as 0,0; only a positive count under 50000 bytes, such as 40000 (0.04, which
  // would print as 0,0), is replaced above.
  return Locale_de_las_cajas().toString(bytes / 1e6, 'f', 1);
}

QString Que_es(mode_t modo) {
  if (S_ISREG(modo)) return Texto("un archivo");
  if (S_ISLNK(modo)) return Texto("un enlace");
  if (S_ISDIR(modo)) return Texto("una carpeta");
  if (S_ISFIFO(modo)) return Texto("una tubería");
  if (S_ISSOCK(modo)) return Texto("un socket");
  if (S_ISCHR(modo) || S_ISBLK(modo)) return Texto("un dispositivo");
  return Texto("un archivo especial");
}

QString Ruta_en_una_linea(const QString& ruta) { return QDir::toNativeSeparators(Nombre_en_una_linea(ruta)); }

// Checked between steps; a command that sees the flag throws before it starts its next step.
void Mira_si_cancelan(const Avance& avance) {
  if (avance.Cancelar) throw Sincronizacion_cancelada();
}

// The Vigilancia points at avance.Cancelar, so the watch sees a cancel the window asks for while
// the archiver runs.
Resultado_del_archivador Archivador_del_paso(const QStringList& argumentos, Avance& avance,
                                             const std::vector<int>& carpetas) {
  Vigilancia_del_archivador vigilancia;
  vigilancia.Al_avanzar = avance.Al_avanzar;
  vigilancia.Cancelar = &avance.Cancelar;
  // "-bsp1" asks 7-Zip to print its progress on standard output, from which the percentages passed
  // to Al_avanzar come.
  const Resultado_del_archivador resultado =
      Ejecuta_archivador(argumentos + QStringList{"-bsp1"}, vigilancia, carpetas);
  // A cancelled run throws whatever else the result says, so the caller never reads a
  // half-finished result.
  if (resultado.Cancelado) throw Sincronizacion_cancelada();
  return resultado;
}

// Returns normally when the archiver started (Error_de_arranque is 0).
void Si_no_arranco(const Resultado_del_archivador& resultado, const char* titulo, const QString& final) {
  // A missing program is told by the result's own description, under the command's caption; any
  // other start error uses the start-error message under "Error de acceso".
  if (resultado.Error_de_arranque == ENOENT)
    throw Fallo_de_sincronizacion({{resultado.Descripcion() + final, Texto(titulo)}});
  if (resultado.Error_de_arranque != 0)
    throw Fallo_de_sincronizacion(
        {{Mensaje_de_arranque(Codigo_error_ejecucion(resultado.Error_de_arranque), "7za") + final,
          Texto(error_de_acceso)}});
}

void Rechaza(const QString& texto, const char* titulo) { throw Fallo_de_sincronizacion({{texto, Texto(titulo)}}); }

// E.g. a need of 1834600000 bytes and 120000000 bytes free read "necesitan 1834,6 MB … quedan
// libres 120,0 MB" (separators as the locale writes them); the advice is the disk advice for a
// full disk.
void Falta_espacio(const Disco_del_comando& disco) {
  Rechaza(Rechazo_del_archivo_elegido(
      disco.Archivo,
      Texto(sin_espacio)
          .arg(Megabytes(disco.Necesario), QDir::toNativeSeparators(disco.Carpeta), Libres_en(disco.Carpeta)),
      Consejo_de_disco(ENOSPC, Lugar_del_disco::De_los_programas)));
}

QString Rechazo_del_archivo_elegido(const QString& archivo, const QString& clausula, const QString& consejo) {
  return Texto(archivo_que_no_se_importa).arg(Ruta_en_una_linea(archivo), clausula) + "\n" +
         consejo + Texto(sin_cambios);
}

// Export example: "No se ha exportado nada: " + clause + "." + a newline + the advice. Only the
// import gets sin_cambios here.
QString En_palabras_del_comando(const char* titulo, const QString& clausula, const QString& consejo) {
  const bool importacion = Es_la_importacion(titulo);
  QString texto = Texto(importacion ? datos_no_importados : nada_exportado) + clausula + ".";
  if (!consejo.isEmpty()) texto += "\n" + consejo;
  if (importacion) texto += Texto(sin_cambios);
  return texto;
}

// Three cases, in order: full with a known need, full without one, and any other disk error as
// Texto_de_error_de_disco tells it.
QString Clausula_del_disco(const Disco_del_comando& disco, const QString& al, int error) {
  const QString carpeta = QDir::toNativeSeparators(disco.Carpeta);
  if (Es_disco_lleno(error) && disco.Necesario > 0)
    return Texto(disco_lleno_con_necesario).arg(al, Megabytes(disco.Necesario), carpeta, Libres_en(disco.Carpeta));
  if (Es_disco_lleno(error)) return Texto(disco_lleno).arg(al, carpeta, Libres_en(disco.Carpeta));
  return Texto(disco_fallido).arg(al, Texto_de_error_de_disco(error, carpeta));
}

QString Texto_del_disco_fallido(const char* titulo, const QString& clausula, int error, Lugar_del_disco lugar,
                                const QString& detalle) {
  // sin_cambios goes before the detail, so the archiver's own words come last, after a blank line.
  QString texto = En_palabras_del_comando(titulo, clausula, Consejo_de_disco(error, lugar));
  // The export only reads the data folder: however its disk failed, the
  // user must not fear for the data.
  if (!Es_la_importacion(titulo)) texto += Texto(sin_cambios);
  if (!detalle.isEmpty()) texto += "\n\n" + detalle;
  return texto;
}

QString Texto_del_fallo(const char* titulo, const char* clausula, const QString& ruta, int error,
                        const QString& consejo) {
  // %1 of the clause gets the path and %2 the reason for the failure.
  const QString que_paso = Texto(clausula).arg(ruta, Motivo_de_la_falla(error));
  // A disk that failed or filled gets the disk advice, and `consejo` is dropped.
  if (Es_falla_de_disco(error))
    return Texto_del_disco_fallido(titulo, que_paso, error, Lugar_del_disco::De_los_programas);
  return En_palabras_del_comando(titulo, que_paso, consejo);
}

void Falla_el_disco(const Disco_del_comando& disco, const QString& al, int error, const QString& detalle) {
  // Only an import with a known need is told by Falta_espacio, which throws, so the Rechaza below
  // is not reached.
  if (Es_disco_lleno(error) && Es_la_importacion(disco.Titulo) && disco.Necesario > 0) Falta_espacio(disco);
  Rechaza(Texto_del_disco_fallido(disco.Titulo, Clausula_del_disco(disco, al, error), error,
                                  Lugar_del_disco::De_los_programas, detalle),
          disco.Titulo);
}

void Falla_la_copia(const Disco_del_comando& disco, const QString& al, const Fallo_de_copia& fallo,
                    const QString& carpeta_datos, const QString& trabajo, const QString& motivo) {
  if (Es_falla_de_disco(fallo.Error)) {
    Disco_del_comando del_fallo = disco;
    // A read that failed happened on the data folder's disk, so that folder, not the working one,
    // is the one named and measured.
    if (fallo.Al_leer) del_fallo.Carpeta = carpeta_datos;
    // Throws, so the reasons below are only for a failure that is not a disk failure.
    Falla_el_disco(del_fallo, al, fallo.Error);
  }
  // The name is appended directly, so carpeta_datos must end with a separator.
  const QString archivo = QDir::toNativeSeparators(carpeta_datos + Nombre_en_una_linea(fallo.Nombre));
  const QString por_que = En_la_frase(motivo.isEmpty() ? Texto_de_error(fallo.Error) : motivo);
  if (fallo.Al_leer)
    Rechaza(En_palabras_del_comando(disco.Titulo, Texto(no_se_lee).arg(archivo, por_que), Texto(compruebe_que_se_lea)),
            disco.Titulo);
  Rechaza(En_palabras_del_comando(disco.Titulo,
                                  Texto(no_se_copia).arg(archivo, QDir::toNativeSeparators(trabajo), por_que),
                                  Texto(copia_que_no_se_explica)),
          disco.Titulo);
}

// A full disk is checked first and told as ENOSPC without the archiver's text; any other disk
// error carries that text as detail. When neither applies, the function returns and the caller
// goes on.
void Si_fallo_el_disco(const Resultado_del_archivador& resultado, const Disco_del_comando& disco, const QString& al) {
  if (resultado.Disco_lleno()) Falla_el_disco(disco, al, ENOSPC);
  if (const int error = resultado.Error_de_disco()) Falla_el_disco(disco, al, error, resultado.Descripcion());
}
