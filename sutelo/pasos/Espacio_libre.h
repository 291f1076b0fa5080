#pragma once
// The free room the export and the import tell a full disk with, and the
// import checks an archive against before it writes anything.
#include <QString>

// The free bytes of the file system that holds the folder. A test seam: a
// test puts its own function here to see an archive that does not fit;
// nothing else changes it.
extern qint64 (*Espacio_libre)(const QString& carpeta);
