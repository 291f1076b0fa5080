/*
 * Tests the PDF report that Escribe_informe writes from a Proyecto. Each test builds a study in
 * memory, writes the report into a scratch folder and reads it back through the Lectura_de_pdf
 * helpers as lines, words, pages, fonts or images. The tests then check texts, positions and page
 * breaks against the layout's numbers: 90 for the left edge, 60 for the lowest rule, and row gaps
 * of 20 and 5.69. The helpers above the tests rebuild tables from the read-back words so a test
 * can check them cell by cell. The last tests cover picture placement and what happens when
 * writing fails.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <algorithm>
#include <functional>
#include <map>
#include <optional>

#include "Documento_de_informe.h"
#include "Entorno_de_prueba.h"
#include "Estudio_de_prueba.h"
#include "Lectura_de_pdf.h"
#include "Paginas_de_informe.h"
#include "base/Excepciones.h"

namespace {

const QString separador = "#" + QString(30, QChar('-'));

// Fixture: each test gets its own scratch folder, and Escribe always writes to the same
// informe.pdf inside it and returns that path for the reading helpers.
class Informe : public ::testing::Test {
protected:
  QString Escribe(const Proyecto& estudio, const QString& png = {}) {
    Escribe_informe(estudio, ruta, png);
    return ruta;
  }

  Carpeta_de_prueba carpeta;
  // Depends on carpeta being declared first, because members are initialised in declaration order.
  const QString ruta = carpeta.Ruta("informe.pdf");
};

// The first line that reads exactly `texto`, or none.
const Linea_en_pdf* Linea(const std::vector<Linea_en_pdf>& lineas, const QString& texto) {
  // The pointer refers into `lineas`, so it is valid only while that vector lives and is not
  // changed.
  for (const Linea_en_pdf& linea : lineas)
    if (linea.texto == texto) return &linea;
  return nullptr;
}

// pdftotext's layout drops the blanks between short words such as "1 A - 4
// B" in a narrow cell: lines are compared without blanks.
QStringList Sin_blancos(QStringList renglones) {
  // `renglones` is taken by value, so the caller's list keeps its blanks.
  for (QString& renglon : renglones) renglon.remove(' ');
  return renglones;
}

// The lines `seguidos` stand one right after the other somewhere in
// `renglones`.
::testing::AssertionResult Seguidos(const QStringList& renglones, const QStringList& seguidos) {
  const QStringList todos = Sin_blancos(renglones);
  const QStringList buscados = Sin_blancos(seguidos);
  for (qsizetype i = 0; i + buscados.size() <= todos.size(); ++i)
    if (todos.mid(i, buscados.size()) == buscados) return ::testing::AssertionSuccess();
  // The failure message shows the lines with their blanks, as pdftotext gave them.
  return ::testing::AssertionFailure() << "not found in a row:\n  " << seguidos.join("\n  ").toStdString()
                                       << "\nin:\n  " << renglones.join("\n  ").toStdString();
}

int Veces(const QStringList& renglones, const QString& renglon) {
  // Counts whole lines that are equal once blanks are removed from both sides. A line that only
  // contains `renglon` is not counted.
  return static_cast<int>(Sin_blancos(renglones).count(QString(renglon).remove(' ')));
}

// A row of a table as its words read back: each cell's words joined by
// blanks, line after line.
struct Fila_leida {
  // Page number as the reader reports it; 1 is the first page, as the cover test shows.
  int pagina;
  // PDF baselines grow upward, so ultima_base <= primera_base, and the two are equal for a row of
  // one line.
  double primera_base, ultima_base;  // of its first and its last line
  // One entry per cell between consecutive rules, so there is one fewer entry than there are
  // rules.
  QStringList celdas;
};

struct Tabla_leida {
  // Only the title's first word is kept, with its page and baseline.
  Linea_en_pdf titulo;  // its first word
  std::vector<Fila_leida> filas;
};

// The table under the title `titulo`: its rows, the heading row first, up to
// the next text that begins at the tables' left edge or further left. Every
// word must stand inside one cell, 2 points from the rules at `bordes`, and
// on its row's page; a row begins with the word of its first cell.
Tabla_leida Tabla_bajo(std::vector<Linea_en_pdf> palabras, const QString& titulo, const std::vector<double>& bordes) {
  // `palabras` is a copy, so sorting it leaves the caller's words alone. The order is page, then
  // top to bottom (higher baseline first, treating baselines within 0.01 as equal), then left to
  // right.
  std::ranges::sort(palabras, [](const Linea_en_pdf& a, const Linea_en_pdf& b) {
    if (a.pagina != b.pagina) return a.pagina < b.pagina;
    if (std::abs(a.Base() - b.Base()) > 0.01) return a.Base() > b.Base();
    return a.izquierda < b.izquierda;
  });
  const auto en_x = [](const Linea_en_pdf& palabra, double x) { return std::abs(palabra.izquierda - x) < 0.01; };
  // The title is a word starting at x = 90 whose whole line, joined with single blanks, equals
  // `titulo`. Words on the same page and baseline are gathered for each candidate.
  auto p = std::ranges::find_if(palabras, [&](const Linea_en_pdf& palabra) {
    if (!en_x(palabra, 90)) return false;
    QString linea;
    for (const Linea_en_pdf& otra : palabras)
      if (otra.pagina == palabra.pagina && std::abs(otra.Base() - palabra.Base()) < 0.01)
        linea += (linea.isEmpty() ? "" : " ") + otra.texto;
    return linea == titulo;
  });
  if (p == palabras.end()) {
    ADD_FAILURE() << "no title " << titulo.toStdString();
    return {};
  }
  Tabla_leida tabla{*p, {}};
  // Skips the rest of the title's line, so its later words are not read as cells.
  while (p != palabras.end() && p->pagina == tabla.titulo.pagina && std::abs(p->Base() - tabla.titulo.Base()) < 0.01)
    ++p;

  std::vector<Fila_leida>& filas = tabla.filas;
  // Cells start at 92 or further right. The first word at the 90 margin, such as the next title or
  // a paragraph, ends the table.
  for (; p != palabras.end() && p->izquierda > 91; ++p) {
    // A word starting 2 points right of the first rule opens a new row with empty cells. With
    // bordes {90, 110, 270, 430}, a word at 92 starts a row of three cells.
    if (en_x(*p, bordes.front() + 2))
      filas.push_back({p->pagina, p->Base(), p->Base(), QStringList(static_cast<qsizetype>(bordes.size() - 1))});
    if (filas.empty()) {
      ADD_FAILURE() << "before the heading row: " << p->texto.toStdString();
      continue;
    }
    Fila_leida& fila = filas.back();
    EXPECT_EQ(p->pagina, fila.pagina) << "a row split across pages: " << p->texto.toStdString();
    // min, because later lines sit lower and so have smaller baselines.
    fila.ultima_base = std::min(fila.ultima_base, p->Base());
    std::size_t columna = 0;
    // Finds the first cell whose inner span, 2 points in from each rule with 0.01 of slack, holds
    // the word. For example, a word from 112 to 150 lands in column 1 of {90, 110, 270, 430}.
    while (columna + 1 < bordes.size() &&
           !(p->izquierda >= bordes[columna] + 2 - 0.01 && p->derecha <= bordes[columna + 1] - 2 + 0.01))
      ++columna;
    // No cell matched, so the word crosses a rule or lies outside the table.
    if (columna + 1 == bordes.size()) {
      ADD_FAILURE() << "outside every cell: " << p->texto.toStdString() << " from " << p->izquierda << " to "
                    << p->derecha;
      continue;
    }
    QString& celda = fila.celdas[static_cast<qsizetype>(columna)];
    celda += (celda.isEmpty() ? "" : " ") + p->texto;
  }
  return tabla;
}

TEST_F(Informe, TheCoverHoldsTheTitleAndOneLineForEachFilledClientField) {
  struct Cliente {
    const char* que;
    Proyecto estudio;
    // Labels and values share a baseline. Direccion, Localidad and Confeccionado_por print a value
    // with no label line listed.
    std::vector<std::pair<QString, double>> lineas;  // label and value lines with their baselines
    double sectores_de_incendio;
  };
  Proyecto completo;
  completo.Cliente.Empresa = QString::fromUtf8("Metalúrgica del Sur S.A.");
  completo.Cliente.CUIT = "30-12345678-9";
  completo.Cliente.Direccion = QString::fromUtf8("Av. Colón 1234");
  completo.Cliente.Localidad = QString::fromUtf8("Córdoba");
  completo.Cliente.Fecha_de_relevamiento = "01/02/2024";
  completo.Cliente.Fecha_de_confeccion = "03/02/2024";
  completo.Cliente.Confeccionado_por = QString::fromUtf8("Ing. Núñez");
  // Ω has no place in WinAnsi, and the expected line reads it back as "?".
  completo.Cliente.Firmado_por = QString::fromUtf8("Lic. Peña € “Ñandú” – Ω");
  Proyecto solo_cuit;
  solo_cuit.Cliente.CUIT = "30-1";
  Proyecto largo;
  largo.Cliente.Empresa = "Acme";
  // 80 W characters take three lines (576, 561, 546), so the sectors heading falls at 546 - 60 =
  // 486.
  largo.Cliente.Firmado_por = QString(80, 'W');
  const Cliente casos[] = {
      {"every field",
       completo,
       {{"Empresa", 591},
        {QString::fromUtf8("Metalúrgica del Sur S.A."), 591},
        {"Id. Tributaria", 576},
        {QString::fromUtf8("Av. Colón 1234"), 561},
        {QString::fromUtf8("Córdoba"), 546},
        {"Fecha de relevamiento", 531},
        {QString::fromUtf8("Fecha de confección"), 516},
        {QString::fromUtf8("Ing. Núñez"), 501},
        {"Firmado por", 486},
        {"Lic. Peña € “Ñandú” – ?", 486}},
       486 - 60},
      {"only the tax id", solo_cuit, {{"Id. Tributaria", 576}, {"30-1", 576}}, 576 - 60},
      // The sectors follow the last of the three lines a long value takes.
      {"a long value", largo, {{"Empresa", 591}, {"Firmado por", 576}}, 546 - 60},
      {"no client data", Proyecto{}, {}, 591 - 60},
  };
  for (const Cliente& caso : casos) {
    const auto lineas = Lineas_de(Escribe(caso.estudio));
    ASSERT_NE(Linea(lineas, "Carga de Fuego y Potencial Extintor"), nullptr) << caso.que;
    EXPECT_NEAR(Linea(lineas, "Carga de Fuego y Potencial Extintor")->Tamano(), 19, 0.1);
    ASSERT_NE(Linea(lineas, QString::fromUtf8("Informe Técnico")), nullptr) << caso.que;
    for (const auto& [texto, base] : caso.lineas) {
      const Linea_en_pdf* linea = Linea(lineas, texto);
      ASSERT_NE(linea, nullptr) << caso.que << ": " << texto.toStdString();
      EXPECT_NEAR(linea->Base(), base, 0.05) << caso.que << ": " << texto.toStdString();
      // The label lines are recognised by their text; every other listed line is a value and must
      // start at 240.
      const bool es_etiqueta =
          texto == "Empresa" || texto.startsWith("Id.") || texto.startsWith("Fecha") || texto == "Firmado por";
      EXPECT_NEAR(linea->izquierda, es_etiqueta ? 90 : 240, 0.05) << texto.toStdString();
    }
    // The Empresa label appears only when the company field is filled.
    EXPECT_EQ(Linea(lineas, "Empresa") != nullptr, !caso.estudio.Cliente.Empresa.isEmpty()) << caso.que;
    const Linea_en_pdf* sectores = Linea(lineas, "Sectores de Incendio");
    ASSERT_NE(sectores, nullptr) << caso.que;
    EXPECT_NEAR(sectores->Base(), caso.sectores_de_incendio, 0.05) << caso.que;
    EXPECT_EQ(sectores->pagina, 1);
  }
}

// Materials are given as "name|weight", and the conditions string is split at "~" into its
// construction and extinction parts.
TEST_F(Informe, ASectorGetsItsMaterialsAndARowInEveryTable) {
  Proyecto estudio;
  Agrega_sector(estudio, 1, QString::fromUtf8("Depósito"), {"Madera|1200", "Papel|300", "Desconocida|5"},
                "C1 C3~E3 E11");
  estudio.Condicion_situacion = QString::fromUtf8("S1 - Separación mínima");
  const QStringList r = Renglones_de(Escribe(estudio));
  // The expected rows show that a material with no known calorific value prints only its weight.
  EXPECT_TRUE(Seguidos(r, {"Sectores de Incendio", "Materias", QString::fromUtf8("Sector 1 «Depósito»"),
                           QString::fromUtf8("Materia Poder calorífico [kcal/kg] Peso [kg]"), "Madera 4000 1200",
                           "Papel 4000 300", "Desconocida 5"}));
  EXPECT_TRUE(Seguidos(r, {"Riesgo", QString::fromUtf8("N° Sector Grado de riesgo"),
                           QString::fromUtf8("1 Depósito 3 Muy combustible")}));
  EXPECT_TRUE(Seguidos(r, {"Carga de fuego", QString::fromUtf8("N° Sector Superficie [m²] Carga de fuego [kg/m²]"),
                           QString::fromUtf8("1 Depósito 120 12,35")}));
  EXPECT_TRUE(Seguidos(r, {"Potencial extintor y resistencia al fuego",
                           QString::fromUtf8("N° Sector Clase de fuego Potencial extintor Resistencia al fuego"),
                           QString::fromUtf8("1 Depósito A 1 A - 4 B F 30")}));
  EXPECT_TRUE(Seguidos(
      r, {QString::fromUtf8("Condiciones específicas de situación"), QString::fromUtf8("S1 - Separación mínima")}));
  EXPECT_TRUE(Seguidos(
      r, {QString::fromUtf8("Condiciones específicas de construcción y de extinción"),
          QString::fromUtf8("N° Sector Construcción Extinción"), QString::fromUtf8("1 Depósito C1 C3 E3 E11")}));
}

// A large plant: 105 sectors, every seventh one named longer than its
// column and every third one above 100 kg/m², where the potentials are to
// be determined.
Proyecto Planta_grande() {
  Proyecto estudio = Estudio_con_sectores(105);
  for (int sector = 1; sector <= 105; ++sector) {
    Fila_de_sector& fila = estudio.Sectores[static_cast<std::size_t>(sector - 1)];
    // Every seventh name is far wider than the Sector column, so its cells take several lines.
    if (sector % 7 == 0)
      fila[1] =
          QString::fromUtf8("Depósito de materias primas, productos terminados y embalajes del sector %1").arg(sector);
    // Every third sector gets the long potential text and an F 180 resistance, which also makes
    // that row taller.
    if (sector % 3 == 0) {
      fila[5] = "123,45";
      fila[6] = "A determinar - A determinar";
      fila[7] = "F 180";
    }
  }
  return estudio;
}

// This test checks that no text is cut, that cells are placed from their rules, and that rows are
// spaced and paged from the heights of their tallest cells.
TEST_F(Informe, EveryCellPrintsItsTextWholeInsideItAndATallRowPushesTheNextOnesDown) {
  struct Caso {
    const char* que;
    Proyecto estudio;
    double derecha_del_numero;  // the rule right of the "N°" column
  };
  const Caso casos[] = {
      {"an ordinary study keeps its columns and its rows of one line", Estudio_con_sectores(12), 110},
      // "105" is 16.68 points wide in Helvetica 10, and a cell keeps 2 on
      // each side: the numbers' column takes 0.68 from the names', rounded
      // up to a whole point.
      {"105 sectors, long names, loads above 100 kg/m2", Planta_grande(), 111},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.que);
    const auto palabras = Palabras_de(Escribe(caso.estudio));
    for (const Linea_en_pdf& palabra : palabras) {
      // An ellipsis anywhere in the report would mean that a text was cut short.
      EXPECT_FALSE(palabra.texto.contains(QString::fromUtf8("…"))) << palabra.texto.toStdString();
    }

    const double n = caso.derecha_del_numero;
    struct Tabla {
      const char* titulo;
      std::vector<double> bordes;
      QStringList encabezado;
      // Turns a sector row into the cells that the table must print for it. Row 0 is compared
      // against `encabezado` instead.
      std::function<QStringList(const Fila_de_sector&)> celdas;
    };
    const Tabla tablas[] = {
        {"Riesgo",
         {90, n, 270, 430},
         {QString::fromUtf8("N°"), "Sector", "Grado de riesgo"},
         [](const Fila_de_sector& f) {
           return QStringList{f[0], f[1], f[4] + " Muy combustible"};
         }},
        {"Carga de fuego",
         {90, n, 270, 350, 470},
         {QString::fromUtf8("N°"), "Sector", QString::fromUtf8("Superficie [m²]"),
          QString::fromUtf8("Carga de fuego [kg/m²]")},
         [](const Fila_de_sector& f) {
           return QStringList{f[0], f[1], f[2], f[5]};
         }},
        {"Potencial extintor y resistencia al fuego",
         {90, n, 270, 350, 450, 550},
         {QString::fromUtf8("N°"), "Sector", "Clase de fuego", "Potencial extintor", "Resistencia al fuego"},
         [](const Fila_de_sector& f) {
           return QStringList{f[0], f[1], f[3], f[6], f[7]};
         }},
        {"Condiciones específicas de construcción y de extinción",
         {90, n, 270, 350, 450},
         {QString::fromUtf8("N°"), "Sector", QString::fromUtf8("Construcción"), QString::fromUtf8("Extinción")},
         [](const Fila_de_sector& f) {
           // The text before "~" is the construction part and the text after it is the extinction
           // part.
           return QStringList{f[0], f[1], f[8].section('~', 0, 0), f[8].section('~', 1, 1)};
         }},
    };
    int altas = 0;
    int saltos = 0;
    // Holds the last row of the previous table, to measure the gap to the next title when both are
    // on the same page.
    std::optional<Fila_leida> ultima;  // of the table before
    for (const Tabla& tabla : tablas) {
      SCOPED_TRACE(tabla.titulo);
      const Tabla_leida leida = Tabla_bajo(palabras, QString::fromUtf8(tabla.titulo), tabla.bordes);
      const std::vector<Fila_leida>& filas = leida.filas;
      // One heading row plus one row for each sector; a missing or extra row stops the test.
      ASSERT_EQ(filas.size(), caso.estudio.Sectores.size() + 1);
      // A title stands 40 below the lower rule of the last row before it.
      if (ultima && ultima->pagina == leida.titulo.pagina) {
        // The lower rule of the previous table's last row sits 5.69 below that row's last
        // baseline, and the next title sits 40 below that rule.
        EXPECT_NEAR(leida.titulo.Base(), ultima->ultima_base - 5.69 - 40, 0.05);
      }
      ultima = filas.back();
      // The heading row's top 20 below the title; its line one ascent
      // (9.31) below 5 under the top.
      EXPECT_EQ(filas[0].pagina, leida.titulo.pagina);
      // 20 + 5 + 9.31 = 34.31 below the title's baseline.
      EXPECT_NEAR(filas[0].primera_base, leida.titulo.Base() - 20 - 14.31, 0.05);
      for (std::size_t i = 0; i < filas.size(); ++i) {
        const Fila_leida& fila = filas[i];
        EXPECT_EQ(fila.celdas, i == 0 ? tabla.encabezado : tabla.celdas(caso.estudio.Sectores[i - 1])) << i;
        // The row's lower rule, 5.69 below its last line, at 60 or higher.
        EXPECT_GE(fila.ultima_base - 5.69, 60 - 0.05) << i;
        // A row whose last baseline is lower than its first spans several lines.
        if (fila.ultima_base < fila.primera_base) ++altas;
        if (i == 0) continue;
        const Fila_leida& anterior = filas[i - 1];
        if (fila.pagina == anterior.pagina) {
          // Rows follow without a gap: each row's first baseline sits 20 below the last baseline
          // of the row above, which is 5.69 for the shared rule plus 14.31 to the next line.
          EXPECT_NEAR(fila.primera_base, anterior.ultima_base - 20, 0.05) << i;
          continue;
        }
        // A new page only for a row that would have ended below 60.
        ++saltos;
        EXPECT_EQ(fila.pagina, anterior.pagina + 1) << i;
        // A row moved to a new page starts at the same 14.31 below 769.89 as a heading row does
        // below its top.
        EXPECT_NEAR(fila.primera_base, 769.89 - 14.31, 0.05) << i;
        // The row's full height plus the 20 that would have separated it from the row above.
        const double alto = fila.primera_base - fila.ultima_base + 20;
        // Had the row stayed, its first baseline would have been at anterior.ultima_base - 20 and
        // its lower rule at anterior.ultima_base - 5.69 - alto, which is below 60.
        EXPECT_LT(anterior.ultima_base - 5.69 - alto, 60) << i;
      }
    }
    if (caso.derecha_del_numero == 110) {
      EXPECT_EQ(altas, 0);
    } else {
      // The large plant must have many tall rows across the four tables and break pages in them.
      EXPECT_GT(altas, 4 * 20);
      EXPECT_GE(saltos, 4);
    }
  }
}

TEST_F(Informe, TextsTooWideForTheirCellsGoOnInsideThemAndTheOthersStayInTheMargin) {
  QString nombre;
  // Adds "NaveN" words until the name reaches 300 characters, so it wraps over many lines in a
  // 156-point cell.
  for (int i = 1; nombre.size() < 300; ++i) nombre += QString("Nave%1 ").arg(i);
  nombre = nombre.trimmed();
  Proyecto estudio;
  Agrega_sector(estudio, 1, nombre, {QString(100, 'M') + "|5"},
                "C1 C2 C3 C4 C5 C6 C7 C8 C9 C10 C11~E1 E2 E3 E4 E5 E6 E7 E8 E9 E10 E11 E12 E13");
  estudio.Sectores[0][6] = "A determinar - A determinar";
  estudio.Sectores[0][7] = QString::fromUtf8("F 180 con muros de hormigón armado");
  estudio.Condicion_situacion = QString(100, 'W');
  const QString pdf = Escribe(estudio);
  const auto lineas = Lineas_de(pdf);
  for (const Linea_en_pdf& linea : lineas) {
    // 550 is the right edge of the widest table, and no line may pass it.
    EXPECT_LE(linea.derecha, 550.01) << linea.texto.toStdString();
  }
  const QString puntos = QString::fromUtf8("…");

  // The materials' heading of the sector in two lines, 12 apart.
  const auto titulo =
      std::ranges::find_if(lineas, [](const Linea_en_pdf& l) { return l.texto.startsWith("Sector 1"); });
  ASSERT_NE(titulo, lineas.end());
  const auto segunda = std::ranges::find_if(lineas, [&](const Linea_en_pdf& l) {
    return l.izquierda == 90 && std::abs(l.Base() - (titulo->Base() - 12)) < 0.05;
  });
  ASSERT_NE(segunda, lineas.end());
  // The sector heading above its materials is limited to two lines, and the second ends in the
  // ellipsis.
  EXPECT_TRUE(segunda->texto.endsWith(puntos)) << segunda->texto.toStdString();
  EXPECT_TRUE(titulo->texto.startsWith(QString::fromUtf8("Sector 1 «Nave1 Nave2"))) << titulo->texto.toStdString();

  // The situation condition whole, in lines 12 apart.
  std::vector<const Linea_en_pdf*> situacion;
  for (const Linea_en_pdf& linea : lineas)
    if (linea.texto.startsWith('W')) situacion.push_back(&linea);
  // 100 W characters fill exactly three lines; joining them back gives the whole condition with
  // nothing lost.
  ASSERT_EQ(situacion.size(), 3u);
  QString w;
  for (std::size_t i = 0; i < situacion.size(); ++i) {
    w += situacion[i]->texto;
    EXPECT_NEAR(situacion[i]->Base(), situacion[0]->Base() - 12.0 * static_cast<double>(i), 0.05);
  }
  EXPECT_EQ(w, estudio.Condicion_situacion);

  // A material's name of one word wider than its cell is broken where the
  // line is full, as a last resort.
  QString materia;
  for (const Linea_en_pdf& linea : lineas) {
    // Only the pieces in the material column, which starts at 92, are taken. The first word is
    // kept because the line may also hold the weight column's text.
    if (!linea.texto.startsWith("MM") || linea.izquierda != 92) continue;
    EXPECT_LE(linea.derecha, 288.01) << linea.texto.toStdString();
    materia += linea.texto.section(' ', 0, 0);
  }
  EXPECT_EQ(materia, QString(100, 'M'));

  // Every cell's text whole in its cell, in as many lines as it needs.
  const auto palabras = Palabras_de(pdf);
  const auto fila = [&](const char* titulo, const std::vector<double>& bordes) {
    const std::vector<Fila_leida> filas = Tabla_bajo(palabras, QString::fromUtf8(titulo), bordes).filas;
    EXPECT_EQ(filas.size(), 2u) << titulo;
    // If the count is wrong the failure is already recorded, and an empty row keeps the test from
    // indexing past the end.
    return filas.size() == 2 ? filas[1] : Fila_leida{};
  };
  EXPECT_EQ(fila("Riesgo", {90, 110, 270, 430}).celdas, QStringList({"1", nombre, "3 Muy combustible"}));
  const Fila_leida potencial = fila("Potencial extintor y resistencia al fuego", {90, 110, 270, 350, 450, 550});
  EXPECT_EQ(potencial.celdas, QStringList({"1", nombre, "A", "A determinar - A determinar",
                                           QString::fromUtf8("F 180 con muros de hormigón armado")}));
  // The name's lines set the row's height.
  EXPECT_NEAR(potencial.primera_base - potencial.ultima_base, 12.0 * 10, 0.05);
  // Each class's potential stays whole on a line of its own: only the " - "
  // between the two breaks.
  std::map<double, QString, std::greater<>> renglones_del_potencial;
  for (const Linea_en_pdf& palabra : palabras)
    if (palabra.pagina == potencial.pagina && palabra.izquierda > 351 && palabra.derecha < 449 &&
        palabra.Base() <= potencial.primera_base + 0.01 && palabra.Base() >= potencial.ultima_base - 0.01) {
      QString& renglon = renglones_del_potencial[palabra.Base()];
      renglon += (renglon.isEmpty() ? "" : " ") + palabra.texto;
    }
  QStringList potenciales;
  for (const auto& [base, renglon] : renglones_del_potencial) potenciales << renglon;
  EXPECT_EQ(potenciales, QStringList({"A determinar -", "A determinar"}));
  EXPECT_EQ(
      fila("Condiciones específicas de construcción y de extinción", {90, 110, 270, 350, 450}).celdas,
      QStringList({"1", nombre, "C1 C2 C3 C4 C5 C6 C7 C8 C9 C10 C11", "E1 E2 E3 E4 E5 E6 E7 E8 E9 E10 E11 E12 E13"}));
}

TEST_F(Informe, ANumberItsColumnIsWidenedForPrintsWholeOnOneLine) {
  struct Caso {
    QString superficie, carga;
    // The normal rule at 270 moves left to make room for a long area or load.
    double izquierda;  // of the area's column: it takes whole points from the names'
  };
  const Caso casos[] = {
      // 80.62 points: the column once came out 80.619995 wide inside its
      // rules and the "5" went on the next line.
      {"123456789012.75", "1234567890123456,75", 265},
      {"12345678901234567", "12,35", 251},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.superficie.toStdString());
    Proyecto estudio;
    Agrega_sector(estudio, 1, "Planta", {});
    estudio.Sectores[0][2] = caso.superficie;
    estudio.Sectores[0][5] = caso.carga;
    const std::vector<Fila_leida> filas =
        Tabla_bajo(Palabras_de(Escribe(estudio)), "Carga de fuego", {90, 110, caso.izquierda, 350, 470}).filas;
    ASSERT_EQ(filas.size(), 2u);
    EXPECT_EQ(filas[1].celdas, QStringList({"1", "Planta", caso.superficie, caso.carga}));
    // Equal baselines mean both numbers stayed on one line.
    EXPECT_EQ(filas[1].primera_base, filas[1].ultima_base);
  }
}

TEST_F(Informe, ARowTallerThanAPageGoesOnOverTheNextOnesAsALastResort) {
  QStringList palabras_del_nombre;
  for (int i = 1; i <= 700; ++i) palabras_del_nombre << QString("nave%1").arg(i);
  Proyecto estudio;
  // Without materials and conditions, the name appears only in the three tables that list every
  // sector.
  estudio.Incluye_materias = false;
  Agrega_sector(estudio, 1, palabras_del_nombre.join(' '), {});
  const QString pdf = Escribe(estudio);
  // The name in its column, whole and in order in each of the three
  // tables, never in the page's foot.
  QStringList leidas;
  int paginas = 0;
  for (const Linea_en_pdf& palabra : Palabras_de(pdf)) {
    if (!palabra.texto.startsWith("nave")) continue;
    // 112 and 268 are the inner edges of the Sector column between its rules at 110 and 270.
    EXPECT_GE(palabra.izquierda, 112 - 0.01) << palabra.texto.toStdString();
    EXPECT_LE(palabra.derecha, 268 + 0.01) << palabra.texto.toStdString();
    // No word sits so low that a rule under it would fall into the 60-point foot.
    EXPECT_GE(palabra.Base() - 5.69, 60 - 0.05) << palabra.texto.toStdString();
    leidas << palabra.texto;
    // Words come in reading order, so this ends as the page of the last word, which shows how many
    // pages the name spans.
    paginas = palabra.pagina;
  }
  EXPECT_EQ(leidas, palabras_del_nombre + palabras_del_nombre + palabras_del_nombre);
  EXPECT_GE(paginas, 6);
}

TEST_F(Informe, TheMaterialsPartIsLeftOutWhenTheStudyDoesNotIncludeIt) {
  Proyecto estudio = Estudio_con_sectores(1);
  estudio.Incluye_materias = false;
  const auto lineas = Lineas_de(Escribe(estudio));
  EXPECT_EQ(Linea(lineas, "Materias"), nullptr);
  EXPECT_EQ(Linea(lineas, "Madera"), nullptr);
  ASSERT_NE(Linea(lineas, "Riesgo"), nullptr);
  // With no materials part, the Riesgo title follows the sectors heading 30 points lower.
  EXPECT_NEAR(Linea(lineas, "Riesgo")->Base(), Linea(lineas, "Sectores de Incendio")->Base() - 30, 0.05);
}

TEST_F(Informe, AStudyWithoutSectorsPrintsTheTablesHeadingRowsOnly) {
  Proyecto estudio;
  // A row with an empty number counts as no sector. It is not printed, and the conditions table is
  // left out.
  estudio.Sectores.push_back({"", "Sin número"});
  const QStringList r = Renglones_de(Escribe(estudio));
  EXPECT_TRUE(Seguidos(r, {"Materias", "Riesgo", QString::fromUtf8("N° Sector Grado de riesgo"), "Carga de fuego"}));
  EXPECT_FALSE(r.join("\n").contains(QString::fromUtf8("Sin número")));
  EXPECT_FALSE(r.join("\n").contains(QString::fromUtf8("construcción y de extinción")));
  EXPECT_EQ(Paginas_de(ruta), 1);
}

TEST_F(Informe, ASectorWithoutABlockOfItsOwnPrintsItsHeadingWithoutMaterials) {
  Proyecto estudio;
  Agrega_sector(estudio, 1, "Nunca calculado", {"Madera|1"});
  Agrega_sector(estudio, 2, "Bloque ajeno", {"Madera|2"});
  Agrega_sector(estudio, 3, "Propio", {"Papel|3"});
  // Sector 1 has no block, and sector 2 is given sector 3's block. Both still print their
  // headings, but only sector 3 prints materials.
  estudio.Bloques_de_sector.erase(1);
  estudio.Bloques_de_sector[2] = estudio.Bloques_de_sector[3];
  const QStringList r = Renglones_de(Escribe(estudio));
  const QString encabezado = QString::fromUtf8("Materia Poder calorífico [kcal/kg] Peso [kg]");
  EXPECT_TRUE(Seguidos(
      r, {QString::fromUtf8("Sector 1 «Nunca calculado»"), encabezado, QString::fromUtf8("Sector 2 «Bloque ajeno»"),
          encabezado, QString::fromUtf8("Sector 3 «Propio»"), encabezado, "Papel 4000 3", "Riesgo"}));
}

TEST_F(Informe, TheConditionsTableTakesConstructionAndExtinctionFromEachRow) {
  struct Caso {
    const char* que;
    QStringList condiciones;  // column 8 of sectors 1, 2, ...
    QStringList filas;        // the table's rows after its heading row; none when it is left out
  };
  const Caso casos[] = {
      {"pairs and empty rows", {"C1 C3~E3 E11", "", "C2"}, {"1 A C1 C3 E3 E11", "2 B", "3 C C2"}},
      {"three parts give no extinction", {"C1~E2~E3"}, {"1 A C1"}},
      {"only a tilde is no condition", {"~", " "}, {}},
  };
  for (const Caso& caso : casos) {
    Proyecto estudio;
    for (int i = 0; i < caso.condiciones.size(); ++i)
      Agrega_sector(estudio, i + 1, QString(QChar('A' + i)), {}, caso.condiciones[i]);
    const QStringList r = Renglones_de(Escribe(estudio));
    const QString titulo = QString::fromUtf8("Condiciones específicas de construcción y de extinción");
    if (caso.filas.isEmpty()) {
      EXPECT_FALSE(r.contains(titulo)) << caso.que;
    } else {
      EXPECT_TRUE(Seguidos(r, QStringList{titulo, QString::fromUtf8("N° Sector Construcción Extinción")} + caso.filas))
          << caso.que;
    }
  }
}

TEST_F(Informe, ARiskCellPrintsItsCodeAndTheRiskName) {
  struct Caso {
    QString codigo, impreso;
  };
  const Caso casos[] = {{"1", "Explosivo"},
                        {"2", "Inflamable"},
                        {"3", "Muy combustible"},
                        {"4", "Combustible"},
                        {"5", "Poco combustible"},
                        {"6", "Incombustible"},
                        {"7", "Refractario"},
                        {"NP", "No permitido"},
                        {" 3", ""},
                        {"8", ""}};
  Proyecto estudio;
  for (int i = 0; i < static_cast<int>(std::size(casos)); ++i) {
    Agrega_sector(estudio, i + 1, "S", {});
    estudio.Sectores.back()[4] = casos[i].codigo;
  }
  const QStringList r = Renglones_de(Escribe(estudio));
  QStringList filas = {QString::fromUtf8("N° Sector Grado de riesgo")};
  for (int i = 0; i < static_cast<int>(std::size(casos)); ++i)
    filas << QString("%1 S %2 %3").arg(i + 1).arg(casos[i].codigo, casos[i].impreso).simplified();
  EXPECT_TRUE(Seguidos(r, filas));
}

TEST_F(Informe, ManySectorsRunOverSeveralPagesWithoutRepeatingHeadingRows) {
  const Proyecto estudio = Estudio_con_sectores(60);
  const QString pdf = Escribe(estudio);
  EXPECT_GE(Paginas_de(pdf), 8);
  const QStringList r = Renglones_de(pdf);
  EXPECT_EQ(Veces(r, QString::fromUtf8("Materia Poder calorífico [kcal/kg] Peso [kg]")), 60);
  EXPECT_EQ(Veces(r, "Madera 4000 1200"), 60);
  // The heading row is printed once even though the table runs over several pages.
  EXPECT_EQ(Veces(r, QString::fromUtf8("N° Sector Grado de riesgo")), 1);
  for (int sector : {1, 37, 60}) {
    const QString nombre = QString("Sector de trabajo %1").arg(sector);
    EXPECT_EQ(Veces(r, QString::fromUtf8("Sector %1 «%2»").arg(sector).arg(nombre)), 1);
    EXPECT_EQ(Veces(r, QString("%1 %2 3 Muy combustible").arg(sector).arg(nombre)), 1);
    EXPECT_EQ(Veces(r, QString("%1 %2 120 12,35").arg(sector).arg(nombre)), 1);
    EXPECT_EQ(Veces(r, QString("%1 %2 A 1 A - 4 B F 30").arg(sector).arg(nombre)), 1);
  }
  // Text pages start at the standard top and nothing is written into the
  // bottom margin.
  const auto lineas = Lineas_de(pdf);
  double mas_alta = 0;
  for (const Linea_en_pdf& linea : lineas) {
    // Nothing may reach into the 30-point bottom margin.
    EXPECT_GT(linea.abajo, 30) << linea.texto.toStdString();
    if (linea.pagina > 1) mas_alta = std::max(mas_alta, linea.Base());
  }
  // No line on a page after the first may stand above the first line of a text page.
  EXPECT_LE(mas_alta, 769.9);
}

TEST_F(Informe, TheFontsAreTheHelveticaFamilyInWinAnsiEncoding) {
  Proyecto estudio = Estudio_con_sectores(2);
  estudio.Comentario = "Comentario.";
  EXPECT_EQ(Fuentes_de(Escribe(estudio)),
            QStringList({"Helvetica-Bold WinAnsi", "Helvetica WinAnsi", "Helvetica-Oblique WinAnsi"}));
}

TEST_F(Informe, AnyCommentEndsInACompleteReport) {
  const std::string palabra(2000, 'x');
  const std::string largo = Palabras_numeradas(12000, 12);
  struct Caso {
    const char* que;
    std::string comentario;
  };
  const Caso casos[] = {
      {"accented, in lines", "Primera l\xEDnea del comentario.\r\nSegunda: \xE1\xE9\xED\xF3\xFA \xF1."},
      {"one unbroken word of 2,000 characters", palabra},
      {"100,000 bytes", largo},
  };
  for (const Caso& caso : casos) {
    Proyecto estudio = Estudio_con_sectores(3);
    estudio.Comentario = QString::fromLatin1(caso.comentario);
    const QString pdf = Escribe(estudio);
    EXPECT_GE(Paginas_de(pdf), 2) << caso.que;
    // Blanks and line breaks are removed on both sides, so wrapping and breaking cannot affect the
    // match.
    const QString escrito = Texto_de(pdf).simplified().remove(' ');
    EXPECT_TRUE(escrito.contains(QString::fromLatin1(caso.comentario).simplified().remove(' '))) << caso.que;
  }
}

// A NUL in a study's text (a project file written by another program may
// hold one; the fields let none in) is left out of the report: nothing
// after it is lost and nothing moves, the report reads as that of the same
// texts without it.
TEST_F(Informe, ANulInAStudysTextNeitherCutsNorMovesTheReport) {
  // Builds the same study with `entre` placed inside every kind of text: client fields, a long
  // field that is broken and cut, sector names, the comment and the situation condition.
  const auto estudio_con = [](const QString& entre) {
    Proyecto estudio;
    estudio.Cliente.Empresa = QString::fromUtf8("Metalúrgica") + entre + " del Sur S.A.";
    estudio.Cliente.Direccion = QString::fromUtf8("Av. Colón") + entre + " 1234";
    // Long enough to be broken and cut with "…".
    estudio.Cliente.Firmado_por = QString(50, 'W') + entre + QString(50, 'M');
    for (int numero = 1; numero <= 3; ++numero)
      Agrega_sector(estudio, numero, "Sector" + entre + QString(" de trabajo %1").arg(numero),
                    {"Madera|1200", "Papel|300"}, "C1 C3~E3 E11");
    estudio.Comentario = QString::fromUtf8("Primera") + entre + QString::fromUtf8(" línea del comentario.\r\n") +
                         QString::fromLatin1(Palabras_numeradas(3000, 8)) + entre + " fin";
    estudio.Condicion_situacion = "Riesgo" + entre + " bajo";
    return estudio;
  };
  const std::vector<Linea_en_pdf> sin_nul = Lineas_de(Escribe(estudio_con({})));
  ASSERT_NE(Linea(sin_nul, QString::fromUtf8("Metalúrgica del Sur S.A.")), nullptr);
  // The report with NULs must read back line for line, positions included, like the one without.
  EXPECT_EQ(Lineas_de(Escribe(estudio_con(QString(QChar(0))))), sin_nul);
}

TEST_F(Informe, ThePictureFillsTheLastPageAtItsPixelSize) {
  QImage imagen(1000, 500, QImage::Format_RGB32);
  imagen.fill(Qt::darkGreen);
  const QString png = carpeta.Ruta("imagen.png");
  ASSERT_TRUE(imagen.save(png));
  const QString pdf = Escribe(Estudio_con_sectores(1), png);
  const int paginas = Paginas_de(pdf);
  const auto imagenes = Imagenes_de(pdf);
  ASSERT_EQ(imagenes.size(), 1u);
  EXPECT_EQ(imagenes[0].pagina, paginas);
  EXPECT_EQ(imagenes[0].ancho, 1000);
  EXPECT_EQ(imagenes[0].alto, 500);
  // value(paginas - 1) is the last page's text, which must be empty because the picture has that
  // page to itself.
  EXPECT_TRUE(Texto_por_pagina(pdf).value(paginas - 1).trimmed().isEmpty());
}

TEST(Coloca_imagen, APictureIsShrunkToTheMarginsKeepingItsProportionsAndCentred) {
  struct Caso {
    HPDF_REAL ancho, alto;
    Lugar_de_imagen lugar;
  };
  // On a 595.276 × 841.89 page with a 70 margin, the space is 455.276 × 701.89. For 1000 × 500,
  // the picture shrinks to 455.276 × 227.638 at x = 70 and y = (841.89 - 227.638) / 2 = 307.126. A
  // smaller picture keeps its size, centred at ((595.276 - 200) / 2, (841.89 - 100) / 2). A tall
  // one is limited by the 701.89 height.
  const Caso casos[] = {
      {1000, 500, {70, 307.126f, 455.276f, 227.638f}},
      {200, 100, {197.638f, 370.945f, 200, 100}},
      {400, 2000, {227.449f, 70, 140.378f, 701.89f}},
      {455.276f, 10, {70, 415.945f, 455.276f, 10}},
  };
  for (const Caso& caso : casos) {
    const Lugar_de_imagen lugar = Coloca_imagen(595.276f, 841.89f, 70, caso.ancho, caso.alto);
    EXPECT_NEAR(lugar.x, caso.lugar.x, 0.001) << caso.ancho << "x" << caso.alto;
    EXPECT_NEAR(lugar.y, caso.lugar.y, 0.001) << caso.ancho << "x" << caso.alto;
    EXPECT_NEAR(lugar.ancho, caso.lugar.ancho, 0.001) << caso.ancho << "x" << caso.alto;
    EXPECT_NEAR(lugar.alto, caso.lugar.alto, 0.001) << caso.ancho << "x" << caso.alto;
  }
}

TEST_F(Informe, AReportThatCannotBeWrittenGivesLibharusErrorAndKeepsTheOldFile) {
  try {
    // The folder does not exist, so opening the file fails, and the message carries libharu's
    // error number and name.
    Escribe_informe(Estudio_con_sectores(1), carpeta.Ruta("no-existe/informe.pdf"), {});
    ADD_FAILURE() << "nothing thrown";
  } catch (const Exception& error) {
    EXPECT_EQ(error.Message,
              "Ha ocurrido un error al generar el archivo de informe.\nError 4119 - 2\n(HPDF_FILE_OPEN_ERROR)");
  }

  // A picture libharu rejects ends the report before anything is written.
  Escribe_archivo(ruta, "informe anterior");
  // The broken picture makes writing throw, and the earlier informe.pdf keeps its content.
  EXPECT_THROW(Escribe(Estudio_con_sectores(1), Escribe_archivo(carpeta.Ruta("rota.png"), "no es un PNG")), Exception);
  QFile previo(ruta);
  ASSERT_TRUE(previo.open(QIODevice::ReadOnly));
  EXPECT_EQ(previo.readAll(), "informe anterior");
  // No other informe* file is left beside it.
  EXPECT_EQ(QDir(carpeta.Ruta()).entryList({"informe*"}, QDir::Files), QStringList{"informe.pdf"});
}

}  // namespace
