#include "directorio_importado/Base_importada.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <exception>
#include <new>
#include <string>
#include <thread>
#include <vector>

#include "base/Codificacion.h"
#include "base/Errores_del_sistema.h"
#include "datos/Carpeta_abierta.h"
#include "datos/Conexion_protegida.h"
#include "datos/Errores_de_sqlite.h"
#include "datos/Sentencias.h"
#include "datos/Superdiario.h"
#include "datos/Velsqlite.h"
#include "directorio_importado/Copia_de_filas.h"
#include "directorio_importado/Directorio_nuevo.h"
#include "directorio_importado/Plantilla_del_directorio.h"
#include "pasos/Pasos_de_sincronizacion.h"

namespace {

const char* const base_no_valida = "su \"orvanta.sqlite\" no es la base de datos de un directorio de empresas (%1)";
const char* const demasiado_grande =
    "su directorio de empresas, de %1 MB, es demasiado grande para la memoria de esta computadora";
const char* const tabla_ajena = "tiene la tabla %1, que los programas no crean";
const char* const tabla_virtual_ajena = "tiene la tabla virtual %1, que los programas no crean";

Rechazo_de_directorio No_es_un_directorio(const QString& motivo) { return {Texto(base_no_valida).arg(motivo)}; }

using Filas = std::vector<std::vector<std::string>>;

// Every value's bytes, none cut at a NUL.
Filas Filas_de(Velsqlite& base, const std::string& sql, const std::vector<std::string>& valores = {}) {
  base.Ejecuta(sql, valores);
  return std::move(base.Filas);
}

std::string Primer_valor(Velsqlite& base, const std::string& sql) {
  const Filas filas = Filas_de(base, sql);
  return filas.empty() ? std::string() : filas[0][0];
}

// What the quick check found first, without the line by which SQLite heads
// the findings with the database's name.
QString Primer_hallazgo(const std::string& hallazgo) {
  const std::size_t fin_de_linea = hallazgo.find('\n');
  return Texto(hallazgo.starts_with("*** in database ") && fin_de_linea != std::string::npos
                   ? hallazgo.substr(fin_de_linea + 1)
                   : hallazgo);
}

// The columns that an earlier version's directory lacks, which the set-up
// adds when it brings it up to version 2.
bool Columna_de_la_version_2(const std::string& tabla, const std::string& columna) {
  return (Mismo_nombre(tabla, "Entidades") && Mismo_nombre(columna, "CUIT")) ||
         (Mismo_nombre(tabla, "Personas") && Mismo_nombre(columna, "Notas"));
}

// Which of the template's columns the archive's table has; the reason when
// it lacks one it needs or has one of its own, which would be lost.
QString Defecto_de_las_columnas(Velsqlite& importada, const Tabla_de_la_plantilla& tabla, bool anterior,
                                std::vector<std::string>& columnas) {
  const Filas suyas = Filas_de(importada, "SELECT name FROM pragma_table_xinfo(?);", {tabla.Nombre});
  for (const auto& suya : suyas) {
    bool de_la_plantilla = false;
    for (const std::string& columna : tabla.Columnas) de_la_plantilla |= Mismo_nombre(columna, suya[0]);
    if (!de_la_plantilla)
      return Texto("la tabla %1 tiene la columna %2, que los programas no crean")
          .arg(Texto(tabla.Nombre), Texto(suya[0]));
  }
  for (const std::string& columna : tabla.Columnas) {
    bool esta = false;
    for (const auto& suya : suyas) esta |= Mismo_nombre(columna, suya[0]);
    if (esta)
      columnas.push_back(columna);
    else if (!anterior || !Columna_de_la_version_2(tabla.Nombre, columna))
      return Texto("la tabla %1 no tiene la columna %2").arg(Texto(tabla.Nombre), Texto(columna));
  }
  return {};
}

// The archive's tables are the template's, each a table; a table of its
// own could come only with the archive's SQL (a virtual table's own tables
// are told by it). Its views, triggers and indexes stay behind: the
// programs make none.
QString Defecto_de_las_tablas(Velsqlite& importada, bool anterior, Columnas_importadas& columnas) {
  for (const Tabla_de_la_plantilla* tabla : Tablas_del_directorio_primero()) {
    const Filas tipo =
        Filas_de(importada, "SELECT type FROM pragma_table_list WHERE schema = 'main' AND name = ? COLLATE NOCASE;",
                 {tabla->Nombre});
    if (tipo.empty()) return Texto("falta la tabla %1").arg(Texto(tabla->Nombre));
    if (tipo[0][0] != "table") return Texto("%1 no es una tabla").arg(Texto(tabla->Nombre));
    if (const QString defecto = Defecto_de_las_columnas(importada, *tabla, anterior, columnas[tabla->Nombre]);
        !defecto.isEmpty())
      return defecto;
  }
  for (const auto& suya :
       Filas_de(importada, "SELECT name, type FROM pragma_table_list WHERE schema = 'main'"
                           " AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' AND type NOT IN ('view', 'shadow');")) {
    bool de_la_plantilla = false;
    for (const Tabla_de_la_plantilla& tabla : Tablas_de_la_plantilla())
      de_la_plantilla |= Mismo_nombre(tabla.Nombre, suya[0]);
    if (de_la_plantilla) continue;
    if (suya[1] == "virtual") return Texto(tabla_virtual_ajena).arg(Texto(suya[0]));
    return Texto(tabla_ajena).arg(Texto(suya[0]));
  }
  return {};
}

// What keeps the archive's database from being read as a directory (but
// damage: Comprobacion_rapida); empty when its rows can be taken, table by
// table, into `columnas`.
QString Defecto_de_la_base(Velsqlite& importada, Columnas_importadas& columnas) {
  // The programs' texts are Windows-1252 bytes, which SQLite would turn
  // into other characters on their way into UTF-16.
  if (const std::string codificacion = Primer_valor(importada, "PRAGMA encoding;"); codificacion != "UTF-8")
    return Texto("guarda sus textos en %1, y los programas los guardan en UTF-8").arg(Texto(codificacion));
  const std::string version = Primer_valor(importada, "PRAGMA user_version;");
  if (version != "0" && version != "1" && version != "2")
    return Texto("es de la versión %1, y los programas conocen las versiones 0, 1 y 2").arg(Texto(version));
  return Defecto_de_las_tablas(importada, version != "2", columnas);
}

// SQLite's quick check of the archive's database, on a connection of its
// own while the rows are copied: a damaged file could have lost rows
// without a word, and the check reads the whole file as the copy does, so
// the two together take the time of one.
class Comprobacion_rapida {
public:
  explicit Comprobacion_rapida(const std::string& importada)
      : hilo_([this, importada] {
          try {
            Velsqlite base;
            base.Abre(importada);
            hallazgos_ = Filas_de(base, "PRAGMA quick_check;");
          } catch (...) {
            fallo_ = std::current_exception();
          }
        }) {}
  ~Comprobacion_rapida() {
    if (hilo_.joinable()) hilo_.join();
  }
  Comprobacion_rapida(const Comprobacion_rapida&) = delete;
  Comprobacion_rapida& operator=(const Comprobacion_rapida&) = delete;

  // What it found first, as a reason; empty when nothing. Throws what
  // failed it.
  QString Defecto() {
    if (hilo_.joinable()) hilo_.join();
    if (fallo_) std::rethrow_exception(fallo_);
    if (hallazgos_.size() == 1 && hallazgos_[0][0] == "ok") return {};
    return En_la_frase(
        Motivo_de_sqlite(SQLITE_CORRUPT, hallazgos_.empty() ? QString() : Primer_hallazgo(hallazgos_[0][0])));
  }

private:
  Filas hallazgos_;
  std::exception_ptr fallo_;
  std::thread hilo_;
};

// A failure of the disk, whichever database met it, is not the archive's.
void Si_es_del_disco(int resultado, int error_del_sistema) {
  const int primario = resultado & 0xff;
  if (primario == SQLITE_FULL || Es_disco_lleno(error_del_sistema))
    throw Error_de_disco(error_del_sistema == EDQUOT ? EDQUOT : ENOSPC);
  if (const int error = Error_de_disco_de_sqlite(resultado, error_del_sistema)) throw Error_de_disco(error);
  // Read or written, the file failed with no reason of the disk's: the
  // disk is all that is left to blame.
  if (primario == SQLITE_IOERR) throw Error_de_disco(EIO);
}

// The archive's rows into the new directory, all committed or none. The
// refusal of a row, empty when all came.
Rechazo_de_directorio Llena_con_las_filas_del_archivo(sqlite3* nueva, const std::string& importada,
                                                      const Columnas_importadas& columnas) {
  // Read through this connection too, with the same protections.
  const Sentencia une = Prepara(nueva, "ATTACH ? AS archivo;");
  sqlite3_bind_text(une.get(), 1, importada.c_str(), int(importada.size()), SQLITE_STATIC);
  Avanza(nueva, une.get());
  // Deferred, so that it takes no write lock on the archive's database,
  // which it only reads: with one, its commit found the quick check
  // reading beside it busy.
  Ejecuta_en(nueva, "BEGIN;");
  // The template's own rows give way to the archive's.
  for (const Tabla_de_la_plantilla& tabla : Tablas_de_la_plantilla())
    Ejecuta_en(nueva, "DELETE FROM main." + Identificador_sql(tabla.Nombre) + ";");
  if (Rechazo_de_directorio rechazo = Copia_las_filas(nueva, columnas); !rechazo.Motivo.isEmpty()) return rechazo;
  Ejecuta_en(nueva, "COMMIT;");
  return {};
}

// The journal as the import names it: by the database's file name, since
// the staging folder is the import's own.
QString Superdiario_de_la_importada(const QString& ruta) {
  const auto superdiario = Superdiario_nombrado(QFile::encodeName(ruta).toStdString());
  if (!superdiario) return {};
  return Motivo_del_superdiario(QFileInfo(ruta).fileName() + "-journal", QFile::decodeName(superdiario->c_str()));
}

// SQLite, or the memory behind it, ran out of memory.
bool Sin_memoria(int resultado) { return (resultado & 0xff) == SQLITE_NOMEM || resultado == SQLITE_IOERR_NOMEM; }

Rechazo_de_directorio Demasiado_grande(qint64 tamanio) {
  return {Texto(demasiado_grande).arg(Megabytes(tamanio)), Remedio::memoria};
}

// The size of the file at the path, 0 when it cannot be told: SQLite then
// says why it cannot read it.
qint64 Tamanio_de(const std::string& ruta) {
  struct stat datos {};
  return ::stat(ruta.c_str(), &datos) == 0 ? qint64(datos.st_size) : 0;
}

// The import's judgement of the archive's database at `ruta`, the new
// directory built for it as the file `nombre` of `carpeta`, and left there
// on disk when `guarda` and it is taken.
Rechazo_de_directorio Construye(const QString& ruta, const Carpeta_abierta& carpeta, const QString& nombre,
                                bool guarda) {
  // Before SQLite reads the journal, which it would roll back here.
  if (const QString motivo = Superdiario_de_la_importada(ruta); !motivo.isEmpty()) return {motivo};
  // Opened as the programs open it, read-write and never created: a hot
  // journal that came with it is rolled back here, in the staging folder,
  // as SQLite would at the first open in the data folder.
  const std::string importada = QFile::encodeName(ruta).toStdString();
  const qint64 tamanio = Tamanio_de(importada);
  try {
    Columnas_importadas columnas;
    {
      Velsqlite base;
      base.Abre(importada);
      if (const QString defecto = Defecto_de_la_base(base, columnas); !defecto.isEmpty())
        return No_es_un_directorio(defecto);
    }
    Comprobacion_rapida comprobacion(importada);
    Directorio_nuevo nuevo(carpeta, nombre, tamanio > Directorio_nuevo::tamanio_en_memoria);
    Rechazo_de_directorio de_las_filas;
    try {
      de_las_filas = Llena_con_las_filas_del_archivo(nuevo.Conexion(), importada, columnas);
    } catch (const Fallo_de_sqlite& fallo) {
      // Damage explains a failed read best; memory that ran out is no
      // read, and fails the quick check too, which then tells pages it could
      // not read.
      if (Sin_memoria(fallo.Resultado)) throw;
      if (const QString danio = comprobacion.Defecto(); !danio.isEmpty()) return No_es_un_directorio(danio);
      throw;
    }
    if (const QString danio = comprobacion.Defecto(); !danio.isEmpty()) return No_es_un_directorio(danio);
    if (!de_las_filas.Motivo.isEmpty()) return de_las_filas;
    if (guarda) nuevo.Guarda();
    return {};
  } catch (const Fallo_de_sqlite& fallo) {
    if (Sin_memoria(fallo.Resultado)) return Demasiado_grande(tamanio);
    Si_es_del_disco(fallo.Resultado, fallo.Error_del_sistema);
    return No_es_un_directorio(En_la_frase(Desde_1252(fallo.what())));
  } catch (const std::bad_alloc&) {
    return Demasiado_grande(tamanio);
  } catch (const std::runtime_error& fallo) {
    return No_es_un_directorio(En_la_frase(Desde_1252(fallo.what())));
  }
}

}  // namespace

Rechazo_de_directorio Juzga_el_directorio(const QString& ruta, const Carpeta_abierta& trabajo) {
  // Its own name, beside whatever else the caller writes there.
  const QString aparte =
      QString("directorio-juzgado-%1.sqlite").arg(QRandomGenerator::global()->generate64(), 16, 16, QChar('0'));
  return Construye(ruta, trabajo, aparte, false);
}

Rechazo_de_directorio Escribe_el_directorio_importado(const QString& ruta, const Carpeta_abierta& carpeta,
                                                      const QString& nombre) {
  return Construye(ruta, carpeta, nombre, true);
}
