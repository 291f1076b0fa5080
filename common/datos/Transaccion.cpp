/*
 * Brackets writes with BEGIN IMMEDIATE and COMMIT, rolling back and rethrowing on any exception.
 */
#include "datos/Transaccion.h"

#include "datos/Velsqlite.h"

void En_una_transaccion(Velsqlite& base, const std::function<void()>& escrituras) {
  base.Ejecuta("BEGIN IMMEDIATE;");
  try {
    escrituras();
    // COMMIT is inside the try, so a failed commit is rolled back too.
    base.Ejecuta("COMMIT;");
  } catch (...) {
    Deshaz_tras_un_fallo(base, "ROLLBACK;");
    throw;
  }
}

void Deshaz_tras_un_fallo(Velsqlite& base, const char* deshacer) {
  if (!base.En_transaccion()) return;
  try {
    base.Ejecuta(deshacer);
  } catch (...) {
  }
}
