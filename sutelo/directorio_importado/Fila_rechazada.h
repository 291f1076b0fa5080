#pragma once
// A row of an archive's database that the import refuses, told so that the
// user finds it: the company, contact or address as Firmario lists it (a
// company by its name; a contact by its first name and surname, an address
// by its line, each with its company's name), what is wrong with it, and
// its table and id in brackets for whoever gives support. A row of another
// program's table is named by its table and id alone.
#include <cstdint>
#include <string>

#include "directorio_importado/Base_importada.h"
#include "directorio_importado/Filas_importadas.h"

struct sqlite3;

// The refusal of the row of `tabla`, of the archive's database attached to
// `conexion` as "archivo", that a scan of the table past its indexes meets
// `orden`-th (from 0): what is wrong, `defecto`, lies in its column
// `columna` (empty when in the row as a whole). `tope_de_empresas` as for
// Defecto_del_valor. Throws Fallo_de_sqlite.
Rechazo_de_directorio Rechazo_de_la_fila(sqlite3* conexion, const std::string& tabla, std::int64_t orden,
                                         const Defecto_de_valor& defecto, const std::string& columna,
                                         std::int64_t tope_de_empresas);
