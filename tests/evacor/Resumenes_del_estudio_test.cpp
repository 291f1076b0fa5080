/*
 * Resumenes_del_estudio joins a study's grid rows and parameter blocks into a map from row index
 * to ResumenSector. The tests check which rows get an entry and how missing, empty or cut blocks
 * fall back. They also check that block surfaces appear with the locale's decimal mark.
 */
#include <gtest/gtest.h>

#include "Entorno_de_prueba.h"
#include "Resumenes_del_estudio.h"

// Lets gtest print a failing ResumenSector as its fields joined by " | "; it sits outside the
// anonymous namespace so that gtest's printer lookup finds it.
void PrintTo(const ResumenSector& r, std::ostream* salida) {
  *salida << QStringList({r.Denominacion, r.Superficie_total, r.Superficie_transitable, r.Factor_de_ocupacion,
                          r.Segundo_subsuelo, r.Edificio_nuevo ? "nuevo" : "existente", r.Personas_a_evacuar,
                          r.Unidades_de_escape, r.Medios_de_escape_requeridos, r.Ancho_minimo_requerido,
                          r.Medios_de_escape_actuales, r.Ancho_minimo_actual,
                          r.Sin_parametros ? "sin parámetros" : "con parámetros"})
                 .join(" | ")
                 .toStdString();
}

namespace {

// Eleven lines in the order the tag names show; the surfaces are stored as hundredths, so 12550
// reads as 125,50 m².
QStringList Bloque(int sector, const QString& factor, const QString& edificio) {
  return {"#------------------------------",
          "<sector>" + QString::number(sector),
          "<superficie total>12550",
          "<superficie transitable>1234.5",
          "<factor de ocupacion>" + factor,
          "<segundo subsuelo>1",
          "<edificio>" + edificio,
          "<personas a evacuar>25",
          "<unidades de escape>0",
          "<medios de escape actuales>3",
          "<ancho minimo actual>9,99"};
}

// Expected summary of a Bloque under ',' for a grid row holding "1", "1,10", "2", "1,80". Surfaces
// 12550 and 1234.5 show as "125,50" and "12,35", and persons 25 and units 0 come from the block.
// Means and widths come from the row, not from the block's 3 and 9,99.
ResumenSector Resumen(const QString& nombre, bool nuevo, const QString& factor) {
  return {nombre, "125,50", "12,35", factor, "1", nuevo, "25", "0", "1", "1,10", "2", "1,80"};
}

// A sector without parameters: marked so, with the values of a new sector.
ResumenSector Sin_parametros(const QString& nombre) {
  // Means and widths stay empty because the Depósito row holds them empty; the final true is the
  // Sin_parametros flag.
  return {nombre, "0,00", "0,00", "0", "0", true, "0", "0", "", "", "", "", true};
}

// Keys are row indices: rows 2 (no id) and 3 (no name) get no entry. The block of row 6 has a
// factor of "-123456789012", which is cut to "-123456789", and "Nuevo" is not "nuevo", so that
// sector counts as existing.
TEST(Resumenes_del_estudio, EachNamedSectorIsSummedUpFromItsRowAndItsBlock) {
  Separador_de_prueba coma(',');
  Proyecto_me estudio;
  estudio.Sectores = {
      {"1", "Salón", "1", "1,10", "2", "1,80"},
      {"2", "Depósito", "", "", "", ""},           // no block
      {"", "", "", "", "", ""},                    // no sector
      {"4", "", "", "", "", ""},                   // no name
      {"5", "Oficinas", "1", "1,10", "2", "1,80"},  // a first dialog cancelled
      {"6", "Garaje", "1", "1,10", "2", "1,80"},    // a block cut short
      {"7", "Hotel", "1", "1,10", "2", "1,80"},
  };
  // The empty block of row 4 and the block of row 5, cut after eight lines, both give zero values
  // with Sin_parametros set, yet keep their rows' means and widths.
  estudio.Bloques_de_sector = {{1, Bloque(1, "2", "nuevo")},
                               {5, {}},
                               {6, Bloque(6, "2", "nuevo").mid(0, 8)},
                               {7, Bloque(7, "-123456789012", "Nuevo")}};
  const Mapa_de_resumenes esperados{
      {0, Resumen("Salón", true, "2")},
      {1, Sin_parametros("Depósito")},
      {4, {"Oficinas", "0,00", "0,00", "0", "0", true, "0", "0", "1", "1,10", "2", "1,80", true}},
      {5, {"Garaje", "0,00", "0,00", "0", "0", true, "0", "0", "1", "1,10", "2", "1,80", true}},
      // The building's letter case counts; a value is cut to ten characters.
      {6, Resumen("Hotel", false, "-123456789")},
  };
  // Comparing whole maps makes a missing or extra key fail, not only a wrong value.
  const Mapa_de_resumenes resumenes = Resumenes_del_estudio(estudio);
  EXPECT_EQ(resumenes, esperados);
}

// The same block lines, "12550" and "1234.5", must show as 125.50 and 12.35 with whichever mark
// the locale uses.
TEST(Resumenes_del_estudio, SurfacesShowTheLocalesMarkWhicheverMarkTheBlockHolds) {
  for (QChar marca : {QChar('.'), QChar(',')}) {
    Separador_de_prueba separador(marca);
    Proyecto_me estudio;
    estudio.Sectores = {{"1", "Salón", "", "", "", ""}};
    estudio.Bloques_de_sector = {{1, Bloque(1, "2", "nuevo")}};
    const ResumenSector resumen = Resumenes_del_estudio(estudio).at(0);
    EXPECT_EQ(resumen.Superficie_total, QString("125.50").replace('.', marca));
    EXPECT_EQ(resumen.Superficie_transitable, QString("12.35").replace('.', marca));
  }
}

}  // namespace
