#pragma once
// How the import's steps refuse: one box, captioned "Importar", that says
// why and that the data are as they were. Shared by the import and its
// backup, which runs beside it.
#include <QString>

#include "datos/Archivador.h"

inline constexpr const char* sin_cambios = "\nLos datos no se han modificado.";

[[noreturn]] void Rechaza(const QString& texto);

// The box of a disk without room for the import: what the import needs
// (`necesario` bytes) beside the data folder and what is free there now.
[[noreturn]] void Falta_espacio(const QString& carpeta_datos, qint64 necesario);

// The disk failed on the way, `al` doing what: full (ENOSPC, EDQUOT), or
// unable to read or write. `detalle` says more, when there is more.
[[noreturn]] void Falla_el_disco(const char* al, int error, const QString& carpeta_datos, qint64 necesario,
                                 const QString& detalle = {});

// An archiver that met a disk that failed: told as such, what it said
// naming the file; otherwise nothing.
void Si_fallo_el_disco(const Resultado_del_archivador& resultado, const char* al, const QString& carpeta_datos,
                       qint64 necesario);
