// Times the import of an exported data folder of about 15 and 80 MB (a
// company directory and a file beside it) beside one plain "7za x" of the
// same archive, the least an import must do. Each figure is the best of
// several runs, both taken in turns.
#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <cstdio>
#include <string>

#include "Medicion.h"
#include "Sincronizacion.h"
#include "datos/Archivador.h"
#include "datos/Basededatos.h"
#include "datos/Plantilla.h"

namespace {

constexpr int repeticiones = 3;

void Exige(bool condicion, const char* que) {
  if (condicion) return;
  std::fprintf(stderr, "Resultado inesperado: %s\n", que);
  std::exit(1);
}

// A directory of companies with contacts whose names and notes repeat as a
// real directory's do, grown to about that many bytes, and a letterhead
// picture's worth of bytes beside it.
void Llena_datos(const QString& carpeta, qint64 bytes) {
  // Clearing the folder first means the 80 MB call starts again from the template instead of
  // growing the 15 MB database left by the earlier call.
  QDir(carpeta).removeRecursively();
  QDir().mkpath(carpeta);
  QFile plantilla(carpeta + "orvanta.sqlite");
  Exige(plantilla.open(QIODevice::WriteOnly), "la plantilla");
  // The template's bytes become the database, so the inserts below go into its existing Entidades
  // and Personas tables.
  plantilla.write(reinterpret_cast<const char*>(Plantilla_orvanta), qint64(Plantilla_orvanta_tamano));
  plantilla.close();

  sqlite3* base = nullptr;
  Exige(sqlite3_open(QFile::encodeName(carpeta + "orvanta.sqlite").constData(), &base) == SQLITE_OK, "la base");
  const char* const palabras[] = {"Matafuegos", "del", "Sur", "Norte", "Seguridad", "Industrial", "Ñandú", "Pérez",
                                  "Giménez", "Córdoba", "Rosario", "S.A.", "S.R.L.", "Hnos.", "Planta", "Depósito"};
  // A fixed seed gives each call the same sequence of words and picture bytes, so the source
  // folder and the data folder are filled alike.
  QRandomGenerator azar(17);
  const auto frase = [&](int largo) {
    std::string texto;
    // The bound of 16 matches the number of entries in palabras.
    for (int i = 0; i < largo; ++i) texto += std::string(palabras[azar.bounded(16)]) + " ";
    return texto;
  };
  sqlite3_exec(base, "BEGIN;", nullptr, nullptr, nullptr);
  sqlite3_stmt* empresa = nullptr;
  sqlite3_stmt* persona = nullptr;
  sqlite3_prepare_v2(base, "INSERT INTO Entidades (nombre, rol, CUIT) VALUES (?, 1, ?);", -1, &empresa, nullptr);
  sqlite3_prepare_v2(base, "INSERT INTO Personas (entidad, apellido, nombre, Notas) VALUES (?, ?, ?, ?);", -1,
                     &persona, nullptr);
  // Stops at the first batch boundary where the database reaches 90% of the target; for 15 MB that
  // is 13.5 MB or slightly more, and the picture adds the remaining tenth. n starts outside the
  // loop, so it keeps counting across batches.
  for (int n = 1; QFileInfo(carpeta + "orvanta.sqlite").size() < bytes * 9 / 10;) {
    for (int i = 0; i < 1000; ++i, ++n) {
      // Appending n keeps every name and tax identification distinct; n = 1 gives "30-10000001-9".
      const std::string nombre = frase(4) + std::to_string(n), cuit = "30-" + std::to_string(10000000 + n) + "-9";
      sqlite3_bind_text(empresa, 1, nombre.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_text(empresa, 2, cuit.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_step(empresa);
      sqlite3_reset(empresa);
      const std::string apellido = frase(1), notas = frase(12);
      // The contact is tied to company n by that number.
      sqlite3_bind_int(persona, 1, n);
      sqlite3_bind_text(persona, 2, apellido.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_text(persona, 3, "Ana", -1, SQLITE_STATIC);
      sqlite3_bind_text(persona, 4, notas.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_step(persona);
      sqlite3_reset(persona);
    }
    // The size check reads the file on disk, so each batch of 1000 companies is committed before
    // the check, and a new transaction is opened for the next batch.
    sqlite3_exec(base, "COMMIT; BEGIN;", nullptr, nullptr, nullptr);
  }
  sqlite3_exec(base, "COMMIT;", nullptr, nullptr, nullptr);
  sqlite3_finalize(empresa);
  sqlite3_finalize(persona);
  sqlite3_close(base);

  QFile membrete(carpeta + "Membrete.png");
  Exige(membrete.open(QIODevice::WriteOnly), "el membrete");
  // Random bytes make the picture barely compressible; for 15 MB it is 1.5 MB.
  QByteArray imagen(int(bytes / 10), '\0');
  for (char& byte : imagen) byte = char(azar.bounded(256));
  membrete.write(imagen);
}

}  // namespace

// Figures in milliseconds.
int main() {
  QTemporaryDir carpeta;
  // These are set before Ruta_de_datos is read, so the data folder and the temporary files fall
  // inside the temporary directory and are removed with it.
  qputenv("PROGRAMDATA", carpeta.path().toUtf8());
  qputenv("TMPDIR", carpeta.path().toUtf8());
  const QString datos = Ruta_de_datos();
  const QString origen = carpeta.path() + "/origen/";
  const QString archivo = carpeta.path() + "/Datos.dat";
  const QString aparte = carpeta.path() + "/aparte/";

  std::printf("%12s %12s %14s %16s %8s\n", "datos (MB)", "archivo (MB)", "7za x (ms)", "importar (ms)", "veces");
  for (const qint64 megabytes : {15, 80}) {
    Llena_datos(origen, megabytes * 1000 * 1000);
    // The current data folder is filled to the same size, so the import also has to back up a
    // folder of that size.
    Llena_datos(datos, megabytes * 1000 * 1000);
    Avance avance;
    Exportacion(origen, avance).Guarda_en(archivo);
    qint64 tamanio = 0;
    // Only the files at the top of the source folder are counted.
    for (const QFileInfo& archivo_de_datos : QDir(origen).entryInfoList(QDir::Files)) tamanio += archivo_de_datos.size();

    const auto [desempaque, importacion] = Mejores_tiempos_en_turnos_ms(
        repeticiones,
        [&] { Exige(Ejecuta_archivador({"x", archivo, "-o" + aparte, "-y"}).Exito(), "el desempaque"); },
        [&] { Importa_datos(datos, archivo, avance); });
    // The last column is how many times longer the import takes than the plain unpacking.
    std::printf("%12.1f %12.1f %14.1f %16.1f %8.1f\n", tamanio / 1e6, QFileInfo(archivo).size() / 1e6, desempaque,
                importacion, importacion / desempaque);
  }
}
