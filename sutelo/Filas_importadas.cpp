/*
 * Checks the values of an imported row against how the directory's columns are written. Clase_de
 * looks a table and column up in a fixed list, and anything not listed comes back as `libre`.
 * Defecto_del_valor then takes the value and that class and returns an empty string when the value
 * is acceptable, or a Spanish clause that names the column and says what it holds instead.
 * Que_tiene and Valor_a_la_vista describe the offending value, and Numero_a_la_vista writes the
 * limits. The caller supplies the highest company id given so far, which is the only bound on
 * `empresa` columns.
 */
#include "Filas_importadas.h"

#include <sqlite3.h>

#include <QLocale>
#include <cstring>

#include "Pasos_de_sincronizacion.h"
#include "Plantilla_del_directorio.h"
#include "base/Codificacion.h"
#include "directorio/Datos_de_empresa.h"

namespace {

// One entry of the fixed list: the table and column names as they appear in the schema, with the
// class their values must meet.
struct Columna_escrita {
  const char* tabla;
  const char* columna;
  Clase_de_columna clase;
};

// Every column of the tables Firmario writes, as it writes it.
constexpr Columna_escrita columnas_escritas[] = {
    {"Entidades", "id", Clase_de_columna::id},
    {"Entidades", "nombre", Clase_de_columna::texto_obligatorio},
    {"Entidades", "rol", Clase_de_columna::rol},
    {"Entidades", "CUIT", Clase_de_columna::texto},
    {"Personas", "id", Clase_de_columna::id},
    {"Personas", "entidad", Clase_de_columna::empresa},
    {"Personas", "apellido", Clase_de_columna::texto},
    {"Personas", "nombre", Clase_de_columna::texto},
    {"Personas", "Notas", Clase_de_columna::texto},
    {"Domicilios", "id", Clase_de_columna::id},
    {"Domicilios", "pais", Clase_de_columna::texto},
    {"Domicilios", "provincia", Clase_de_columna::texto},
    {"Domicilios", "codigopostal", Clase_de_columna::texto},
    {"Domicilios", "calle", Clase_de_columna::texto},
    {"Domicilios", "entidad", Clase_de_columna::empresa},
    {"Domicilios", "ciudad", Clase_de_columna::texto},
};

// Upper end of the inclusive range 0..rol_maximo accepted for a `rol` column.
constexpr int rol_maximo = 3;

// What a value holds instead of what the column needs.
QString Que_tiene(sqlite3_value* valor) {
  // Numbers are shown by their value, blobs and NULL only by kind, and any other storage class is
  // described as text.
  switch (sqlite3_value_type(valor)) {
    case SQLITE_INTEGER:
    case SQLITE_FLOAT:
      return Texto("el número %1").arg(Valor_a_la_vista(valor));
    case SQLITE_BLOB:
      return Texto("datos binarios");
    case SQLITE_NULL:
      return Texto("ningún valor");
    default:
      return Texto("el texto %1").arg(Valor_a_la_vista(valor));
  }
}

// A NULL passes only when the text is not obligatory. For an obligatory column, NULL falls through
// to the type check and is refused like any other non-text value.
QString Defecto_del_texto(sqlite3_value* valor, bool obligatorio, const QString& columna) {
  const int tipo = sqlite3_value_type(valor);
  if (tipo == SQLITE_NULL && !obligatorio) return {};
  if (tipo != SQLITE_TEXT) return Texto("la columna %1 no tiene un texto sino %2").arg(columna, Que_tiene(valor));
  // As the bytes they are: asking for the text would make SQLite end each
  // value with a NUL of its own, copying it.
  const void* bytes = sqlite3_value_blob(valor);
  // The length counts bytes. For Windows-1252 bytes that is also the number of characters compared
  // with largo_maximo_de_texto.
  const int largo = sqlite3_value_bytes(valor);
  if (largo > largo_maximo_de_texto)
    return Texto("la columna %1 tiene un texto de %2 caracteres, y los programas guardan a lo sumo %3")
        .arg(columna, Numero_a_la_vista(largo), Numero_a_la_vista(largo_maximo_de_texto));
  // An empty value gives no bytes at all.
  if (largo > 0 && std::memchr(bytes, '\0', std::size_t(largo)))
    return Texto("la columna %1 tiene un texto con un carácter nulo, que los programas no guardan").arg(columna);
  return {};
}

// Only storage class INTEGER counts, so 5.0 or the text '5' is refused even though it lies in
// range. Both bounds are inclusive.
bool Entero_entre(sqlite3_value* valor, std::int64_t desde, std::int64_t hasta) {
  if (sqlite3_value_type(valor) != SQLITE_INTEGER) return false;
  const std::int64_t numero = sqlite3_value_int64(valor);
  return numero >= desde && numero <= hasta;
}

}  // namespace

// Linear scan with Mismo_nombre; the first match wins. Unlisted columns come back `libre`, so
// other tables pass unchecked.
Clase_de_columna Clase_de(const std::string& tabla, const std::string& columna) {
  for (const Columna_escrita& escrita : columnas_escritas)
    if (Mismo_nombre(tabla, escrita.tabla) && Mismo_nombre(columna, escrita.columna)) return escrita.clase;
  return Clase_de_columna::libre;
}

QString Defecto_del_valor(sqlite3_value* valor, Clase_de_columna clase, const std::string& nombre,
                          std::int64_t tope_de_empresas) {
  // Returns before the column name is converted, since a `libre` column never needs it.
  if (clase == Clase_de_columna::libre) return {};
  const QString columna = Texto(nombre);
  switch (clase) {
    case Clase_de_columna::libre:
      return {};
    case Clase_de_columna::id:
      // For example 0, -1 and 2^53 are all refused.
      if (Entero_entre(valor, 1, id_maximo)) return {};
      return Texto("su id no es un número entero del 1 al %1").arg(Numero_a_la_vista(id_maximo));
    case Clase_de_columna::texto:
    case Clase_de_columna::texto_obligatorio:
      return Defecto_del_texto(valor, clase == Clase_de_columna::texto_obligatorio, columna);
    case Clase_de_columna::rol:
      if (Entero_entre(valor, 0, rol_maximo)) return {};
      return Texto("la columna rol no tiene 0, 1, 2 ni 3, los únicos roles que guardan los programas, sino %1")
          .arg(Que_tiene(valor));
    case Clase_de_columna::empresa:
      // A NULL company is refused here as well, because the type check comes first.
      if (sqlite3_value_type(valor) != SQLITE_INTEGER)
        return Texto("la columna %1 no tiene el número de una empresa sino %2").arg(columna, Que_tiene(valor));
      // Example: with tope_de_empresas 7, a value of 7 passes and 8 is refused.
      if (sqlite3_value_int64(valor) <= tope_de_empresas) return {};
      return Texto("la columna %1 tiene la empresa %2, un número que los programas todavía no dieron a ninguna: la "
                   "primera empresa nueva que se guarde lo recibiría, y con él esta fila")
          .arg(columna, Valor_a_la_vista(valor));
  }
  // Reached only by a `clase` outside the enumerators.
  return {};
}

QString Valor_a_la_vista(sqlite3_value* valor) {
  // A 55-byte text shows its first 40 bytes, decoded by Desde_1252, followed by "…".
  constexpr int largo_a_la_vista = 40;
  switch (sqlite3_value_type(valor)) {
    case SQLITE_INTEGER:
      return QString::number(sqlite3_value_int64(valor));
    case SQLITE_FLOAT:
      return QString::number(sqlite3_value_double(valor));
    case SQLITE_BLOB:
      return Texto("(datos binarios)");
    case SQLITE_NULL:
      return Texto("(ninguno)");
    default: {
      const int largo = sqlite3_value_bytes(valor);
      const QString texto = Desde_1252(QByteArrayView(reinterpret_cast<const char*>(sqlite3_value_text(valor)),
                                                      std::min(largo, largo_a_la_vista)));
      return "\"" + texto + (largo > largo_a_la_vista ? Texto("…\"") : Texto("\""));
    }
  }
}

QString Numero_a_la_vista(std::int64_t numero) {
  // Argentine Spanish groups thousands with dots: id_maximo shows as 9.007.199.254.740.991.
  return QLocale(QLocale::Spanish, QLocale::Argentina).toString(qlonglong(numero));
}
