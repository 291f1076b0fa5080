#pragma once
// What the sector blocks of both programs share: a block begins with the
// separator line, then the "<sector>" line with the sector's number.
inline constexpr char Separador_de_bloque[] = "#------------------------------";
inline constexpr char Etiqueta_sector_de_bloque[] = "<sector>";
