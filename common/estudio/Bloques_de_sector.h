#pragma once
// What the sector blocks of both programs share: a block begins with the
// separator line, then the "<sector>" line with the sector's number.
#include <QStringList>

inline constexpr char Separador_de_bloque[] = "#------------------------------";
inline constexpr char Etiqueta_sector_de_bloque[] = "<sector>";

// The block of a sector that moves to another row, or that a file gave
// another sector, says so on its "<sector>" line, which is put in when the
// block lacks it. An empty block stays empty.
void Numera_bloque_de_sector(QStringList& lineas, int sector);
