#pragma once
// The data folder as the import opens it: once, and never through a link.
#include <QString>

#include "datos/Carpeta_abierta.h"

// The data folder `carpeta_datos`, of the folder `padre`: closed when there
// is none yet. Whatever else stands at its name (a link, a file) is
// refused, naming it with what to do: the import would put a folder where
// the user keeps a link. So is a folder that cannot be opened.
Carpeta_abierta Abre_la_carpeta_de_datos(const Carpeta_abierta& padre, const QString& carpeta_datos);
