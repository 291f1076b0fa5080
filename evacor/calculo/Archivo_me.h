#pragma once
// The Evacor project file "*.me": tagged text lines, each tag at the start
// of its line and its value right after it, in this order:
//
//   <empresa>...                 the client header, eight lines
//   <CUIT>... <direccion>... <localidad>... <fecha de relevamiento>...
//   <fecha de confeccion>... <confeccionado por>... <firmado por>...
//   <imagen>C:\Estudios\planta.jpg
//   <1>Salón de ventas|2|1,55|2|1,80
//                                one line per sector: number, name, the
//                                required means of egress and minimum
//                                width, the actual ones
//   <conclusion>uno||dos|tres<|>||cuatro
//                                the comment, every line break as "||",
//                                a "|" that the earlier programs would not
//                                give back as "<|>" (see Conclusion.h)
//   #------------------------------
//   <sector>1                    every sector's block, in sector order
//   ...                          (see Bloque_de_parametros.h)
//
// Windows-1252 (or the encoding of the byte-order mark of the file read),
// CR LF after every line. No version mark: files of every version of the
// program read the same.
#include <QString>
#include <QStringList>

#include "Proyecto_me.h"

// The file's lines for the study. Only sectors with a number are written,
// and only blocks that have lines, in sector order.
QStringList Lineas_de_archivo_me(const Proyecto_me& estudio);

// Writes the study to the path, CR LF after every line, in the study's
// encoding; a study in Windows-1252 holding characters that code page lacks
// is written as UTF-8 with its mark instead, so nothing typed is lost. The
// file at the path keeps its old content until the new one is completely
// written. Throws Exception with the path when it cannot be written.
void Guarda_archivo_me(const Proyecto_me& estudio, const QString& ruta);

// A study as its project file gives it.
struct Proyecto_me_leido {
  // Every value the file holds, the encoding found included. Ruta_imagen
  // stays empty: the picture is Imagen, which the window resolves with
  // Resuelve_imagen and takes only once it has drawn it.
  Proyecto_me Estudio;
  QString Imagen;  // the "<imagen>" value as written, empty when none
};

// Reads the project file at the path into a new study, leaving whatever is
// open untouched. Lines it does not know are skipped, missing lines leave
// their values empty, and the comment comes back whole. Throws Exception
// with the path when the file cannot be read or holds none of the lines a
// "*.me" file has (see Lee_archivo_de_estudio).
Proyecto_me_leido Lee_archivo_me(const QString& ruta);

// What the reader takes back of the tax identification and of the
// picture's path: the client page and the window keep to it.
inline constexpr qsizetype Ancho_de_cuit_me = 100;
inline constexpr qsizetype Maximo_imagen_me = 256;
