#pragma once
// The Pirandel project file "*.qf": tagged text lines, each tag at the start
// of its line and its value right after it, in this order:
//
//   <empresa>...                 the client header, eight lines
//   <CUIT>... <direccion>... <localidad>... <fecha de relevamiento>...
//   <fecha de confeccion>... <confeccionado por>... <firmado por>...
//   <incluye materias>1          "1" or "0"
//   <imagen>C:\Estudios\planta.jpg
//   <1>Depósito|120|A|3|35,42|6 A|10 B|F 60|C1~E8
//                                one line per sector: number, name, area,
//                                fire class, risk, fire load, class A and
//                                class B potential, resistance, conditions
//   <conclusion>uno||dos|tres<|>||cuatro
//                                the comment, every line break as "||",
//                                a "|" that the earlier programs would not
//                                give back as "<|>" (see Conclusion.h)
//   <condicion_situacion>...
//   #------------------------------
//   <sector>1                    every sector's block, in sector order
//   ...
//
// No version mark: files of every version of the program read the same.
#include <QString>
#include <QStringList>

#include "Proyecto.h"
#include "estudio/Lineas_de_estudio.h"

// The file's lines for the study. Only sectors with a number are written,
// and only blocks that have lines, in sector order.
QStringList Lineas_de_archivo_qf(const Proyecto& proyecto);

// Writes the study to the path, CR LF after every line, in the study's
// encoding; a study in Windows-1252 holding characters that code page lacks
// is written as UTF-8 with its mark instead, so nothing typed is lost. The
// file at the path keeps its old content until the new one is completely
// written. Throws Exception with the path when it cannot be written.
void Guarda_archivo_qf(const Proyecto& proyecto, const QString& ruta);

// A study as its project file gives it.
struct Proyecto_leido {
  // Every value the file holds, the encoding found included. Ruta_imagen
  // stays empty: the picture is Imagen, which the window resolves with
  // Resuelve_imagen and takes only once it has drawn it.
  // A value whose line the file lacks is as in a new study.
  Proyecto Estudio;
  QString Imagen;  // the "<imagen>" value as written, empty when none
};

// Reads the project file at the path into a new study, leaving whatever is
// open untouched. Lines it does not know are skipped, and missing lines
// leave their values empty. Throws Exception with the path when the file
// cannot be read or holds none of the lines a "*.qf" file has (see
// Lee_archivo_de_estudio). Where the picture is: Resuelve_imagen
// (Lineas_de_estudio.h).
Proyecto_leido Lee_archivo_qf(const QString& ruta);
