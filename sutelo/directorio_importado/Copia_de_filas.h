#pragma once
// The rows of an archive's database copied into a directory that the suite
// writes itself, table by table of the template: so that nothing of the
// archive's file but its rows reaches the data folder (not its indexes,
// its page layout, its free pages, its statistics), and of its rows only
// those the programs can have written (Filas_importadas.h).
#include <map>
#include <string>
#include <vector>

#include "directorio_importado/Base_importada.h"

struct sqlite3;

// By the template's name of each table: the template's columns that the
// archive's table has, in the template's order. A column it lacks (one an
// earlier version did not have) takes the template's default.
using Columnas_importadas = std::map<std::string, std::vector<std::string>>;

// Copies every row of the tables of the archive's database, attached to
// `nueva` as "archivo", into the same tables of `nueva`, a copy of the
// template emptied of its rows, in a transaction the caller commits; then
// the counters (sqlite_sequence) of the archive, which must agree with the
// rows. The refusal of the first row or counter the programs cannot have
// written (Fila_rechazada.h); empty when everything came. Throws
// Fallo_de_sqlite when either database fails.
Rechazo_de_directorio Copia_las_filas(sqlite3* nueva, const Columnas_importadas& columnas);
