#include "Errores_de_ejecucion.h"

#include <map>

#include "Directorioempresas.h"
#include "base/Excepciones.h"
#include "formularios/Dialogos.h"

QString Evacor::Mensaje_error_ejecucion(int resultado, const QString& archivo) {
  static const std::map<int, const char*> textos = {
      {0, "El sistema no dispone de la memoria o los recursos necesarios para esta operación."},
      {2, "El programa invocado no se encuentra en la ruta especificada. "},
      {3, "No se ha encontrado la ruta especificada.\nSe recomienda volver a instalar el sistema."},
      {5, "El sistema operativo niega el permiso para acceder al programa."},
      {8, "Memoria insuficiente para completar la operación."},
      {11, "El programa invocado ha sufrido daños a su estructura.\nSe recomienda volver a instalar el sistema."},
      {26, "Error de acceso compartido."},
      {27, "El nombre del programa está incompleto o es inválido.\nSe recomienda volver a instalar el sistema."},
      {28, "La transacción DDE no pudo completarse debido a que se excedió el tiempo de la petición."},
      {29, "La transacción DDE ha fallado."},
      {30, "La transacción dinámica DDE no se ha podido ejecutar debido a otra transacción se encuentra en proceso."},
      {31,
       "No hay ninguna aplicación asociada a la extención del archivo.\n"
       "O se ha intentado imprimir un archivo que no es imprimible."},
      {32, "No se ha encontrado la DLL especificada."},
  };
  if (resultado >= 33) return "OK";
  const auto texto = textos.find(resultado);
  const QString mensaje = QString::fromUtf8(texto != textos.end() ? texto->second
                                                                   : "Error en la ejecución del programa solicitado.\n"
                                                                     "Se recomienda reinstalarlo.");
  return archivo.isEmpty() ? mensaje : "[" + archivo + "]\n" + mensaje;
}

void Evacor::Directorio_empresas(const QString& carpeta_de_programas) {
  const int codigo = Arranca_firmario(carpeta_de_programas);
  if (codigo <= 32) throw Exception(Evacor::Mensaje_error_ejecucion(codigo, Ruta_de_firmario(carpeta_de_programas)));
}

void Mostrar_mensaje(const QString& texto, const QString& titulo, QWidget* propietario) {
  MessageBoxW(propietario, texto, titulo, MB_OK);
}
