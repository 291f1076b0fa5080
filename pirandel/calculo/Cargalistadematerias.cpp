/*
 * Finds, creates and loads the machine's materials list under the common data folder. A present
 * file is only read. Otherwise the list gets the built-in lines and is saved once its folder
 * exists.
 */
#include "Cargalistadematerias.h"

#include <QFileInfo>

#include "Materiasporomision.h"
#include "base/Carpetas.h"
#include "base/Excepciones.h"

QString Ruta_lista_de_materias() {
  const QString datos = Carpeta_datos_comunes();
  if (datos.isEmpty()) return {};
  return datos + "/Velmora/Pirandel/materias.txt";
}

bool Crea_carpeta_de_materias() {
  const QString ruta = Ruta_lista_de_materias();
  if (ruta.isEmpty())
    throw Exception("No se puede crear la carpeta de la lista de materias: no se encuentra la carpeta de datos comunes.");
  return ForceDirectories(QFileInfo(ruta).path());
}

bool Carga_lista_de_materias(TStringList& lista) {
  const QString ruta = Ruta_lista_de_materias();
  if (Existe_archivo(ruta)) {
    lista.LoadFromFile(ruta, TEncoding::UTF8);
    return true;
  }
  Materias_por_omision(lista);
  // When the folder cannot be made, the result is whether the file exists anyway.
  if (!Crea_carpeta_de_materias()) return Existe_archivo(ruta);
  lista.SaveToFile(ruta, TEncoding::UTF8);
  return true;
}
