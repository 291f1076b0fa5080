/*
 * Starts Firmario from the programs' folder, detached. A start the system refuses becomes a
 * start-error code, then a Spanish message, then a std::runtime_error.
 */
#include "Directorioempresas.h"

#include <map>
#include <stdexcept>

#include "Arranque.h"
#include "Textos.h"

QString Ruta_de_firmario(const QString& carpeta_de_programas) { return carpeta_de_programas + "/Firmario"; }

int Arranca_firmario(const QString& carpeta_de_programas) {
  const QString programa = Ruta_de_firmario(carpeta_de_programas);
  // When Existe_archivo finds no Firmario, nothing is started, yet the start counts as a success.
  if (!Existe_archivo(programa)) return Arrancado;
  const int error = Arranca_desprendido(programa);
  // The errno from the failed start is mapped to the table's code. For example, ENOENT gives 2.
  return error == 0 ? Arrancado : Codigo_error_ejecucion(error);
}

void Directorio_empresas(const QString& carpeta_de_programas) {
  const int codigo = Arranca_firmario(carpeta_de_programas);
  // Codes of 32 or less are failures. The message is narrowed to single bytes, since
  // std::runtime_error holds a std::string.
  if (codigo <= 32)
    throw std::runtime_error(Convierte_a_string(Mensaje_error_ejecucion(codigo, Ruta_de_firmario(carpeta_de_programas))));
}

QString Mensaje_error_ejecucion(int codigo, const QString& ruta) {
  // Codes 0 to 32 with no entry, such as 1 from Codigo_error_ejecucion's general case, get the
  // general text below.
  static const std::map<int, const char*> textos = {
      {0, "El sistema no dispone de la memoria o los recursos necesarios para esta operación."},
      {2, "El programa invocado no se encuentra en la ruta especificada. "},
      {3, "No se ha encontrado la ruta especificada.\nSe recomienda volver a instalar el sistema."},
      {5, "El sistema operativo niega el permiso para acceder al programa."},
      {8, "No hay suficiente memoria para completar la operación."},
      {11, "El programa invocado ha sufrido daños a su estructura.\nSe recomienda volver a instalar el sistema."},
      {26, "Ha ocurrido un error de acceso compartido."},
      {27, "El nombre del programa está incompleto o es inválido.\nSe recomienda volver a instalar el sistema."},
      {28, "La transacción DDE no pudo completarse debido a que se excedió el tiempo de la petición."},
      {29, "La transacción DDE ha fallado."},
      {30, "La transacción dinámica DDE no se ha podido ejecutar debido a otra transacción se encuentra en proceso."},
      {31,
       "No hay ninguna aplicación asociada la extención del archivo.\n"
       "O se ha intentado imprimir un archivo que no es imprimible."},
      {32, "No se ha encontrado la DLL especificada."},
  };
  // For example, code 2 with "/opt/x/Firmario" gives "[/opt/x/Firmario]", a line feed and the "no
  // se encuentra" text.
  if (codigo >= 33) return "OK";
  const auto texto = textos.find(codigo);
  return "[" + ruta + "]\n" +
         (texto != textos.end()
              ? texto->second
              : "Error en la ejecución del programa solicitado.\nSe recomienda volver a instalar el sistema.");
}
