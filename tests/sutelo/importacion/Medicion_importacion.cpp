// Times the export and the import of a data folder of about 15 and 80 MB
// (a company directory and a file beside it), and of a busy office's (a
// directory of 10,000 companies with their contacts and addresses): the
// export beside one plain "7za a" of the same folder with the same
// switches, the import beside one plain "7za x" of its archive, the least
// each must do. Each figure is the best of several runs, both taken in
// turns.
#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <cstdio>
#include <string>

#include "Medicion.h"
#include "exportacion/Exportacion.h"
#include "importacion/Importacion.h"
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

// The folder made anew, holding just the template, open.
sqlite3* Directorio_nuevo_en(const QString& carpeta) {
  QDir(carpeta).removeRecursively();
  QDir().mkpath(carpeta);
  QFile plantilla(carpeta + "orvanta.sqlite");
  Exige(plantilla.open(QIODevice::WriteOnly), "la plantilla");
  plantilla.write(reinterpret_cast<const char*>(Plantilla_orvanta), qint64(Plantilla_orvanta_tamano));
  plantilla.close();
  sqlite3* base = nullptr;
  Exige(sqlite3_open(QFile::encodeName(carpeta + "orvanta.sqlite").constData(), &base) == SQLITE_OK, "la base");
  return base;
}

// A directory of companies with contacts whose names and notes repeat as a
// real directory's do, grown to about that many bytes, and a letterhead
// picture's worth of bytes beside it.
void Llena_datos(const QString& carpeta, qint64 bytes) {
  sqlite3* base = Directorio_nuevo_en(carpeta);
  const char* const palabras[] = {"Matafuegos", "del", "Sur", "Norte", "Seguridad", "Industrial", "Ñandú", "Pérez",
                                  "Giménez", "Córdoba", "Rosario", "S.A.", "S.R.L.", "Hnos.", "Planta", "Depósito"};
  QRandomGenerator azar(17);
  const auto frase = [&](int largo) {
    std::string texto;
    for (int i = 0; i < largo; ++i) texto += std::string(palabras[azar.bounded(16)]) + " ";
    return texto;
  };
  sqlite3_exec(base, "BEGIN;", nullptr, nullptr, nullptr);
  sqlite3_stmt* empresa = nullptr;
  sqlite3_stmt* persona = nullptr;
  sqlite3_prepare_v2(base, "INSERT INTO Entidades (nombre, rol, CUIT) VALUES (?, 1, ?);", -1, &empresa, nullptr);
  sqlite3_prepare_v2(base, "INSERT INTO Personas (entidad, apellido, nombre, Notas) VALUES (?, ?, ?, ?);", -1,
                     &persona, nullptr);
  for (int n = 1; QFileInfo(carpeta + "orvanta.sqlite").size() < bytes * 9 / 10;) {
    for (int i = 0; i < 1000; ++i, ++n) {
      const std::string nombre = frase(4) + std::to_string(n), cuit = "30-" + std::to_string(10000000 + n) + "-9";
      sqlite3_bind_text(empresa, 1, nombre.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_text(empresa, 2, cuit.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_step(empresa);
      sqlite3_reset(empresa);
      const std::string apellido = frase(1), notas = frase(12);
      sqlite3_bind_int(persona, 1, n);
      sqlite3_bind_text(persona, 2, apellido.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_text(persona, 3, "Ana", -1, SQLITE_STATIC);
      sqlite3_bind_text(persona, 4, notas.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_step(persona);
      sqlite3_reset(persona);
    }
    sqlite3_exec(base, "COMMIT; BEGIN;", nullptr, nullptr, nullptr);
  }
  sqlite3_exec(base, "COMMIT;", nullptr, nullptr, nullptr);
  sqlite3_finalize(empresa);
  sqlite3_finalize(persona);
  sqlite3_close(base);

  QFile membrete(carpeta + "Membrete.png");
  Exige(membrete.open(QIODevice::WriteOnly), "el membrete");
  QByteArray imagen(int(bytes / 10), '\0');
  for (char& byte : imagen) byte = char(azar.bounded(256));
  membrete.write(imagen);
}

// A busy office's directory: 10,000 companies, each with one to three
// contacts, notes on some, and one or two addresses.
void Llena_oficina(const QString& carpeta) {
  sqlite3* base = Directorio_nuevo_en(carpeta);
  const char* const ciudades[] = {"Córdoba", "Rosario", "Mendoza", "Salta", "La Plata", "Neuquén"};
  QRandomGenerator azar(23);
  sqlite3_exec(base, "BEGIN;", nullptr, nullptr, nullptr);
  sqlite3_stmt* empresa = nullptr;
  sqlite3_stmt* persona = nullptr;
  sqlite3_stmt* domicilio = nullptr;
  sqlite3_prepare_v2(base, "INSERT INTO Entidades (nombre, rol, CUIT) VALUES (?, ?, ?);", -1, &empresa, nullptr);
  sqlite3_prepare_v2(base, "INSERT INTO Personas (entidad, apellido, nombre, Notas) VALUES (?, ?, ?, ?);", -1,
                     &persona, nullptr);
  sqlite3_prepare_v2(base,
                     "INSERT INTO Domicilios (pais, provincia, codigopostal, calle, entidad, ciudad)"
                     " VALUES ('Argentina', ?, ?, ?, ?, ?);",
                     -1, &domicilio, nullptr);
  const auto texto = [](sqlite3_stmt* sentencia, int lugar, const std::string& valor) {
    sqlite3_bind_text(sentencia, lugar, valor.c_str(), -1, SQLITE_TRANSIENT);
  };
  for (int n = 1; n <= 10000; ++n) {
    texto(empresa, 1, "Matafuegos y Seguridad Industrial " + std::to_string(n) + " S.R.L.");
    sqlite3_bind_int(empresa, 2, 1 + int(azar.bounded(3)));
    texto(empresa, 3, "30-" + std::to_string(70000000 + n) + "-9");
    sqlite3_step(empresa);
    sqlite3_reset(empresa);
    const sqlite3_int64 id = sqlite3_last_insert_rowid(base);
    for (int c = int(azar.bounded(3)); c >= 0; --c) {
      sqlite3_bind_int64(persona, 1, id);
      texto(persona, 2, "Giménez " + std::to_string(c));
      texto(persona, 3, "María");
      texto(persona, 4, azar.bounded(2) ? "Llamar de mañana, interno 214.\r\nPide presupuesto en marzo." : "");
      sqlite3_step(persona);
      sqlite3_reset(persona);
    }
    for (int d = int(azar.bounded(2)); d >= 0; --d) {
      const char* ciudad = ciudades[azar.bounded(6)];
      texto(domicilio, 1, ciudad);
      texto(domicilio, 2, std::to_string(5000 + azar.bounded(4000)));
      texto(domicilio, 3, "Av. Colón " + std::to_string(azar.bounded(9000)));
      sqlite3_bind_int64(domicilio, 4, id);
      texto(domicilio, 5, ciudad);
      sqlite3_step(domicilio);
      sqlite3_reset(domicilio);
    }
  }
  sqlite3_exec(base, "COMMIT;", nullptr, nullptr, nullptr);
  for (sqlite3_stmt* sentencia : {empresa, persona, domicilio}) sqlite3_finalize(sentencia);
  sqlite3_close(base);
}

// Times the folder's export against one plain packing of the same folder
// with the same switches, and its import against one plain unpacking of
// the archive, and prints the line.
void Mide(const QString& etiqueta, const QString& origen, const QString& datos, const QString& archivo,
          const QString& aparte) {
  Avance avance;
  const QString plano = QFileInfo(archivo).path() + "/plano.7z";
  const auto [empaque, exportacion] = Mejores_tiempos_en_turnos_ms(
      repeticiones,
      [&] {
        QFile::remove(plano);
        Exige(Ejecuta_archivador({"a", "-t7z", plano, origen + "*", "-y"}).Exito(), "el empaque");
      },
      [&] { Exportacion(origen, avance).Guarda_en(archivo); });
  qint64 tamanio = 0;
  for (const QFileInfo& archivo_de_datos : QDir(origen).entryInfoList(QDir::Files)) tamanio += archivo_de_datos.size();
  const auto [desempaque, importacion] = Mejores_tiempos_en_turnos_ms(
      repeticiones, [&] { Exige(Ejecuta_archivador({"x", archivo, "-o" + aparte, "-y"}).Exito(), "el desempaque"); },
      [&] { Importa_datos(datos, archivo, avance); });
  std::printf("%-16s %8.1f %8.1f %10.1f %10.1f %6.2f %10.1f %10.1f %6.2f\n", etiqueta.toUtf8().constData(),
              tamanio / 1e6, QFileInfo(archivo).size() / 1e6, empaque, exportacion, exportacion / empaque, desempaque,
              importacion, importacion / desempaque);
}

}  // namespace

// Figures in milliseconds.
int main() {
  QTemporaryDir carpeta;
  qputenv("PROGRAMDATA", carpeta.path().toUtf8());
  qputenv("TMPDIR", carpeta.path().toUtf8());
  const QString datos = Ruta_de_datos();
  const QString origen = carpeta.path() + "/origen/";
  const QString archivo = carpeta.path() + "/Datos.dat";
  const QString aparte = carpeta.path() + "/aparte/";

  std::printf("%-16s %8s %8s %10s %10s %6s %10s %10s %6s\n", "", "datos MB", "7z MB", "7za a ms", "exportar",
              "veces", "7za x ms", "importar", "veces");
  for (const qint64 megabytes : {15, 80}) {
    Llena_datos(origen, megabytes * 1000 * 1000);
    Llena_datos(datos, megabytes * 1000 * 1000);
    Mide(QString("%1 MB").arg(megabytes), origen, datos, archivo, aparte);
  }
  Llena_oficina(origen);
  Llena_oficina(datos);
  Mide("10.000 empresas", origen, datos, archivo, aparte);
}
