#pragma once
// What the metafile drawer (the program Dibuja_metarchivo) and the picture
// loader agree on. The drawer runs the metafile libraries in a process of
// its own, so that a hostile file can neither crash nor hang the program
// that shows the picture; the limits bound what such a file may cost.
#include <QtGlobal>

namespace Dibujo_de_metarchivo {

inline constexpr char Programa[] = "Dibuja_metarchivo";

// A metafile larger than this is not read.
inline constexpr qint64 Bytes_maximos = 64 * 1024 * 1024;
// The picture of a metafile: at most this many pixels across or down, and
// this many in all (160 MB as 32-bit pixels).
inline constexpr int Lado_maximo = 16384;
inline constexpr qint64 Pixeles_maximos = 40'000'000;
// A drawer still working after this long is stopped.
inline constexpr int Segundos_maximos = 20;

// The drawer's answer on its standard output. Exit status 0: the mark, the
// width and the height as 32-bit little-endian numbers, then the pixels
// (QImage::Format_RGB32, row after row, nothing between rows). Exit status
// Sin_dibujo: why it could not draw, as UTF-8 text for the user.
inline constexpr char Marca[4] = {'V', 'M', 'F', '1'};
inline constexpr int Bytes_de_cabecera = 12;
inline constexpr int Sin_dibujo = 1;
inline constexpr qint64 Bytes_maximos_de_motivo = 4096;

}  // namespace Dibujo_de_metarchivo
