#pragma once
// The suite's one rule for finding what the user types in the directory's
// names: the text is found anywhere, every character stands for itself
// ("%" and "_" too), and letter case is ignored for every letter, accented
// ones and "ñ" included, while accents still count: "pérez" finds "Pérez"
// and "PÉREZ" but not "Párez". Texts are single-byte Windows-1252, as the
// database holds them.
#include <string_view>

struct sqlite3;

// True when `buscado` appears in `texto`; an empty `buscado` is in every text.
bool Contiene_texto(std::string_view texto, std::string_view buscado);

// Gives the connection's SQL the function contiene(texto, buscado), 1 or 0
// by Contiene_texto; 0 when either is NULL. Throws std::runtime_error with
// SQLite's message when it cannot.
void Registra_busqueda(sqlite3* conexion);
