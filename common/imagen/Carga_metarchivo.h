#pragma once
// Windows metafiles (".wmf", ".emf") read without trusting their libraries
// with the program: the drawer program beside the running executable draws
// the file in a process of its own, bounded in size and time, and hands the
// pixels back. A drawer that crashes, hangs or answers nonsense costs the
// program a refused picture, nothing more.
#include <QImage>
#include <QString>
#include <stop_token>

// The metafile at its own size on white. Throws Exception ("No se pudo leer
// la imagen" with the path and the reason) for a file that cannot be drawn,
// also when a stop is asked for through `parada`: the drawer is then
// stopped at once.
QImage Carga_metarchivo(const QString& ruta, std::stop_token parada = {});

// The same with the drawer program and the time limit given.
QImage Carga_metarchivo(const QString& ruta, const QString& dibujante, int segundos, std::stop_token parada = {});
