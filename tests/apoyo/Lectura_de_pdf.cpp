/*
 * Runs poppler's command-line tools on a written PDF and parses their output into page counts,
 * text, lines, fonts, images and positioned boxes for tests to compare. Salida_de is the one path
 * to every tool: it waits up to a minute, records a test failure when the tool does not end
 * normally with code zero, and still returns what it printed. The box readers walk pdftotext's and
 * pdftohtml's XML, flipping y so that positions count from the page's bottom.
 */
#include "Lectura_de_pdf.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <map>

QString Salida_de(const QString& programa, const QStringList& argumentos) {
  QProcess proceso;
  proceso.start(programa, argumentos);
  // A tool that hangs leaves terminado false after 60000 ms, and the test fails instead of waiting
  // on.
  const bool terminado = proceso.waitForFinished(60000);
  EXPECT_TRUE(terminado && proceso.exitStatus() == QProcess::NormalExit && proceso.exitCode() == 0)
      << programa.toStdString() << ": " << proceso.readAllStandardError().toStdString();
  return QString::fromUtf8(proceso.readAllStandardOutput());
}

int Paginas_de(const QString& pdf) {
  const auto encontrado =
      QRegularExpression(R"(^Pages:\s+(\d+)$)", QRegularExpression::MultilineOption).match(Salida_de("pdfinfo", {pdf}));
  // -1 when pdfinfo printed no Pages line.
  return encontrado.hasMatch() ? encontrado.captured(1).toInt() : -1;
}

QString Texto_de(const QString& pdf) { return Salida_de("pdftotext", {"-enc", "UTF-8", pdf, "-"}); }

QStringList Texto_por_pagina(const QString& pdf) {
  QStringList paginas = Texto_de(pdf).split('\f');
  // pdftotext ends each page with a form feed, so "a\fb\f" splits into "a", "b" and an empty last
  // piece, dropped here.
  if (!paginas.isEmpty() && paginas.last().trimmed().isEmpty()) paginas.removeLast();
  return paginas;
}

QStringList Renglones_de(const QString& pdf) {
  QStringList renglones;
  for (const QString& linea : Salida_de("pdftotext", {"-layout", "-enc", "UTF-8", pdf, "-"}).split('\n')) {
    // simplified trims and collapses runs of blanks, so the column gaps of -layout become single
    // spaces.
    const QString limpio = linea.simplified();
    if (!limpio.isEmpty()) renglones << limpio;
  }
  return renglones;
}

QStringList Fuentes_de(const QString& pdf) {
  // Two heading lines, then: name, type (one or two words), encoding, emb,
  // sub, uni, object, ID.
  QStringList fuentes;
  const QStringList lineas = Salida_de("pdffonts", {pdf}).split('\n', Qt::SkipEmptyParts);
  for (qsizetype i = 2; i < lineas.size(); ++i) {
    const QStringList campos = lineas[i].split(' ', Qt::SkipEmptyParts);
    // Counting from the end finds the encoding whether the type is one word or two: with 8 fields
    // it is at index 2, with 9 at index 3.
    if (campos.size() >= 8) fuentes << campos[0] + " " + campos[campos.size() - 6];
  }
  return fuentes;
}

std::vector<Imagen_en_pdf> Imagenes_de(const QString& pdf) {
  std::vector<Imagen_en_pdf> imagenes;
  const QStringList lineas = Salida_de("pdfimages", {"-list", pdf}).split('\n', Qt::SkipEmptyParts);
  for (qsizetype i = 2; i < lineas.size(); ++i) {
    const QStringList campos = lineas[i].split(' ', Qt::SkipEmptyParts);
    // Only rows of type "image" count, so a picture's mask or smask rows are skipped; fields 0, 3
    // and 4 are page, width and height.
    if (campos.size() >= 5 && campos[2] == "image")
      imagenes.push_back({campos[0].toInt(), campos[3].toInt(), campos[4].toInt()});
  }
  return imagenes;
}

namespace {

// The boxes that pdftotext gives with `opcion`, each an element named
// `caja` whose text is its words joined by blanks.
std::vector<Linea_en_pdf> Cajas_de(const QString& pdf, const QString& opcion, QStringView caja) {
  std::vector<Linea_en_pdf> cajas;
  QXmlStreamReader xml(Salida_de("pdftotext", {opcion, pdf, "-"}));
  // Pages are numbered by their order in the XML, the first being 1.
  int pagina = 0;
  double alto_de_pagina = 0;
  Linea_en_pdf leida{};
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement()) {
      const auto a = xml.attributes();
      if (xml.name() == u"page") {
        ++pagina;
        alto_de_pagina = a.value("height").toDouble();
      } else if (xml.name() == caja) {
        // y is flipped: with a page 792 high, a box from yMin 100 to yMax 112 gives abajo 680 and
        // arriba 692.
        leida = {pagina,
                 a.value("xMin").toDouble(),
                 alto_de_pagina - a.value("yMax").toDouble(),
                 alto_de_pagina - a.value("yMin").toDouble(),
                 QString(),
                 a.value("xMax").toDouble()};
      }
      // Not an else: with caja "word" the same element opens the box and gives its text, and
      // readElementText leaves the reader on the word's end tag, which the check below then sees.
      if (xml.name() == u"word") {
        const QString palabra = xml.readElementText();
        leida.texto += (leida.texto.isEmpty() ? "" : " ") + palabra;
      }
    }
    // A box is kept at its end tag, once its words are in it.
    if (xml.isEndElement() && xml.name() == caja) cajas.push_back(leida);
  }
  return cajas;
}

}  // namespace

void PrintTo(const Linea_en_pdf& linea, std::ostream* salida) {
  *salida << "page " << linea.pagina << " \"" << linea.texto.toStdString() << "\" from " << linea.izquierda << ", "
          << linea.abajo << " to " << linea.derecha << ", " << linea.arriba;
}

std::vector<Linea_en_pdf> Lineas_de(const QString& pdf) { return Cajas_de(pdf, "-bbox-layout", u"line"); }

std::vector<Linea_en_pdf> Palabras_de(const QString& pdf) { return Cajas_de(pdf, "-bbox", u"word"); }

std::vector<Texto_en_fuente> Textos_en_fuente(const QString& pdf) {
  std::vector<Texto_en_fuente> textos;
  QXmlStreamReader xml(Salida_de("pdftohtml", {"-xml", "-i", "-fontfullname", "-stdout", "-q", pdf}));
  std::map<QString, QString> fuentes;  // by id
  int pagina = 0;
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement()) continue;
    const auto a = xml.attributes();
    if (xml.name() == u"page") {
      pagina = a.value("number").toInt();
    } else if (xml.name() == u"fontspec") {
      fuentes[a.value("id").toString()] = a.value("family").toString();
    } else if (xml.name() == u"text") {
      // A font id with no fontspec gives an empty name, which operator[] also inserts.
      const QString fuente = fuentes[a.value("font").toString()];
      // IncludeChildElements keeps the text inside any child elements of the run.
      textos.push_back({pagina, xml.readElementText(QXmlStreamReader::IncludeChildElements), fuente});
    }
  }
  return textos;
}

std::string Palabras_numeradas(int cuantas, int por_parrafo) {
  std::string texto;
  for (int i = 1; i <= cuantas; ++i)
    texto += std::string("palabra").substr(0, 1 + i % 7) + std::to_string(i) + (i % por_parrafo == 0 ? "\r\n" : " ");
  return texto;
}
