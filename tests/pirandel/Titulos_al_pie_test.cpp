// Where Pirandel's report begins a new page before a title, or before a row
// taller than a page: read back from the PDF of families of studies whose
// titles and rows fall near a page's foot.
#include <gtest/gtest.h>

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <set>
#include <utility>

#include "Documento_de_informe.h"
#include "Entorno_de_prueba.h"
#include "Estudio_de_prueba.h"
#include "Lectura_de_pdf.h"

namespace {

// A baseline's words on a page, left to right.
struct Renglon {
  int pagina;
  double base, izquierda;
  QString texto;
};

std::vector<Renglon> Renglones_leidos(std::vector<Linea_en_pdf> palabras) {
  std::ranges::sort(palabras, [](const Linea_en_pdf& a, const Linea_en_pdf& b) {
    if (a.pagina != b.pagina) return a.pagina < b.pagina;
    if (std::abs(a.Base() - b.Base()) > 0.01) return a.Base() > b.Base();
    return a.izquierda < b.izquierda;
  });
  std::vector<Renglon> renglones;
  for (const Linea_en_pdf& palabra : palabras) {
    if (!renglones.empty() && renglones.back().pagina == palabra.pagina &&
        std::abs(renglones.back().base - palabra.Base()) <= 0.01) {
      renglones.back().texto += " " + palabra.texto;
      continue;
    }
    renglones.push_back({palabra.pagina, palabra.Base(), palabra.izquierda, palabra.texto});
  }
  return renglones;
}

// A title of the sector part, a table row or any other text, with its lines.
struct Elemento {
  enum Tipo { titulo, fila, texto } tipo;
  int pagina;
  double primera_base, ultima_base;
  int lineas;
  QString primera_linea;

  bool Es_encabezado() const {
    return primera_linea.startsWith(QString::fromUtf8("N° Sector")) ||
           primera_linea.startsWith(QString::fromUtf8("Materia Poder calorífico"));
  }
  // The lower rule of a row: 5.69 below its last line.
  double Abajo() const { return ultima_base - 5.69; }
};

bool Es_titulo(const QString& linea) {
  static const QStringList titulos = {"Sectores de Incendio",
                                      "Materias",
                                      "Riesgo",
                                      "Carga de fuego",
                                      "Potencial extintor y resistencia al fuego",
                                      QString::fromUtf8("Condiciones específicas de situación"),
                                      QString::fromUtf8("Condiciones específicas de construcción y de extinción")};
  return titulos.contains(linea) || (linea.startsWith("Sector ") && linea.contains(QString::fromUtf8("«")));
}

// The sector part, from "Sectores de Incendio" on, in reading order. A
// title's further line stands 12 below at x 90, a row's 12 below its last;
// the next row begins 20 below.
std::vector<Elemento> Elementos_de(const QString& pdf) {
  const std::vector<Renglon> renglones = Renglones_leidos(Palabras_de(pdf));
  auto r = std::ranges::find_if(renglones, [](const Renglon& x) { return x.texto == "Sectores de Incendio"; });
  std::vector<Elemento> elementos;
  for (; r != renglones.end(); ++r) {
    const Elemento::Tipo tipo = Es_titulo(r->texto) ? Elemento::titulo
                                : r->izquierda > 91 ? Elemento::fila
                                                    : Elemento::texto;
    if (!elementos.empty()) {
      Elemento& ultimo = elementos.back();
      const bool debajo = ultimo.pagina == r->pagina && std::abs(ultimo.ultima_base - 12 - r->base) < 0.05;
      if (debajo && (ultimo.tipo == Elemento::fila ? tipo == Elemento::fila : ultimo.tipo == Elemento::titulo)) {
        ultimo.ultima_base = r->base;
        ++ultimo.lineas;
        continue;
      }
    }
    elementos.push_back({tipo, r->pagina, r->base, r->base, 1, r->texto});
  }
  return elementos;
}

// Words of known widths in Helvetica 10. Two "Almacenamientos" (79.47
// points) never share a line of the names' column (156 points inside its
// rules); two "Termoplásticos" (67.79) do, and eight of them take a
// sector's heading over two lines. "Polipropilenoexpandido" (103.94) is
// alone on a line of the materials' column (196); three "C10" fill one of
// the construction codes' column (76).
QString Palabras(const char* palabra, int veces) {
  QStringList palabras;
  for (int i = 0; i < veces; ++i) palabras << QString::fromUtf8(palabra);
  return palabras.join(' ');
}

// Study `i` of the family, drawn by lot: its first sector's name or
// conditions, and the first material of every sector, take one to four
// lines; the client lines, the sectors and their materials move the titles
// by 15, 20 and 12 points.
Proyecto Estudio_de_la_familia(unsigned i) {
  std::mt19937 azar(i);
  // mt19937's numbers are the same everywhere; a distribution's are not.
  const auto entre = [&azar](int desde, int hasta) { return desde + static_cast<int>(azar() % (hasta - desde + 1)); };
  Proyecto estudio = Estudio_con_sectores(0);
  const QString campos[] = {"Calle 1", "Ciudad", "01/02/2024", "03/02/2024", "Ing. A", "Lic. B"};
  QString* cliente[] = {
      &estudio.Cliente.Direccion,           &estudio.Cliente.Localidad,         &estudio.Cliente.Fecha_de_relevamiento,
      &estudio.Cliente.Fecha_de_confeccion, &estudio.Cliente.Confeccionado_por, &estudio.Cliente.Firmado_por};
  for (int c = entre(0, 6); c-- > 0;) *cliente[c] = campos[c];
  estudio.Incluye_materias = entre(0, 5) > 0;
  const int lineas = entre(1, 4);
  const bool por_el_nombre = entre(0, 1);
  const int sectores = entre(1, 30);
  for (int sector = 1; sector <= sectores; ++sector) {
    QStringList materias = {Palabras("Polipropilenoexpandido", entre(1, 4)) + "|10"};
    for (int m = entre(0, 3); m-- > 0;) materias << "Madera|5";
    QString nombre =
        sector == 1 && por_el_nombre ? Palabras("Almacenamientos", lineas) : QString("Nave %1").arg(sector);
    // A heading of two lines now and then.
    if (entre(0, 4) == 0) nombre += " " + Palabras("Termoplásticos", 8);
    const QString condiciones = sector == 1 && !por_el_nombre ? Palabras("C10", 3 * lineas - 2) + "~E3" : "C1~E2";
    Agrega_sector(estudio, sector, nombre, materias, condiciones);
  }
  if (entre(0, 2) == 0) estudio.Condicion_situacion = "S1";
  return estudio;
}

TEST(Titulos_al_pie, ATitleGoesToTheNextPageWithItsHeadingRowAndItsFirstRowWhenTheyDoNotFitBelowIt) {
  constexpr unsigned estudios = 400;
  Carpeta_de_prueba carpeta;
  const QString pdf = carpeta.Ruta("informe.pdf");
  // On the pages after the first, where a title would have stood had no
  // new page begun before it: 769.89 less a multiple of 4 (rows of 20,
  // further lines of 12, 40 from a row to the next title), by the lines of
  // its table's first row.
  std::map<int, std::set<int>> multiplos;
  for (unsigned i = 0; i < estudios; ++i) {
    SCOPED_TRACE(i);
    Escribe_informe(Estudio_de_la_familia(i), pdf, {});
    const std::vector<Elemento> e = Elementos_de(pdf);
    for (std::size_t j = 0; j < e.size(); ++j) {
      SCOPED_TRACE(e[j].primera_linea.toStdString());
      const bool ultimo_de_su_pagina = j + 1 == e.size() || e[j + 1].pagina != e[j].pagina;
      if (ultimo_de_su_pagina) {
        EXPECT_NE(e[j].tipo, Elemento::titulo) << "a page ends with a title";
        EXPECT_FALSE(e[j].tipo == Elemento::fila && e[j].Es_encabezado()) << "a page ends with a heading row";
      }
      if (e[j].tipo != Elemento::titulo || e[j].primera_linea == "Materias" ||
          e[j].primera_linea == "Sectores de Incendio" || e[j].primera_linea.contains(QString::fromUtf8("situación")))
        continue;

      // A table's title, its heading row 20 below it, and its first row,
      // all on one page.
      ASSERT_LT(j + 2, e.size());
      const Elemento& titulo = e[j];
      const Elemento& encabezado = e[j + 1];
      const Elemento& primera = e[j + 2];
      ASSERT_TRUE(encabezado.tipo == Elemento::fila && encabezado.Es_encabezado());
      ASSERT_TRUE(primera.tipo == Elemento::fila && !primera.Es_encabezado());
      EXPECT_EQ(encabezado.pagina, titulo.pagina);
      EXPECT_NEAR(encabezado.primera_base, titulo.ultima_base - 20 - 14.31, 0.05);
      EXPECT_EQ(primera.pagina, titulo.pagina) << "the first row is not on its title's page";

      // After a row, a title stands 40 below its lower rule; it begins a new
      // page when the three, at their heights, would not stand above the
      // place where one-line rows stop: a title at 130.
      if (j == 0 || e[j - 1].tipo != Elemento::fila) continue;
      const double aqui = std::round((e[j - 1].Abajo() - 40) * 10) / 10;
      const double mas = 12.0 * (titulo.lineas + encabezado.lineas + primera.lineas - 3);
      const bool movido = titulo.pagina != e[j - 1].pagina;
      EXPECT_EQ(movido, aqui - mas < 130) << "at " << aqui << ", " << mas << " taller";
      if (e[j - 1].pagina > 1) multiplos[primera.lineas].insert(static_cast<int>(std::round((769.89 - aqui) / 4)));
    }
  }
  // Every such place near the foot is met, for first rows of one to four
  // lines.
  for (int lineas = 1; lineas <= 4; ++lineas)
    for (int m = 0; 769.89 - 4 * m >= 110; ++m)
      if (769.89 - 4 * m <= 180) {
        EXPECT_TRUE(multiplos[lineas].contains(m)) << lineas << " lines, at " << 769.89 - 4 * m;
      }
}

// A sector's name of 250 words: in every table that prints the names, its
// row takes more lines than a page holds (58).
QString Nombre_que_ninguna_pagina_contiene() {
  QStringList palabras;
  for (int i = 1; i <= 250; ++i) palabras << QString("nave%1").arg(i);
  return palabras.join(' ');
}

// A first row that no page holds (a sector's name of 250 words goes on over
// two pages) cannot go with its title to a new page whole: the table
// begins where it is, as long as a title over rows of one line would stand
// there (at 130 or higher), and on a new page when it is lower, so that the
// title, or the title and its heading row, never stand alone at the foot.
// One more sector moves the next table's title 20 points lower.
TEST(Titulos_al_pie, ATableWhoseFirstRowNoPageHoldsBeginsWhereItIsUnlessNearThePagesFoot) {
  Carpeta_de_prueba carpeta;
  const QString pdf = carpeta.Ruta("informe.pdf");
  // Where titles would have stood: just over 130; between 120 and 130,
  // where the title, the heading row and the first row's first line would
  // fit; lower, where the title and its heading row would stand alone; and
  // lower still, the title alone.
  const std::pair<double, double> franjas[] = {{130, 150}, {120, 130}, {100, 120}, {0, 100}};
  std::set<double> halladas;
  for (int sectores = 1; sectores <= 16; ++sectores) {
    SCOPED_TRACE(sectores);
    Proyecto estudio = Estudio_con_sectores(0);
    estudio.Incluye_materias = false;
    Agrega_sector(estudio, 1, Nombre_que_ninguna_pagina_contiene(), {});
    for (int sector = 2; sector <= sectores; ++sector)
      Agrega_sector(estudio, sector, QString("Nave %1").arg(sector), {});
    Escribe_informe(estudio, pdf, {});
    const std::vector<Elemento> e = Elementos_de(pdf);
    for (std::size_t j = 1; j < e.size(); ++j) {
      if (e[j].tipo != Elemento::titulo || e[j - 1].tipo != Elemento::fila) continue;
      SCOPED_TRACE(e[j].primera_linea.toStdString());
      ASSERT_LT(j + 3, e.size());
      const Elemento &titulo = e[j], &encabezado = e[j + 1], &primera = e[j + 2], &sigue = e[j + 3];
      ASSERT_TRUE(encabezado.tipo == Elemento::fila && encabezado.Es_encabezado());
      ASSERT_TRUE(primera.tipo == Elemento::fila && primera.primera_linea.startsWith("1 nave1 "));
      ASSERT_TRUE(sigue.tipo == Elemento::fila && sigue.primera_linea.startsWith("nave") &&
                  sigue.pagina == primera.pagina + 1)
          << "the first row does not go on over the next page";
      EXPECT_EQ(encabezado.pagina, titulo.pagina);
      EXPECT_EQ(primera.pagina, titulo.pagina);

      const double aqui = std::round((e[j - 1].Abajo() - 40) * 10) / 10;
      EXPECT_EQ(titulo.pagina != e[j - 1].pagina, aqui < 130) << "at " << aqui;
      for (const auto& [desde, hasta] : franjas)
        if (aqui >= desde && aqui < hasta) halladas.insert(desde);
    }
  }
  for (const auto& [desde, hasta] : franjas)
    EXPECT_TRUE(halladas.contains(desde)) << "no title would have stood between " << desde << " and " << hasta;
}

// A row that no page holds after rows of one line, in every table that
// prints the sectors' names: it begins where it is when its first line fits
// above the place where rows stop (60), and at the top of the next page
// when it does not, so that no piece of a row ends below 60; either way it
// goes on over the next page. Each short sector before it brings it 20
// points lower, down to the first page's foot (and to the second page's in
// a later table).
TEST(Titulos_al_pie, ARowNoPageHoldsBeginsOnTheNextPageWhenNotEvenItsFirstLineFitsAboveTheFoot) {
  Carpeta_de_prueba carpeta;
  const QString pdf = carpeta.Ruta("informe.pdf");
  std::set<bool> vistas;  // whether the row began on a new page
  for (int cortos = 1; cortos <= 20; ++cortos) {
    SCOPED_TRACE(cortos);
    Proyecto estudio = Estudio_con_sectores(0);
    estudio.Incluye_materias = false;
    for (int sector = 1; sector <= cortos; ++sector)
      Agrega_sector(estudio, sector, QString("Nave %1").arg(sector), {});
    Agrega_sector(estudio, cortos + 1, Nombre_que_ninguna_pagina_contiene(), {});
    Escribe_informe(estudio, pdf, {});
    const std::vector<Elemento> e = Elementos_de(pdf);
    for (std::size_t j = 1; j < e.size(); ++j) {
      if (e[j].tipo != Elemento::fila) continue;
      SCOPED_TRACE(e[j].primera_linea.toStdString());
      EXPECT_GE(e[j].Abajo(), 60 - 0.05) << "a row ends below the foot, on page " << e[j].pagina;
      if (!e[j].primera_linea.startsWith(QString("%1 nave1 ").arg(cortos + 1))) continue;

      const Elemento& anterior = e[j - 1];
      ASSERT_TRUE(anterior.tipo == Elemento::fila && !anterior.Es_encabezado());
      ASSERT_LT(j + 1, e.size());
      EXPECT_TRUE(e[j + 1].primera_linea.startsWith("nave") && e[j + 1].pagina == e[j].pagina + 1)
          << "the row does not go on over the next page";
      const double arriba = std::round(anterior.Abajo() * 10) / 10;
      const bool nueva_pagina = arriba - 20 < 60;
      EXPECT_EQ(e[j].pagina != anterior.pagina, nueva_pagina) << "after a row ending at " << arriba;
      if (nueva_pagina) {
        EXPECT_NEAR(e[j].primera_base, 769.89 - 14.31, 0.05);
      }
      vistas.insert(nueva_pagina);
    }
  }
  EXPECT_TRUE(vistas.contains(true)) << "the row never came to a page's foot";
  EXPECT_TRUE(vistas.contains(false)) << "the row never began where it was";
}

}  // namespace
