#pragma once
// The data folder's lock file (Bloqueo_de_datos.h) when the import could
// not open or lock it for a reason other than a program that holds it:
// something else than a plain file at its path (a folder, which may hold
// what the user keeps), another user's file this one may not read, a file
// that cannot be made there, a disk that failed or takes no changes, or the
// system's reason. Closing programs cannot mend any of them: the box names the file,
// what stands wrong with it and what the user can do.
#include <QString>

class Bloqueo_de_datos;

// The import's box for the lock file of `bloqueo`, which failed to take it
// with Error().
QString Rechazo_por_el_archivo_de_bloqueo(const Bloqueo_de_datos& bloqueo);
