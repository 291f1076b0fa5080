/*
 * Turns the results of export and import into the texts and message boxes the launcher shows. Each
 * text opens with its success sentence and adds a paragraph only for a list or case that applies,
 * with each path put on one line by Ruta_en_una_linea. Avisa_de_restos reports what the start did
 * about killed commands in up to three kinds of box. Avisa_la_importacion_no_hecha shows those
 * boxes first and then its own. Every box is modal, so the boxes come one after another in code
 * order.
 */
#include "ventana/Cajas_de_sincronizacion.h"

#include <QDir>
#include <QStringList>

#include "base/Nombres_de_archivo.h"
#include "datos/Lugares_de_importacion.h"
#include "exportacion/Exportacion.h"
#include "formularios/Dialogos.h"
#include "importacion/Final_de_importacion.h"
#include "importacion/Importacion.h"
#include "interrumpidos/Restos_de_sincronizacion.h"
#include "pasos/Fallo_de_sincronizacion.h"
#include "pasos/Pasos_de_sincronizacion.h"

namespace {

const char* const exportados = "Archivos de datos exportados exitosamente.";
const char* const no_comunes = "No se exportaron, porque no son archivos comunes:";
const char* const subcarpetas_no_exportadas =
    "No se exportaron estas carpetas, porque solo se exportan los archivos de la carpeta de datos:";
const char* const nombres_no_exportados =
    "No se exportaron estos archivos, porque con esos nombres el archivo exportado no se podría importar:";

const char* const importacion_cancelada = "Se canceló la importación: los datos no se han modificado.";
const char* const importacion_no_hecha =
    "No se importó el archivo elegido, \"%1\": antes había que terminar la importación interrumpida de la que se "
    "acaba de avisar.\nSi todavía quiere importarlo, vuelva a hacerlo (Datos > Sincronizar > Importar). Esa "
    "importación reemplazará la copia de resguardo \"%2\": si necesita los datos anteriores que guarda, cópiela "
    "antes a otro lugar.";
const char* const importados = "Archivos de datos importados exitosamente.\n\n";
const char* const sin_datos_anteriores = "No había datos anteriores que resguardar.";
const char* const resguardo_para_deshacer =
    "La copia de resguardo de los datos anteriores está en \"%1\": para volver a ellos, importe ese archivo.";
const char* const resguardo_sin_deshacer =
    "La copia de resguardo de los datos anteriores está en \"%1\", pero no se podría importar para volver a ellos: "
    "%2. Guarde ese archivo en otro lugar: tiene los datos anteriores tal como estaban.";
const char* const resguardo_no_puesto =
    "La copia de resguardo de los datos anteriores no se pudo poner en \"%1\" (%2).";
const char* const anteriores_enteros =
    " Los datos anteriores quedaron enteros en \"%1\": guárdelos en otro lugar si los necesita.";

const char* const importacion_de_datos = "Importación de datos";
const char* const datos_anteriores_en_una_carpeta =
    "Esta carpeta guarda los datos que había antes de una importación que no pudo ponerlos en otro lugar:\n%1\n\n"
    "Sutelo no la borra. Si necesita esos datos, guárdelos en otro lugar; después, bórrela.";
const char* const datos_anteriores_en_varias_carpetas =
    "Estas carpetas guardan los datos que había antes de importaciones que no pudieron ponerlos en otro lugar:\n"
    "%1\n\nSutelo no las borra. Si necesita esos datos, guárdelos en otro lugar; después, bórrelas.";
const char* const carpetas_de_trabajo_restantes =
    "Quedaron carpetas de trabajo de importaciones o exportaciones anteriores que Sutelo no pudo borrar del todo:\n"
    "%1\n\nRevise qué contienen y bórrelas cuando ya no las necesite.";

// Paths for a box, one a line.
QString Lineas_de_rutas(const QStringList& rutas) {
  QStringList lineas;
  // Each path goes through Ruta_en_una_linea; join adds no trailing line feed, and an empty list
  // gives an empty string.
  for (const QString& ruta : rutas) lineas << Ruta_en_una_linea(ruta);
  return lineas.join('\n');
}

}  // namespace

QString Texto_de_la_exportacion(const Exportacion& exportacion, const QString& carpeta_datos) {
  QString texto = QString::fromUtf8(exportados);
  // A paragraph is a blank line, the reason and one line per entry; an empty list adds nothing, so
  // a clean export shows only the success sentence.
  const auto parrafo = [&](const char* motivo, const QStringList& lineas) {
    if (!lineas.isEmpty()) texto += "\n\n" + QString::fromUtf8(motivo) + "\n" + lineas.join('\n');
  };
  // Names are relative to the data folder, which ends in "/". For example, "C:/datos/" and "a.tmp"
  // give the line Ruta_en_una_linea makes of "C:/datos/a.tmp".
  const auto en_la_carpeta = [&](const QStringList& nombres) {
    QStringList lineas;
    for (const QString& nombre : nombres) lineas << Ruta_en_una_linea(carpeta_datos + nombre);
    return lineas;
  };
  parrafo(no_comunes, en_la_carpeta(exportacion.Dejados_fuera));
  parrafo(subcarpetas_no_exportadas, en_la_carpeta(exportacion.Subcarpetas));
  QStringList con_motivo;
  // Each name that cannot be archived keeps its own reason, in parentheses after its path.
  for (const Nombre_no_archivable& archivo : exportacion.Nombres_no_archivables)
    con_motivo << Ruta_en_una_linea(carpeta_datos + archivo.Nombre) + " (" + archivo.Motivo + ")";
  parrafo(nombres_no_exportados, con_motivo);
  return texto;
}

// With no data before the import, the text stops at the success sentence. Otherwise, the backup
// sentence has three cases: the backup was placed and can be imported to undo; it was placed but
// Sin_deshacer gives why it could not be imported; or it was not placed, with the reason from
// Resguardo_no_puesto. A failed placement takes precedence over Sin_deshacer.
QString Texto_de_la_importacion(const Importacion_hecha& hecha, const QString& carpeta_datos) {
  // `importados` ends in two line feeds, so the backup sentence starts its own paragraph.
  QString texto = QString::fromUtf8(importados);
  if (!hecha.Habia_datos) return texto + QString::fromUtf8(sin_datos_anteriores);
  // Shown with the platform's separators, such as backslashes on Windows.
  const QString resguardo = QDir::toNativeSeparators(hecha.Resguardo);
  if (hecha.Resguardo_no_puesto.isEmpty() && hecha.Sin_deshacer.isEmpty())
    texto += QString::fromUtf8(resguardo_para_deshacer).arg(resguardo);
  else if (hecha.Resguardo_no_puesto.isEmpty())
    texto += QString::fromUtf8(resguardo_sin_deshacer).arg(resguardo, hecha.Sin_deshacer);
  else
    texto += QString::fromUtf8(resguardo_no_puesto).arg(resguardo, hecha.Resguardo_no_puesto);
  // When the backup was not placed, the old folder is named in the same paragraph as the only
  // whole copy. Otherwise, a set-aside folder gets its own paragraph from Texto_de_lo_apartado,
  // with its files and other leftovers.
  if (!hecha.Resguardo_no_puesto.isEmpty() && !hecha.Anterior.isEmpty())
    texto += QString::fromUtf8(anteriores_enteros).arg(Ruta_en_una_linea(hecha.Anterior));
  else if (!hecha.Anterior.isEmpty())
    texto += "\n\n" + Texto_de_lo_apartado(hecha.Anterior, hecha.Archivos_apartados, hecha.Otros_restos, carpeta_datos);
  return texto;
}

void Avisa_la_importacion_cancelada(QWidget* ventana) {
  MessageBoxW(ventana, QString::fromUtf8(importacion_cancelada), importar, MB_OK | MB_ICONINFORMATION);
}

void Avisa_la_importacion_no_hecha(QWidget* ventana, const Restos_de_sincronizacion& terminados, const QString& archivo,
                                   const QString& carpeta_datos) {
  // Runs first, so the boxes about the earlier import that was finished come before the box that
  // says the chosen file was not imported.
  Avisa_de_restos(ventana, terminados);
  MessageBoxW(ventana,
              QString::fromUtf8(importacion_no_hecha)
                  .arg(Ruta_en_una_linea(archivo), Ruta_en_una_linea(Ruta_resguardo(carpeta_datos))),
              importar, MB_OK | MB_ICONINFORMATION);
}

void Muestra_el_fallo(QWidget* ventana, const Fallo_de_sincronizacion& fallo) {
  // One error box per entry, in the order the failure lists them; an empty list shows nothing.
  for (const Caja_de_error& caja : fallo.Cajas) MessageBoxW(ventana, caja.Texto, caja.Titulo, MB_OK | MB_ICONERROR);
}

// Up to three kinds of box, in order: one information box per finished import, one warning about
// folders of set-aside old data, then one warning about the other work folders that were left.
void Avisa_de_restos(QWidget* ventana, const Restos_de_sincronizacion& restos) {
  const QString titulo = QString::fromUtf8(importacion_de_datos);
  for (const QString& terminada : restos.Importaciones_terminadas)
    MessageBoxW(ventana, terminada, titulo, MB_OK | MB_ICONINFORMATION);
  const QString datos_anteriores = Lineas_de_rutas(restos.Datos_anteriores);
  // The wording is singular for one folder and plural for more; with none, no box is shown.
  if (restos.Datos_anteriores.size() == 1)
    MessageBoxW(ventana, QString::fromUtf8(datos_anteriores_en_una_carpeta).arg(datos_anteriores), titulo,
                MB_OK | MB_ICONWARNING);
  else if (restos.Datos_anteriores.size() > 1)
    MessageBoxW(ventana, QString::fromUtf8(datos_anteriores_en_varias_carpetas).arg(datos_anteriores), titulo,
                MB_OK | MB_ICONWARNING);
  QStringList otras;
  for (const QString& carpeta : restos.Carpetas) {
    bool con_datos = false;
    // A work folder counts as holding old data when any such path lies inside it. The added "/"
    // keeps "C:/t/a" from claiming "C:/t/ab/x", because the prefix is "C:/t/a/".
    for (const QString& anteriores : restos.Datos_anteriores) con_datos |= anteriores.startsWith(carpeta + "/");
    // Folders that hold old data were named in the box above, so they are left out here.
    if (!con_datos) otras << carpeta;
  }
  // When every leftover folder held old data, or there were none, no third box is shown.
  if (otras.isEmpty()) return;
  MessageBoxW(ventana, QString::fromUtf8(carpetas_de_trabajo_restantes).arg(Lineas_de_rutas(otras)), titulo,
              MB_OK | MB_ICONWARNING);
}
