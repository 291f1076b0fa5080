/*
 * Tests how "*.qf" studies are written and read. Lineas_de_archivo_qf gives the lines,
 * Guarda_archivo_qf writes them and Lee_archivo_qf reads them back into a Proyecto_leido, which
 * returns the picture path in Imagen rather than in the study. The fixture gives each test its own
 * folder and file path, with Guarda_y_lee for round trips and Lee for hand-written files. The
 * cases cover byte-exact rewrites of the sample data file, field widths, the comment's bar and
 * line-break forms, runs of sector lines, keying blocks by sector number, encodings, refused
 * paths, failed saves and finding the picture.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <csignal>

#include "Archivo_qf.h"
#include "Bloque_de_sector.h"
#include "Entorno_de_prueba.h"
#include "base/Excepciones.h"

// A study shows as the lines of its file, and its encoding.
void PrintTo(const Proyecto& estudio, std::ostream* salida) {
  // Googletest uses this overload when an assertion on a Proyecto fails, so the failure shows the
  // lines a save would write.
  for (const QString& linea : Lineas_de_archivo_qf(estudio)) *salida << "\n  " << linea.toStdString();
  *salida << "\n  encoding " << static_cast<int>(estudio.Codificacion);
}

namespace {

// Opens each sector block; from the first line that starts with it, the reader takes every line as
// block content.
const QString separador = "#------------------------------";
// The UTF-8 byte-order mark, which the save puts first whenever it writes in UTF-8.
const QByteArray marca_utf8("\xEF\xBB\xBF");

// Uses EXPECT because ASSERT cannot return a value; a file that fails to open records a failure
// and yields empty bytes.
QByteArray Bytes_de(const QString& ruta) {
  QFile archivo(ruta);
  EXPECT_TRUE(archivo.open(QIODevice::ReadOnly)) << ruta.toStdString();
  return archivo.readAll();
}

void Escribe_bytes(const QString& ruta, const QByteArray& bytes) {
  QFile archivo(ruta);
  // ASSERT here returns only from this helper, so the calling test goes on after a failed open.
  ASSERT_TRUE(archivo.open(QIODevice::WriteOnly)) << ruta.toStdString();
  archivo.write(bytes);
}

// A file written by hand: one byte for each Latin letter, CR LF.
void Escribe_lineas(const QString& ruta, const QStringList& lineas) {
  // Letters outside Latin-1 turn into '?', so lines given here must stay within it; every line,
  // the last one too, ends in CR LF.
  Escribe_bytes(ruta, (lineas.join("\r\n") + "\r\n").toLatin1());
}

// Returns the Message of an Exception, or a fixed sentinel when nothing was thrown, so both
// outcomes compare with EXPECT_EQ; exceptions of any other type still escape and fail the test.
QString Mensaje_de_excepcion(const std::function<void()>& accion) {
  try {
    accion();
  } catch (const Exception& error) {
    return error.Message;
  }
  return "(nothing thrown)";
}

// Nine cells in the order the sector line holds them, area third; the potentials cell joins class
// A and class B with " - ", and the save splits it into two fields.
Fila_de_sector Fila(const QString& numero, const QString& nombre, const QString& potenciales = "1 A - 4 B") {
  return {numero, nombre, "120", "A", "3", "35,42", potenciales, "F 60", "C1~E8"};
}

// A block as the sector dialog writes it: separator, "<sector>n", tagged values, and materials as
// name|amount between "<materia>" and "<materia />"; the reader keys the block by n.
QStringList Bloque(int sector, const QString& materia) {
  return {separador,
          "<sector>" + QString::number(sector),
          "<clase de fuego>A",
          "<grado de riesgo>3",
          "<materia>",
          materia + "|1200",
          "<materia />",
          "<carga de fuego>35,42",
          "<potencial extintor a>1 A",
          "<potencial extintor b>4 B",
          "<resistencia al fuego>F 60",
          "<tipo de ventilacion>0",
          "<condiciones_especificas>C1~E8"};
}

// Accented letters and a CR LF comment exercise encoding and the comment's escaping;
// Incluye_materias is false because a file without that tag reads as true.
Proyecto Estudio_de_ejemplo() {
  Proyecto estudio;
  estudio.Cliente.Empresa = "Panadería La Espiga S.R.L.";
  estudio.Cliente.CUIT = "30-71234567-9";
  estudio.Cliente.Direccion = "Av. Belgrano 1450";
  estudio.Cliente.Localidad = "San Miguel de Tucumán";
  estudio.Cliente.Fecha_de_relevamiento = "12/03/2024";
  estudio.Cliente.Fecha_de_confeccion = "20/03/2024";
  estudio.Cliente.Confeccionado_por = "Lic. Martín Ibáñez";
  estudio.Cliente.Firmado_por = "Ing. Sofía Núñez";
  estudio.Incluye_materias = false;
  estudio.Sectores = {Fila("1", "Depósito"), Fila("2", "Cuadra")};
  // The save writes this break as "||", as the header test expects.
  estudio.Comentario = "Primera línea\r\nSegunda línea";
  estudio.Condicion_situacion = "S2";
  estudio.Bloques_de_sector = {{1, Bloque(1, "Harina")}, {2, Bloque(2, "Madera")}};
  return estudio;
}

class Archivo_qf : public ::testing::Test {
protected:
  // The result carries the picture in Imagen while Estudio.Ruta_imagen stays empty, so round trips
  // compare those two separately.
  Proyecto_leido Guarda_y_lee(const Proyecto& estudio) {
    Guarda_archivo_qf(estudio, ruta);
    return Lee_archivo_qf(ruta);
  }

  // For lines a save would never produce: written by hand as Latin-1 with CR LF, then read.
  Proyecto_leido Lee(const QStringList& lineas) {
    Escribe_lineas(ruta, lineas);
    return Lee_archivo_qf(ruta);
  }

  Carpeta_de_prueba carpeta;
  // Declared after carpeta because members initialise in declaration order and the path needs the
  // folder.
  const QString ruta = carpeta.Ruta("estudio.qf");
};

// The data file is copied first, so reading it never touches DATOS_DE_PRUEBA.
TEST_F(Archivo_qf, ReadsAStudyWrittenByTheOriginalProgram) {
  ASSERT_TRUE(QFile::copy(DATOS_DE_PRUEBA "/estudio_original.qf", ruta));
  const Proyecto_leido leido = Lee_archivo_qf(ruta);
  const Proyecto& estudio = leido.Estudio;

  EXPECT_EQ(estudio.Cliente.Empresa, "Panadería La Espiga S.R.L.");
  EXPECT_EQ(estudio.Cliente.CUIT, "30-71234567-9");
  EXPECT_EQ(estudio.Cliente.Direccion, "Av. Belgrano 1450");
  EXPECT_EQ(estudio.Cliente.Localidad, "San Miguel de Tucumán");
  EXPECT_EQ(estudio.Cliente.Fecha_de_relevamiento, "12/03/2024");
  EXPECT_EQ(estudio.Cliente.Fecha_de_confeccion, "20 de marzo de 2024");
  EXPECT_EQ(estudio.Cliente.Confeccionado_por, "Lic. Martín Ibáñez");
  EXPECT_EQ(estudio.Cliente.Firmado_por, "Ing. Sofía Núñez");
  EXPECT_TRUE(estudio.Incluye_materias);
  // The stored picture path comes back only in Imagen; Ruta_imagen stays empty until the caller
  // sets it.
  EXPECT_EQ(leido.Imagen, "C:\\Users\\Martín\\Documents\\Estudios\\planta_panadería.jpg");
  EXPECT_TRUE(estudio.Ruta_imagen.isEmpty());
  EXPECT_EQ(estudio.Comentario,
            "Superficie cubierta: 165 m² – sin entrepisos.\r\n"
            "El depósito requiere matafuegos ABC de 10 kg.\r\n\r\n"
            "Próxima revisión: marzo de 2025.");
  EXPECT_EQ(estudio.Condicion_situacion, "S2");
  // The encoding read is kept on the study so a save can write the file back in it.
  EXPECT_EQ(estudio.Codificacion, TEncoding::Ansi);

  // The third sector has a number and a name but no other cells, and no block.
  const std::vector<Fila_de_sector> sectores{
      {"1", "Depósito de harinas", "120", "A", "3", "35,42", "6 A - 10 B", "F 60", "C1 C4~E8"},
      {"2", "Sala de calderas", "45", "B", "2", "60,00", "10 B", "F 90", "C3~E11"},
      {"3", "Oficinas administrativas", "", "", "", "", "", "", ""}};
  EXPECT_EQ(estudio.Sectores, sectores);

  // Blocks live in a map keyed by sector number, so at(1) and at(2) fetch them; sector 3 has none.
  ASSERT_EQ(estudio.Bloques_de_sector.size(), 2u);
  const QStringList& primero = estudio.Bloques_de_sector.at(1);
  const QStringList& segundo = estudio.Bloques_de_sector.at(2);
  // The sizes count the separator and "<sector>" lines as well.
  EXPECT_EQ(primero.size(), 15);
  EXPECT_EQ(primero.mid(0, 2), QStringList({separador, "<sector>1"}));
  EXPECT_EQ(primero[6], "Cartón corrugado|450");
  EXPECT_EQ(segundo.size(), 13);
  EXPECT_EQ(segundo.mid(0, 2), QStringList({separador, "<sector>2"}));
  EXPECT_EQ(segundo.last(), "<condiciones_especificas>C3~E11");
}

TEST_F(Archivo_qf, WritesAStudyOfTheOriginalProgramBackByteForByte) {
  ASSERT_TRUE(QFile::copy(DATOS_DE_PRUEBA "/estudio_original.qf", ruta));
  Proyecto_leido leido = Lee_archivo_qf(ruta);
  // As the window keeps it when the picture is still where the file says.
  leido.Estudio.Ruta_imagen = leido.Imagen;

  const QString copia = carpeta.Ruta("copia.qf");
  // Without Ruta_imagen set, the save writes an empty "<imagen>" line (see the
  // study-without-sectors test) and the bytes would differ.
  Guarda_archivo_qf(leido.Estudio, copia);
  EXPECT_EQ(Bytes_de(copia), Bytes_de(DATOS_DE_PRUEBA "/estudio_original.qf"));
}

TEST_F(Archivo_qf, WritesTheHeaderTheSectorsTheCommentAndTheBlocksInTheirOrder) {
  Proyecto estudio = Estudio_de_ejemplo();
  // Rows with empty cells are not written: only "<1>" appears between "<imagen>" and
  // "<conclusion>".
  estudio.Sectores = {Fila("1", "Depósito"), Fila("", ""), Fila("", "")};
  // The picture path is written as given, whether or not it exists.
  estudio.Ruta_imagen = "/home/ana/planta.png";
  estudio.Bloques_de_sector = {{1, Bloque(1, "Harina")}};

  // Order: eight client tags, the materials flag as 0 or 1, the picture, sector lines with the
  // potentials cell split into "1 A|4 B", the comment with CR LF written as "||", the situation
  // condition, then the blocks.
  const QStringList esperadas = QStringList{"<empresa>Panadería La Espiga S.R.L.",
                                            "<CUIT>30-71234567-9",
                                            "<direccion>Av. Belgrano 1450",
                                            "<localidad>San Miguel de Tucumán",
                                            "<fecha de relevamiento>12/03/2024",
                                            "<fecha de confeccion>20/03/2024",
                                            "<confeccionado por>Lic. Martín Ibáñez",
                                            "<firmado por>Ing. Sofía Núñez",
                                            "<incluye materias>0",
                                            "<imagen>/home/ana/planta.png",
                                            "<1>Depósito|120|A|3|35,42|1 A|4 B|F 60|C1~E8",
                                            "<conclusion>Primera línea||Segunda línea",
                                            "<condicion_situacion>S2"} +
                                Bloque(1, "Harina");
  EXPECT_EQ(Lineas_de_archivo_qf(estudio), esperadas);
}

TEST_F(Archivo_qf, AStudyWithoutSectorsGoesFromThePictureStraightToTheComment) {
  Proyecto estudio = Estudio_de_ejemplo();
  estudio.Sectores = {Fila("", ""), Fila("", "")};
  estudio.Bloques_de_sector.clear();
  const QStringList lineas = Lineas_de_archivo_qf(estudio);
  // Twelve lines: eight client tags, the flag, the picture, the comment and the condition, so no
  // sector line sits between index 9 and index 10.
  ASSERT_EQ(lineas.size(), 12);
  EXPECT_EQ(lineas[9], "<imagen>");
  EXPECT_EQ(lineas[10], "<conclusion>Primera línea||Segunda línea");

  // Empty rows are not written, so the study reads back without sectors.
  const Proyecto_leido leido = Guarda_y_lee(estudio);
  EXPECT_TRUE(leido.Estudio.Sectores.empty());
  EXPECT_TRUE(leido.Estudio.Bloques_de_sector.empty());
  EXPECT_EQ(leido.Estudio.Comentario, estudio.Comentario);
}

TEST_F(Archivo_qf, EveryFormOfThePotentialsCellComesBackAfterSaveAndReopen) {
  struct Caso {
    const char* celda;
    const char* en_el_archivo;  // the class A and class B fields
  };
  const Caso casos[] = {
      {"1 A - 4 B", "1 A|4 B"},
      {"6 A - 10 B", "6 A|10 B"},
      {"A determinar - A determinar", "A determinar|A determinar"},
      {"2 A", "2 A|"},
      {"A determinar", "A determinar|"},
      {"6 B", "|6 B"},
      {"", "|"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.celda);
    Proyecto estudio = Estudio_de_ejemplo();
    estudio.Sectores = {Fila("1", "Depósito", caso.celda)};
    // Index 10 is the first sector line, after the ten header lines. A lone "6 B" goes to the
    // second field, while "2 A" and "A determinar" go to the first.
    EXPECT_EQ(Lineas_de_archivo_qf(estudio)[10],
              QString("<1>Depósito|120|A|3|35,42|%1|F 60|C1~E8").arg(caso.en_el_archivo));
    // Each written form reads back as the same cell, which checks both the split and the rejoining
    // with " - ".
    EXPECT_EQ(Guarda_y_lee(estudio).Estudio.Sectores, estudio.Sectores);
  }
}

TEST_F(Archivo_qf, AStudyComesBackWhole) {
  Proyecto estudio = Estudio_de_ejemplo();
  estudio.Ruta_imagen = carpeta.Ruta("planta.png");
  const Proyecto_leido leido = Guarda_y_lee(estudio);
  EXPECT_EQ(leido.Imagen, estudio.Ruta_imagen);

  Proyecto esperado = estudio;
  esperado.Ruta_imagen.clear();
  EXPECT_EQ(leido.Estudio, esperado);
}

TEST_F(Archivo_qf, ValuesAreWrittenWholeAndReadCutToTheirWidths) {
  struct Caso {
    const char* campo;
    // A plain function pointer returning a reference, so one loop can both set and read each
    // field; captureless lambdas convert to it.
    QString& (*valor)(Proyecto&);
    qsizetype ancho;
  };
  const Caso casos[] = {
      {"empresa", [](Proyecto& p) -> QString& { return p.Cliente.Empresa; }, 200},
      {"CUIT", [](Proyecto& p) -> QString& { return p.Cliente.CUIT; }, 50},
      {"direccion", [](Proyecto& p) -> QString& { return p.Cliente.Direccion; }, 200},
      {"localidad", [](Proyecto& p) -> QString& { return p.Cliente.Localidad; }, 200},
      {"fecha de relevamiento", [](Proyecto& p) -> QString& { return p.Cliente.Fecha_de_relevamiento; }, 80},
      {"fecha de confeccion", [](Proyecto& p) -> QString& { return p.Cliente.Fecha_de_confeccion; }, 80},
      {"confeccionado por", [](Proyecto& p) -> QString& { return p.Cliente.Confeccionado_por; }, 80},
      {"firmado por", [](Proyecto& p) -> QString& { return p.Cliente.Firmado_por; }, 80},
      {"condicion_situacion", [](Proyecto& p) -> QString& { return p.Condicion_situacion; }, 100},
      {"conclusion", [](Proyecto& p) -> QString& { return p.Comentario; }, 16384},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.campo);
    // Eleven characters repeated ancho / 11 + 5 times, so the value always passes its width: for
    // 200 that is 23 copies, 253 characters.
    const QString largo = QString("0123456789ñ").repeated(caso.ancho / 11 + 5);
    Proyecto estudio = Estudio_de_ejemplo();
    caso.valor(estudio) = largo;
    EXPECT_TRUE(Lineas_de_archivo_qf(estudio).contains(QString("<%1>").arg(caso.campo) + largo));
    Proyecto vuelto = Guarda_y_lee(estudio).Estudio;
    // The save wrote the whole value, but reading keeps only the first ancho characters.
    EXPECT_EQ(caso.valor(vuelto), largo.left(caso.ancho));
  }

  Proyecto estudio = Estudio_de_ejemplo();
  estudio.Ruta_imagen = "/" + QString("carpeta/").repeated(40) + "planta.png";
  // The path is 1 + 8 × 40 + 10 = 331 characters; reading keeps the first 256.
  EXPECT_EQ(Guarda_y_lee(estudio).Imagen, estudio.Ruta_imagen.left(256));
}

// A "|" is written plainly wherever the earlier programs' reading gives it
// back, "<|>" only where it would not.
TEST_F(Archivo_qf, TheCommentComesBackAsTypedWithItsLineBreaksAndBars) {
  struct Caso {
    const char* comentario;
    const char* en_el_archivo;
  };
  // CR LF is written as "||". A bar that the plain reading would merge with a neighbouring break
  // is written "<|>": "termina en |\r\nsigue" written plainly as "termina en |||sigue" would read
  // as "\r\n|", so its bar becomes "<|>". A literal "<|>" becomes "<<|>>".
  const Caso casos[] = {
      {"uno\r\ndos", "uno||dos"},
      {"uno\r\n\r\ndos", "uno||||dos"},
      {"ancho|alto", "ancho|alto"},
      {"|", "|"},
      {"termina en |", "termina en |"},
      {"termina en |\r\nsigue", "termina en <|>||sigue"},
      {"uno\r\n|dos", "uno|||dos"},
      {"a||b", "a<|>|b"},
      {"a|||b", "a|<|>|b"},
      {"a||||b", "a<|>|<|>|b"},
      {"dos||\r\n", "dos|<|>||"},
      {"\r\n||\r\n", "|||<|>||"},
      {"<|>", "<<|>>"},
      {"<||>", "<<|>|>"},
      {"<\r\n>", "<||>"},
      {"<|", "<|"},
      {"|>", "|>"},
      {"uno\r\ndos\r\ntres", "uno||dos||tres"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.comentario);
    Proyecto estudio = Estudio_de_ejemplo();
    estudio.Comentario = caso.comentario;
    EXPECT_TRUE(Lineas_de_archivo_qf(estudio).contains(QString("<conclusion>") + caso.en_el_archivo));
    EXPECT_EQ(Guarda_y_lee(estudio).Estudio.Comentario, caso.comentario);
  }
  // A lone CR or LF is written as the line break it is.
  Proyecto estudio = Estudio_de_ejemplo();
  estudio.Comentario = "uno\ndos\rtres";
  EXPECT_TRUE(Lineas_de_archivo_qf(estudio).contains("<conclusion>uno||dos||tres"));
  // The text does not come back identical: each break returns as CR LF.
  EXPECT_EQ(Guarda_y_lee(estudio).Estudio.Comentario, "uno\r\ndos\r\ntres");
}

// The comment is as long as the memo takes, a line break counting two and a
// "|" one, however long its line: a full comment with bars, written now or
// by an earlier version, survives a save and a reopening whole.
TEST_F(Archivo_qf, AFullCommentComesBackWholeWhateverItsBarsTake) {
  const QString lleno = QString("a|b\r\n").repeated(3276) + "a|b|";  // 16384 as the memo counts
  Proyecto estudio = Estudio_de_ejemplo();
  estudio.Comentario = lleno;
  EXPECT_EQ(Guarda_y_lee(estudio).Estudio.Comentario, lleno);

  // The same comment in a file of an earlier version, and saved again now.
  const QString linea_anterior = QString("a|b||").repeated(3276) + "a|b|";
  // In the file each CR LF takes two bars, so the written line is also 16384 characters, and
  // reading it gives the same full comment.
  ASSERT_EQ(linea_anterior.size(), 16384);
  const Proyecto_leido anterior = Lee({"<conclusion>" + linea_anterior});
  EXPECT_EQ(anterior.Estudio.Comentario, lleno);
  EXPECT_EQ(Guarda_y_lee(anterior.Estudio).Estudio.Comentario, lleno);

  // Beyond the limit the comment is cut, never within a line break.
  estudio.Comentario = QString(16383, 'x') + "\r\nz";
  // 16383 characters plus CR LF and "z" make 16386; a cut at 16384 would fall inside the CR LF, so
  // the break and the "z" are dropped, leaving 16383 x's.
  EXPECT_EQ(Guarda_y_lee(estudio).Estudio.Comentario, QString(16383, 'x'));
}

// The earlier programs wrote each CR and each LF as "|" and a typed "|" as
// it was: their files read as those programs read them, and a save writes
// every one of them back byte for byte.
TEST_F(Archivo_qf, ACommentOfAnEarlierFileReadsAsItAlwaysDidAndIsWrittenBackAsItCame) {
  struct Caso {
    const char* en_el_archivo;
    const char* leido;
  };
  // In the plain form, runs of bars pair into breaks from the left and an odd one left over is a
  // bar: "|||" gives "\r\n|", and five bars give two breaks and then a bar.
  const Caso casos[] = {
      {"uno||dos", "uno\r\ndos"},
      {"ancho|alto", "ancho|alto"},
      {"|al principio y al final|", "|al principio y al final|"},
      {"termina en |||sigue", "termina en \r\n|sigue"},
      {"a || b", "a \r\n b"},
      {"|||", "\r\n|"},
      {"||||", "\r\n\r\n"},
      {"a|||||b", "a\r\n\r\n|b"},
      {"a<||>b", "a<\r\n>b"},
      {"<|||>", "<\r\n|>"},
      {"|>", "|>"},
      {"<|", "<|"},
  };
  // Keeps the sample file whole except the comment's value, removed from just after "<conclusion>"
  // (12 characters) up to its CR LF, so each case can be put in its place.
  QByteArray original = Bytes_de(DATOS_DE_PRUEBA "/estudio_original.qf");
  const qsizetype inicio = original.indexOf("<conclusion>") + 12;
  original.remove(inicio, original.indexOf("\r\n", inicio) - inicio);
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.en_el_archivo);
    const QByteArray bytes = QByteArray(original).insert(inicio, caso.en_el_archivo);
    Escribe_bytes(ruta, bytes);
    Proyecto_leido leido = Lee_archivo_qf(ruta);
    EXPECT_EQ(leido.Estudio.Comentario, caso.leido);
    leido.Estudio.Ruta_imagen = leido.Imagen;
    Guarda_archivo_qf(leido.Estudio, ruta);
    // The save must reproduce the plain form it read, not write the "<|>" form.
    EXPECT_EQ(Bytes_de(ruta), bytes);
  }
}

// Our previous version wrote every "|" as "<|>".
TEST_F(Archivo_qf, ACommentOfThePreviousVersionReadsAsItWasTyped) {
  struct Caso {
    const char* en_el_archivo;
    const char* leido;
  };
  // Each "<|>" reads as one bar; in "<<|>>" the outer angle brackets are plain text.
  const Caso casos[] = {
      {"ancho<|>alto", "ancho|alto"},
      {"termina en <|>||sigue", "termina en |\r\nsigue"},
      {"uno||<|>dos", "uno\r\n|dos"},
      {"a<|><|>b", "a||b"},
      {"<<|>>", "<|>"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.en_el_archivo);
    EXPECT_EQ(Lee({QString("<conclusion>") + caso.en_el_archivo}).Estudio.Comentario, caso.leido);
  }
}

TEST_F(Archivo_qf, TagsInsideValuesStayText) {
  Proyecto estudio = Estudio_de_ejemplo();
  estudio.Sectores = {Fila("1", "<2>Depósito <empresa>")};
  // The comment holds tag-like text, a sector-looking line and the separator; since its breaks
  // become bars, all of it stays on the conclusion line as text.
  estudio.Comentario = "Ver <empresa>Otra S.A. y el sector <2>\r\n<1>Anexo|1|A|3|5|1 A|4 B|F 30|~\r\n" + separador;
  estudio.Condicion_situacion = "<CUIT>20-1";
  estudio.Bloques_de_sector.clear();
  const Proyecto& vuelto = Guarda_y_lee(estudio).Estudio;
  EXPECT_EQ(vuelto.Cliente.Empresa, estudio.Cliente.Empresa);
  EXPECT_EQ(vuelto.Cliente.CUIT, estudio.Cliente.CUIT);
  EXPECT_EQ(vuelto.Sectores, estudio.Sectores);
  EXPECT_EQ(vuelto.Comentario, estudio.Comentario);
  EXPECT_EQ(vuelto.Condicion_situacion, estudio.Condicion_situacion);
  EXPECT_TRUE(vuelto.Bloques_de_sector.empty());

  estudio.Sectores.clear();
  // With no sectors, the "<1>" text inside the comment still creates none.
  EXPECT_TRUE(Guarda_y_lee(estudio).Estudio.Sectores.empty());
}

TEST_F(Archivo_qf, LineBreaksAndBarsInsideValuesCannotMoveOtherValues) {
  Proyecto estudio = Estudio_de_ejemplo();
  estudio.Cliente.Empresa = "La Espiga\r\n<CUIT>99-9";
  estudio.Condicion_situacion = "S2\n#------------------------------";
  estudio.Sectores = {{"1", "Depósito|norte", "120", "A", "3", "35,42", "1 A - 4 B", "F 60", "C1|C2~E8"}};
  const Proyecto& vuelto = Guarda_y_lee(estudio).Estudio;
  // A CR LF inside a one-line header value comes back as a single space, so the value cannot start
  // a new tagged line; a lone LF does the same.
  EXPECT_EQ(vuelto.Cliente.Empresa, "La Espiga <CUIT>99-9");
  EXPECT_EQ(vuelto.Cliente.CUIT, estudio.Cliente.CUIT);
  EXPECT_EQ(vuelto.Condicion_situacion, "S2 #------------------------------");
  // A bar in the name comes back as "¦" because bars separate fields, but in the last cell it
  // stays, since that cell takes the rest of the line.
  const Fila_de_sector esperada{"1", "Depósito¦norte", "120", "A", "3", "35,42", "1 A - 4 B", "F 60", "C1|C2~E8"};
  ASSERT_EQ(vuelto.Sectores.size(), 1u);
  EXPECT_EQ(vuelto.Sectores[0], esperada);
  EXPECT_EQ(vuelto.Bloques_de_sector, estudio.Bloques_de_sector);
}

TEST_F(Archivo_qf, ASectorLineIsReadFieldByFieldAsFarAsItGoes) {
  struct Caso {
    const char* linea;
    Fila_de_sector fila;
  };
  // Each case is one step shorter. "…|35,42" loses the load while "…|35,42|" keeps it, "…|6 A"
  // loses the potential while "…|6 A|" keeps it, and "…|6 A|10 B" keeps both halves.
  const Caso casos[] = {
      {"<1>Depósito|120|A|3|35,42|6 A|10 B|F 60|C1~E8",
       {"1", "Depósito", "120", "A", "3", "35,42", "6 A - 10 B", "F 60", "C1~E8"}},
      {"<1>Depósito|120|A|3|35,42|6 A|10 B|F 60|C1|C2~E8",
       {"1", "Depósito", "120", "A", "3", "35,42", "6 A - 10 B", "F 60", "C1|C2~E8"}},
      {"<1>Depósito|120|A|3|35,42|6 A|10 B|F 60|", {"1", "Depósito", "120", "A", "3", "35,42", "6 A - 10 B", "F 60", ""}},
      {"<1>Depósito|120|A|3|35,42|6 A|10 B|F 60", {"1", "Depósito", "120", "A", "3", "35,42", "6 A - 10 B", "", ""}},
      {"<1>Depósito|120|A|3|35,42|6 A|10 B|", {"1", "Depósito", "120", "A", "3", "35,42", "6 A - 10 B", "", ""}},
      {"<1>Depósito|120|A|3|35,42|6 A|10 B", {"1", "Depósito", "120", "A", "3", "35,42", "6 A - 10 B", "", ""}},
      {"<1>Depósito|120|A|3|35,42|6 A|", {"1", "Depósito", "120", "A", "3", "35,42", "6 A", "", ""}},
      {"<1>Depósito|120|A|3|35,42|6 A", {"1", "Depósito", "120", "A", "3", "35,42", "", "", ""}},
      {"<1>Depósito|120|A|3|35,42|", {"1", "Depósito", "120", "A", "3", "35,42", "", "", ""}},
      {"<1>Depósito|120|A|3|35,42", {"1", "Depósito", "120", "A", "3", "", "", "", ""}},
      {"<1>Depósito|120|", {"1", "Depósito", "120", "", "", "", "", "", ""}},
      {"<1>Depósito", {"1", "", "", "", "", "", "", "", ""}},
      {"<1>", {"1", "", "", "", "", "", "", "", ""}},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.linea);
    const Proyecto_leido leido = Lee({"<empresa>La Espiga", caso.linea, "<conclusion>fin"});
    ASSERT_EQ(leido.Estudio.Sectores.size(), 1u);
    EXPECT_EQ(leido.Estudio.Sectores[0], caso.fila);
    EXPECT_EQ(leido.Estudio.Comentario, "fin");
  }
}

TEST_F(Archivo_qf, SectorLinesAreReadInARunThatAGapInTheNumbersEnds) {
  QStringList lineas{"<empresa>La Espiga"};
  for (int sector = 1; sector <= 12; ++sector) lineas << QString("<%1>Sector %1||||||||").arg(sector);
  Proyecto_leido leido = Lee(lineas + QStringList{"<conclusion>fin"});
  ASSERT_EQ(leido.Estudio.Sectores.size(), 12u);
  EXPECT_EQ(leido.Estudio.Sectores[11][0], "12");
  EXPECT_EQ(leido.Estudio.Sectores[11][1], "Sector 12");

  // The run needs consecutive numbers from 1: after "<2>", the "<4>" line ends it unread.
  leido = Lee({"<1>Uno||||||||", "<2>Dos||||||||", "<4>Cuatro||||||||", "<conclusion>fin"});
  ASSERT_EQ(leido.Estudio.Sectores.size(), 2u);
  EXPECT_EQ(leido.Estudio.Sectores[1][1], "Dos");
  EXPECT_EQ(leido.Estudio.Comentario, "fin");

  // A run that does not begin at 1 reads no sectors.
  leido = Lee({"<2>Dos||||||||", "<conclusion>fin"});
  EXPECT_TRUE(leido.Estudio.Sectores.empty());

  // A run after the comment line is still read.
  leido = Lee({"<conclusion>fin", "<1>Uno||||||||", "<2>Dos||||||||"});
  EXPECT_EQ(leido.Estudio.Sectores.size(), 2u);
}

TEST_F(Archivo_qf, ASecondRunOfSectorLinesOverwritesOnlyWhatItsLinesHold) {
  const Proyecto_leido leido = Lee({"<1>Uno|120|A|3|35,42|6 A|10 B|F 60|C1~E8",
                                    "<2>Dos|45|B|2|60,00||10 B|F 90|C3~E11",
                                    "<conclusion>fin",
                                    "<1>Otro|80|B",
                                    "<2>Otra|50|A|1|12,00|2 A|4 B"});
  // Sector 1 keeps class A because no bar follows "B" in "<1>Otro|80|B", while sector 2 gets new
  // values up to "4 B" and its resistance and conditions come back empty.
  const std::vector<Fila_de_sector> esperadas{{"1", "Otro", "80", "A", "3", "35,42", "6 A - 10 B", "F 60", "C1~E8"},
                                              {"2", "Otra", "50", "A", "1", "12,00", "2 A - 4 B", "", ""}};
  EXPECT_EQ(leido.Estudio.Sectores, esperadas);
}

// A line that is no tag is skipped; without "<incluye materias>" the flag reads true, and without
// "<imagen>" the picture is empty.
TEST_F(Archivo_qf, HeaderLinesAreReadWhereverTheyStandAndTheLastOneWins) {
  const Proyecto_leido leido =
      Lee({"<CUIT>1", "una línea que nadie escribió", "<1>Uno||||||||", "<conclusion>fin", "<empresa>Tarde", "<CUIT>2"});
  EXPECT_EQ(leido.Estudio.Cliente.CUIT, "2");
  EXPECT_EQ(leido.Estudio.Cliente.Empresa, "Tarde");
  EXPECT_TRUE(leido.Estudio.Incluye_materias);
  EXPECT_TRUE(leido.Imagen.isEmpty());
}

TEST_F(Archivo_qf, OnlyAOneIncludesTheMaterials) {
  struct Caso {
    const char* valor;
    bool incluye;
  };
  // Only exactly "1" turns the flag on; "1 " with a trailing space does not.
  const Caso casos[] = {{"1", true}, {"0", false}, {"1 ", false}, {"", false}, {"si", false}};
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.valor);
    const Proyecto_leido leido = Lee({QString("<incluye materias>") + caso.valor});
    EXPECT_EQ(leido.Estudio.Incluye_materias, caso.incluye);
    EXPECT_TRUE(leido.Estudio.Comentario.isEmpty());
  }
}

TEST_F(Archivo_qf, EachBlockReturnsToItsSectorAcrossSectorsWithoutOne) {
  Proyecto estudio = Estudio_de_ejemplo();
  estudio.Sectores = {Fila("1", "Depósito"), Fila("2", "Cuadra"), Fila("3", "Oficinas")};
  // Sector 2's dialog was opened once and cancelled: its block has no lines.
  estudio.Bloques_de_sector = {{1, Bloque(1, "Harina")}, {2, {}}, {3, Bloque(3, "Papel")}};
  // An empty block writes no separator, so two separators appear for three sectors.
  EXPECT_EQ(Lineas_de_archivo_qf(estudio).count(separador), 2);

  const Proyecto_leido leido = Guarda_y_lee(estudio);
  const std::map<int, QStringList> esperados{{1, Bloque(1, "Harina")}, {3, Bloque(3, "Papel")}};
  EXPECT_EQ(leido.Estudio.Bloques_de_sector, esperados);

  // A second save of what was read gives the same bytes, so the missing block does not shift the
  // others.
  const QByteArray primera_vez = Bytes_de(ruta);
  Guarda_archivo_qf(leido.Estudio, ruta);
  EXPECT_EQ(Bytes_de(ruta), primera_vez);
}

TEST_F(Archivo_qf, BlocksAreKeyedByTheSectorTheyNameAndNoneIsLost) {
  const QStringList sin_numero{separador, "<sector>", "<clase de fuego>A"};
  const QStringList con_texto{separador, "<sector>dos", "<clase de fuego>B"};
  const QStringList solo_separador{separador};
  const QStringList repetido{separador, "<sector>4", "<clase de fuego>D"};
  const QStringList cero{separador, "<sector>0", "<clase de fuego>E"};
  // The file order is block 4, one with no number, block 1, one whose number is text, a lone
  // separator, a second 4, and a 0.
  const Proyecto_leido leido = Lee(QStringList{"<1>Uno||||||||", "<conclusion>"} + Bloque(4, "Papel") + sin_numero +
                                   Bloque(1, "Harina") + con_texto + solo_separador + repetido + cero);

  // Each says on its "<sector>" line where it went.
  const std::map<int, QStringList> esperados{{4, Bloque(4, "Papel")},
                                             {1, Bloque(1, "Harina")},
                                             {2, {separador, "<sector>2", "<clase de fuego>A"}},
                                             {3, {separador, "<sector>3", "<clase de fuego>B"}},
                                             {5, {separador, "<sector>5"}},
                                             {6, {separador, "<sector>6", "<clase de fuego>D"}},
                                             {7, {separador, "<sector>7", "<clase de fuego>E"}}};
  // Usable numbers are kept first, and the rest take the lowest free numbers in file order: with 1
  // and 4 taken, they get 2, 3, 5, 6 and 7. Their "<sector>" lines are rewritten, and the lone
  // separator gets one added.
  EXPECT_EQ(leido.Estudio.Bloques_de_sector, esperados);
}

TEST_F(Archivo_qf, TwoBlocksNamingOneSectorKeepTheirSectorsOverSavesAndReopenings) {
  // The second block naming 2 takes the lowest free number, 1, and its "<sector>" line becomes
  // "<sector>1".
  Lee(QStringList{"<1>Uno||||||||", "<2>Dos||||||||", "<conclusion>"} + Bloque(2, "Papel") + Bloque(2, "Harina"));
  std::map<int, QStringList> esperados{{1, Bloque(1, "Harina")}, {2, Bloque(2, "Papel")}};
  QByteArray guardado;
  for (int vez = 1; vez <= 3; ++vez) {
    SCOPED_TRACE(vez);
    const Proyecto_leido leido = Lee_archivo_qf(ruta);
    EXPECT_EQ(leido.Estudio.Bloques_de_sector, esperados);
    Guarda_archivo_qf(leido.Estudio, ruta);
    // From the second round on, each save matches the one before, so the renumbering settles after
    // one save.
    if (vez > 1) {
      EXPECT_EQ(Bytes_de(ruta), guardado);
    }
    guardado = Bytes_de(ruta);
  }
  // The sector dialog finds the block it is given.
  EXPECT_EQ(Lee_bloque_de_sector(esperados[1], "1").size(), 1u);
}

// The first line starting with the separator, even with more after it, opens the blocks. Header
// and comment tags after it are not read, and "separador-" opens no second block.
TEST_F(Archivo_qf, EveryLineAfterTheFirstBlockBelongsToTheBlocks) {
  const Proyecto_leido leido =
      Lee({separador + " x", "<sector>2", "<empresa>Dentro del bloque", separador + "-", "<conclusion>también"});
  EXPECT_TRUE(leido.Estudio.Cliente.Empresa.isEmpty());
  EXPECT_TRUE(leido.Estudio.Comentario.isEmpty());
  const std::map<int, QStringList> esperados{
      {2, {separador + " x", "<sector>2", "<empresa>Dentro del bloque", separador + "-", "<conclusion>también"}}};
  EXPECT_EQ(leido.Estudio.Bloques_de_sector, esperados);
}

// A file with the mark reads as UTF-8, keeping characters that Windows-1252 lacks, such as "№".
TEST_F(Archivo_qf, AUnicodeStudyIsWrittenBackWithItsMark) {
  const QByteArray original = marca_utf8 + QString("<empresa>Señales ≥ 2\r\n<1>Depósito № 3||||||||\r\n"
                                                   "<conclusion>Ver plano\r\n<condicion_situacion>S1\r\n")
                                               .toUtf8();
  Escribe_bytes(ruta, original);
  Proyecto_leido leido = Lee_archivo_qf(ruta);
  EXPECT_EQ(leido.Estudio.Codificacion, TEncoding::UTF8);
  EXPECT_EQ(leido.Estudio.Cliente.Empresa, "Señales ≥ 2");
  ASSERT_EQ(leido.Estudio.Sectores.size(), 1u);
  EXPECT_EQ(leido.Estudio.Sectores[0][1], "Depósito № 3");

  Guarda_archivo_qf(leido.Estudio, ruta);
  const QByteArray escrito = Bytes_de(ruta);
  // The save keeps the mark and writes CR LF endings again.
  EXPECT_TRUE(escrito.startsWith(marca_utf8 + "<empresa>Señales ≥ 2\r\n"));
  EXPECT_TRUE(escrito.endsWith("<condicion_situacion>S1\r\n"));
  EXPECT_EQ(Lee_archivo_qf(ruta).Estudio.Sectores, leido.Estudio.Sectores);
}

TEST_F(Archivo_qf, ANewStudyIsWrittenInWindows1252UnlessItHoldsWhatThatCannot) {
  Proyecto estudio = Estudio_de_ejemplo();
  Guarda_archivo_qf(estudio, ruta);
  QByteArray bytes = Bytes_de(ruta);
  // "í" is the single byte 0xED, as Windows-1252 writes it.
  EXPECT_TRUE(bytes.startsWith("<empresa>Panader\xED" "a La Espiga S.R.L.\r\n"));

  // "≥" has no Windows-1252 byte, so this save switches to UTF-8 with the mark and still reads
  // back the same.
  estudio.Comentario = "Carga ≥ 30 kg/m² – revisar";
  Guarda_archivo_qf(estudio, ruta);
  bytes = Bytes_de(ruta);
  EXPECT_TRUE(bytes.startsWith(marca_utf8 + "<empresa>"));
  EXPECT_EQ(Lee_archivo_qf(ruta).Estudio.Comentario, estudio.Comentario);
}

// Nothing is read from what is no file, so a FIFO never holds the reader
// up; a file in which not one line is a line of a study is no study.
TEST_F(Archivo_qf, WhatIsNoStudyIsRefusedAsWhatItIs) {
  const QString ausente = carpeta.Ruta("no está.qf");
  const QString carpeta_qf = carpeta.Ruta("carpeta.qf");
  ASSERT_TRUE(QDir().mkdir(carpeta_qf));
  const QString fifo = carpeta.Ruta("tubo.qf");
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  // 4096 bytes that vary in a fixed pattern, so every run sees the same non-text input.
  QByteArray azar(4096, '\0');
  for (qsizetype i = 0; i < azar.size(); ++i) azar[i] = char((i * 7919 + 13) % 251);
  const struct {
    const char* nombre;
    QByteArray bytes;
  } archivos[] = {
      {"azar.qf", azar},
      {"una linea.qf", QByteArray(50 << 20, 'x')},
      {"vacio.qf", QByteArray()},
      // Tags count only at the start of a line.
      {"etiquetas dentro.qf", "texto <empresa>La Espiga\r\n <1>Dep\xf3sito|120\r\nnota <conclusion>\r\n"},
  };
  const struct {
    QString ruta;
    QString mensaje;
  } casos[] = {
      {ausente, QString("No existe el archivo de proyecto \"%1\".").arg(ausente)},
      {carpeta.Ruta("no hay/estudio.qf"),
       QString("No existe el archivo de proyecto \"%1\".").arg(carpeta.Ruta("no hay/estudio.qf"))},
      {carpeta_qf, QString("\"%1\" es una carpeta, no un archivo de proyecto.").arg(carpeta_qf)},
      {fifo, QString("\"%1\" es una tubería con nombre (FIFO), no un archivo de proyecto.").arg(fifo)},
      {"/dev/null", "\"/dev/null\" es un dispositivo, no un archivo de proyecto."},
  };
  // Each kind of path that is not a regular file gets its own message, which names the path.
  for (const auto& caso : casos) EXPECT_EQ(Mensaje_de_excepcion([&] { Lee_archivo_qf(caso.ruta); }), caso.mensaje);
  for (const auto& archivo : archivos) {
    const QString ruta_archivo = carpeta.Ruta(archivo.nombre);
    Escribe_bytes(ruta_archivo, archivo.bytes);
    EXPECT_EQ(Mensaje_de_excepcion([&] { Lee_archivo_qf(ruta_archivo); }),
              QString("El archivo \"%1\" no es un archivo de proyecto de Pirandel.").arg(ruta_archivo));
  }

  // One line of a study is enough, wherever it stands.
  for (const QStringList& lineas : {QStringList{"ruido", "<firmado por>"}, {"<1>Depósito"}, {"<conclusion>"},
                                    {"<condicion_situacion>S1"}, {separador}}) {
    SCOPED_TRACE(lineas.join(" / ").toStdString());
    EXPECT_EQ(Mensaje_de_excepcion([&] { Lee(lineas); }), "(nothing thrown)");
  }
}

TEST_F(Archivo_qf, ASaveWhereNoFileCanBeMadeFailsWithThePath) {
  const QString archivo_comun = carpeta.Ruta("no es carpeta");
  Escribe_bytes(archivo_comun, "contenido");
  const QString destino = archivo_comun + "/estudio.qf";
  // The parent "folder" is a regular file, so nothing can be created; the message carries the
  // destination path and the file keeps its bytes.
  EXPECT_NE(Mensaje_de_excepcion([&] { Guarda_archivo_qf(Estudio_de_ejemplo(), destino); }).indexOf(destino), -1);
  EXPECT_EQ(Bytes_de(archivo_comun), "contenido");
}

// A first save makes the file whose bytes must survive the failed save.
TEST_F(Archivo_qf, ASaveThatFailsHalfwayLeavesThePreviousFileAsItWas) {
  QDir().mkpath(carpeta.Ruta("estudios"));
  const QString destino = carpeta.Ruta("estudios/estudio.qf");
  Guarda_archivo_qf(Estudio_de_ejemplo(), destino);
  const QByteArray anterior = Bytes_de(destino);

  Proyecto mayor = Estudio_de_ejemplo();
  mayor.Comentario = QString("Observación larga. ").repeated(500);
  QString mensaje;
  {
    // The limit admits the previous file's size plus 100 bytes, but the comment alone is 500 × 19
    // = 9500 characters. The scope ends the limit before the checks read anything.
    const Limite_de_archivos limite(anterior.size() + 100);
    mensaje = Mensaje_de_excepcion([&] { Guarda_archivo_qf(mayor, destino); });
  }
  EXPECT_NE(mensaje.indexOf(destino), -1) << mensaje.toStdString();
  EXPECT_EQ(Bytes_de(destino), anterior);
  // The listing includes hidden files, so a half-written file left beside the study would show up
  // here.
  EXPECT_EQ(QDir(carpeta.Ruta("estudios")).entryList(QDir::Files | QDir::Hidden), QStringList{"estudio.qf"});
}

TEST_F(Archivo_qf, ThePictureIsSoughtWhereTheFileSaysThenBesideTheProject) {
  QDir().mkpath(carpeta.Ruta("otra"));
  Escribe_bytes(carpeta.Ruta("otra/planta.png"), "png");
  Escribe_bytes(carpeta.Ruta("planta baja.jpg"), "jpg");
  struct Caso {
    QString imagen;
    QString encontrada;
  };
  // A path to an existing file is used as it is. Otherwise the file name alone is sought beside
  // the project, after either "\\" or "/"; a folder, a name not found or an empty path gives "".
  const Caso casos[] = {
      {carpeta.Ruta("otra/planta.png"), carpeta.Ruta("otra/planta.png")},
      {"C:\\Users\\Martín\\Estudios\\planta baja.jpg", carpeta.Ruta("planta baja.jpg")},
      {"/home/otro/estudios/planta baja.jpg", carpeta.Ruta("planta baja.jpg")},
      {"/home/otro/estudios/fachada.jpg", ""},
      {carpeta.Ruta("otra"), ""},
      {"", ""},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.imagen.toStdString());
    EXPECT_EQ(Resuelve_imagen(caso.imagen, ruta), caso.encontrada);
  }
}

TEST_F(Archivo_qf, TheProjectIsShownByItsFileNameWithoutFolderOrExtension) {
  EXPECT_EQ(Nombre_de_proyecto("/home/ana/Estudios/La Espiga 2024.qf"), "La Espiga 2024");
  // Only the last extension is removed, and a name without one stays whole.
  EXPECT_EQ(Nombre_de_proyecto("/home/ana/estudio.v2.qf"), "estudio.v2");
  EXPECT_EQ(Nombre_de_proyecto("estudio"), "estudio");
}

}  // namespace
