/*
 * Opens a connection through the suite's VFS, switches on SQLite's database-config protections one
 * at a time, then refuses the database if its rollback journal names a super-journal, all before
 * any statement runs. Each failure becomes a reason text, and an empty result means the connection
 * is ready.
 */
#include "datos/Conexion_protegida.h"

#include <sqlite3.h>

#include <QFile>

#include "base/Carpetas.h"
#include "datos/Errores_de_sqlite.h"
#include "datos/Superdiario.h"
#include "datos/Vfs_de_la_suite.h"

namespace {

struct Proteccion {
  int opcion;
  int valor;
};

// Each option is set before any statement can read the schema.
constexpr Proteccion protecciones[] = {
    {SQLITE_DBCONFIG_DEFENSIVE, 1},
    {SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0},
    {SQLITE_DBCONFIG_ENABLE_TRIGGER, 0},
    {SQLITE_DBCONFIG_ENABLE_VIEW, 0},
};

}  // namespace

QString Abre_conexion_protegida(const std::string& nombre, int banderas, sqlite3** conexion) {
  *conexion = nullptr;
  if (const int abierta = sqlite3_open_v2(nombre.c_str(), conexion, banderas, Vfs_de_la_suite());
      abierta != SQLITE_OK)
    return Motivo_de_sqlite(*conexion, abierta);
  for (const Proteccion& proteccion : protecciones)
    if (const int puesta = sqlite3_db_config(*conexion, proteccion.opcion, proteccion.valor, nullptr);
        puesta != SQLITE_OK)
      return Motivo_de_sqlite(*conexion, puesta);
  const char* base = sqlite3_db_filename(*conexion, "main");
  const std::string ruta = base ? base : "";
  if (QString rechazo = Rechazo_del_superdiario(ruta, Ruta_a_la_vista(QFile::decodeName(ruta.c_str())));
      !rechazo.isEmpty()) {
    // Only this refusal closes the connection here.
    sqlite3_close(*conexion);
    *conexion = nullptr;
    return rechazo;
  }
  return {};
}

QString Rechazo_del_superdiario(const std::string& ruta, const QString& a_la_vista) {
  const auto superdiario = Superdiario_nombrado(ruta);
  if (!superdiario) return {};
  return QString::fromUtf8("La base de datos \"%1\" no se abre: %2")
      .arg(a_la_vista, Motivo_del_superdiario(a_la_vista + "-journal", QFile::decodeName(superdiario->c_str())));
}

QString Motivo_del_superdiario(const QString& diario, const QString& superdiario) {
  return QString::fromUtf8(
             "su diario \"%1\" nombra otro archivo, \"%2\", que se borraría al deshacer la transacción que quedó a "
             "medias")
      .arg(diario, superdiario);
}
