/*
 * Turns failures to write the company database into messages for the user. Lo_que_impide_escribir
 * reports whether writing is barred and where. The local helpers build a sentence naming that
 * folder or file, and Remedio adds what to do. Avisa_si_no_se_puede_cambiar warns once at start,
 * and Motivo_del_cambio_fallido explains a failed save or delete. Falla_el_arranque turns a start
 * failure into an Exception with a fuller text. A Fallo_de_sqlite is told apart by dynamic_cast;
 * other exceptions keep their own text.
 */
#include "Directorio_de_solo_lectura.h"

#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>

#include "base/Errores_del_sistema.h"
#include "base/Excepciones.h"
#include "base/Fallas_de_disco.h"
#include "datos/Basededatos.h"
#include "datos/Permiso_de_escritura.h"
#include "datos/Velsqlite.h"
#include "formularios/Aplicacion.h"
#include "formularios/Dialogos.h"

namespace {

const char* const titulo_de_solo_lectura = "Directorio de solo lectura";
const char* const carpeta_que_no_se_puede_cambiar = "No se pueden hacer cambios en la carpeta de datos \"%1\": %2.";
const char* const archivo_que_no_se_puede_cambiar =
    "No se pueden hacer cambios en la base de datos \"%1\" de la carpeta de datos \"%2\": %3.";
const char* const solo_consulta =
    "Puede consultar el directorio de empresas, pero los cambios que haga no se guardarán.";
const char* const remedio_de_la_carpeta =
    "Para poder hacer cambios, pida a quien administra el equipo que le permita modificar esa carpeta, o use "
    "Firmario con la cuenta de usuario a la que pertenecen los datos.";
const char* const remedio_del_archivo =
    "Para poder hacer cambios, pida a quien administra el equipo que le permita modificar ese archivo, o use "
    "Firmario con la cuenta de usuario a la que pertenecen los datos.";
const char* const cambio_que_el_disco_no_guardo =
    "Al guardar el cambio en la base de datos \"%1\" de la carpeta de datos \"%2\", %3.";
// A change is written in one transaction: one that fails leaves nothing of
// it.
const char* const sin_cambios = "El directorio de empresas quedó como estaba.";
const char* const base_que_no_se_abre =
    "La base de datos \"%1\" no se abre: %2; los datos quedaron como estaban.\nEl programa se cierra.\n\n%3";
const char* const base_que_no_se_pone_al_dia =
    "La base de datos \"%1\" es de una versión anterior, que Firmario pone al día antes de usarla, y no puede "
    "hacerlo.\n%2\nLos datos quedaron como estaban. El programa se cierra.\n\n%3";

// An empty file name means the folder itself is barred. The folder sentence then takes two
// arguments, and the file sentence takes three.
QString Lo_que_no_se_puede_cambiar(const Escritura_impedida& impedida) {
  const QString carpeta = QDir::toNativeSeparators(impedida.carpeta);
  const QString motivo = Texto_de_error_en_la_frase(impedida.error);
  if (impedida.archivo.isEmpty()) return QString::fromUtf8(carpeta_que_no_se_puede_cambiar).arg(carpeta, motivo);
  return QString::fromUtf8(archivo_que_no_se_puede_cambiar).arg(impedida.archivo, carpeta, motivo);
}

// A disk that takes no changes needs no permission, nor another account.
QString Remedio(const Escritura_impedida& impedida) {
  // For a disk failure the advice is about the disk instead of permissions or another account.
  if (Es_falla_de_disco(impedida.error)) return Consejo_de_disco(impedida.error, Lugar_del_disco::De_los_programas);
  return QString::fromUtf8(impedida.archivo.isEmpty() ? remedio_de_la_carpeta : remedio_del_archivo);
}

// The system's reason when the disk failed SQLite or filled; 0 otherwise.
// SQLite says a file that may grow no more is full.
int Falla_de_disco_de(const std::exception& falla) {
  // An exception that does not come from SQLite never counts as a disk failure.
  const auto* de_sqlite = dynamic_cast<const Fallo_de_sqlite*>(&falla);
  if (!de_sqlite) return 0;
  const Fallo_de_sqlite& fallo = *de_sqlite;
  // A specific disk error takes precedence over the full-disk flag.
  if (const int error = fallo.Error_de_disco()) return error;
  // When SQLite reports a full file but the system reason is not a full-disk code, ENOSPC is used
  // so the text speaks of a full disk.
  if (fallo.Disco_lleno()) return Es_disco_lleno(fallo.Error_del_sistema) ? fallo.Error_del_sistema : ENOSPC;
  return 0;
}

// A change the disk did not let SQLite write, naming the database.
QString Lo_que_el_disco_no_guardo(sqlite3* conexion, int error) {
  // The file name and folder come from SQLite's own path for the "main" database of the
  // connection.
  const QFileInfo base(QFile::decodeName(sqlite3_db_filename(conexion, "main")));
  return QString::fromUtf8(cambio_que_el_disco_no_guardo)
             .arg(base.fileName(), QDir::toNativeSeparators(base.absolutePath()), Texto_de_error_de_disco(error)) +
         "\n" + QString::fromUtf8(sin_cambios) + "\n\n" + Consejo_de_disco(error, Lugar_del_disco::De_los_programas);
}

}  // namespace

void Avisa_si_no_se_puede_cambiar(QWidget* ventana, sqlite3* conexion) {
  // Shows nothing when the connection may write.
  const std::optional<Escritura_impedida> impedida = Lo_que_impide_escribir(conexion);
  if (!impedida) return;
  MessageBoxW(
      ventana,
      Lo_que_no_se_puede_cambiar(*impedida) + "\n" + QString::fromUtf8(solo_consulta) + "\n\n" + Remedio(*impedida),
      QString::fromUtf8(titulo_de_solo_lectura), MB_OK | MB_ICONWARNING);
}

QString Motivo_del_cambio_fallido(sqlite3* conexion, const std::exception& fallo) {
  const auto* de_sqlite = dynamic_cast<const Fallo_de_sqlite*>(&fallo);
  // A refusal to write is explained only when the barrier is found. Otherwise it falls through to
  // the disk check, then to the exception's own text.
  if (de_sqlite && de_sqlite->Solo_lectura())
    if (const std::optional<Escritura_impedida> impedida = Lo_que_impide_escribir(conexion))
      return Lo_que_no_se_puede_cambiar(*impedida) + "\n" + QString::fromUtf8(sin_cambios) + "\n\n" +
             Remedio(*impedida);
  if (const int error = Falla_de_disco_de(fallo)) return Lo_que_el_disco_no_guardo(conexion, error);
  return Texto_de_excepcion(fallo);
}

void Falla_el_arranque(sqlite3* conexion, const std::exception& fallo) {
  // The start writes only to bring an earlier version up to date.
  const auto* de_sqlite = dynamic_cast<const Fallo_de_sqlite*>(&fallo);
  // The connection may be null when opening failed, and then no barrier is looked for.
  if (de_sqlite && de_sqlite->Solo_lectura() && conexion)
    if (const std::optional<Escritura_impedida> impedida = Lo_que_impide_escribir(conexion))
      throw Exception(QString::fromUtf8(base_que_no_se_pone_al_dia)
                          .arg(QDir::toNativeSeparators(QFileInfo(Ruta_base_de_datos()).absoluteFilePath()),
                               Lo_que_no_se_puede_cambiar(*impedida), Remedio(*impedida)));
  const int error = Falla_de_disco_de(fallo);
  // The bare throw rethrows the exception being handled with its type kept, so this function must
  // only be called inside a catch block.
  if (error == 0) throw;
  // The database is named from Ruta_base_de_datos, not from the connection, since the connection
  // may be null here.
  throw Exception(QString::fromUtf8(base_que_no_se_abre)
                      .arg(QDir::toNativeSeparators(QFileInfo(Ruta_base_de_datos()).absoluteFilePath()),
                           Texto_de_error_de_disco(error), Consejo_de_disco(error, Lugar_del_disco::De_los_programas)));
}
