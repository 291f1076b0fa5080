#include "datos/Busqueda.h"

#include <sqlite3.h>

#include <array>
#include <stdexcept>
#include <string>

namespace {

// Windows-1252 capitals to small letters: A to Z and À to Þ, but for "×",
// whose place among the small letters "÷" holds; and the code page's own
// letters, whose pairs lie apart: Š š, Œ œ, Ž ž, and Ÿ, whose small letter
// is Latin-1's ÿ. "ß" has no capital.
constexpr std::array<unsigned char, 256> Minusculas() {
  std::array<unsigned char, 256> tabla{};
  for (int byte = 0; byte < 256; ++byte) {
    const bool mayuscula = (byte >= 'A' && byte <= 'Z') || (byte >= 0xC0 && byte <= 0xDE && byte != 0xD7);
    tabla[byte] = static_cast<unsigned char>(mayuscula ? byte + 0x20 : byte);
  }
  tabla[0x8A] = 0x9A;
  tabla[0x8C] = 0x9C;
  tabla[0x8E] = 0x9E;
  tabla[0x9F] = 0xFF;
  return tabla;
}

constexpr std::array<unsigned char, 256> minusculas = Minusculas();

std::string En_minusculas(std::string_view texto) {
  std::string resultado(texto.size(), '\0');
  for (std::size_t i = 0; i < texto.size(); ++i)
    resultado[i] = static_cast<char>(minusculas[static_cast<unsigned char>(texto[i])]);
  return resultado;
}

std::string_view Bytes_de(sqlite3_value* valor) {
  const auto* bytes = reinterpret_cast<const char*>(sqlite3_value_text(valor));
  return {bytes, static_cast<std::size_t>(sqlite3_value_bytes(valor))};
}

void Contiene_en_sql(sqlite3_context* contexto, int, sqlite3_value** argumentos) {
  if (sqlite3_value_type(argumentos[0]) == SQLITE_NULL || sqlite3_value_type(argumentos[1]) == SQLITE_NULL) {
    sqlite3_result_int(contexto, 0);
    return;
  }
  try {
    sqlite3_result_int(contexto, Contiene_texto(Bytes_de(argumentos[0]), Bytes_de(argumentos[1])) ? 1 : 0);
  } catch (...) {
    // No exception may cross SQLite's C frames; memory is all that can fail.
    sqlite3_result_error_nomem(contexto);
  }
}

}  // namespace

bool Contiene_texto(std::string_view texto, std::string_view buscado) {
  return En_minusculas(texto).find(En_minusculas(buscado)) != std::string::npos;
}

void Registra_busqueda(sqlite3* conexion) {
  // Not declared harmless (SQLITE_INNOCUOUS): only the programs' own
  // statements call it. A schema that did would be no directory's, and on
  // the suite's connections, which trust no schema, SQLite refuses it.
  const int banderas = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
  if (sqlite3_create_function_v2(conexion, "contiene", 2, banderas, nullptr, Contiene_en_sql, nullptr, nullptr,
                                 nullptr) != SQLITE_OK)
    throw std::runtime_error(sqlite3_errmsg(conexion));
}
