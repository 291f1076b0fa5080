#include "Directorio_de_solo_lectura.h"

#include <QDir>

#include "base/Errores_del_sistema.h"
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

QString Lo_que_no_se_puede_cambiar(const Escritura_impedida& impedida) {
  const QString carpeta = QDir::toNativeSeparators(impedida.carpeta);
  const QString motivo = Texto_de_error_en_la_frase(impedida.error);
  if (impedida.archivo.isEmpty()) return QString::fromUtf8(carpeta_que_no_se_puede_cambiar).arg(carpeta, motivo);
  return QString::fromUtf8(archivo_que_no_se_puede_cambiar).arg(impedida.archivo, carpeta, motivo);
}

QString Remedio(const Escritura_impedida& impedida) {
  return QString::fromUtf8(impedida.archivo.isEmpty() ? remedio_de_la_carpeta : remedio_del_archivo);
}

}  // namespace

void Avisa_si_no_se_puede_cambiar(QWidget* ventana, sqlite3* conexion) {
  const std::optional<Escritura_impedida> impedida = Lo_que_impide_escribir(conexion);
  if (!impedida) return;
  MessageBoxW(ventana,
              Lo_que_no_se_puede_cambiar(*impedida) + "\n" + QString::fromUtf8(solo_consulta) + "\n\n" +
                  Remedio(*impedida),
              QString::fromUtf8(titulo_de_solo_lectura), MB_OK | MB_ICONWARNING);
}

QString Motivo_del_cambio_fallido(sqlite3* conexion, const std::exception& fallo) {
  const auto* de_sqlite = dynamic_cast<const Fallo_de_sqlite*>(&fallo);
  if (de_sqlite && de_sqlite->Solo_lectura())
    if (const std::optional<Escritura_impedida> impedida = Lo_que_impide_escribir(conexion))
      return Lo_que_no_se_puede_cambiar(*impedida) + "\n\n" + Remedio(*impedida);
  return Texto_de_excepcion(fallo);
}
