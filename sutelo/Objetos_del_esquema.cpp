#include "Objetos_del_esquema.h"

namespace {

bool Empieza_blancos(char caracter) {
  return caracter == ' ' || caracter == '\t' || caracter == '\n' || caracter == '\f' || caracter == '\r';
}

// SQLite lets a run of blanks go on over vertical tabs, though none may
// begin it.
bool Sigue_blancos(char caracter) { return Empieza_blancos(caracter) || caracter == '\v'; }

// The characters of SQLite's words: ASCII letters and digits, "_", "$" and
// every byte above ASCII.
bool Es_de_palabra(char caracter) {
  const auto byte = static_cast<unsigned char>(caracter);
  return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9') ||
         byte == '_' || byte == '$' || byte >= 0x80;
}

// Takes the next word after blanks and comments off the text; empty when
// anything else comes.
std::string_view Palabra(std::string_view& sql) {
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
      break;
    }
    sql.remove_prefix(fin == std::string_view::npos ? sql.size() : fin);
  }
  std::size_t largo = 0;
  while (largo < sql.size() && Es_de_palabra(sql[largo])) ++largo;
  const std::string_view palabra = sql.substr(0, largo);
  sql.remove_prefix(largo);
  return palabra;
}

// Keywords ignore ASCII case only.
bool Es(std::string_view palabra, std::string_view clave) {
  if (palabra.size() != clave.size()) return false;
  for (std::size_t i = 0; i < palabra.size(); ++i) {
    char letra = palabra[i];
    if (letra >= 'a' && letra <= 'z') letra = char(letra - 'a' + 'A');
    if (letra != clave[i]) return false;
  }
  return true;
}

}  // namespace

Objeto_del_esquema Objeto_creado_por(std::string_view sql) {
  sql = sql.substr(0, sql.find('\0'));
  // Anything else the loader takes for damage and does not run.
  if (!Es(sql.substr(0, 2), "CR")) return Objeto_del_esquema::otro;
  if (!Es(Palabra(sql), "CREATE")) return Objeto_del_esquema::otro;
  const std::string_view segunda = Palabra(sql);
  if (Es(segunda, "TABLE")) return Objeto_del_esquema::tabla;
  if (Es(segunda, "INDEX")) return Objeto_del_esquema::indice;
  if (Es(segunda, "UNIQUE")) return Es(Palabra(sql), "INDEX") ? Objeto_del_esquema::indice : Objeto_del_esquema::otro;
  if (Es(segunda, "VIEW")) return Objeto_del_esquema::vista;
  if (Es(segunda, "TRIGGER")) return Objeto_del_esquema::disparador;
  if (Es(segunda, "VIRTUAL")) return Objeto_del_esquema::tabla_virtual;
  return Objeto_del_esquema::otro;
}
