#pragma once
// The machine's materials list "materias.txt": one line "name;kcal/kg" per
// material, in UTF-8 with the byte-order mark and CR LF after every line.
#include <QString>

#include "base/TStringList.h"

// Below the common data folder; empty when there is no such folder.
QString Ruta_lista_de_materias();

// Makes the list's folder and every missing parent; true when it is there
// afterwards. Throws Exception when there is no common data folder.
bool Crea_carpeta_de_materias();

// Fills the caller's empty list from the file. When there is no file yet,
// the list gets the built-in lines and the file is created from them; an
// existing file, even an empty one, is only read. False when the file is
// missing and could not be created. Read and write failures, and a missing
// common data folder, throw Exception; the list then holds what it got.
bool Carga_lista_de_materias(TStringList& lista);
