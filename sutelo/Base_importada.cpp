#include "Base_importada.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <string>
#include <vector>

#include "Copia_de_filas.h"
#include "Plantilla_del_directorio.h"
#include "base/Codificacion.h"
#include "datos/Carpeta_abierta.h"
#include "datos/Conexion_protegida.h"
#include "datos/Errores_de_sqlite.h"
#include "datos/Plantilla.h"
#include "datos/Sentencias.h"
#include "datos/Superdiario.h"
#include "datos/Velsqlite.h"

namespace {

const char* const base_no_valida =
    "El archivo elegido no se puede importar: su \"orvanta.sqlite\" no es la base de datos de un directorio de "
    "empresas (%1).\nLos datos no se han modificado.";
const char* const filas_no_validas =
    "El archivo elegido no se puede importar: su \"orvanta.sqlite\" tiene datos que los programas no pueden haber "
    "escrito: %1.\nLos datos no se han modificado.";

using Filas = std::vector<std::vector<std::string>>;

QString Texto(const char* texto) { return QString::fromUtf8(texto); }
QString Texto(const std::string& texto) { return QString::fromStdString(texto); }

// A reason as the refusal quotes it, inside its sentence; a word in
// capitals, as SQLite's "CHECK", stays so.
QString En_la_frase(const QString& motivo) {
  if (motivo.size() < 2 || !motivo[1].isLower()) return motivo;
  return motivo.left(1).toLower() + motivo.mid(1);
}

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
      return Texto("la tabla %1 tiene la columna %2, que los programas no crean").arg(Texto(tabla.Nombre), Texto(suya[0]));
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
  for (const auto& suya : Filas_de(importada,
                                   "SELECT name, type FROM pragma_table_list WHERE schema = 'main'"
                                   " AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' AND type NOT IN ('view', 'shadow');")) {
    bool de_la_plantilla = false;
    for (const Tabla_de_la_plantilla& tabla : Tablas_de_la_plantilla())
      de_la_plantilla |= Mismo_nombre(tabla.Nombre, suya[0]);
    if (!de_la_plantilla)
      return Texto(suya[1] == "virtual" ? "tiene la tabla virtual %1, que los programas no crean"
                                        : "tiene la tabla %1, que los programas no crean")
          .arg(Texto(suya[0]));
  }
  return {};
}

// What keeps the archive's database from being read as a directory; empty
// when its rows can be taken, table by table, into `columnas`.
QString Defecto_de_la_base(Velsqlite& importada, Columnas_importadas& columnas) {
  const Filas comprobacion = Filas_de(importada, "PRAGMA quick_check;");
  if (comprobacion.size() != 1 || comprobacion[0][0] != "ok")
    return En_la_frase(Motivo_de_sqlite(SQLITE_CORRUPT, comprobacion.empty() ? QString()
                                                                            : Primer_hallazgo(comprobacion[0][0])));
  // The programs' texts are Windows-1252 bytes, which SQLite would turn
  // into other characters on their way into UTF-16.
  if (const std::string codificacion = Primer_valor(importada, "PRAGMA encoding;"); codificacion != "UTF-8")
    return Texto("guarda sus textos en %1, y los programas los guardan en UTF-8").arg(Texto(codificacion));
  const std::string version = Primer_valor(importada, "PRAGMA user_version;");
  if (version != "0" && version != "1" && version != "2")
    return Texto("es de la versión %1, y los programas conocen las versiones 0, 1 y 2").arg(Texto(version));
  return Defecto_de_las_tablas(importada, version != "2", columnas);
}

// A failure of the disk, whichever database met it, is not the archive's.
void Si_es_del_disco(int resultado, int error_del_sistema) {
  const int primario = resultado & 0xff;
  if (primario == SQLITE_FULL || error_del_sistema == ENOSPC || error_del_sistema == EDQUOT)
    throw Error_de_disco(error_del_sistema == EDQUOT ? EDQUOT : ENOSPC);
  if (const int error = Error_de_disco_de_sqlite(resultado, error_del_sistema)) throw Error_de_disco(error);
  // Read or written, the file failed with no reason of the disk's: the
  // disk is all that is left to blame.
  if (primario == SQLITE_IOERR) throw Error_de_disco(EIO);
}

// The new directory's file in the staging folder: the template's bytes
// first, as the set-up writes them. Removed unless it was put on disk
// whole.
class Directorio_nuevo {
public:
  Directorio_nuevo(const Carpeta_abierta& carpeta, const QString& nombre)
      : carpeta_(carpeta), nombre_(nombre), bytes_del_nombre_(Nombre_de_sistema(nombre)) {
    if (const int error = carpeta_.Crea_archivo(
            nombre, QByteArray::fromRawData(reinterpret_cast<const char*>(Plantilla_orvanta), Plantilla_orvanta_tamano)))
      throw Error_de_disco(error);
    creado_ = true;
  }
  ~Directorio_nuevo() {
    if (creado_ && !asentado_) ::unlinkat(carpeta_.Descriptor(), bytes_del_nombre_.constData(), 0);
  }
  Directorio_nuevo(const Directorio_nuevo&) = delete;
  Directorio_nuevo& operator=(const Directorio_nuevo&) = delete;

  std::string Ruta() const { return (QFile::encodeName(carpeta_.Ruta_propia()) + bytes_del_nombre_).toStdString(); }

  void Asienta() {
    struct stat datos {};
    const int archivo = Abre_archivo_comun(carpeta_, nombre_, datos);
    if (archivo < 0) throw Error_de_disco(errno);
    const int asentado = ::fsync(archivo) == 0 ? 0 : errno;
    ::close(archivo);
    if (asentado != 0) throw Error_de_disco(asentado);
    asentado_ = true;
  }

private:
  const Carpeta_abierta& carpeta_;
  QString nombre_;
  QByteArray bytes_del_nombre_;
  bool creado_ = false;
  bool asentado_ = false;
};

// The archive's rows into the new directory, all committed or none. The
// reason a row is refused, empty when all came.
QString Llena(const std::string& importada, const Columnas_importadas& columnas, const std::string& ruta) {
  sqlite3* abierta = nullptr;
  const QString motivo = Abre_conexion_protegida(ruta, SQLITE_OPEN_READWRITE, &abierta);
  const Conexion nueva(abierta);
  if (!motivo.isEmpty()) {
    if (abierta) Si_es_del_disco(sqlite3_errcode(abierta), sqlite3_system_errno(abierta));
    throw Error_de_disco(EIO);
  }
  // A file nobody else sees yet, thrown away on any failure: nothing to
  // keep safe on the way, and the whole of it is synced at the end.
  Ejecuta_en(nueva.get(), "PRAGMA journal_mode = MEMORY; PRAGMA synchronous = OFF; PRAGMA cache_size = -16384;");
  // Read through this connection too, with the same protections.
  const Sentencia une = Prepara(nueva.get(), "ATTACH ? AS archivo;");
  sqlite3_bind_text(une.get(), 1, importada.c_str(), int(importada.size()), SQLITE_STATIC);
  Avanza(nueva.get(), une.get());
  Ejecuta_en(nueva.get(), "BEGIN IMMEDIATE;");
  // The template's own rows give way to the archive's.
  for (const Tabla_de_la_plantilla& tabla : Tablas_de_la_plantilla())
    Ejecuta_en(nueva.get(), "DELETE FROM main.\"" + tabla.Nombre + "\";");
  if (const QString defecto = Copia_las_filas(nueva.get(), columnas); !defecto.isEmpty()) return defecto;
  Ejecuta_en(nueva.get(), "COMMIT;");
  return {};
}

// The journal as the import names it: by the database's file name, since
// the staging folder is the import's own.
QString Superdiario_de_la_importada(const QString& ruta) {
  const auto superdiario = Superdiario_nombrado(QFile::encodeName(ruta).toStdString());
  if (!superdiario) return {};
  return Motivo_del_superdiario(QFileInfo(ruta).fileName() + "-journal", QFile::decodeName(superdiario->c_str()));
}

}  // namespace

QString Escribe_el_directorio_importado(const QString& ruta, const Carpeta_abierta& carpeta, const QString& nombre) {
  // Before SQLite reads the journal, which it would roll back here.
  if (const QString rechazo = Rechazo_por_superdiario(ruta); !rechazo.isEmpty()) return rechazo;
  try {
    // Opened as the programs open it, read-write and never created: a hot
    // journal that came with it is rolled back here, in the staging folder,
    // as SQLite would at the first open in the data folder.
    const std::string importada = QFile::encodeName(ruta).toStdString();
    Columnas_importadas columnas;
    {
      Velsqlite base;
      base.Abre(importada);
      if (const QString defecto = Defecto_de_la_base(base, columnas); !defecto.isEmpty())
        return Texto(base_no_valida).arg(defecto);
    }
    Directorio_nuevo nuevo(carpeta, nombre);
    if (const QString defecto = Llena(importada, columnas, nuevo.Ruta()); !defecto.isEmpty())
      return Texto(filas_no_validas).arg(defecto);
    nuevo.Asienta();
    return {};
  } catch (const Fallo_de_sqlite& fallo) {
    Si_es_del_disco(fallo.Resultado, fallo.Error_del_sistema);
    return Texto(base_no_valida).arg(En_la_frase(Desde_1252(fallo.what())));
  } catch (const std::runtime_error& fallo) {
    return Texto(base_no_valida).arg(En_la_frase(Desde_1252(fallo.what())));
  }
}

QString Rechazo_por_superdiario(const QString& ruta) {
  const QString motivo = Superdiario_de_la_importada(ruta);
  if (motivo.isEmpty()) return {};
  return QString::fromUtf8("El archivo elegido no se puede importar: %1.\nLos datos no se han modificado.").arg(motivo);
}
