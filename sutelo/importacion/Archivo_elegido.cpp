#include "importacion/Archivo_elegido.h"

#include <QFileInfo>

#include "datos/Lugares_de_importacion.h"
#include "directorio_importado/Base_importada.h"
#include "pasos/Pasos_de_sincronizacion.h"

namespace {

const char* const archivo_no_valido = "está dañado, protegido con contraseña o no es un archivo de datos";
const char* const archivo_sin_base_de_datos = "no contiene la base de datos \"orvanta.sqlite\"";
const char* const entrada_no_valida =
    "contiene \"%1\", que no es un archivo de datos: solo se importan archivos sueltos, sin carpetas ni enlaces";
const char* const elija_otro_archivo =
    "Elija un archivo exportado con Sutelo (Datos > Sincronizar > Exportar), o pida a quien se lo dio que lo exporte "
    "de nuevo.";
const char* const archivador_detenido = "el programa 7za, que lee el archivo elegido, se detuvo antes de terminar";
const char* const intentelo_nuevamente = "Inténtelo nuevamente.";
const char* const corrija_la_fila =
    "Corrija esa entrada con Firmario en la computadora desde la que se exportó el archivo, y expórtelo de nuevo.";
const char* const muestrelo_a_soporte = "Muestre este mensaje a quien le da soporte.";
const char* const libere_memoria =
    "Cierre los demás programas e inténtelo nuevamente, o impórtelo en una computadora con más memoria.";
const char* const resguardo_que_no_se_importa =
    "Es una copia de resguardo que Sutelo hizo antes de una importación, y guarda los datos de entonces tal como "
    "estaban: consérvela y muestre este mensaje a quien le da soporte.";
const char* const nada_obtenido = "No se obtuvieron los archivos que lista.";

// The chosen archive refused for what it is or holds, with what the
// archiver or the import found, when it tells more.
[[noreturn]] void Rechaza_el_archivo(const QString& archivo, const QString& clausula, const QString& detalle = {}) {
  QString texto = Rechazo_del_archivo_elegido(archivo, clausula, Texto(elija_otro_archivo));
  if (!detalle.isEmpty()) texto += "\n\n" + detalle;
  Rechaza(texto);
}

// The backup an import made, as its success box names it: "data_BAK.7z"
// beside the data folder, or a copy under that name that the user kept
// elsewhere, as that box advises when the backup would not be imported.
// Its name is read as Windows reads it, letter case aside.
bool Es_un_resguardo(const QString& archivo) {
  return QFileInfo(archivo).fileName().compare(Texto(nombre_del_resguardo), Qt::CaseInsensitive) == 0;
}

// What the user can do about the refusal of the archive's directory. A
// backup was made here, from data the user had: no entry of it is to be
// mended on the computer it came from, and it keeps those data as they
// were.
QString Consejo(Remedio remedio, const QString& archivo) {
  if (remedio == Remedio::memoria) return Texto(libere_memoria);
  if (Es_un_resguardo(archivo)) return Texto(resguardo_que_no_se_importa);
  if (remedio == Remedio::firmario) return Texto(corrija_la_fila);
  return Texto(muestrelo_a_soporte);
}

}  // namespace

void Comprueba_el_archivador(const Resultado_del_archivador& resultado, const QString& archivo) {
  Si_no_arranco(resultado, importar, Texto(sin_cambios));
  if (resultado.Senal != 0)
    Rechaza(En_palabras_del_comando(importar, Texto(archivador_detenido), Texto(intentelo_nuevamente)) + "\n\n" +
            resultado.Descripcion());
  if (!resultado.Exito()) Rechaza_el_archivo(archivo, Texto(archivo_no_valido), resultado.Descripcion());
}

void Rechaza_la_entrada(const QString& archivo, const QString& entrada) {
  Rechaza_el_archivo(archivo, Texto(entrada_no_valida).arg(entrada));
}

void Rechaza_el_archivo_sin_base(const QString& archivo) {
  Rechaza_el_archivo(archivo, Texto(archivo_sin_base_de_datos));
}

void Rechaza_lo_desempaquetado(const QString& archivo) {
  Rechaza_el_archivo(archivo, Texto(archivo_no_valido), Texto(nada_obtenido));
}

void Rechaza_el_directorio(const QString& archivo, const Rechazo_de_directorio& rechazo) {
  Rechaza(Rechazo_del_archivo_elegido(archivo, rechazo.Motivo, Consejo(rechazo.Que_hacer, archivo)));
}
