/*
 * Gives each fuzz target a temporary folder of its own, with PROGRAMDATA pointed into it, and
 * writes every input there as a whole file. Calcula_lo_leido then runs the sector calculation on
 * what a block reader returned, with calorific values built once from the built-in materials list.
 */
#include "Entrada_de_fuzzer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>

#include "Materiasporomision.h"
#include "Poder_calorifico.h"
#include "Ucalcular.h"
#include "base/TStringList.h"

QString Carpeta_de_fuzzer() {
  static const QTemporaryDir carpeta(QDir::tempPath() + "/velmora-fuzz-XXXXXX");
  // The lambda runs once, right after the folder exists, so PROGRAMDATA is set before any caller
  // gets the path. A folder that could not be made aborts the run.
  static const bool apuntada = [] {
    if (!carpeta.isValid()) std::abort();
    qputenv("PROGRAMDATA", QFile::encodeName(carpeta.path()));
    return true;
  }();
  (void)apuntada;
  return carpeta.path();
}

void Escribe_entrada(const QString& ruta, const uint8_t* datos, size_t largo) {
  QFile archivo(ruta);
  if (!archivo.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
      archivo.write(reinterpret_cast<const char*>(datos), static_cast<qint64>(largo)) != static_cast<qint64>(largo))
    std::abort();  // the target's own folder failing is no finding about the reader
}

void Calcula_lo_leido(const Lectura_de_sector& lectura, double superficie) {
  static const Mapa_de_poder_calorifico poder = [] {
    TStringList lista;
    Materias_por_omision(lista);
    // Built on the first call only; every later input reuses these values.
    return Lee_materias_del_dialogo(lista.Strings).Poder_calorifico;
  }();
  Datos_de_carga carga;
  carga.Superficie = superficie;
  carga.Materias = lectura.Materias;
  carga.Grado_de_riesgo = lectura.Grado_de_riesgo.value_or("");
  carga.Ventilacion = lectura.Ventilacion.value_or(0);
  (void)Calcula_carga_de_fuego(carga, poder);
}
