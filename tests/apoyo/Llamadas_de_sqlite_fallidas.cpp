/*
 * Makes SQLite's unix file layer fail its reads or its writes with a chosen errno for as long as a
 * Llamadas_de_sqlite_fallidas lives. The constructor stores the error in a shared atomic and swaps
 * each named call for a Falla instance that sets errno and returns -1; the destructor puts back
 * SQLite's own call for every read and write name. The swap holds for the whole process, not one
 * thread, and a second instance overwrites the error the first one set.
 */
#include "Llamadas_de_sqlite_fallidas.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/types.h>

#include <atomic>
#include <cerrno>
#include <vector>

namespace {

std::atomic<int> error_de_la_llamada = 0;

template <class... Argumentos>
ssize_t Falla(int, Argumentos...) {
  // Whatever its arguments, every replaced call fails alike: the chosen errno and -1.
  errno = error_de_la_llamada;
  return -1;
}

struct Llamada {
  const char* nombre;
  sqlite3_syscall_ptr falla;
};

// SQLite calls whichever of these its build chose.
std::vector<Llamada> Llamadas(Llamadas_de_sqlite cuales) {
  // A name this build lacks is refused by xSetSystemCall and simply not counted.
  if (cuales == Llamadas_de_sqlite::Lecturas)
    return {{"read", reinterpret_cast<sqlite3_syscall_ptr>(Falla<void*, size_t>)},
            {"pread", reinterpret_cast<sqlite3_syscall_ptr>(Falla<void*, size_t, off_t>)},
            {"pread64", reinterpret_cast<sqlite3_syscall_ptr>(Falla<void*, size_t, off64_t>)}};
  return {{"write", reinterpret_cast<sqlite3_syscall_ptr>(Falla<const void*, size_t>)},
          {"pwrite", reinterpret_cast<sqlite3_syscall_ptr>(Falla<const void*, size_t, off_t>)},
          {"pwrite64", reinterpret_cast<sqlite3_syscall_ptr>(Falla<const void*, size_t, off64_t>)}};
}

sqlite3_vfs* Capa_de_unix() {
  // Initializing registers the default VFSes, so "unix" is found even before any database is
  // opened.
  sqlite3_initialize();
  return sqlite3_vfs_find("unix");
}

}  // namespace

Llamadas_de_sqlite_fallidas::Llamadas_de_sqlite_fallidas(Llamadas_de_sqlite cuales, int error) {
  error_de_la_llamada = error;
  sqlite3_vfs* capa = Capa_de_unix();
  int reemplazadas = 0;
  for (const Llamada& llamada : Llamadas(cuales))
    if (capa->xSetSystemCall(capa, llamada.nombre, llamada.falla) == SQLITE_OK) ++reemplazadas;
  EXPECT_GT(reemplazadas, 0) << "SQLite let none of its calls be replaced";
}

Llamadas_de_sqlite_fallidas::~Llamadas_de_sqlite_fallidas() {
  sqlite3_vfs* capa = Capa_de_unix();
  for (const Llamadas_de_sqlite cuales : {Llamadas_de_sqlite::Lecturas, Llamadas_de_sqlite::Escrituras})
    for (const Llamada& llamada : Llamadas(cuales)) capa->xSetSystemCall(capa, llamada.nombre, nullptr);
}
