#pragma once
// What a written PDF holds, read back with poppler's tools.
#include <QString>
#include <QStringList>
#include <ostream>
#include <string>
#include <vector>

// The tool's standard output; the test fails when it does not run cleanly.
QString Salida_de(const QString& programa, const QStringList& argumentos);

int Paginas_de(const QString& pdf);    // pdfinfo
QString Texto_de(const QString& pdf);  // pdftotext, pages split by form feeds
QStringList Texto_por_pagina(const QString& pdf);
// pdftotext -layout: the text lines as they stand on the pages, blanks
// collapsed, empty lines left out; a table row is one line.
QStringList Renglones_de(const QString& pdf);
QStringList Fuentes_de(const QString& pdf);  // pdffonts: "name encoding" per font

struct Imagen_en_pdf {
  int pagina, ancho, alto;
};
std::vector<Imagen_en_pdf> Imagenes_de(const QString& pdf);  // pdfimages -list

// A line of text as pdftotext places it, in points from the page's lower
// left corner (the PDF's own coordinates). Its box spans the font's ascent
// and descent; for the Helvetica family that gives the baseline and the size.
struct Linea_en_pdf {
  int pagina;
  double izquierda, abajo, arriba;
  QString texto;
  double derecha;

  double Base() const { return abajo + Tamano() * 0.207; }
  double Tamano() const { return (arriba - abajo) / 0.925; }
  bool operator==(const Linea_en_pdf&) const = default;
};
// As a failed comparison shows it: page, text and box.
void PrintTo(const Linea_en_pdf& linea, std::ostream* salida);
std::vector<Linea_en_pdf> Lineas_de(const QString& pdf);  // pdftotext -bbox-layout
// Every word in a box of its own (pdftotext -bbox).
std::vector<Linea_en_pdf> Palabras_de(const QString& pdf);

// A run of text in one font, as pdftohtml finds it.
struct Texto_en_fuente {
  int pagina;
  QString texto;
  QString fuente;  // the font's full name ("Helvetica-BoldOblique")
};
std::vector<Texto_en_fuente> Textos_en_fuente(const QString& pdf);  // pdftohtml -xml

// A long text to read back: `cuantas` words numbered in order, so that a
// lost, repeated or misplaced piece shows, with a line break after every
// `por_parrafo`. Their lengths differ, as a text's do: justified lines of
// words all alike would line their gaps up into what pdftotext takes for
// columns.
std::string Palabras_numeradas(int cuantas, int por_parrafo);
