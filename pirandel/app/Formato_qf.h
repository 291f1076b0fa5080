#pragma once
// What the writer and the reader of "*.qf" files share: the tags, the widest
// value the reader takes after each and the sector line.
#include <QString>

#include "Proyecto.h"
#include "estudio/Cabecera_de_cliente.h"
#include "estudio/Conclusion.h"
#include "estudio/Lineas_de_estudio.h"

// The client header as Pirandel reads it back.
inline constexpr qsizetype Ancho_de_cuit_qf = 50;
inline const Campos_de_cliente Campos_de_caratula = Campos_de_cliente_con(Ancho_de_cuit_qf);

inline constexpr char Etiqueta_incluye_materias[] = "<incluye materias>";
inline constexpr qsizetype Maximo_incluye_materias = 80;
inline constexpr char Etiqueta_imagen[] = "<imagen>";
inline constexpr qsizetype Maximo_imagen = 256;
inline constexpr char Etiqueta_conclusion[] = "<conclusion>";
// The comment's, as Recorta_conclusion counts it.
inline constexpr qsizetype Maximo_conclusion = 16384;
inline constexpr char Etiqueta_condicion_situacion[] = "<condicion_situacion>";
inline constexpr qsizetype Maximo_condicion_situacion = 100;

// The sector line of a grid row: "<" + number + ">" and nine fields joined by
// "|", the potentials of column 6 split into their class A and class B parts.
QString Linea_de_sector(const Fila_de_sector& fila);

// Reads a sector line into the row as the program always has: a field is
// taken only when a "|" follows it, reading stops at the first one that has
// none or where the line ends after a "|", and the cells after that keep
// their values; a line ending within the class B potential empties columns 7
// and 8, and everything after the eighth "|" goes to column 8.
void Carga_linea_de_sector(const QString& linea, Fila_de_sector& fila);
