#include "directorio_importado/Fila_rechazada.h"

#include <sqlite3.h>

#include <algorithm>

#include "base/Codificacion.h"
#include "datos/Sentencias.h"
#include "directorio/Datos_de_empresa.h"
#include "directorio_importado/Plantilla_del_directorio.h"
#include "pasos/Pasos_de_sincronizacion.h"

namespace {

const char* const sin_empresa = " sin empresa";
const char* const de_empresa_futura = " de una empresa que todavía no existe";
const char* const de_empresa_borrada = " de una empresa borrada";
const char* const de_empresa_sin_nombre = " de una empresa sin nombre";
const char* const de_la_empresa = " de la empresa ";
const char* const la_empresa = "la empresa ";
const char* const una_empresa = "una empresa";
const char* const una_empresa_sin_nombre = "una empresa sin nombre";
const char* const contacto_sin_nombre = "un contacto sin nombre ni apellido";
const char* const el_contacto = "el contacto ";
const char* const domicilio_vacio = "un domicilio vacío";
const char* const el_domicilio = "el domicilio ";
const char* const fila_de_otro_programa = "una fila de otro programa";
const char* const fila_sin_leer = "una fila %1 (tabla %2)";
const char* const fila_nombrada = "%1 %2 (tabla %3, id %4)";

// A value as Firmario shows it, as far as a refusal does: a text's or a
// number's characters; binary data, or no value, shows as nothing.
QString Texto_como_en_Firmario(sqlite3_stmt* fila, int columna) {
  const int tipo = sqlite3_column_type(fila, columna);
  if (tipo == SQLITE_BLOB || tipo == SQLITE_NULL) return {};
  const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(fila, columna));
  return Desde_1252(
      QByteArrayView(bytes, std::min(sqlite3_column_bytes(fila, columna), largo_de_un_nombre_citado + 1)));
}

// Who a row is, as a refusal names it, and whether Firmario shows it, so
// that the user can mend it there.
struct Quien {
  QString Nombre;
  bool En_Firmario = false;
};

// The company a contact's or an address's row belongs to, after its name.
Quien De_su_empresa(sqlite3* conexion, sqlite3_stmt* fila, int columna, std::int64_t tope_de_empresas) {
  if (sqlite3_column_type(fila, columna) != SQLITE_INTEGER) return {Texto(sin_empresa)};
  const std::int64_t empresa = sqlite3_column_int64(fila, columna);
  if (empresa <= 0) return {Texto(sin_empresa)};
  if (empresa > tope_de_empresas) return {Texto(de_empresa_futura)};
  const Sentencia suya = Prepara(conexion, "SELECT nombre FROM archivo.Entidades NOT INDEXED WHERE id = ? LIMIT 1;");
  sqlite3_bind_int64(suya.get(), 1, empresa);
  if (!Avanza(conexion, suya.get())) return {Texto(de_empresa_borrada)};
  const QString nombre = Texto_como_en_Firmario(suya.get(), 0).trimmed();
  if (nombre.isEmpty()) return {Texto(de_empresa_sin_nombre), true};
  return {Texto(de_la_empresa) + Nombre_corto_entre_comillas(nombre), true};
}

// The columns a row of the table is named by, read after its id.
std::string Columnas_que_la_nombran(const std::string& tabla) {
  if (Mismo_nombre(tabla, "Entidades")) return ", nombre";
  if (Mismo_nombre(tabla, "Personas")) return ", nombre, apellido, entidad";
  if (Mismo_nombre(tabla, "Domicilios")) return ", calle, ciudad, codigopostal, provincia, pais, entidad";
  return {};
}

// The row, read as Columnas_que_la_nombran says; `columna` holds what is
// wrong with it.
Quien Quien_es(sqlite3* conexion, sqlite3_stmt* fila, const std::string& tabla, const std::string& columna,
               std::int64_t tope_de_empresas) {
  if (Mismo_nombre(tabla, "Entidades")) {
    const QString nombre = Texto_como_en_Firmario(fila, 1).trimmed();
    if (!nombre.isEmpty()) return {Texto(la_empresa) + Nombre_corto_entre_comillas(nombre), true};
    // When the name is what is wrong, the clause says it has none.
    if (Mismo_nombre(columna, "nombre")) return {Texto(una_empresa), true};
    return {Texto(una_empresa_sin_nombre), true};
  }
  QString nombre;
  int columna_de_la_empresa = 0;
  if (Mismo_nombre(tabla, "Personas")) {
    const QString linea =
        Linea_de_contacto({Texto_como_en_Firmario(fila, 1), Texto_como_en_Firmario(fila, 2), {}}).trimmed();
    if (linea.isEmpty())
      nombre = Texto(contacto_sin_nombre);
    else
      nombre = Texto(el_contacto) + Nombre_corto_entre_comillas(linea);
    columna_de_la_empresa = 3;
  } else if (Mismo_nombre(tabla, "Domicilios")) {
    const QString linea = Linea_de_domicilio({Texto_como_en_Firmario(fila, 1), Texto_como_en_Firmario(fila, 2),
                                              Texto_como_en_Firmario(fila, 3), Texto_como_en_Firmario(fila, 4),
                                              Texto_como_en_Firmario(fila, 5)})
                              .trimmed();
    if (linea.isEmpty())
      nombre = Texto(domicilio_vacio);
    else
      nombre = Texto(el_domicilio) + Nombre_corto_entre_comillas(linea);
    columna_de_la_empresa = 6;
  } else {
    return {Texto(fila_de_otro_programa)};
  }
  // When its company is what is wrong, the clause says so.
  if (Mismo_nombre(columna, "entidad")) return {nombre};
  const Quien empresa = De_su_empresa(conexion, fila, columna_de_la_empresa, tope_de_empresas);
  return {nombre + empresa.Nombre, empresa.En_Firmario};
}

}  // namespace

Rechazo_de_directorio Rechazo_de_la_fila(sqlite3* conexion, const std::string& tabla, std::int64_t orden,
                                         const Defecto_de_valor& defecto, const std::string& columna,
                                         std::int64_t tope_de_empresas) {
  // In the order the copy read them, past any index.
  const Sentencia fila = Prepara(conexion, "SELECT id" + Columnas_que_la_nombran(tabla) + " FROM archivo." +
                                               Identificador_sql(tabla) + " NOT INDEXED LIMIT 1 OFFSET ?;");
  sqlite3_bind_int64(fila.get(), 1, orden);
  if (!Avanza(conexion, fila.get())) return {Texto(fila_sin_leer).arg(defecto.Clausula, Texto(tabla))};
  const Quien quien = Quien_es(conexion, fila.get(), tabla, columna, tope_de_empresas);
  return {Texto(fila_nombrada)
              .arg(quien.Nombre, defecto.Clausula, Texto(tabla), Valor_a_la_vista(sqlite3_column_value(fila.get(), 0))),
          defecto.Corregible && quien.En_Firmario ? Remedio::firmario : Remedio::soporte};
}
