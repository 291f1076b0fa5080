#pragma once
// What the fuzz targets share. Readers that load a file by its path get
// each input as that file, in a folder of the target's own that the common
// data folder points into, so nothing of the user's is read or written.
#include <QString>
#include <cstddef>
#include <cstdint>

#include "Bloque_de_sector.h"

// Made on first use, with PROGRAMDATA pointed at it; removed at exit.
QString Carpeta_de_fuzzer();
// The input, whole, as the file at `ruta`.
void Escribe_entrada(const QString& ruta, const uint8_t* datos, size_t largo);

// What the sector dialog calculates once it has read the block into its
// controls, with the calorific values of the built-in list.
void Calcula_lo_leido(const Lectura_de_sector& lectura, double superficie);
