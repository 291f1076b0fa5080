/*
 * Checks the PDF that Escribe_informe_de_escape writes for an egress study by reading it back:
 * which lines stand on which page, where each starts, its baseline in points, its size and its
 * Helvetica face, the pictures placed and the page count. A cover carries the title and one line
 * per filled client field, each summary gets a sector page with its calculation and a comparison
 * table, and the study's comment and its picture follow. Some tests call the pieces directly:
 * Dictamen_de_medios and Dictamen_de_ancho for the verdicts, Pagina_de_sector for where a sector
 * page ends, Coloca_imagen for where a picture goes.
 */
#include "Informe_de_escape.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>

#include "Bloque_de_prueba.h"
#include "Entorno_de_prueba.h"
#include "Estudio_de_escape_de_prueba.h"
#include "Lectura_de_pdf.h"
#include "Pagina_de_sector.h"
#include "Resumenes_del_estudio.h"
#include "Usos_de_ocupacion.h"
#include "base/Excepciones.h"

namespace {

// Face names as the PDF reader reports them; Comprueba_lineas compares each line's text run
// against one of these.
const char* const regular = "Helvetica";
const char* const negrita = "Helvetica-Bold";
const char* const oblicua = "Helvetica-Oblique";
const char* const negrita_oblicua = "Helvetica-BoldOblique";

// The first line on the page that reads exactly `texto`, or none.
const Linea_en_pdf* Linea(const std::vector<Linea_en_pdf>& lineas, const QString& texto, int pagina = 0) {
  // A page of 0 matches any page; the first match in the list's order wins, so a text repeated on
  // several pages needs its page given.
  for (const Linea_en_pdf& linea : lineas)
    if (linea.texto == texto && (pagina == 0 || linea.pagina == pagina)) return &linea;
  return nullptr;
}

// What a line of the report must be: its text, where it starts, its font.
struct Esperada {
  QString texto;
  // x is the line's left edge and base its baseline, both in points from the page's lower left
  // corner.
  double x, base;
  const char* fuente;
  // Body text is 10 points; titles and cover lines give their own size.
  double tamano = 10;
};

// Each line stands on its page as expected, once.
void Comprueba_lineas(const QString& pdf, int pagina, const std::vector<Esperada>& esperadas) {
  const auto lineas = Lineas_de(pdf);
  const auto textos = Textos_en_fuente(pdf);
  for (const Esperada& esperada : esperadas) {
    SCOPED_TRACE(esperada.texto.toStdString());
    const Linea_en_pdf* linea = Linea(lineas, esperada.texto, pagina);
    // An ASSERT here returns from Comprueba_lineas, so a missing line ends the check of every line
    // after it in the list.
    ASSERT_NE(linea, nullptr);
    EXPECT_NEAR(linea->izquierda, esperada.x, 0.05);
    EXPECT_NEAR(linea->Base(), esperada.base, 0.05);
    EXPECT_NEAR(linea->Tamano(), esperada.tamano, 0.05);
    int veces = 0;
    // Each run of the same text on the page is counted and must be in the expected face; a count
    // of exactly one means the line is not printed twice.
    for (const Texto_en_fuente& texto : textos) {
      if (texto.pagina != pagina || texto.texto != esperada.texto) continue;
      ++veces;
      EXPECT_EQ(texto.fuente, esperada.fuente);
    }
    EXPECT_EQ(veces, 1);
  }
}

// Every test writes into its own test folder; aviso keeps what the last Escribe_informe_de_escape
// call returned, the warning that tests expect empty when nothing was left out.
class Informe : public ::testing::Test {
protected:
  QString Escribe(const Proyecto_me& estudio, const Mapa_de_resumenes& resumenes = {}, const QString& png = {}) {
    // Each call overwrites the same informe.pdf, so a test that loops gets a fresh report for each
    // case.
    aviso = Escribe_informe_de_escape(estudio, resumenes, ruta, png);
    return ruta;
  }

  // A study of one sector with the summary given.
  QString Escribe(const ResumenSector& resumen) { return Escribe(Proyecto_me{}, {{0, resumen}}); }

  QString Imagen(int ancho, int alto, const QString& nombre = "imagen.png") const {
    // RGB888 has no alpha, so the saved picture is opaque; a failed save is reported, but its path
    // is still returned.
    QImage imagen(ancho, alto, QImage::Format_RGB888);
    imagen.fill(Qt::darkGreen);
    const QString png = carpeta.Ruta(nombre);
    EXPECT_TRUE(imagen.save(png));
    return png;
  }

  Carpeta_de_prueba carpeta;
  const QString ruta = carpeta.Ruta("informe.pdf");
  QString aviso;
};

TEST_F(Informe, TheCoverHoldsTheTitleAndOneLineForEachFilledClientField) {
  Proyecto_me completo;
  completo.Cliente = {QString::fromUtf8("Metalúrgica del Sur S.A."),
                      "30-12345678-9",
                      QString::fromUtf8("Av. Colón 1234"),
                      QString::fromUtf8("Córdoba"),
                      "01/02/2024",
                      "03/02/2024",
                      QString::fromUtf8("Ing. Núñez"),
                      QString::fromUtf8("Lic. Peña € “Ñandú” – Ω")};
  Proyecto_me solo_cuit;
  solo_cuit.Cliente.CUIT = "30-1";
  Proyecto_me sin_cuit;
  sin_cuit.Cliente.Empresa = "Acme";
  sin_cuit.Cliente.Direccion = "Calle 1";
  Proyecto_me solo_domicilio;
  solo_domicilio.Cliente.Direccion = "Calle 1";
  struct Caso {
    const char* que;
    Proyecto_me estudio;
    std::vector<Esperada> lineas;
  };
  // The company's line is expected at 591 in 10-point type; every other filled field stacks 15
  // points lower from 576 in 12-point type, an empty field taking no line, so the tax id alone
  // stands at 576. Labels start at 90 and values at 240. Ω is outside WinAnsi and is expected as
  // "?", while €, the curly quotes and the dash print as they are.
  const Caso casos[] = {
      {"every field",
       completo,
       {{"Empresa", 90, 591, regular},
        {QString::fromUtf8("Metalúrgica del Sur S.A."), 240, 591, regular},
        {"Id. Tributaria", 90, 576, regular, 12},
        {"30-12345678-9", 240, 576, regular, 12},
        {"Domicilio", 90, 561, regular, 12},
        {QString::fromUtf8("Av. Colón 1234"), 240, 561, regular, 12},
        {"Localidad", 90, 546, regular, 12},
        {"Fecha de relevamiento", 90, 531, regular, 12},
        {QString::fromUtf8("Fecha de confección"), 90, 516, regular, 12},
        {"03/02/2024", 240, 516, regular, 12},
        {"Confeccionado por", 90, 501, regular, 12},
        {"Firmado por", 90, 486, regular, 12},
        {QString::fromUtf8("Lic. Peña € “Ñandú” – ?"), 240, 486, regular, 12}}},
      {"only the tax id", solo_cuit, {{"Id. Tributaria", 90, 576, regular, 12}, {"30-1", 240, 576, regular, 12}}},
      // The font of a line never depends on which lines before it are empty.
      {"no tax id",
       sin_cuit,
       {{"Empresa", 90, 591, regular}, {"Domicilio", 90, 576, regular, 12}, {"Calle 1", 240, 576, regular, 12}}},
      {"only the address", solo_domicilio, {{"Domicilio", 90, 576, regular, 12}, {"Calle 1", 240, 576, regular, 12}}},
      {"no client data", Proyecto_me{}, {}},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.que);
    const QString pdf = Escribe(caso.estudio);
    // One page: with no summaries and no comment the cover is the whole report.
    EXPECT_EQ(Paginas_de(pdf), 1);
    const auto lineas = Lineas_de(pdf);
    const QString titulo = QString::fromUtf8("Estudio y Cálculo de Medios de Escape");
    ASSERT_NE(Linea(lineas, titulo), nullptr);
    // Centred across the frame from 70 to 550, and up and down in it.
    EXPECT_NEAR((Linea(lineas, titulo)->izquierda + Linea(lineas, titulo)->derecha) / 2, 310, 0.5);
    ASSERT_NE(Linea(lineas, QString::fromUtf8("Informe Técnico")), nullptr);
    // The title's and subtitle's left edges are taken from the PDF itself, since their centring is
    // checked above; only baseline, face and size are pinned here.
    std::vector<Esperada> esperadas = {
        {titulo, Linea(lineas, titulo)->izquierda, 684.92, negrita, 19},
        {QString::fromUtf8("Informe Técnico"), Linea(lineas, QString::fromUtf8("Informe Técnico"))->izquierda, 664.35,
         negrita, 12}};
    esperadas.insert(esperadas.end(), caso.lineas.begin(), caso.lineas.end());
    Comprueba_lineas(pdf, 1, esperadas);
    const Datos_del_cliente& c = caso.estudio.Cliente;
    int llenos = 0;
    for (const QString* campo : {&c.Empresa, &c.CUIT, &c.Direccion, &c.Localidad, &c.Fecha_de_relevamiento,
                                 &c.Fecha_de_confeccion, &c.Confeccionado_por, &c.Firmado_por})
      llenos += campo->isEmpty() ? 0 : 1;
    // Two title lines plus a label and a value for each filled field: every value here fits on one
    // line, and the cover holds no other line.
    EXPECT_EQ(std::ssize(lineas), 2 + 2 * llenos);
  }
}

TEST_F(Informe, ALongClientValueGoesOnInFurtherLinesWithinTheMargin) {
  QString empresa;
  // Sociedad1 Sociedad2 and so on, cut at 200 characters, so the value may end mid-word.
  for (int i = 1; empresa.size() < 200; ++i) empresa += QString("Sociedad%1 ").arg(i);
  Proyecto_me estudio;
  estudio.Cliente.Empresa = empresa.left(200);
  estudio.Cliente.CUIT = "30-12345678-9";
  estudio.Cliente.Localidad = QString::fromUtf8(
      "Ciudad Autónoma de Buenos Aires, Comuna 14, Palermo Chico, Provincia de Buenos Aires, República Argentina");
  estudio.Cliente.Confeccionado_por = QString::fromUtf8("Lic. en Higiene y Seguridad María de los Ángeles Domínguez");
  // Eighty W's with no blank: the only way to wrap it is inside the word.
  estudio.Cliente.Firmado_por = QString(80, 'W');
  const auto lineas = Lineas_de(Escribe(estudio));

  // The client lines from the top down: a label with the first line of its
  // value, then the value's further lines, each line 15 below the last.
  std::vector<const Linea_en_pdf*> del_cliente;
  for (const Linea_en_pdf& linea : lineas)
    if (linea.Base() < 600 && (linea.izquierda == 90 || linea.izquierda == 240)) del_cliente.push_back(&linea);
  std::ranges::sort(del_cliente, [](const Linea_en_pdf* a, const Linea_en_pdf* b) {
    // By baseline from the top; lines sharing a baseline go left to right, so each label comes
    // before its value's first line.
    return std::abs(a->Base() - b->Base()) > 0.1 ? a->Base() > b->Base() : a->izquierda < b->izquierda;
  });
  std::vector<std::pair<QString, QStringList>> campos;
  // One step above the first label's 591, since each label steps down before it is checked.
  double base = 591 + 15;
  for (const Linea_en_pdf* linea : del_cliente) {
    EXPECT_LE(linea->derecha, 550.01) << linea->texto.toStdString();
    // A label opens a field and a new baseline; a value's first line shares the label's baseline,
    // and each further line goes 15 lower.
    if (linea->izquierda == 90) {
      base -= 15;
      campos.push_back({linea->texto, {}});
    } else {
      if (!campos.back().second.isEmpty()) base -= 15;
      campos.back().second << linea->texto;
    }
    EXPECT_NEAR(linea->Base(), base, 0.05) << linea->texto.toStdString();
  }

  const Datos_del_cliente& c = estudio.Cliente;
  const std::vector<std::pair<QString, QString>> esperados = {{"Empresa", c.Empresa},
                                                              {"Id. Tributaria", c.CUIT},
                                                              {"Localidad", c.Localidad},
                                                              {"Confeccionado por", c.Confeccionado_por},
                                                              {"Firmado por", c.Firmado_por}};
  ASSERT_EQ(campos.size(), esperados.size());
  const QString puntos = QString::fromUtf8("…");
  for (std::size_t i = 0; i < campos.size(); ++i) {
    const auto& [etiqueta, renglones] = campos[i];
    SCOPED_TRACE(renglones.join(" / ").toStdString());
    EXPECT_EQ(etiqueta, esperados[i].first);
    EXPECT_LE(renglones.size(), 3);
    // Broken at blanks, or inside a word wider than the room: nothing is
    // lost but what a fourth line would hold, and then "…" says so.
    const QString escrito = renglones.join("").remove(' ');
    const QString valor = QString(esperados[i].second).remove(' ');
    if (escrito.endsWith(puntos)) {
      EXPECT_EQ(renglones.size(), 3);
      // chopped(1) takes the "…" off; what is left must be the start of the value.
      EXPECT_TRUE(valor.startsWith(escrito.chopped(1)));
    } else {
      EXPECT_EQ(escrito, valor);
    }
  }
  // Here 200 characters need more than three lines, so the company is cut; Localidad wraps but
  // fits, and the eighty W's fill exactly three.
  EXPECT_TRUE(campos[0].second.last().endsWith(puntos));
  EXPECT_GE(campos[2].second.size(), 2);
  EXPECT_EQ(campos[4].second.size(), 3);
}

TEST_F(Informe, TheDocumentIsTitledAndUsesTheFourHelveticaFacesInWinAnsi) {
  const Estudio_de_escape escape = Estudio_con_sectores(1);
  const QString pdf = Escribe(escape.estudio, escape.resumenes);
  // Salida_de runs pdfinfo on the file and returns its output; the title and creator are matched
  // with pdfinfo's column padding.
  const QString info = Salida_de("pdfinfo", {pdf});
  EXPECT_TRUE(info.contains(QString::fromUtf8("Title:           Estudio y Cálculo de Medios de Escape\n")));
  EXPECT_TRUE(info.contains("Creator:         Evacor Velmora\n"));
  // Exactly these four faces, each with WinAnsi encoding, in this order as the reader lists them.
  EXPECT_EQ(Fuentes_de(pdf), QStringList({"Helvetica-Bold WinAnsi", "Helvetica WinAnsi", "Helvetica-Oblique WinAnsi",
                                          "Helvetica-BoldOblique WinAnsi"}));
}

TEST_F(Informe, ASectorsPageRestatesItsCalculationAndComparesInItsTable) {
  const QString pdf = Escribe(Resumen_de_oficinas(QString::fromUtf8("Planta baja – oficinas")));
  // Two pages, the cover and this sector's, since the study is empty but for the one summary.
  EXPECT_EQ(Paginas_de(pdf), 2);
  // Each section is a bold label with its value 20 points below at x 90 and the next label 30
  // lower, "Resumen:" 40 lower; table rows stand 20 apart, a two-part row's label sitting between
  // its Requerido and Actual lines.
  Comprueba_lineas(
      pdf, 2,
      {{QString::fromUtf8("Planta baja – oficinas"), 70, 760, negrita, 14},
       {"Superficie total:", 70, 730, negrita},
       {QString::fromUtf8("St = 250,00 m²"), 90, 710, regular},
       {QString::fromUtf8("Superficie útil:"), 70, 680, negrita},
       {QString::fromUtf8("Su = 200,00 m²"), 90, 660, regular},
       {QString::fromUtf8("Factor de ocupación:"), 70, 630, negrita},
       {QString::fromUtf8("\"Edifícios de escritórios y oficinas, bancos, bibliotecas, clínicas, asilos, internados, "
                          "casas de baile\""),
        70, 610, oblicua},
       {QString::fromUtf8("X = 8 m²/persona"), 90, 590, regular},
       {"Cantidad de personas a evacuar:", 70, 560, negrita},
       {"N = Su/X = 25 personas", 90, 540, regular},
       {"Unidades de escape:", 70, 510, negrita},
       {"n = N/100 = 0,25", 90, 490, regular},
       {QString::fromUtf8("N° de medios de escape requeridos:"), 70, 460, negrita},
       {QString::fromUtf8("Para n >= 4 será ME = n/4 + 1; en caso contrario ME será 1."), 90, 440, regular},
       {"ME = 1", 90, 420, regular},
       {QString::fromUtf8("Tipo de edificación:"), 70, 390, negrita},
       {QString::fromUtf8("Nueva o capaz de ampliación."), 90, 370, regular},
       {QString::fromUtf8("Ancho mínimo permitido:"), 70, 340, negrita},
       {"AMP = 1,10 m", 90, 320, regular},
       {"Resumen:", 70, 280, negrita},
       {QString::fromUtf8("Ítem"), 75, 255, negrita_oblicua},
       {"Valor", 355, 255, negrita_oblicua},
       {QString::fromUtf8("Factor de ocupación"), 75, 235, regular},
       {QString::fromUtf8("8 m²/persona"), 355, 235, regular},
       {QString::fromUtf8("Superficie útil"), 75, 215, regular},
       {QString::fromUtf8("200,00 m²"), 355, 215, regular},
       {QString::fromUtf8("Ocupación máxima"), 75, 195, regular},
       {"25 personas", 355, 195, regular},
       {"\"n\" unidades de escape", 75, 175, regular},
       {"0,25", 355, 175, regular},
       {"Medios de escape", 75, 148, regular},
       {"2", 355, 135, regular},
       {QString::fromUtf8("Ancho mínimo permitido"), 75, 108, regular},
       {"1,10 m", 355, 115, regular},
       {"1,20 m", 355, 95, regular}});

  // "Requerido" over "Actual" twice; "Observaciones" and the verdicts
  // centred in the last column.
  const auto lineas = Lineas_de(pdf);
  std::vector<std::pair<QString, double>> en_la_tabla;
  for (const Linea_en_pdf& linea : lineas) {
    // x 255 is the Requerido and Actual column and anything past 450 the last column; baselines
    // are rounded to hundredths so the list compares exactly.
    if (linea.izquierda == 255 || linea.izquierda > 450)
      en_la_tabla.push_back({linea.texto, std::round(linea.Base() * 100) / 100});
    if (linea.izquierda > 450) {
      EXPECT_NEAR((linea.izquierda + linea.derecha) / 2, 500, 0.05) << linea.texto.toStdString();
    }
  }
  EXPECT_EQ(en_la_tabla, (std::vector<std::pair<QString, double>>{{"Requerido", 155},
                                                                  {"Actual", 135},
                                                                  {"Requerido", 115},
                                                                  {"Actual", 95},
                                                                  {"Observaciones", 254.38},
                                                                  {"CUMPLE", 146.69},
                                                                  {"CUMPLE", 106.69}}));
}

TEST_F(Informe, TheFactorAndTheBasementSetWhereTheLowerPartOfThePageStands) {
  struct Caso {
    const char* que;
    QString codigo, subsuelo;
    QString uso;        // at 610, quoted; none when empty
    QString x_escrita;  // the X line
    // y0 is the X line's baseline; b is that of the last line about N, the N line itself or the
    // basement note below it, and everything further down is placed from b.
    double y0, b;
    QString personas;  // the N line
  };
  // Worked, a listed use: X at 590, N at 540 which is b, "Unidades de escape:" at 510, "Resumen:"
  // at 280, the width row at 108, and Pagina_de_sector returning 90. A typed factor, a negative
  // code, has no quoted use, so its X line starts at 610 and b at 560.
  const Caso casos[] = {
      {"a listed use", "4", "0", QString::fromUtf8("Edifícios de escritórios"), QString::fromUtf8("X = 8 m²/persona"),
       590, 540, "N = Su/X = 25 personas"},
      {"a listed use in a second basement", "12", "1", QString::fromUtf8("Depósitos"),
       QString::fromUtf8("X = 30 m²/persona"), 590, 520, QString::fromUtf8("N = 2 × Su/X = 25 personas")},
      {"a typed factor", "-25", "0", "", QString::fromUtf8("X = 25 m²/persona"), 610, 560, "N = Su/X = 25 personas"},
      {"a typed factor in a second basement", "-25", "1", "", QString::fromUtf8("X = 25 m²/persona"), 610, 540,
       QString::fromUtf8("N = 2 × Su/X = 25 personas")},
      // Two lines of the use's name, 12 apart, move the rest down by 12.
      {"a use whose name takes two lines", "2", "0", "Lugares de trabajo", QString::fromUtf8("X = 3 m²/persona"), 578,
       528, "N = Su/X = 25 personas"},
      {"an empty code is the first use; only \"1\" is a basement", "", "si", "Sitios de asambleas",
       QString::fromUtf8("X = 1 m²/persona"), 590, 540, "N = Su/X = 25 personas"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.que);
    ResumenSector resumen = Resumen_de_oficinas("S");
    resumen.Factor_de_ocupacion = caso.codigo;
    resumen.Segundo_subsuelo = caso.subsuelo;
    const QString pdf = Escribe(resumen);
    Comprueba_lineas(pdf, 2,
                     {{caso.x_escrita, 90, caso.y0, regular},
                      {caso.personas, 90, caso.y0 - 50, regular},
                      {"Unidades de escape:", 70, caso.b - 30, negrita},
                      {"Resumen:", 70, caso.b - 260, negrita},
                      {QString::fromUtf8("Ancho mínimo permitido"), 75, caso.b - 432, regular}});
    const auto lineas = Lineas_de(pdf);
    const QString nota = "(duplicada por estar en segundo subsuelo o inferior)";
    // The note, 20 below the N line, appears only for a Segundo_subsuelo of exactly "1", and it
    // pushes b 20 lower.
    EXPECT_EQ(Linea(lineas, nota) != nullptr, caso.subsuelo == "1");
    if (caso.subsuelo == "1") {
      EXPECT_NEAR(Linea(lineas, nota)->Base(), caso.y0 - 70, 0.05);
    }
    std::optional<QString> a_610;
    for (const Linea_en_pdf& linea : lineas)
      if (linea.pagina == 2 && std::abs(linea.Base() - 610) < 0.5 && linea.izquierda == 70) a_610 = linea.texto;
    if (caso.uso.isEmpty()) {
      // For a typed factor nothing but the X line itself may stand at 610.
      EXPECT_FALSE(a_610 && caso.y0 != 610) << a_610->toStdString();
    } else {
      ASSERT_TRUE(a_610);
      EXPECT_TRUE(a_610->startsWith("\"" + caso.uso)) << a_610->toStdString();
    }
    // mid(4) drops "X = ", leaving the value that the table repeats in its own row.
    EXPECT_TRUE(Linea(lineas, caso.x_escrita.mid(4)));  // and in the table

    Documento_pdf documento;
    Hoja_de_informe hoja{documento};
    // Drawn again on a fresh document, the sector page returns the baseline 450 below b, where its
    // table ends.
    EXPECT_EQ(Pagina_de_sector(hoja, resumen), caso.b - 450);
  }
}

TEST_F(Informe, EveryUsesNameStandsWholeWithinTheMarginInLines12Apart) {
  // Every code from 0 to the table's end must print its use's name whole, no line wider than the
  // right margin at 550.
  for (int uso = 0; uso < static_cast<int>(Usos_de_ocupacion.size()); ++uso) {
    SCOPED_TRACE(uso);
    ResumenSector resumen = Resumen_de_oficinas("S");
    resumen.Factor_de_ocupacion = QString::number(uso);
    const auto lineas = Lineas_de(Escribe(resumen));
    for (const Linea_en_pdf& linea : lineas) {
      EXPECT_LE(linea.derecha, 550.01) << linea.texto.toStdString();
    }
    // The name's lines from 610 down, then the X line 20 below the last.
    QStringList del_uso;
    double base = 610;
    for (const Linea_en_pdf& linea : lineas) {
      // Only a line at x 70 on the very baseline expected next is taken, so the name's lines are
      // read as a run 12 apart from 610.
      if (linea.pagina != 2 || linea.izquierda != 70 || std::abs(linea.Base() - base) > 0.05) continue;
      del_uso << linea.texto;
      base -= 12;
    }
    EXPECT_EQ(del_uso.join(' '), "\"" + Nombre_de_uso(uso) + "\"");
    const QString x = QString::fromUtf8("X = %1 m²/persona").arg(Usos_de_ocupacion[uso].Metros_por_persona);
    ASSERT_TRUE(Linea(lineas, x));
    // After the loop base is 12 below the name's last line, hence + 12 − 20.
    EXPECT_NEAR(Linea(lineas, x)->Base(), base + 12 - 20, 0.05);
  }
}

TEST_F(Informe, ASectorNotVerifiedSaysWhatWasNotEnteredAndPrintsNothingElse) {
  Separador_de_prueba coma(',');
  Proyecto_me estudio;
  estudio.Comentario = "Falta relevar el pasillo.";
  estudio.Sectores = {{"1", QString::fromUtf8("Depósito"), "", "", "", ""}, {"2", "Pasillo", "", "", "1", "1,20"}};
  // Bloque_de_prueba's lines by index: 4 is the occupation factor and 8 the exit units, here set
  // to no factor and left empty.
  QStringList sin_factor = Bloque_de_prueba(2, "");
  sin_factor[4] = "<factor de ocupacion>" + QString::number(Codigo_sin_factor);
  sin_factor[8] = "<unidades de escape>";
  // Sector 1 has no block at all; sector 2 has one whose 12550 and 10000 are expected to print as
  // 125,50 and 100,00.
  estudio.Bloques_de_sector = {{2, sin_factor}};
  const QString pdf = Escribe(estudio, Resumenes_del_estudio(estudio));
  // Three pages: the cover, one that says sector 1's parameters were not entered, and one that
  // stops sector 2 at its factor.
  EXPECT_EQ(Paginas_de(pdf), 3);
  Comprueba_lineas(
      pdf, 2,
      {{QString::fromUtf8("Depósito"), 70, 760, negrita, 14},
       {QString::fromUtf8("Parámetros de medios de escape:"), 70, 730, negrita},
       {QString::fromUtf8("No fueron ingresados: no se calculan ni se verifican los medios de escape del sector."), 90,
        710, regular}});
  Comprueba_lineas(
      pdf, 3,
      {{"Pasillo", 70, 760, negrita, 14},
       {"Superficie total:", 70, 730, negrita},
       {QString::fromUtf8("St = 125,50 m²"), 90, 710, regular},
       {QString::fromUtf8("Superficie útil:"), 70, 680, negrita},
       {QString::fromUtf8("Su = 100,00 m²"), 90, 660, regular},
       {QString::fromUtf8("Factor de ocupación:"), 70, 630, negrita},
       {QString::fromUtf8("No fue ingresado: no se calculan ni se verifican los medios de escape del sector."), 90, 610,
        regular}});
  const auto lineas = Lineas_de(pdf);
  // Nothing more on those pages but the conclusion, 60 below the statement.
  EXPECT_EQ(std::ranges::count(lineas, 2, &Linea_en_pdf::pagina), 3);
  EXPECT_EQ(std::ranges::count(lineas, 3, &Linea_en_pdf::pagina), 8);
  ASSERT_TRUE(Linea(lineas, "Falta relevar el pasillo."));
  // That is trunc(545) − 8.379 = 536.621.
  EXPECT_NEAR(Linea(lineas, "Falta relevar el pasillo.")->Base(), std::trunc(610 - 60 - 5) - 0.931 * 9, 0.05);
}

// Means must be whole numbers without a sign; an empty, negative or decimal count gives the blank
// verdict " " rather than a failure, and a leading blank is ignored.
TEST(Dictamenes, MeansOfEgressCompareAsWholeNumbersAndWidthsWithEitherMark) {
  const struct {
    const char *requeridos, *actuales, *dictamen;
  } medios[] = {
      {"2", "1", "NO CUMPLE"}, {"2", "2", "CUMPLE"}, {"2", "3", "CUMPLE"},  {"0", "0", "CUMPLE"},
      {"2", "", " "},          {"", "2", " "},       {"2", "-1", " "},      {"-1", "2", " "},
      {"2", "2.5", " "},       {"2,5", "3", " "},    {" 2", "2", "CUMPLE"},
  };
  for (const auto& caso : medios)
    EXPECT_EQ(Dictamen_de_medios(caso.requeridos, caso.actuales), caso.dictamen)
        << caso.requeridos << " / " << caso.actuales;

  // Widths are read with either mark under either local separator; a missing or unreadable actual
  // width gives a blank, but an unreadable or empty required width gives NO CUMPLE.
  const struct {
    const char *requerido, *actual, *dictamen;
  } anchos[] = {
      {"1.10", "1,10", "CUMPLE"}, {"1,10", "1.10", "CUMPLE"}, {"1.10", "1.20", "CUMPLE"}, {"1.10", "1.00", "NO CUMPLE"},
      {"1.10", "", " "},          {"1.10", "ancho", " "},     {"", "1.50", "NO CUMPLE"},  {"x", "1.50", "NO CUMPLE"},
  };
  for (QChar separador : {QChar(','), QChar('.')}) {
    Separador_de_prueba local(separador);
    for (const auto& caso : anchos)
      EXPECT_EQ(Dictamen_de_ancho(caso.requerido, caso.actual), caso.dictamen)
          << caso.requerido << " / " << caso.actual << " with " << QString(separador).toStdString();
  }
}

TEST_F(Informe, TheVerdictsAndAnEmptySummaryPrintInTheirPlaces) {
  // One means where two are required fails, while 1.50 against 1,10 passes; both verdicts stand on
  // the baselines the table test found for them.
  ResumenSector falta = Resumen_de_oficinas("S");
  falta.Medios_de_escape_actuales = "1";
  falta.Medios_de_escape_requeridos = "2";
  falta.Ancho_minimo_actual = "1.50";
  falta.Edificio_nuevo = false;
  const auto lineas = Lineas_de(Escribe(falta));
  ASSERT_TRUE(Linea(lineas, "NO CUMPLE"));
  EXPECT_NEAR(Linea(lineas, "NO CUMPLE")->Base(), 146.69, 0.05);
  EXPECT_EQ(Linea(lineas, "NO CUMPLE", 2)->pagina, 2);
  ASSERT_TRUE(Linea(lineas, "CUMPLE"));
  EXPECT_NEAR(Linea(lineas, "CUMPLE")->Base(), 106.69, 0.05);
  EXPECT_TRUE(Linea(lineas, QString::fromUtf8("Existente incapaz de ampliación.")));

  // A summary with nothing in it prints every formula with blanks where the numbers go, X as 1
  // from the empty code, the text of an existing building, and no verdict at all.
  ResumenSector vacio;
  vacio.Denominacion = "Sin datos";
  const QStringList renglones = Renglones_de(Escribe(vacio));
  for (const char* renglon : {"St = m²", "Su = m²", "X = 1 m²/persona", "N = Su/X = personas",
                              "n = N/100 =", "ME =", "AMP = m", "Existente incapaz de ampliación.",
                              "Superficie útil m²", "Ocupación máxima personas", "Requerido m", "Actual m"})
    EXPECT_TRUE(renglones.contains(QString::fromUtf8(renglon))) << renglon;
  EXPECT_FALSE(renglones.join('\n').contains("CUMPLE"));
}

TEST_F(Informe, EachSummaryHasAPageOfItsOwnInTheOrderOfItsRow) {
  Mapa_de_resumenes resumenes;
  // Rows 7, 0 and 2, put in out of order, must come out as pages 4, 2 and 3, in row order.
  for (int fila : {7, 0, 2}) resumenes[fila] = Resumen_de_oficinas(QString("Fila %1").arg(fila + 1));
  const QString pdf = Escribe(Proyecto_me{}, resumenes);
  EXPECT_EQ(Paginas_de(pdf), 4);
  const auto lineas = Lineas_de(pdf);
  for (const auto& [nombre, pagina] : {std::pair{"Fila 1", 2}, {"Fila 3", 3}, {"Fila 8", 4}}) {
    ASSERT_TRUE(Linea(lineas, nombre)) << nombre;
    EXPECT_EQ(Linea(lineas, nombre)->pagina, pagina) << nombre;
  }
}

TEST_F(Informe, ANameOfAnyLengthStaysWithinTheTableInAtMostTwoLines) {
  QString palabras;
  for (int i = 1; palabras.size() < 3000; ++i) palabras += QString("palabra%1 ").arg(i);
  struct Caso {
    const char* que;
    QString nombre;
    QStringList renglones;  // how they begin; the last one exactly
  };
  const Caso casos[] = {
      {"fits", "Planta baja", {"Planta baja"}},
      {"two lines",
       QString::fromUtf8("Nave de producción norte con depósito de materias primas y sector de carga"),
       {QString::fromUtf8("Nave de producción norte con depósito de materias primas y sector de"), "carga"}},
      {"thousands of words", palabras, {"palabra1 palabra2", "palabra"}},
      {"one word of 5,000 letters", QString(5000, 'W'), {"WWWW", "WWWW"}},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.que);
    const auto lineas = Lineas_de(Escribe(Resumen_de_oficinas(caso.nombre)));
    std::vector<const Linea_en_pdf*> del_nombre;
    for (const Linea_en_pdf& linea : lineas) {
      if (linea.pagina != 2) continue;
      EXPECT_LE(linea.derecha, 550.01) << linea.texto.toStdString();
      // Above 735 only the name's lines stand, the first label being at 730.
      if (linea.Base() > 735) del_nombre.push_back(&linea);
    }
    ASSERT_EQ(del_nombre.size(), static_cast<std::size_t>(caso.renglones.size()));
    for (std::size_t i = 0; i < del_nombre.size(); ++i) {
      EXPECT_TRUE(del_nombre[i]->texto.startsWith(caso.renglones[static_cast<qsizetype>(i)]))
          << del_nombre[i]->texto.toStdString();
      EXPECT_NEAR(del_nombre[i]->Base(), 760 - 16.0 * static_cast<double>(i), 0.05);
      EXPECT_NEAR(del_nombre[i]->Tamano(), 14, 0.05);
    }
    const QString ultima = del_nombre.back()->texto;
    // The cases tie a cut name to one longer than 100 characters: only the last two are that long.
    const bool cortado = caso.nombre.size() > 100;
    EXPECT_EQ(ultima.endsWith(QString::fromUtf8("…")), cortado) << ultima.toStdString();
    if (!cortado) {
      EXPECT_EQ(ultima, caso.renglones.last());
    }
  }
}

TEST_F(Informe, TableValuesTooWideForTheirCellsGoOnInsideThemAndMoveTheRowsBelowDown) {
  // The words of the table's value column from `izquierda`, below the
  // title "Resumen:" on the baseline `resumen`, from the top down: text and
  // baseline, each checked to stand inside the column.
  const auto valores = [](const QString& pdf, double resumen, double izquierda) {
    // Starting from izquierda + 5 skips the cell's inner margin and staying under 449 leaves out
    // the last column; every word must end by 445, the column's right edge less 5.
    std::vector<std::pair<QString, double>> leidos;
    for (const Linea_en_pdf& palabra : Palabras_de(pdf)) {
      if (palabra.pagina != 2 || palabra.Base() >= resumen || palabra.izquierda < izquierda + 5 - 0.01 ||
          palabra.izquierda > 449)
        continue;
      EXPECT_LE(palabra.derecha, 445.01) << palabra.texto.toStdString();
      leidos.push_back({palabra.texto, std::round(palabra.Base() * 100) / 100});
    }
    return leidos;
  };

  // A hundred million persons and a typed factor of nine digits do not fit
  // the value cell in one line: each row takes two, and what follows is 12
  // lower for each.
  ResumenSector grande = Resumen_de_oficinas("S");
  grande.Factor_de_ocupacion = "-999999999";
  grande.Personas_a_evacuar = "100000000";
  const QString pdf = Escribe(grande);
  // Each two-line value pushes what follows 12 lower: 999999999 at 255 with its unit at 243, and
  // the next row at 223 instead of 235.
  EXPECT_EQ(valores(pdf, 300, 350), (std::vector<std::pair<QString, double>>{{"Valor", 275},
                                                                             {"999999999", 255},
                                                                             {QString::fromUtf8("m²/persona"), 243},
                                                                             {"200,00", 223},
                                                                             {QString::fromUtf8("m²"), 223},
                                                                             {"100000000", 203},
                                                                             {"personas", 191},
                                                                             {"0,25", 171},
                                                                             {"1", 151},
                                                                             {"2", 131},
                                                                             {"1,10", 111},
                                                                             {"m", 111},
                                                                             {"1,20", 91},
                                                                             {"m", 91}}));
  Comprueba_lineas(pdf, 2,
                   {{QString::fromUtf8("Superficie útil"), 75, 223, regular},
                    {"Medios de escape", 75, 144, regular},
                    {QString::fromUtf8("Ancho mínimo permitido"), 75, 104, regular}});
  {
    Documento_pdf documento;
    Hoja_de_informe hoja{documento};
    // The typed factor's b of 560, less 450, less 24 for the two extra lines.
    EXPECT_EQ(Pagina_de_sector(hoja, grande), 560 - 450 - 24);
  }

  // A number wider than the value column takes the room it needs from the
  // items' column and stands whole in one line, its unit on the next: the
  // columns of "Requerido" and of the values move left.
  ResumenSector ancho = Resumen_de_oficinas("S");
  ancho.Superficie_transitable = "1000000000000000000000,00";
  // 24 digits and a comma in Helvetica 10, rounded up to a whole point.
  const double izquierda = 450 - std::ceil(5 + (24 * 5.56 + 2.78) + 5);
  const QString otro = Escribe(ancho);
  const auto leidos = valores(otro, 280, izquierda);
  ASSERT_GE(leidos.size(), 5u);
  // leidos[3] is the useful area, after Valor, the factor and its unit; its m² drops 12 to a line
  // of its own.
  EXPECT_EQ(leidos[3], std::pair(ancho.Superficie_transitable, 215.0));
  EXPECT_EQ(leidos[4], std::pair(QString::fromUtf8("m²"), 203.0));
  int rotulos = 0;
  for (const Linea_en_pdf& palabra : Palabras_de(otro)) {
    if (palabra.texto != "Requerido" && palabra.texto != "Actual") continue;
    EXPECT_NEAR(palabra.izquierda, izquierda - 100 + 5, 0.05);
    ++rotulos;
  }
  // Two Requerido and two Actual, each 5 inside the column that starts 100 left of the values.
  EXPECT_EQ(rotulos, 4);

  // Values of hundreds of digits: the grown table goes with its title to a
  // page of its own, and a value cut at its sixth line ends in "…" there,
  // as a last resort.
  ResumenSector enorme = Resumen_de_oficinas("S");
  const QString largo = QString("1234567890").repeated(20);
  enorme.Superficie_total = largo;
  enorme.Personas_a_evacuar = largo;
  enorme.Medios_de_escape_actuales = largo;
  enorme.Ancho_minimo_requerido = largo;
  const QString tercero = Escribe(enorme);
  // Three pages: the grown table and its title move to the third, with "Resumen:" at its top at
  // 769.89.
  EXPECT_EQ(Paginas_de(tercero), 3);
  Comprueba_lineas(tercero, 3, {{"Resumen:", 70, 769.89, negrita}});
  int cortadas = 0;
  for (const Linea_en_pdf& linea : Lineas_de(tercero)) {
    EXPECT_LE(linea.derecha, 550.01) << linea.texto.toStdString();
    // Every line on every page ends by the right margin and keeps above 30 from the foot.
    EXPECT_GE(linea.abajo, 30) << linea.texto.toStdString();
    if (linea.texto.endsWith(QString::fromUtf8("…"))) ++cortadas;
  }
  // St, N and AMP above the table, and N, ME's actual and AMP's required in
  // it.
  EXPECT_EQ(cortadas, 6);
}

TEST_F(Informe, AValueItsColumnIsWidenedForPrintsWholeOnOneLine) {
  // 18 digits and a comma, 102.86 points: the column once came out
  // 102.859985 wide inside its margins and the "8" went on the next line.
  ResumenSector resumen = Resumen_de_oficinas("S");
  resumen.Superficie_transitable = "12345678901234567,8";
  std::map<double, QStringList, std::greater<>> renglones;  // of the values' column, by baseline
  // Words on the sector page below the table title and within the values' column.
  for (const Linea_en_pdf& palabra : Palabras_de(Escribe(resumen)))
    if (palabra.pagina == 2 && palabra.Base() < 280 && palabra.izquierda > 300 && palabra.izquierda < 449)
      renglones[std::round(palabra.Base() * 100) / 100] << palabra.texto;
  EXPECT_EQ(renglones[215], QStringList{resumen.Superficie_transitable});
  EXPECT_EQ(renglones[203], QStringList{QString::fromUtf8("m²")});
}

TEST_F(Informe, TheConclusionFollowsTheLastTableOrTheClientData) {
  const QString conclusion = QString::fromUtf8("Los medios de escape cumplen con lo exigido.");
  struct Caso {
    const char* que;
    int sectores;
    QString codigo;  // of every sector
    int paginas;
    int pagina;              // of the conclusion
    HPDF_REAL marco_arriba;  // the top of its frame
  };
  const Caso casos[] = {
      // The table ends at 90: 60 lower is too low to begin a paragraph.
      {"after a sector page", 2, "4", 4, 4, 841.89f - 72},
      // The table ends at 110: 60 lower not even one line fits above the
      // foot; nothing is left on the sector's page, and no page follows.
      {"below a table that leaves no room", 1, "-25", 3, 3, 841.89f - 72},
      // Company and tax id: the last client line stands at 576.
      {"without sectors", 0, "4", 1, 1, 576 - 60},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.que);
    Estudio_de_escape escape = Estudio_con_sectores(caso.sectores);
    escape.estudio.Comentario = conclusion;
    // Every sector's code is set alike: "4" is a listed use whose table ends at 90, "-25" a typed
    // factor whose table ends at 110.
    for (auto& [fila, resumen] : escape.resumenes) resumen.Factor_de_ocupacion = caso.codigo;
    const QString pdf = Escribe(escape.estudio, escape.resumenes);
    EXPECT_EQ(Paginas_de(pdf), caso.paginas);
    const auto lineas = Lineas_de(pdf);
    ASSERT_TRUE(Linea(lineas, conclusion));
    EXPECT_EQ(Linea(lineas, conclusion)->pagina, caso.pagina);
    // The paragraph's text starts at the whole point 5 below its frame's
    // top, one ascent (931/1000 of 9 points) down.
    EXPECT_NEAR(Linea(lineas, conclusion)->Base(), std::trunc(caso.marco_arriba - 5) - 0.931 * 9, 0.05);
    EXPECT_NEAR(Linea(lineas, conclusion)->izquierda, 75, 0.05);
  }
}

TEST_F(Informe, AnEmptyConclusionAddsNoPage) {
  for (int sectores : {0, 1, 3}) {
    Estudio_de_escape escape = Estudio_con_sectores(sectores);
    escape.estudio.Comentario.clear();
    // An empty comment prints nothing, so the pages are the cover and one for each sector.
    EXPECT_EQ(Paginas_de(Escribe(escape.estudio, escape.resumenes)), 1 + sectores) << sectores;
  }
}

TEST_F(Informe, ALongConclusionRunsOverPagesWithNothingLost) {
  const std::string largo = Palabras_numeradas(12000, 12);
  ASSERT_GT(largo.size(), 100000u);
  Estudio_de_escape escape = Estudio_con_sectores(1);
  // After the numbered words comes a word of 2000 x's, wider than any line, which must be broken
  // without losing a letter.
  escape.estudio.Comentario = QString::fromLatin1(largo) + QString::fromUtf8(" última palabra ") + QString(2000, 'x');
  const QString pdf = Escribe(escape.estudio, escape.resumenes);
  EXPECT_GE(Paginas_de(pdf), 10);
  // Blanks are removed on both sides, since wrapping turns blanks into line ends; the whole
  // comment must be in the text, in order.
  EXPECT_TRUE(Texto_de(pdf).simplified().remove(' ').contains(escape.estudio.Comentario.simplified().remove(' ')));
}

// A NUL in a study's text (a project file written by another program may
// hold one; the fields let none in) is left out of the report: nothing
// after it is lost and nothing moves, the report reads as that of the same
// texts without it.
TEST_F(Informe, ANulInAStudysTextNeitherCutsNorMovesTheReport) {
  const auto escribe_con = [&](const QString& entre) {
    Estudio_de_escape escape = Estudio_con_sectores(2);
    escape.estudio.Cliente.Empresa = QString::fromUtf8("Metalúrgica") + entre + " del Sur S.A.";
    escape.estudio.Cliente.Localidad = QString::fromUtf8("Córdoba") + entre + " Capital";
    // Long enough to go on in further lines.
    escape.estudio.Cliente.Firmado_por = QString(50, 'W') + entre + QString(50, 'M');
    escape.estudio.Comentario = QString::fromUtf8("Los medios de escape") + entre + " de todos los sectores cumplen.";
    for (auto& [fila, resumen] : escape.resumenes) resumen = Resumen_de_oficinas("Sector" + entre + " de trabajo");
    return Lineas_de(Escribe(escape.estudio, escape.resumenes));
  };
  const std::vector<Linea_en_pdf> sin_nul = escribe_con({});
  ASSERT_NE(Linea(sin_nul, QString::fromUtf8("Metalúrgica del Sur S.A.")), nullptr);
  // A single NUL in each text; the whole list of lines, their texts and positions, must equal that
  // of the report without it.
  EXPECT_EQ(escribe_con(QString(QChar(0))), sin_nul);
}

TEST(Coloca_imagen, ThePictureGoesBelowTheTextWhenItEndsAtLeast60AboveThePagesFoot) {
  struct Caso {
    HPDF_REAL arriba;
    int ancho, alto;
    Lugar_de_imagen lugar;
  };
  // Page 595 × 841. At 460.5 the picture fits: x = trunc((595 − 560) / 2) = 17 and y = 460.5 − 400
  // = 60.5. At 459.9 it does not, and goes 20 below the top of a page of its own: 841 − 20 − 400 =
  // 421.
  const Caso casos[] = {
      {460.5f, 560, 400, {false, 17, 60.5f}},  // trunc(460.5 - 30 - 400) = 30
      {459.9f, 560, 400, {true, 17, 421}},     // 29: a page of its own, 20 below its top
      {769.89f, 301, 100, {false, 147, 669.89f}},
      {100, 200, 800, {true, 197, 21}},
  };
  for (const Caso& caso : casos) {
    const Lugar_de_imagen lugar = Coloca_imagen(caso.arriba, caso.ancho, caso.alto, 595, 841);
    EXPECT_EQ(lugar.Pagina_propia, caso.lugar.Pagina_propia) << caso.arriba;
    EXPECT_FLOAT_EQ(lugar.x, caso.lugar.x) << caso.arriba;
    EXPECT_FLOAT_EQ(lugar.y, caso.lugar.y) << caso.arriba;
  }
}

TEST_F(Informe, ThePictureFollowsTheTextOrTakesAPageOfItsOwnNeverOverText) {
  struct Caso {
    const char* que;
    int sectores;
    QString conclusion;
    int paginas, pagina_de_imagen;
  };
  const Caso casos[] = {
      {"below the client data and a short conclusion", 0, "Cumple.", 1, 1},
      {"after a sector page and no conclusion", 2, "", 4, 4},
      {"after a sector page and a conclusion", 1, "Cumple.", 3, 3},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.que);
    Estudio_de_escape escape = Estudio_con_sectores(caso.sectores);
    escape.estudio.Comentario = caso.conclusion;
    // A 300 × 200 picture fits the page, so the warning is expected empty in every case.
    const QString pdf = Escribe(escape.estudio, escape.resumenes, Imagen(300, 200));
    EXPECT_TRUE(aviso.isEmpty());
    // With a short conclusion it shares the cover; after a sector page and no conclusion it takes
    // a page of its own, the fourth.
    EXPECT_EQ(Paginas_de(pdf), caso.paginas);
    const auto imagenes = Imagenes_de(pdf);
    ASSERT_EQ(imagenes.size(), 1u);
    EXPECT_EQ(imagenes[0].pagina, caso.pagina_de_imagen);
    EXPECT_EQ(imagenes[0].ancho, 300);
    EXPECT_EQ(imagenes[0].alto, 200);
  }
}

TEST_F(Informe, APictureLargerThanThePageIsLeftOutAndSaid) {
  const Estudio_de_escape escape = Estudio_con_sectores(1);
  // One point wider or taller than the 595 × 841 page is enough to leave the picture out.
  for (const auto& [ancho, alto] : {std::pair{596, 100}, {100, 842}}) {
    const QString pdf = Escribe(escape.estudio, escape.resumenes, Imagen(ancho, alto));
    EXPECT_EQ(aviso, QString::fromUtf8("No se incluirá la imagen por ser demasiado grande para este documento."));
    EXPECT_TRUE(Imagenes_de(pdf).empty());
    // Three pages, as without any picture.
    EXPECT_EQ(Paginas_de(pdf), 3);
  }
}

TEST_F(Informe, FileNamesReachTheFileSystemAsTheyAre) {
  const Estudio_de_escape escape = Estudio_con_sectores(1);
  // Folder, picture and report names outside ASCII must reach the file system unchanged, so the
  // picture is found and the report written.
  ASSERT_TRUE(QDir(carpeta.Ruta()).mkdir(QString::fromUtf8("Imágenes Ωmega")));
  const QString png = Imagen(40, 30, QString::fromUtf8("Imágenes Ωmega/plano ñandú.png"));
  const QString pdf = carpeta.Ruta(QString::fromUtf8("Informe Ωmega – ñandú.pdf"));
  EXPECT_TRUE(Escribe_informe_de_escape(escape.estudio, escape.resumenes, pdf, png).isEmpty());
  EXPECT_EQ(Paginas_de(pdf), 3);
  EXPECT_EQ(Imagenes_de(pdf).size(), 1u);
}

TEST_F(Informe, ALibharuFailureIsThrownAndTheOldFileKept) {
  const Estudio_de_escape escape = Estudio_con_sectores(1);
  EXPECT_EQ(
      Mensaje_de([&] { Escribe_informe_de_escape(escape.estudio, escape.resumenes, carpeta.Ruta("no/a.pdf"), {}); }),
      "Ha ocurrido un error al generar el archivo de informe.\nError 4119 - 2\n(HPDF_FILE_OPEN_ERROR)");

  Escribe_archivo(ruta, "informe anterior");
  // A picture that is not a PNG, or is missing, throws when passed straight to the writer, and the
  // earlier informe.pdf must keep its content with no other informe file beside it.
  for (const QString& png : {Escribe_archivo(carpeta.Ruta("rota.png"), "no es un PNG"), carpeta.Ruta("falta.png")})
    EXPECT_THROW(Escribe(escape.estudio, escape.resumenes, png), Exception) << png.toStdString();
  QFile previo(ruta);
  ASSERT_TRUE(previo.open(QIODevice::ReadOnly));
  EXPECT_EQ(previo.readAll(), "informe anterior");
  EXPECT_EQ(QDir(carpeta.Ruta()).entryList({"informe*"}, QDir::Files), QStringList{"informe.pdf"});
}

}  // namespace
