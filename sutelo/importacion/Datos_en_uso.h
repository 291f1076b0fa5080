#pragma once
// What keeps the import from taking the data folder's lock, told so that
// the user can end it: another Sutelo that imports or exports, the
// programs of the suite that have the data open, by name where the system
// tells it, or the lock file itself (Archivo_de_bloqueo.h).
#include <QString>

class Bloqueo_de_datos;

// The import's box for `bloqueo`, which failed to take the lock with
// Error().
QString Rechazo_por_el_bloqueo(const Bloqueo_de_datos& bloqueo);
