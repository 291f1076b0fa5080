#include "datos/Velsqlite.h"

#include <sqlite3.h>

#include <cctype>
#include <cerrno>
#include <memory>
#include <stdexcept>

#include "base/Codificacion.h"
#include "base/Errores_del_sistema.h"
#include "base/Fallas_de_disco.h"
#include "datos/Busqueda.h"
#include "datos/Conexion_protegida.h"
#include "datos/Errores_de_sqlite.h"
#include "datos/Sentencias.h"

namespace {

constexpr int espera_por_bloqueo_ms = 5000;

void Toma_columnas(Velsqlite& base, int cuantas, const char* const* nombres) {
  for (int i = 0; i < cuantas; ++i) base.Columnas.emplace(nombres[i] ? nombres[i] : "", i);
}

// sqlite3_exec calls this for every row; an exception must not cross SQLite's
// C frames, so a failure here turns into SQLite's own "query aborted".
int Agrega_fila(void* objeto, int cuantas, char** valores, char** nombres) noexcept {
  try {
    auto& base = *static_cast<Velsqlite*>(objeto);
    if (base.Filas.empty()) Toma_columnas(base, cuantas, nombres);
    std::vector<std::string> fila;
    fila.reserve(cuantas);
    for (int i = 0; i < cuantas; ++i) fila.emplace_back(valores[i] ? valores[i] : "");
    base.Filas.push_back(std::move(fila));
    return 0;
  } catch (...) {
    return 1;
  }
}

// Single-byte, as the rest of what the wrapper hands out.
std::string Bytes_de(const QString& motivo) {
  std::string bytes(static_cast<std::size_t>(motivo.size()), '\0');
  bool completo = true;
  bytes.resize(static_cast<std::size_t>(Escribe_1252(motivo, bytes.data(), completo) - bytes.data()));
  return bytes;
}

// The reason in the suite's words: SQLite's message holds the statement's
// own bytes.
Fallo_de_sqlite Fallo_con(sqlite3* conexion, int resultado, const char* mensaje) {
  const int error_del_sistema = Error_del_sistema_de(conexion, resultado);
  return Fallo_de_sqlite(Bytes_de(Motivo_de_sqlite(resultado, Desde_1252(mensaje), error_del_sistema)), resultado,
                         error_del_sistema);
}

[[noreturn]] void Falla(sqlite3* conexion, int resultado, const char* mensaje) {
  throw Fallo_con(conexion, resultado, mensaje);
}

void Empieza_resultado(Velsqlite& base) {
  base.Filas.clear();
  base.Columnas.clear();
  base.Fila_actual = 0;
}

// Without a connection SQLite's calls are undefined, not merely failing. The
// text reaches the user in the programs' error boxes.
void Exige_conexion(const Velsqlite& base) {
  if (!base.Conexion) throw std::runtime_error("No hay ninguna base de datos abierta.");
}

bool Es_blanco(const char* texto) {
  for (; *texto; ++texto)
    if (!std::isspace(static_cast<unsigned char>(*texto))) return false;
  return true;
}

void Agrega_fila_de(Velsqlite& base, sqlite3_stmt* sentencia) {
  const int cuantas = sqlite3_column_count(sentencia);
  if (base.Filas.empty()) {
    std::vector<const char*> nombres(cuantas);
    for (int i = 0; i < cuantas; ++i) nombres[i] = sqlite3_column_name(sentencia, i);
    Toma_columnas(base, cuantas, nombres.data());
  }
  std::vector<std::string> fila;
  fila.reserve(cuantas);
  for (int i = 0; i < cuantas; ++i) {
    const auto* texto = reinterpret_cast<const char*>(sqlite3_column_text(sentencia, i));
    fila.emplace_back(texto ? std::string(texto, sqlite3_column_bytes(sentencia, i)) : std::string());
  }
  base.Filas.push_back(std::move(fila));
}

}  // namespace

// For a failed read or write of the database file its own record is the
// one to trust: by the time SQLite asks the system for the last error, its
// clean-up may have met others.
int Error_del_sistema_de(sqlite3* conexion, int resultado) {
  // As the failed call left it: SQLite keeps it for neither the file nor
  // the connection when a write fails as a transaction commits.
  const int al_volver = errno;
  if (!conexion) return 0;
  const int primario = resultado & 0xff;
  const bool de_archivo = primario == SQLITE_IOERR || primario == SQLITE_FULL;
  int del_archivo = 0;
  if (de_archivo && sqlite3_file_control(conexion, "main", SQLITE_FCNTL_LAST_ERRNO, &del_archivo) == SQLITE_OK &&
      del_archivo != 0)
    return del_archivo;
  if (const int de_la_conexion = sqlite3_system_errno(conexion)) return de_la_conexion;
  return de_archivo && Es_falla_de_disco(al_volver) ? al_volver : 0;
}

Fallo_de_sqlite::Fallo_de_sqlite(const std::string& motivo, int resultado, int error_del_sistema)
    : std::runtime_error(motivo), Resultado(resultado), Error_del_sistema(error_del_sistema) {}

Fallo_de_sqlite Fallo_de_la_conexion(sqlite3* conexion, int resultado) {
  return Fallo_con(conexion, resultado, conexion ? sqlite3_errmsg(conexion) : sqlite3_errstr(resultado));
}

bool Fallo_de_sqlite::Disco_lleno() const {
  // SQLite says SQLITE_FULL for no room; a quota it reports as a failed
  // write, with the system's reason.
  const int primario = Resultado & 0xff;
  return primario == SQLITE_FULL ||
         (primario == SQLITE_IOERR && Es_disco_lleno(Error_del_sistema));
}

bool Fallo_de_sqlite::Solo_lectura() const { return (Resultado & 0xff) == SQLITE_READONLY; }

int Fallo_de_sqlite::Error_de_disco() const { return Error_de_disco_de_sqlite(Resultado, Error_del_sistema); }

Velsqlite::Velsqlite() = default;

Velsqlite::Velsqlite(const std::string& uri) {
  try {
    Abre(uri);
  } catch (...) {
    // The destructor does not run for an object whose constructor throws.
    sqlite3_close(Conexion);
    throw;
  }
}

Velsqlite::~Velsqlite() { sqlite3_close(Conexion); }

void Velsqlite::Abre(const std::string& archivo_o_uri) {
  // A second Abre replaces the connection instead of leaking it.
  sqlite3_close(Conexion);
  Conexion = nullptr;
  // SQLite hands out a handle even when the open fails (not when memory runs
  // out); the destructor closes it.
  if (const QString motivo =
          Abre_conexion_protegida(archivo_o_uri, SQLITE_OPEN_READWRITE | SQLITE_OPEN_URI, &Conexion);
      !motivo.isEmpty()) {
    // SQLite reads the file's header as it opens it: a disk that fails
    // there is told by its code, as later.
    if (Conexion) {
      const int resultado = sqlite3_extended_errcode(Conexion);
      throw Fallo_de_sqlite(Bytes_de(motivo), resultado, Error_del_sistema_de(Conexion, resultado));
    }
    throw std::runtime_error(Bytes_de(motivo));
  }
  sqlite3_busy_timeout(Conexion, espera_por_bloqueo_ms);
  Registra_busqueda(Conexion);
}

void Velsqlite::Ejecuta(const std::string& sql) {
  Empieza_resultado(*this);
  Exige_conexion(*this);
  char* error = nullptr;
  const int resultado = sqlite3_exec(Conexion, sql.c_str(), Agrega_fila, this, &error);
  const std::unique_ptr<char, decltype(&sqlite3_free)> libera_error(error, sqlite3_free);
  if (resultado != SQLITE_OK) Falla(Conexion, resultado, error ? error : sqlite3_errmsg(Conexion));
}

void Velsqlite::Ejecuta(const std::string& sql, const std::vector<std::string>& valores) {
  Empieza_resultado(*this);
  Exige_conexion(*this);
  sqlite3_stmt* preparada = nullptr;
  const char* resto = nullptr;
  const int resultado =
      sqlite3_prepare_v2(Conexion, sql.c_str(), -1, &preparada, &resto);
  const Sentencia sentencia(preparada);
  if (resultado != SQLITE_OK) Falla(Conexion, resultado, sqlite3_errmsg(Conexion));
  // A second statement would run without the values: refused before anything runs.
  if (resto && !Es_blanco(resto)) throw std::runtime_error("only one statement may take bound values");
  const int marcas = sqlite3_bind_parameter_count(sentencia.get());
  if (static_cast<std::size_t>(marcas) != valores.size())
    throw std::runtime_error(std::to_string(valores.size()) + " values for " + std::to_string(marcas) +
                             " parameters");
  if (!sentencia) return;  // a blank text or only a comment

  Liga_textos(Conexion, sentencia.get(), valores);
  for (;;) {
    const int paso = sqlite3_step(sentencia.get());
    if (paso == SQLITE_DONE) return;
    if (paso != SQLITE_ROW) Falla(Conexion, paso, sqlite3_errmsg(Conexion));
    Agrega_fila_de(*this, sentencia.get());
  }
}

sqlite3* Velsqlite::Abierta() const {
  Exige_conexion(*this);
  return Conexion;
}

bool Velsqlite::En_transaccion() const { return Conexion && sqlite3_get_autocommit(Conexion) == 0; }

std::int64_t Velsqlite::Ultimo_id() const { return Conexion ? sqlite3_last_insert_rowid(Conexion) : 0; }
