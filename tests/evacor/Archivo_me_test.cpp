/*
 * Checks how a study's file is read and written. Lee_archivo_me turns a file into a
 * Proyecto_me_leido: its Estudio holds the client header, the sector rows, the comment and each
 * sector's block of lines, and its Imagen holds the picture path as written. Guarda_archivo_me
 * writes a Proyecto_me back using the lines Lineas_de_archivo_me makes. The fixture gives each
 * test a fresh folder and one path, estudio.me, which Guarda_y_lee and Lee write and then read.
 * Results are checked against a file from the original program byte for byte, against expected
 * line lists and through round trips.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "Archivo_me.h"
#include "Bloque_de_prueba.h"
#include "Entorno_de_prueba.h"
#include "base/Excepciones.h"

// A study shows as the lines of its file, and its encoding.
void PrintTo(const Proyecto_me& estudio, std::ostream* salida) {
  // gtest calls this to print a study in failure messages, one indented line per line its file
  // would have, so a mismatch shows where the files differ.
  for (const QString& linea : Lineas_de_archivo_me(estudio)) *salida << "\n  " << linea.toStdString();
  *salida << "\n  encoding " << static_cast<int>(estudio.Codificacion);
}

namespace {

// A study saved by the original program, in its Ansi encoding; the byte-for-byte tests below
// depend on it staying unchanged.
const QString fixture_original = DATOS_DE_PRUEBA "/estudio_original.me";
const QString separador = "#------------------------------";

QByteArray Bytes_de(const QString& ruta) {
  QFile archivo(ruta);
  // EXPECT, not ASSERT, so a missing file fails the test while the caller still gets what readAll
  // returns and goes on comparing.
  EXPECT_TRUE(archivo.open(QIODevice::ReadOnly)) << ruta.toStdString();
  return archivo.readAll();
}

void Escribe_bytes(const QString& ruta, const QByteArray& bytes) {
  QFile archivo(ruta);
  // An ASSERT inside a void helper leaves only this helper, not the calling test.
  ASSERT_TRUE(archivo.open(QIODevice::WriteOnly)) << ruta.toStdString();
  archivo.write(bytes);
}

// A file written by hand: one byte for each Latin letter, CR LF.
void Escribe_lineas(const QString& ruta, const QStringList& lineas) {
  // Every line ends in CR LF, the last one too; toLatin1 turns any character outside Latin-1 into
  // '?'.
  Escribe_bytes(ruta, (lineas.join("\r\n") + "\r\n").toLatin1());
}

QStringList Bloque(int sector, const QString& personas) { return Bloque_de_prueba(sector, personas); }

// Two sectors, of which only sector 1 has a block; the depot's row has empty values. The comment
// holds a CR LF so that its line-break coding is exercised.
Proyecto_me Estudio_de_ejemplo() {
  Proyecto_me estudio;
  estudio.Cliente = {"Supermercados Ñandú S.A.", "30-71234567-9", "Av. Mitre 1234",  "San Martín de los Andes",
                     "12/03/2024",              "20/03/2024",    "Lic. M. Ibáñez", "Ing. S. Núñez"};
  estudio.Sectores = {{"1", "Salón de ventas", "1", "1,10", "2", "1,80"}, {"2", "Depósito", "", "", "", ""}};
  estudio.Comentario = "Primera línea\r\nSegunda línea";
  estudio.Bloques_de_sector = {{1, Bloque(1, "33")}};
  return estudio;
}

class Archivo_me : public ::testing::Test {
protected:
  Proyecto_me_leido Guarda_y_lee(const Proyecto_me& estudio) {
    Guarda_archivo_me(estudio, ruta);
    return Lee_archivo_me(ruta);
  }

  Proyecto_me_leido Lee(const QStringList& lineas) {
    Escribe_lineas(ruta, lineas);
    return Lee_archivo_me(ruta);
  }

  Carpeta_de_prueba carpeta;
  // Depends on carpeta being declared first, since members are initialised in declaration order.
  const QString ruta = carpeta.Ruta("estudio.me");
};

TEST_F(Archivo_me, ReadsAStudyWrittenByTheOriginalProgram) {
  const Proyecto_me_leido leido = Lee_archivo_me(fixture_original);
  const Proyecto_me& estudio = leido.Estudio;
  const Datos_del_cliente cliente{"Supermercados Ñandú S.A.", "30-71234567-9",        "Av. Mitre 1234",
                                  "San Martín de los Andes",  "12/03/2024",           "20 de marzo de 2024",
                                  "Lic. Martín Ibáñez",       "Ing. Sofía Núñez"};
  EXPECT_EQ(estudio.Cliente, cliente);
  // The picture path comes back exactly as the file holds it, a Windows path, while Ruta_imagen
  // stays empty; callers decide whether to take it.
  EXPECT_EQ(leido.Imagen, "C:\\Users\\Martín\\Documents\\Estudios\\planta_salón.jpg");
  EXPECT_TRUE(estudio.Ruta_imagen.isEmpty());
  const std::vector<Fila_de_sector_me> sectores{{"1", "Salón de ventas", "1", "1,10", "2", "1,80"},
                                                {"2", "Depósito", "", "", "", ""},
                                                {"3", "Oficinas técnicas", "1", "0,96", "1", "0,90"}};
  EXPECT_EQ(estudio.Sectores, sectores);
  EXPECT_EQ(estudio.Comentario,
            "El salón de ventas cumple con los medios de escape exigidos.\r\n"
            "El depósito aún no tiene sus parámetros.\r\n\r\n"
            "Se recomienda señalizar las salidas (cartel «SALIDA»).");
  // Read as Ansi; writing it back keeps that encoding, which the byte-for-byte test relies on.
  EXPECT_EQ(estudio.Codificacion, TEncoding::Ansi);

  // The depot between the two has no block: the third sector's stays its own.
  ASSERT_EQ(estudio.Bloques_de_sector.size(), 2u);
  // A block starts with the separator line, then its "<sector>" line; sector 1's block has 11
  // lines in all.
  EXPECT_EQ(estudio.Bloques_de_sector.at(1).mid(0, 2), QStringList({separador, "<sector>1"}));
  EXPECT_EQ(estudio.Bloques_de_sector.at(1).size(), 11);
  EXPECT_EQ(estudio.Bloques_de_sector.at(3).mid(0, 2), QStringList({separador, "<sector>3"}));
  EXPECT_EQ(estudio.Bloques_de_sector.at(3).last(), "<ancho minimo actual>0,90");
}

TEST_F(Archivo_me, WritesAStudyOfTheOriginalProgramBackByteForByte) {
  Proyecto_me_leido leido = Lee_archivo_me(fixture_original);
  // As the window keeps it when the picture is still where the file says.
  leido.Estudio.Ruta_imagen = leido.Imagen;
  Guarda_archivo_me(leido.Estudio, ruta);
  EXPECT_EQ(Bytes_de(ruta), Bytes_de(fixture_original));
}

// The comment's bars as the earlier programs write and read them: their
// files come back byte for byte, and a typed comment comes back as typed.
TEST_F(Archivo_me, ACommentWithBarsKeepsToTheEarlierProgramsBothWays) {
  QByteArray original = Bytes_de(fixture_original);
  // 12 is the length of "<conclusion>", so inicio points just past the tag and the replace swaps
  // the rest of that line up to its CR LF.
  const qsizetype inicio = original.indexOf("<conclusion>") + 12;
  original.replace(inicio, original.indexOf("\r\n", inicio) - inicio, "|a|||b||||c|||||d<|||>e|");
  Escribe_bytes(ruta, original);
  Proyecto_me_leido leido = Lee_archivo_me(ruta);
  // Worked through the expectation: "a|||b" reads as "a\r\nb" with a bar before the b, because a
  // pair of bars is one line break and a bar left over stays as text; "b||||c" gives two breaks.
  EXPECT_EQ(leido.Estudio.Comentario, "|a\r\n|b\r\n\r\nc\r\n\r\n|d<\r\n|>e|");
  leido.Estudio.Ruta_imagen = leido.Imagen;
  Guarda_archivo_me(leido.Estudio, ruta);
  EXPECT_EQ(Bytes_de(ruta), original);

  Proyecto_me estudio = Estudio_de_ejemplo();
  estudio.Comentario = "a|\r\n||b<|>";
  // In the written line the typed bar after a appears as "<|>" and the CR LF as "||", as the
  // expected text shows.
  EXPECT_TRUE(Lineas_de_archivo_me(estudio).contains("<conclusion>a<|>||<|>|b<<|>>"));
  EXPECT_EQ(Guarda_y_lee(estudio).Estudio.Comentario, estudio.Comentario);
}

TEST_F(Archivo_me, WritesTheHeaderTheSectorsTheCommentAndTheBlocksInTheirOrder) {
  Proyecto_me estudio = Estudio_de_ejemplo();
  estudio.Ruta_imagen = "/home/ana/planta.png";
  // A row with an empty id is left out of the lines. In sector 4's name the bar is written as '¦',
  // while the bar in its last value stays.
  estudio.Sectores.push_back({"", "", "", "", "", ""});
  estudio.Sectores.push_back({"4", "Nave | B", "", "", "2", "1,5|0"});
  // Sector 2's dialog was cancelled the first time: nothing to write.
  estudio.Bloques_de_sector[2] = {};
  estudio.Bloques_de_sector[4] = Bloque(4, "7");
  const QStringList esperadas = QStringList{"<empresa>Supermercados Ñandú S.A.",
                                            "<CUIT>30-71234567-9",
                                            "<direccion>Av. Mitre 1234",
                                            "<localidad>San Martín de los Andes",
                                            "<fecha de relevamiento>12/03/2024",
                                            "<fecha de confeccion>20/03/2024",
                                            "<confeccionado por>Lic. M. Ibáñez",
                                            "<firmado por>Ing. S. Núñez",
                                            "<imagen>/home/ana/planta.png",
                                            "<1>Salón de ventas|1|1,10|2|1,80",
                                            "<2>Depósito||||",
                                            "<4>Nave ¦ B|||2|1,5|0",
                                            "<conclusion>Primera línea||Segunda línea"} +
                                Bloque(1, "33") + Bloque(4, "7");
  EXPECT_EQ(Lineas_de_archivo_me(estudio), esperadas);
}

TEST_F(Archivo_me, AStudyComesBackWhole) {
  Proyecto_me estudio = Estudio_de_ejemplo();
  estudio.Ruta_imagen = carpeta.Ruta("planta.png");
  estudio.Sectores.push_back({"3", "Oficinas", "1", "0,96", "", ""});
  estudio.Bloques_de_sector[3] = Bloque(3, "20");
  const Proyecto_me_leido leido = Guarda_y_lee(estudio);
  EXPECT_EQ(leido.Imagen, estudio.Ruta_imagen);
  Proyecto_me esperado = estudio;
  // Reading never fills Ruta_imagen, so the expected study drops it and the path is checked
  // through Imagen instead.
  esperado.Ruta_imagen.clear();
  EXPECT_EQ(leido.Estudio, esperado);
}

// The tax identification and the picture's path are Evacor's own widths;
// the comment comes back whole, however long (earlier versions cut it at
// 2048 characters).
TEST_F(Archivo_me, ValuesAreWrittenWholeAndReadCutToTheirWidths) {
  struct Caso {
    const char* campo;
    // Returns a reference to one field, so the same entry sets the long value before saving and
    // reads it back after loading.
    QString& (*valor)(Proyecto_me&);
    qsizetype ancho;
  };
  const Caso casos[] = {
      {"empresa", [](Proyecto_me& p) -> QString& { return p.Cliente.Empresa; }, 200},
      {"CUIT", [](Proyecto_me& p) -> QString& { return p.Cliente.CUIT; }, 100},
      {"localidad", [](Proyecto_me& p) -> QString& { return p.Cliente.Localidad; }, 200},
      {"fecha de confeccion", [](Proyecto_me& p) -> QString& { return p.Cliente.Fecha_de_confeccion; }, 80},
      {"firmado por", [](Proyecto_me& p) -> QString& { return p.Cliente.Firmado_por; }, 80},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.campo);
    // Always longer than the width and holding a non-ASCII letter: for width 200, 200 / 11 + 5 =
    // 23 repeats, or 253 characters, of which the read keeps the first 200.
    const QString largo = QString("0123456789ñ").repeated(caso.ancho / 11 + 5);
    Proyecto_me estudio = Estudio_de_ejemplo();
    caso.valor(estudio) = largo;
    Proyecto_me vuelto = Guarda_y_lee(estudio).Estudio;
    EXPECT_EQ(caso.valor(vuelto), largo.left(caso.ancho));
  }
  Proyecto_me estudio = Estudio_de_ejemplo();
  // 1 + 8 × 40 + 10 = 331 characters, so the picture path is read back cut to its first 256.
  estudio.Ruta_imagen = "/" + QString("carpeta/").repeated(40) + "planta.png";
  // 20 characters × 2000 = 40000, far past 2048; EXPECT_TRUE with only the size avoids printing
  // both huge strings on failure.
  estudio.Comentario = QString("Línea con | barra.\r\n").repeated(2000);
  const Proyecto_me_leido leido = Guarda_y_lee(estudio);
  EXPECT_EQ(leido.Imagen, estudio.Ruta_imagen.left(256));
  EXPECT_TRUE(leido.Estudio.Comentario == estudio.Comentario) << leido.Estudio.Comentario.size();
}

TEST_F(Archivo_me, ASectorLineIsReadFieldByFieldAsFarAsItGoes) {
  const struct {
    const char* linea;
    Fila_de_sector_me fila;
  } casos[] = {
      {"<1>Nave", {"1", "", "", "", "", ""}},
      {"<1>Nave|3", {"1", "Nave", "", "", "", ""}},
      {"<1>Nave|3|2,00|", {"1", "Nave", "3", "2,00", "", ""}},
      {"<1>Nave|3|2,00|2|1,5|x|y", {"1", "Nave", "3", "2,00", "2", "1,5|x|y"}},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.linea);
    // Each sector line sits between an "<empresa>" line and an empty "<conclusion>" line.
    const Proyecto_me_leido leido = Lee({"<empresa>E", QString::fromUtf8(caso.linea), "<conclusion>"});
    ASSERT_EQ(leido.Estudio.Sectores.size(), 1u);
    // A field is taken only when a bar ends it, so "<1>Nave" leaves the name empty and "<1>Nave|3"
    // takes it. The sixth field takes the rest of the line, bars included, as in "1,5|x|y".
    EXPECT_EQ(leido.Estudio.Sectores[0], caso.fila);
  }
}

// Tags count only at the start of a line, and the run of sectors stops at
// a gap in the numbers.
TEST_F(Archivo_me, TagsInsideValuesStayTextAndAGapEndsTheSectors) {
  // "<4>" follows "<2>" with no "<3>", so only two sectors are read; "x<CUIT>99" does not start
  // with its tag and sets nothing.
  const Proyecto_me_leido leido = Lee({"<empresa>La <CUIT> de siempre", "<1>Nave <2>|1|1,10||", "<2>Taller||||",
                                       "<4>Garaje||||", "<conclusion>Ver <firmado por> y <imagen>", "x<CUIT>99"});
  EXPECT_EQ(leido.Estudio.Cliente.Empresa, "La <CUIT> de siempre");
  EXPECT_TRUE(leido.Estudio.Cliente.CUIT.isEmpty());
  EXPECT_TRUE(leido.Imagen.isEmpty());
  ASSERT_EQ(leido.Estudio.Sectores.size(), 2u);
  EXPECT_EQ(leido.Estudio.Sectores[0][1], "Nave <2>");
  EXPECT_EQ(leido.Estudio.Comentario, "Ver <firmado por> y <imagen>");
}

// A block goes to the sector its "<sector>" line names, whatever blocks are
// missing before it; one cut short (a file cut in its middle) is kept as
// it is and counts as no block wherever it is read.
TEST_F(Archivo_me, BlocksGoBackToTheSectorsTheyName) {
  // The first 6 lines of sector 5's block, as a file cut mid-block would leave them.
  const QStringList cortado = Bloque(5, "9").mid(0, 6);
  const Proyecto_me_leido leido =
      Lee(QStringList{"<1>A||||", "<2>B||||", "<3>C||||", "<4>D||||", "<5>E||||", "<conclusion>"} + Bloque(4, "4") +
          Bloque(2, "2") + cortado);
  // The blocks are keyed by the sectors they name, whatever their order in the file (4, then 2,
  // then 5).
  const std::map<int, QStringList> esperados{{2, Bloque(2, "2")}, {4, Bloque(4, "4")}, {5, cortado}};
  EXPECT_EQ(leido.Estudio.Bloques_de_sector, esperados);
}

TEST_F(Archivo_me, AFileThatCannotBeReadOrIsNoStudyThrowsWithItsPath) {
  // A folder with a space and a non-Latin letter; the message still shows the path unchanged.
  const QString falta = carpeta.Ruta("Estudios Ω/falta.me");
  // No line starts with a known tag: the first has none, the tag in the second has a blank inside
  // it, and the third starts with a blank.
  Escribe_lineas(ruta, {"Salón de ventas", "<CUIT >30-71234567-9", " <1>Depósito|1|1,10"});
  // Pirandel's study holds every line an Evacor study begins with.
  const QString de_pirandel = carpeta.Ruta("estudio.qf");
  Escribe_lineas(de_pirandel, {"<empresa>La Espiga", "<incluye materias>1", "<conclusion>", "<condicion_situacion>"});
  const struct {
    QString ruta;
    QString mensaje;
  } casos[] = {
      {falta, QString("No existe el archivo de proyecto \"%1\".").arg(falta)},
      {ruta, QString("El archivo \"%1\" no es un archivo de proyecto de Evacor.").arg(ruta)},
      {de_pirandel, ""},
  };
  for (const auto& caso : casos) {
    QString mensaje;
    try {
      Lee_archivo_me(caso.ruta);
    } catch (const Exception& error) {
      mensaje = error.Message;
    }
    EXPECT_EQ(mensaje, caso.mensaje);
  }
}

TEST_F(Archivo_me, AStudyHoldingWhatWindows1252LacksIsWrittenInUtf8AndComesBack) {
  Proyecto_me estudio = Estudio_de_ejemplo();
  estudio.Cliente.Empresa = "Señales ≥ 2 Ω";
  const Proyecto_me_leido leido = Guarda_y_lee(estudio);
  // '≥' and 'Ω' are not in Windows-1252, so the file begins with the UTF-8 byte order mark (EF BB
  // BF) and then its first tag.
  EXPECT_TRUE(Bytes_de(ruta).startsWith("\xEF\xBB\xBF<empresa>"));
  EXPECT_EQ(leido.Estudio.Cliente.Empresa, estudio.Cliente.Empresa);
}

}  // namespace
