#include "informe/Escribe_parrafo.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <map>

#include "Entorno_de_prueba.h"
#include "Lectura_de_pdf.h"
#include "informe/Texto_a_medida.h"

namespace {

constexpr HPDF_REAL alto_a4 = 841.89f;
// Helvetica-Oblique's top at 9 points: from the box's top to the first baseline.
constexpr HPDF_REAL ascenso = 931 * 9 / 1000.0f;
// The height of its bounding box at 9 points: from one baseline to the next.
constexpr HPDF_REAL interlinea = 9 * 1156 / 1000.0f;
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

std::string Palabras(int cuantas) { return Palabras_numeradas(cuantas, 40); }

// Every line lies inside the text box and none is printed over another.
void Lineas_en_orden(const std::vector<Linea_en_pdf>& lineas) {
  for (std::size_t i = 0; i < lineas.size(); ++i) {
    EXPECT_GE(lineas[i].abajo, 35 - 3) << lineas[i].texto.toStdString();
    EXPECT_LE(lineas[i].izquierda + 0.5, 75 + 1);
    EXPECT_LE(lineas[i].derecha, 545 + 0.5) << lineas[i].texto.toStdString();
    if (i > 0 && lineas[i].pagina == lineas[i - 1].pagina) {
      EXPECT_LE(lineas[i].arriba, lineas[i - 1].abajo + 0.5)
          << "page " << lineas[i].pagina << ": " << lineas[i].texto.toStdString();
    }
  }
}

TEST_F(Parrafo, AnEmptyTextDrawsNothingAndLeavesTheTop30BelowTheBottom) {
  Escribe(500, "");
  EXPECT_FLOAT_EQ(marco.top, 450);
  // Not even at the page's foot does it start a page.
  Escribe(35, "");
  EXPECT_FLOAT_EQ(marco.top, -15);
  EXPECT_EQ(paginas, 1);
}

TEST_F(Parrafo, AShortTextIsOneBoxLeavingTheTop35BelowItsLastBaseline) {
  Escribe(700.7f, "Un comentario breve.\r\nEn dos renglones.");
  const HPDF_REAL ultima_base = 695 - ascenso - interlinea;
  EXPECT_NEAR(marco.bottom, ultima_base - 5, 0.01);
  EXPECT_NEAR(marco.top, ultima_base - 35, 0.01);
  EXPECT_EQ(paginas, 1);
  const auto lineas = Lineas_de(Guardado());
  ASSERT_EQ(lineas.size(), 2u);
  EXPECT_EQ(lineas[0].texto, "Un comentario breve.");
  EXPECT_EQ(lineas[1].texto, "En dos renglones.");
}

TEST_F(Parrafo, AParagraphEndingNearThePagesFootStartsNoPageAfterIt) {
  Escribe(60, "Cerca del pie.");
  EXPECT_EQ(paginas, 1);
  EXPECT_NEAR(marco.top, 55 - ascenso - 35, 0.01);
  const auto lineas = Lineas_de(Guardado());
  ASSERT_EQ(lineas.size(), 1u);
  EXPECT_NEAR(lineas[0].Base(), 55 - ascenso, 0.05);
}

TEST_F(Parrafo, AParagraphBeginsWithTwoLinesAtAPagesFootOrOnTheNextPage) {
  // From a frame's top of 60 the first line fits above the text's foot at
  // 35, the second does not; from 70 two fit.
  struct Caso {
    const char* que;
    HPDF_REAL arriba;
    std::string texto;
    QString primera, ultima;  // lines
    int pagina_de_la_primera, pagina_de_la_ultima;  // after the one it begins on
  };
  const Caso casos[] = {
      {"one line fits, the text has two", 60, "Uno de dos\r\ndos de dos", "Uno de dos", "dos de dos", 1, 1},
      {"one line fits, the text has one", 60, "La \xFAnica l\xEDnea.", "La única línea.", "La única línea.", 0,
       0},
      {"two of three fit", 70, "Uno de tres\r\ndos de tres\r\ntres de tres", "Uno de tres", "tres de tres", 0, 1},
      {"none fits", 44, "Sin lugar.", "Sin lugar.", "Sin lugar.", 1, 1},
  };
  std::vector<int> primeras;
  for (const Caso& caso : casos) {
    En_pagina_nueva();
    primeras.push_back(paginas);
    Escribe(caso.arriba, caso.texto);
  }
  const auto lineas = Lineas_de(Guardado());
  std::map<QString, int> pagina_de;
  for (const Linea_en_pdf& linea : lineas) pagina_de[linea.texto] = linea.pagina;
  for (std::size_t i = 0; i < std::size(casos); ++i) {
    SCOPED_TRACE(casos[i].que);
    ASSERT_TRUE(pagina_de.contains(casos[i].primera) && pagina_de.contains(casos[i].ultima));
    EXPECT_EQ(pagina_de[casos[i].primera], primeras[i] + casos[i].pagina_de_la_primera);
    EXPECT_EQ(pagina_de[casos[i].ultima], primeras[i] + casos[i].pagina_de_la_ultima);
  }
  Lineas_en_orden(lineas);
}

TEST_F(Parrafo, LinesAreTheFontsHeightApartWhateverThePageWroteBefore) {
  // A title in a box at 19 points, as a cover writes it, leaves the page's
  // leading at that size.
  HPDF_Page_SetFontAndSize(pagina, HPDF_GetFont(documento.Handle(), "Helvetica-Bold", "WinAnsiEncoding"), 19);
  HPDF_Page_BeginText(pagina);
  HPDF_Page_TextRect(pagina, 70, 800, 550, 740, "Carga de Fuego", HPDF_TALIGN_CENTER, nullptr);
  HPDF_Page_EndText(pagina);
  Escribe(600, "Primera\r\nSegunda\r\nTercera");
  std::vector<double> bases;
  for (const Linea_en_pdf& linea : Lineas_de(Guardado()))
    if (linea.texto != "Carga de Fuego") bases.push_back(linea.Base());
  ASSERT_EQ(bases.size(), 3u);
  for (std::size_t i = 0; i < bases.size(); ++i) EXPECT_NEAR(bases[i], 595 - ascenso - interlinea * i, 0.05) << i;
}

TEST_F(Parrafo, OnlyTheBlanksOfALineStretchToJustifyIt) {
  const std::string prosa =
      "Los medios de escape del sector cumplen con lo exigido, salvo el ancho de la salida norte, que debe "
      "ampliarse antes de la pr\xF3xima inspecci\xF3n del local.";
  // "Inicio" stands alone before a word that fits a line only by itself,
  // and before one wider than any line.
  const std::string texto = "Inicio " + std::string(54, 'W') + "\r\nInicio " + std::string(120, 'W') + "\r\n" + prosa;
  Escribe(700, texto);
  const auto lineas = Lineas_de(Guardado());
  Lineas_en_orden(lineas);
  const Medida_de_texto medida(HPDF_GetFont(documento.Handle(), "Helvetica-Oblique", "WinAnsiEncoding"), 9);
  int solas = 0;
  for (const Linea_en_pdf& linea : lineas) {
    if (linea.texto != "Inicio") continue;
    ++solas;
    EXPECT_NEAR(linea.derecha - linea.izquierda, medida.Ancho("Inicio"), 0.1);
  }
  EXPECT_EQ(solas, 2);
  // The lines of the paragraph reach the box's right edge, but its last.
  std::vector<const Linea_en_pdf*> de_la_prosa;
  for (const Linea_en_pdf& linea : lineas)
    if (!linea.texto.startsWith('W') && linea.texto != "Inicio") de_la_prosa.push_back(&linea);
  ASSERT_GE(de_la_prosa.size(), 2u);
  for (const Linea_en_pdf* linea : de_la_prosa) {
    EXPECT_EQ(std::abs(linea->derecha - 545) < 0.5, linea != de_la_prosa.back()) << linea->texto.toStdString();
  }
  EXPECT_EQ(Sin_blancos(Texto_de(carpeta.Ruta("parrafo.pdf"))), Sin_blancos(QString::fromLatin1(texto)));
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
  std::string texto = Palabras(12000);
  ASSERT_GT(texto.size(), 100000u);
  Escribe(500, texto);
  // Characters without width do not make a line longer than libharu
  // writes at once.
  En_pagina_nueva();
  Escribe(700, std::string(70000, '\x01') + "fin");
  const QString ruta = Guardado();
  EXPECT_EQ(Sin_blancos(Texto_de(ruta)).remove(QChar(1)), Sin_blancos(QString::fromLatin1(texto)) + "fin");
  Lineas_en_orden(Lineas_de(ruta));
}

}  // namespace
