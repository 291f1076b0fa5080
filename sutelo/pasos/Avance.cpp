/*
 * Gives each step that a long command announces through Avance::Al_empezar the sentence its window
 * shows, with one fixed line for each Paso.
 */
#include "pasos/Avance.h"

QString Texto_del_paso(Paso paso) {
  switch (paso) {
    case Paso::Copiando: return QString::fromUtf8("Copiando los archivos de datos...");
    case Paso::Comprimiendo: return QString::fromUtf8("Comprimiendo los archivos de datos...");
    case Paso::Comprobando: return QString::fromUtf8("Comprobando el archivo elegido...");
    case Paso::Descomprimiendo: return QString::fromUtf8("Descomprimiendo el archivo elegido...");
    case Paso::Copiando_directorio:
      return QString::fromUtf8("Copiando el directorio de empresas del archivo elegido...");
    case Paso::Resguardando: return QString::fromUtf8("Haciendo la copia de resguardo de los datos actuales...");
    case Paso::Reemplazando: return QString::fromUtf8("Reemplazando los archivos de datos...");
  }
  // Reached only for a value outside the enumerators, such as one cast from an integer; the window
  // then gets an empty text.
  return {};
}
