#include "Escribe_parrafo.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <map>

#include "Entorno_de_prueba.h"
#include "Lectura_de_pdf.h"

namespace {

constexpr HPDF_REAL alto_a4 = 841.89f;
// Helvetica-Oblique's top at 9 points: from the box's top to the first baseline.
constexpr HPDF_REAL ascenso = 931 * 9 / 1000.0f;
// pdftotext puts a line's top at the font's ascent (718/1000) above the
// baseline: this much below the top of the box libharu was given.
constexpr double tope_leido = (931 - 718) * 9 / 1000.0;

// A document with one A4 page and new pages made as Pirandel's report makes
// them; the paragraph is written into it from the frame given.
class Parrafo : public ::testing::Test {
protected:
  Parrafo() {
    pagina = Nueva(marco);
    paginas = 1;
  }

  HPDF_Page Nueva(Marco_de_escritura& m) {
    const HPDF_Page nueva = HPDF_AddPage(documento.Handle());
    HPDF_Page_SetSize(nueva, HPDF_PAGE_SIZE_A4, HPDF_PAGE_PORTRAIT);
    m.top = alto_a4 - 72;
    m.bottom = m.top - 20;
    ++paginas;
    ultima = nueva;
    return nueva;
  }

  void En_pagina_nueva() { pagina = Nueva(marco); }

  void Escribe(HPDF_REAL arriba, const std::string& texto) {
    marco = {70, arriba - 20, 550, arriba};
    Escribe_parrafo(documento, pagina, marco, texto, [this](Marco_de_escritura& m) { return Nueva(m); });
    EXPECT_EQ(pagina, ultima);
  }

  // The written document, read back.
  QString Guardado() {
    const QString ruta = carpeta.Ruta("parrafo.pdf");
    documento.Guarda(ruta);
    EXPECT_EQ(Paginas_de(ruta), paginas);
    return ruta;
  }

  Carpeta_de_prueba carpeta;
  Documento_pdf documento;
  Marco_de_escritura marco{70, 0, 550, 0};
  HPDF_Page pagina = nullptr;
  HPDF_Page ultima = nullptr;
  int paginas = 0;
};

QString Sin_blancos(QString texto) { return texto.remove(QRegularExpression(R"(\s)")); }

// Words numbered in order, so that a lost, repeated or misplaced piece shows.
std::string Palabras(int cuantas) {
  std::string texto;
  for (int i = 1; i <= cuantas; ++i) texto += "palabra" + std::to_string(i) + (i % 40 == 0 ? "\r\n" : " ");
  return texto;
}

// Every line lies inside the text box and none is printed over another.
void Lineas_en_orden(const std::vector<Linea_en_pdf>& lineas) {
  for (std::size_t i = 0; i < lineas.size(); ++i) {
    EXPECT_GE(lineas[i].abajo, 35 - 3) << lineas[i].texto.toStdString();
    EXPECT_LE(lineas[i].izquierda + 0.5, 75 + 1);
    if (i > 0 && lineas[i].pagina == lineas[i - 1].pagina) {
      EXPECT_LE(lineas[i].arriba, lineas[i - 1].abajo + 0.5)
          << "page " << lineas[i].pagina << ": " << lineas[i].texto.toStdString();
    }
  }
}

TEST_F(Parrafo, AnEmptyTextDrawsNothingAndLeavesTheTop30BelowTheBottom) {
  Escribe(500, "");
  EXPECT_FLOAT_EQ(marco.top, 450);
  EXPECT_EQ(paginas, 1);
  // No room left: a new page first, and the top 122 below its edge.
  Escribe(35, "");
  EXPECT_FLOAT_EQ(marco.top, alto_a4 - 122);
  EXPECT_EQ(paginas, 2);
}

TEST_F(Parrafo, AShortTextIsOneBoxLeavingTheTop35BelowItsLastBaseline) {
  Escribe(700.7f, "Un comentario breve.\r\nEn dos renglones.");
  const HPDF_REAL ultima_base = 695 - ascenso - 9 * 1156 / 1000.0f;
  EXPECT_NEAR(marco.bottom, ultima_base - 5, 0.01);
  EXPECT_NEAR(marco.top, ultima_base - 35, 0.01);
  EXPECT_EQ(paginas, 1);
  const auto lineas = Lineas_de(Guardado());
  ASSERT_EQ(lineas.size(), 2u);
  EXPECT_EQ(lineas[0].texto, "Un comentario breve.");
  EXPECT_EQ(lineas[1].texto, "En dos renglones.");
}

TEST_F(Parrafo, AParagraphEndingBelow50MovesTheReportOnToANewPage) {
  Escribe(60, "Cerca del pie.");
  EXPECT_EQ(paginas, 2);
  EXPECT_FLOAT_EQ(marco.top, alto_a4 - 122);
}

TEST_F(Parrafo, ALongTextContinuesAtTheTopOfNewPagesInOrder) {
  const std::string texto = Palabras(2500);
  Escribe(400, texto);
  EXPECT_GE(paginas, 3);
  const QString ruta = Guardado();
  EXPECT_EQ(Sin_blancos(Texto_de(ruta)), Sin_blancos(QString::fromLatin1(texto)));
  const auto lineas = Lineas_de(ruta);
  Lineas_en_orden(lineas);
  // Continuation pages start right under the standard top.
  std::map<int, double> primera_linea;
  for (const Linea_en_pdf& linea : lineas) primera_linea.emplace(linea.pagina, linea.arriba);
  for (const auto& [pagina, arriba] : primera_linea)
    if (pagina > 1) {
      EXPECT_NEAR(arriba, 764 - tope_leido, 0.5) << "page " << pagina;
    }
}

TEST_F(Parrafo, WordsWiderThanTheBoxAreBrokenAndEveryTextEnds) {
  const std::string larga(2000, 'm');
  const std::string casos[] = {
      larga,
      Palabras(30) + larga + " " + Palabras(30),
      std::string(300, 'W') + "\r\n" + std::string(5000, 'i'),
  };
  for (const std::string& texto : casos) {
    En_pagina_nueva();
    const int antes = paginas;
    Escribe(700, texto);
    // Each fits on the page it starts on: breaking a word costs no page.
    EXPECT_EQ(paginas, antes);
  }
  const QString ruta = Guardado();
  EXPECT_EQ(Sin_blancos(Texto_de(ruta)), Sin_blancos(QString::fromLatin1(casos[0] + casos[1] + casos[2])));
  Lineas_en_orden(Lineas_de(ruta));
}

TEST_F(Parrafo, ATextBeyondLibharusLimitIsWrittenWhole) {
  std::string texto = Palabras(9000);
  ASSERT_GT(texto.size(), 100000u);
  Escribe(500, texto);
  const QString ruta = Guardado();
  EXPECT_EQ(Sin_blancos(Texto_de(ruta)), Sin_blancos(QString::fromLatin1(texto)));
  Lineas_en_orden(Lineas_de(ruta));
}

}  // namespace
