#include "directorio_importado/Directorio_nuevo.h"

#include <sqlite3.h>
#include <unistd.h>

#include <QFile>
#include <limits>
#include <new>

#include "datos/Carpeta_abierta.h"
#include "datos/Conexion_protegida.h"
#include "datos/Plantilla.h"
#include "datos/Velsqlite.h"
#include "directorio_importado/Base_importada.h"
#include "directorio_importado/Plantilla_del_directorio.h"

namespace {

Conexion En_memoria() {
  sqlite3* abierta = nullptr;
  const QString motivo = Abre_conexion_protegida(":memory:", SQLITE_OPEN_READWRITE, &abierta);
  Conexion nueva(abierta);
  if (!motivo.isEmpty()) throw std::bad_alloc();
  Carga_la_plantilla(abierta, SQLITE_DESERIALIZE_RESIZEABLE);
  // As large as the archive's rows make it: memory, not a set size, is the
  // bound.
  sqlite3_int64 sin_tope = std::numeric_limits<sqlite3_int64>::max();
  sqlite3_file_control(abierta, "main", SQLITE_FCNTL_SIZE_LIMIT, &sin_tope);
  // Its pages read in place rather than copied into SQLite's cache: they
  // lie in memory already. Only this database's: an attached file is
  // never mapped, where a failing disk would end the program instead of a
  // read.
  Ejecuta_en(abierta, "PRAGMA main.mmap_size = 2147418112;");
  return nueva;
}

// The file holds the template already.
Conexion En_archivo(const Carpeta_abierta& carpeta, const QString& nombre) {
  sqlite3* abierta = nullptr;
  const QString motivo = Abre_conexion_protegida(QFile::encodeName(carpeta.Ruta_propia() + nombre).toStdString(),
                                                 SQLITE_OPEN_READWRITE, &abierta);
  Conexion nueva(abierta);
  if (!motivo.isEmpty())
    throw Fallo_de_la_conexion(abierta, abierta ? sqlite3_extended_errcode(abierta) : SQLITE_NOMEM);
  // A failure leaves no file to mend, but none at all: the undo of a
  // refused row needs only the template's few pages, kept in memory, and
  // the file is put on disk once, whole, when it is kept.
  Ejecuta_en(abierta, "PRAGMA main.journal_mode = MEMORY; PRAGMA main.synchronous = OFF;");
  return nueva;
}

// The new file `nombre` of `carpeta`, holding the bytes, on disk. Throws
// Error_de_disco, and then no file is left.
void Crea(const Carpeta_abierta& carpeta, const QString& nombre, const void* bytes, std::size_t tamanio) {
  if (const int error =
          carpeta.Crea_archivo(nombre, QByteArray::fromRawData(static_cast<const char*>(bytes), qsizetype(tamanio))))
    throw Error_de_disco(error);
}

}  // namespace

Directorio_nuevo::Directorio_nuevo(const Carpeta_abierta& carpeta, const QString& nombre, bool en_archivo)
    : carpeta_(carpeta), nombre_(nombre), en_archivo_(en_archivo) {
  if (!en_archivo_) {
    conexion_ = En_memoria();
    return;
  }
  Crea(carpeta_, nombre_, Plantilla_orvanta, Plantilla_orvanta_tamano);
  archivo_propio_ = true;
  try {
    conexion_ = En_archivo(carpeta_, nombre_);
  } catch (...) {
    Quita_el_archivo();
    throw;
  }
}

Directorio_nuevo::~Directorio_nuevo() {
  conexion_.reset();
  if (archivo_propio_) Quita_el_archivo();
}

void Directorio_nuevo::Guarda() {
  if (en_archivo_) {
    conexion_.reset();
    if (const int error = carpeta_.Asienta_archivo(nombre_)) throw Error_de_disco(error);
    archivo_propio_ = false;
    return;
  }
  sqlite3_int64 tamanio = 0;
  const unsigned char* bytes = sqlite3_serialize(conexion_.get(), "main", &tamanio, SQLITE_SERIALIZE_NOCOPY);
  if (!bytes) throw std::bad_alloc();
  Crea(carpeta_, nombre_, bytes, std::size_t(tamanio));
  conexion_.reset();
}

void Directorio_nuevo::Quita_el_archivo() const {
  ::unlinkat(carpeta_.Descriptor(), Nombre_de_sistema(nombre_).constData(), 0);
}
