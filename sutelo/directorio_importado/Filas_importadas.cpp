/*
 * Judges each value of an archive's row against how Firmario writes its column. A table of those
 * columns, found by table and column name, gives each a class, and Defecto_del_valor sends the
 * value to the id, text, role or company check by that class. An empty clause means the value
 * passes. Valor_a_la_vista and Que_tiene put values into the refusal's words. The company check
 * takes the highest company id given so far from the caller, so the companies' table must be
 * copied first.
 */
#include "directorio_importado/Filas_importadas.h"

#include <sqlite3.h>

#include <cstring>

#include "base/Codificacion.h"
#include "directorio/Datos_de_empresa.h"
#include "directorio_importado/Plantilla_del_directorio.h"
#include "pasos/Pasos_de_sincronizacion.h"

namespace {

// Every column of the tables Firmario writes, as it writes it.
constexpr Columna_escrita columnas_escritas[] = {
    {"Entidades", "id", Clase_de_columna::id},
    {"Entidades", "nombre", Clase_de_columna::texto_obligatorio, "nombre", "un nombre", "su nombre"},
    {"Entidades", "rol", Clase_de_columna::rol},
    {"Entidades", "CUIT", Clase_de_columna::texto, "CUIT", "un CUIT", "su CUIT"},
    {"Personas", "id", Clase_de_columna::id},
    {"Personas", "entidad", Clase_de_columna::empresa},
    {"Personas", "apellido", Clase_de_columna::texto, "apellido", "un apellido", "su apellido"},
    {"Personas", "nombre", Clase_de_columna::texto, "nombre", "un nombre", "su nombre"},
    {"Personas", "Notas", Clase_de_columna::texto, "notas", "unas notas", "sus notas"},
    {"Domicilios", "id", Clase_de_columna::id},
    {"Domicilios", "pais", Clase_de_columna::texto, "país", "un país", "su país"},
    {"Domicilios", "provincia", Clase_de_columna::texto, "provincia", "una provincia", "su provincia"},
    {"Domicilios", "codigopostal", Clase_de_columna::texto, "código postal", "un código postal", "su código postal"},
    {"Domicilios", "calle", Clase_de_columna::texto, "calle", "una calle", "su calle"},
    {"Domicilios", "entidad", Clase_de_columna::empresa},
    {"Domicilios", "ciudad", Clase_de_columna::texto, "ciudad", "una ciudad", "su ciudad"},
};

// Roles run from 0 to 3, both included: a stored 4 or -1 is refused.
constexpr int rol_maximo = 3;

// What a value holds instead of what the column needs.
QString Que_tiene(sqlite3_value* valor) {
  // Integers and floats both read as "el número"; any other type falls to text and is quoted by
  // Valor_a_la_vista.
  switch (sqlite3_value_type(valor)) {
    case SQLITE_INTEGER:
    case SQLITE_FLOAT: return Texto("el número %1").arg(Valor_a_la_vista(valor));
    case SQLITE_BLOB: return Texto("datos binarios");
    case SQLITE_NULL: return Texto("ningún valor");
    default: return Texto("el texto %1").arg(Valor_a_la_vista(valor));
  }
}

// Sets the flag that, with a row Firmario shows, lets the refusal send the user to Firmario; the
// id and company clauses are built without setting it.
Defecto_de_valor Corregible(const QString& clausula) { return {clausula, true}; }

Defecto_de_valor Defecto_del_texto(sqlite3_value* valor, const Columna_escrita& columna) {
  const int tipo = sqlite3_value_type(valor);
  const bool obligatorio = columna.Clase == Clase_de_columna::texto_obligatorio;
  // An ordinary text column may hold no value; only texto_obligatorio needs one.
  if (tipo == SQLITE_NULL && !obligatorio) return {};
  if (tipo == SQLITE_NULL) return Corregible(Texto("no tiene %1").arg(Texto(columna.Palabra)));
  // An integer, float or blob is refused even where SQLite could convert it to text.
  if (tipo != SQLITE_TEXT)
    return Corregible(Texto("tiene como %1 %2, no un texto").arg(Texto(columna.Palabra), Que_tiene(valor)));
  // As the bytes they are, Windows-1252 and each line break its CR LF:
  // asking for the text would make SQLite end each value with a NUL of its
  // own, copying it.
  const void* bytes = sqlite3_value_blob(valor);
  // Windows-1252 has one byte per character, so this byte count is also the character count the
  // message gives.
  const int largo = sqlite3_value_bytes(valor);
  if (largo > largo_maximo_de_texto)
    return Corregible(
        Texto("tiene %1 de %2 caracteres, y los programas guardan a lo sumo %3")
            .arg(Texto(columna.Con_articulo), Numero_a_la_vista(largo), Numero_a_la_vista(largo_maximo_de_texto)));
  // An empty value gives no bytes at all.
  if (largo > 0 && std::memchr(bytes, '\0', std::size_t(largo)))
    return Corregible(
        Texto("tiene un carácter nulo en %1, que los programas no guardan").arg(Texto(columna.Con_posesivo)));
  return {};
}

// Only a stored integer counts: a float such as 3.0 or the text "3" returns false.
bool Entero_entre(sqlite3_value* valor, std::int64_t desde, std::int64_t hasta) {
  if (sqlite3_value_type(valor) != SQLITE_INTEGER) return false;
  const std::int64_t numero = sqlite3_value_int64(valor);
  return numero >= desde && numero <= hasta;
}

// Ids up to the tope pass, including 0 and negatives, which Fila_rechazada names as having no
// company. With a tope of 10, id 10 passes and id 11 is refused.
Defecto_de_valor Defecto_de_la_empresa(sqlite3_value* valor, std::int64_t tope_de_empresas) {
  if (sqlite3_value_type(valor) == SQLITE_NULL) return {Texto("no dice de qué empresa es")};
  if (sqlite3_value_type(valor) != SQLITE_INTEGER)
    return {Texto("tiene como empresa %1, no el número de una").arg(Que_tiene(valor))};
  if (sqlite3_value_int64(valor) <= tope_de_empresas) return {};
  return {Texto("pertenece a una empresa que todavía no existe, la número %1, y pasaría a la primera empresa nueva "
                "que se guarde")
              .arg(Valor_a_la_vista(valor))};
}

}  // namespace

// A linear search of the table; returns nullptr for a column Firmario does not write, and
// Mira_la_fila skips such columns.
const Columna_escrita* Columna_escrita_de(const std::string& tabla, const std::string& columna) {
  for (const Columna_escrita& escrita : columnas_escritas)
    if (Mismo_nombre(tabla, escrita.Tabla) && Mismo_nombre(columna, escrita.Nombre)) return &escrita;
  return nullptr;
}

Defecto_de_valor Defecto_del_valor(sqlite3_value* valor, const Columna_escrita& columna,
                                   std::int64_t tope_de_empresas) {
  switch (columna.Clase) {
    case Clase_de_columna::id:
      // A row with id 0, a negative id or a non-integer id is refused.
      if (Entero_entre(valor, 1, id_maximo)) return {};
      return {Texto("tiene un id que los programas no dan: los suyos son números enteros del 1 al %1")
                  .arg(Numero_a_la_vista(id_maximo))};
    case Clase_de_columna::texto:
    case Clase_de_columna::texto_obligatorio: return Defecto_del_texto(valor, columna);
    case Clase_de_columna::rol:
      if (Entero_entre(valor, 0, rol_maximo)) return {};
      if (sqlite3_value_type(valor) == SQLITE_NULL)
        return Corregible(Texto("no tiene rol, y Firmario da uno a cada empresa (el 0 cuando no se elige ninguno)"));
      return Corregible(Texto("tiene como rol %1, que Firmario no guarda").arg(Que_tiene(valor)));
    case Clase_de_columna::empresa: return Defecto_de_la_empresa(valor, tope_de_empresas);
  }
  // Reached only by a class outside the switch; such a value passes.
  return {};
}

QString Valor_a_la_vista(sqlite3_value* valor) {
  constexpr int largo_de_un_valor_citado = 40;
  switch (sqlite3_value_type(valor)) {
    case SQLITE_INTEGER: return QString::number(sqlite3_value_int64(valor));
    case SQLITE_FLOAT:
      // Uses the shortest form that reads back as the same double, in the locale of the boxes.
      return Locale_de_las_cajas().toString(sqlite3_value_double(valor), 'g', QLocale::FloatingPointShortest);
    case SQLITE_BLOB: return Texto("(datos binarios)");
    case SQLITE_NULL: return Texto("(ninguno)");
    default: {
      // The byte count is taken before cutting: a 50-byte text shows its first 40 bytes and an
      // ellipsis, and a 40-byte text shows whole.
      const int largo = sqlite3_value_bytes(valor);
      const QString texto = Desde_1252(QByteArrayView(reinterpret_cast<const char*>(sqlite3_value_text(valor)),
                                                      std::min(largo, largo_de_un_valor_citado)));
      if (largo > largo_de_un_valor_citado) return "\"" + texto + Texto("…\"");
      return "\"" + texto + "\"";
    }
  }
}
