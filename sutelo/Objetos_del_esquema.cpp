#include "Objetos_del_esquema.h"

#include <sqlite3.h>

#include <optional>

namespace {

using Clase = Pieza_de_sql::Clase;

bool Empieza_blancos(char caracter) {
  return caracter == ' ' || caracter == '\t' || caracter == '\n' || caracter == '\f' || caracter == '\r';
}

// SQLite lets a run of blanks go on over vertical tabs, though none may
// begin it.
bool Sigue_blancos(char caracter) { return Empieza_blancos(caracter) || caracter == '\v'; }

bool Es_letra(char caracter) { return (caracter >= 'a' && caracter <= 'z') || (caracter >= 'A' && caracter <= 'Z'); }
bool Es_cifra(char caracter) { return caracter >= '0' && caracter <= '9'; }

// The characters of SQLite's words: ASCII letters and digits, "_", "$" and
// every byte above ASCII; a word begins with neither a digit nor "$".
bool Es_de_palabra(char caracter) {
  return Es_letra(caracter) || Es_cifra(caracter) || caracter == '_' || caracter == '$' ||
         static_cast<unsigned char>(caracter) >= 0x80;
}
bool Empieza_palabra(char caracter) { return Es_de_palabra(caracter) && !Es_cifra(caracter) && caracter != '$'; }

bool Es_cifra_hexadecimal(char caracter) {
  return Es_cifra(caracter) || (caracter >= 'a' && caracter <= 'f') || (caracter >= 'A' && caracter <= 'F');
}

std::string Minusculas(std::string_view texto) {
  std::string minusculas(texto);
  for (char& caracter : minusculas)
    if (caracter >= 'A' && caracter <= 'Z') caracter = char(caracter - 'A' + 'a');
  return minusculas;
}

void Salta_blancos_y_comentarios(std::string_view& sql) {
  for (;;) {
    std::size_t fin = 0;
    if (!sql.empty() && Empieza_blancos(sql[0])) {
      for (fin = 1; fin < sql.size() && Sigue_blancos(sql[fin]); ++fin) {
      }
    } else if (sql.starts_with("--")) {
      fin = sql.find('\n', 2);
    } else if (sql.starts_with("/*") && sql.size() > 2) {
      fin = sql.find("*/", 2);
      if (fin != std::string_view::npos) fin += 2;
    } else {
      return;
    }
    sql.remove_prefix(fin == std::string_view::npos ? sql.size() : fin);
  }
}

// The length of the quoted piece that begins the text, closing quote
// included: inside '…', "…" and `…` a doubled quote stands for one, inside
// […] nothing does. None when it is not closed.
std::optional<std::size_t> Largo_entre_comillas(std::string_view sql) {
  const char cierre = sql[0] == '[' ? ']' : sql[0];
  for (std::size_t i = 1; i < sql.size(); ++i) {
    if (sql[i] != cierre) continue;
    if (cierre != ']' && i + 1 < sql.size() && sql[i + 1] == cierre) {
      ++i;
      continue;
    }
    return i + 1;
  }
  return std::nullopt;
}

// A name without its quotes, a doubled quote inside it as one.
std::string Sin_comillas(std::string_view entre_comillas) {
  const char cierre = entre_comillas[0] == '[' ? ']' : entre_comillas[0];
  std::string nombre;
  for (std::size_t i = 1; i + 1 < entre_comillas.size(); ++i) {
    nombre += entre_comillas[i];
    if (entre_comillas[i] == cierre) ++i;
  }
  return nombre;
}

// The length of the blob literal X'…' that begins the text: an even
// number of hexadecimal digits between the quotes. None when it is not
// one.
std::optional<std::size_t> Largo_de_blob(std::string_view sql) {
  if (sql.size() < 2 || (sql[0] != 'x' && sql[0] != 'X') || sql[1] != '\'') return std::nullopt;
  std::size_t fin = 2;
  while (fin < sql.size() && Es_cifra_hexadecimal(sql[fin])) ++fin;
  if (fin == sql.size() || sql[fin] != '\'' || fin % 2 != 0) return std::nullopt;
  return fin + 1;
}

// Takes the next piece off the text; none at its end. A number is taken
// with every word character and dot that follows it: SQLite reads such a
// run as a number followed by more, or refuses it.
std::optional<Pieza_de_sql> Siguiente_pieza(std::string_view& sql) {
  Salta_blancos_y_comentarios(sql);
  if (sql.empty()) return std::nullopt;
  const auto toma = [&sql](Clase clase, std::size_t largo) {
    Pieza_de_sql pieza{clase, std::string(sql.substr(0, largo))};
    sql.remove_prefix(largo);
    return pieza;
  };
  const char primero = sql[0];
  if (primero == '\'' || primero == '"' || primero == '`' || primero == '[') {
    const std::optional<std::size_t> largo = Largo_entre_comillas(sql);
    if (!largo) return toma(Clase::ilegible, sql.size());
    Pieza_de_sql pieza = toma(primero == '\'' ? Clase::literal : Clase::nombre, *largo);
    if (pieza.clase == Clase::nombre) pieza.texto = Minusculas(Sin_comillas(pieza.texto));
    return pieza;
  }
  if (const std::optional<std::size_t> largo = Largo_de_blob(sql)) return toma(Clase::literal, *largo);
  if (Es_cifra(primero) || (primero == '.' && sql.size() > 1 && Es_cifra(sql[1]))) {
    std::size_t largo = 1;
    while (largo < sql.size() && (Es_de_palabra(sql[largo]) || sql[largo] == '.')) ++largo;
    return toma(Clase::numero, largo);
  }
  if (Empieza_palabra(primero)) {
    std::size_t largo = 1;
    while (largo < sql.size() && Es_de_palabra(sql[largo])) ++largo;
    Pieza_de_sql pieza = toma(Clase::nombre, largo);
    if (sqlite3_keyword_check(pieza.texto.data(), int(pieza.texto.size()))) pieza.clase = Clase::clave;
    pieza.texto = Minusculas(pieza.texto);
    return pieza;
  }
  return toma(Clase::signo, 1);
}

bool Es_clave(const std::optional<Pieza_de_sql>& pieza, const char* clave) {
  return pieza && *pieza == Pieza_de_sql{Clase::clave, clave};
}

}  // namespace

std::vector<Pieza_de_sql> Piezas_de(std::string_view sql) {
  sql = sql.substr(0, sql.find('\0'));
  std::vector<Pieza_de_sql> piezas;
  while (std::optional<Pieza_de_sql> pieza = Siguiente_pieza(sql)) piezas.push_back(std::move(*pieza));
  return piezas;
}

Objeto_del_esquema Objeto_creado_por(std::string_view sql) {
  sql = sql.substr(0, sql.find('\0'));
  // Anything else the loader takes for damage and does not run.
  if (Minusculas(sql.substr(0, 2)) != "cr") return Objeto_del_esquema::otro;
  if (!Es_clave(Siguiente_pieza(sql), "create")) return Objeto_del_esquema::otro;
  const std::optional<Pieza_de_sql> segunda = Siguiente_pieza(sql);
  if (Es_clave(segunda, "table")) return Objeto_del_esquema::tabla;
  if (Es_clave(segunda, "index")) return Objeto_del_esquema::indice;
  if (Es_clave(segunda, "unique"))
    return Es_clave(Siguiente_pieza(sql), "index") ? Objeto_del_esquema::indice : Objeto_del_esquema::otro;
  if (Es_clave(segunda, "view")) return Objeto_del_esquema::vista;
  if (Es_clave(segunda, "trigger")) return Objeto_del_esquema::disparador;
  if (Es_clave(segunda, "virtual")) return Objeto_del_esquema::tabla_virtual;
  return Objeto_del_esquema::otro;
}
