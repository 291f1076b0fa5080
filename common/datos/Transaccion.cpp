#include "datos/Transaccion.h"

#include "datos/Velsqlite.h"

void En_una_transaccion(Velsqlite& base, const std::function<void()>& escrituras) {
  const bool dentro_de_otra = base.En_transaccion();
  base.Ejecuta(dentro_de_otra ? "SAVEPOINT escrituras;" : "BEGIN IMMEDIATE;");
  try {
    escrituras();
    base.Ejecuta(dentro_de_otra ? "RELEASE escrituras;" : "COMMIT;");
  } catch (...) {
    Deshaz_tras_un_fallo(base, dentro_de_otra ? "ROLLBACK TO escrituras; RELEASE escrituras;" : "ROLLBACK;");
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
