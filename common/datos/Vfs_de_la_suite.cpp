#include "datos/Vfs_de_la_suite.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

const char* const nombre_de_la_capa = "velmora";
constexpr std::string_view carpeta_por_descriptor = "/proc/self/fd/";
const char* const sufijos_propios[] = {"-journal", "-wal"};

sqlite3_vfs* base = nullptr;

// Every database opened as such through the layer, by the full name SQLite
// derives its journals' names from. Connections open and close on several
// threads (Sutelo's import runs on a worker).
std::mutex bases_mutex;
std::set<std::string, std::less<>> bases;

void Anota_base(const char* nombre) {
  const std::lock_guard<std::mutex> cierre(bases_mutex);
  bases.emplace(nombre);
}

bool Es_acompaniante(std::string_view nombre) {
  const std::lock_guard<std::mutex> cierre(bases_mutex);
  for (std::string_view sufijo : sufijos_propios)
    if (nombre.size() > sufijo.size() && nombre.ends_with(sufijo) &&
        bases.contains(nombre.substr(0, nombre.size() - sufijo.size())))
      return true;
  return false;
}

// Missing (it is about to be made) or a regular file: a FIFO would hang the
// read, a device would be read as a journal.
bool Falta_o_es_archivo_comun(const char* nombre) {
  struct stat datos {};
  if (::lstat(nombre, &datos) != 0) return errno == ENOENT;
  return S_ISREG(datos.st_mode);
}

int Abre(sqlite3_vfs*, const char* nombre, sqlite3_file* archivo, int banderas, int* salida) {
  const bool permitido =
      !(banderas & SQLITE_OPEN_SUPER_JOURNAL) &&
      (!nombre || (banderas & SQLITE_OPEN_MAIN_DB) || (Es_acompaniante(nombre) && Falta_o_es_archivo_comun(nombre)));
  if (!permitido) {
    // SQLite closes only a file whose methods are set.
    archivo->pMethods = nullptr;
    return SQLITE_CANTOPEN;
  }
  const int abierto = base->xOpen(base, nombre, archivo, banderas, salida);
  if (abierto == SQLITE_OK && nombre && (banderas & SQLITE_OPEN_MAIN_DB)) Anota_base(nombre);
  return abierto;
}

int Borra(sqlite3_vfs*, const char* nombre, int sincroniza) {
  if (!Es_acompaniante(nombre)) return SQLITE_IOERR_DELETE;
  return base->xDelete(base, nombre, sincroniza);
}

int Mira(sqlite3_vfs*, const char* nombre, int pregunta, int* respuesta) {
  if (!Es_acompaniante(nombre)) {
    *respuesta = 0;
    return SQLITE_IOERR_ACCESS;
  }
  return base->xAccess(base, nombre, pregunta, respuesta);
}

int Ruta_completa(sqlite3_vfs*, const char* nombre, int capacidad, char* ruta) {
  if (!std::string_view(nombre).starts_with(carpeta_por_descriptor))
    return base->xFullPathname(base, nombre, capacidad, ruta);
  const std::size_t largo = std::strlen(nombre);
  if (largo >= static_cast<std::size_t>(capacidad)) return SQLITE_CANTOPEN;
  std::memcpy(ruta, nombre, largo + 1);
  return SQLITE_OK;
}

const char* Registra() {
  base = sqlite3_vfs_find(nullptr);
  if (!base) throw std::runtime_error("SQLite no tiene capa de archivos.");
  // The default layer's own functions read their data through the layer
  // they are given (pAppData), which this copy keeps.
  static sqlite3_vfs capa = *base;
  capa.pNext = nullptr;
  capa.zName = nombre_de_la_capa;
  capa.xOpen = Abre;
  capa.xDelete = Borra;
  capa.xAccess = Mira;
  capa.xFullPathname = Ruta_completa;
  if (const int registrada = sqlite3_vfs_register(&capa, 0); registrada != SQLITE_OK)
    throw std::runtime_error(sqlite3_errstr(registrada));
  return nombre_de_la_capa;
}

}  // namespace

const char* Vfs_de_la_suite() {
  static const char* const nombre = Registra();
  return nombre;
}
