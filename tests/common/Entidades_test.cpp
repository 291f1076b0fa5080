/*
 * Tests the company chooser TFormEntidades against a SQLite database built from the template. The
 * database holds eight companies with their addresses and contacts, stored one byte per character.
 * Each test drives the real widgets with mouse clicks and keys, usually inside a
 * Respondedor::Al_mostrar callback that runs while ShowModal is open. It then reads the four
 * results the dialog hands on: company, tax identification, street and locality. Message boxes are
 * recorded by Respondedor rather than shown. Comparing sqlite3_total_changes with the count taken
 * in SetUp shows the dialog never writes to the caller's connection.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QTest>

#include "Espera_de_prueba.h"
#include "Prueba_de_formulario.h"
#include "Textos_que_no_caben.h"
#include "base/Codificacion.h"
#include "datos/Basededatos.h"
#include "datos/Velsqlite.h"
#include "dialogos/UEntidades.h"
#include "directorio/Datos_de_empresa.h"
#include "directorio/Directorio.h"
#include "formularios/Dialogos.h"
#include "textos/Textos.h"

namespace {

// The id lets the addresses and contacts below refer to each company.
struct Empresa {
  int id;
  QString nombre;
  QString cuit;
};

// Inserted in neither alphabetical nor byte order: a lower-case first
// letter, and first letters Á and Ñ, which sort last by byte value.
const Empresa empresas[] = {
    {3, "Ñandú Seguridad", "30-33333333-3"},
    {1, "Matafuegos del Sur S.A.", "30-11111111-1"},
    {7, "100% Protección", "30-77777777-7"},
    {4, "Ábaco Ingeniería", "30-44444444-4"},
    {2, "acme Extintores", "30-22222222-2"},
    {5, "Bomberos O'Brien", "20-55555555-5"},
    {8, "Sin_Datos SRL", ""},
    {6, "QUÍMICA DEL ÉTER", "30-66666666-6"},
};

// The order the company list must show: digits first, then letters regardless of case and accent.
// Ábaco comes before acme and Ñandú between Matafuegos and QUÍMICA, unlike byte order.
const QStringList todas_en_orden = {
    "100% Protección",         "Ábaco Ingeniería", "acme Extintores",  "Bomberos O'Brien",
    "Matafuegos del Sur S.A.", "Ñandú Seguridad",  "QUÍMICA DEL ÉTER", "Sin_Datos SRL"};

QStringList Elementos(const TListBox* lista) {
  QStringList textos;
  for (int i = 0; i < lista->Count(); ++i) textos << lista->Item(i);
  return textos;
}

// The text must match exactly one row. Scrolling first keeps the row's rectangle inside the
// viewport, so the click reaches it and fires the same selection handling a user's click would.
void Elige(TListBox* lista, const QString& texto) {
  const QList<QListWidgetItem*> encontrados = lista->findItems(texto, Qt::MatchExactly);
  ASSERT_EQ(encontrados.size(), 1) << texto.toStdString();
  lista->scrollToItem(encontrados[0]);
  QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(encontrados[0]).center());
}

// The shared database made from the template, with a small directory
// stored the way the suite's programs store it: one byte per character.
class Directorio : public Prueba_de_formulario {
protected:
  void SetUp() override {
    Prueba_de_formulario::SetUp();
    // ASSERT_TRUE in SetUp ends the setup on failure, and gtest then skips the test body.
    ASSERT_TRUE(Crea_base_de_datos());
    base.Abre(URI_base_de_datos());
    for (const Empresa& e : empresas)
      Inserta("INSERT INTO Entidades (id, nombre, rol, CUIT) VALUES (?, ?, 1, ?);",
              {QString::number(e.id), e.nombre, e.cuit});
    // Ñandú: the four combinations of postal code and province, NULL too.
    Domicilio(3, "Av. Güemes 1200", "Córdoba", "X5000", "Córdoba", "Argentina");
    Domicilio(3, "Ruta 9 km 5", "Río Cuarto", "", "Córdoba", "Argentina");
    // Inserted as literal SQL because Inserta binds every value as a string, and an empty string
    // is not NULL.
    Inserta("INSERT INTO Domicilios (entidad, calle, ciudad, codigopostal, provincia, pais)"
            " VALUES (3, 'Calle 1', 'Montevideo', '11000', NULL, 'Uruguay');",
            {});
    Domicilio(3, "Rua Augusta 10", "Lisboa", "", "", "Portugal");
    Domicilio(4, "Belgrano 50", "Mendoza", "M5500", "Mendoza", "Argentina");
    Domicilio(2, "Calle Falsa 123", "Rosario", "2000", "Santa Fe", "Argentina");
    Persona(3, "Ana", "Giménez");
    Persona(3, "José", "Núñez");
    Persona(4, "Íñigo", "Álvarez");
    Persona(5, "Patrick", "O'Brien");
    // Baseline for the later checks that the dialog itself changed no rows.
    cambios_iniciales = sqlite3_total_changes(base.Conexion);
  }

  void Inserta(const std::string& sql, const QStringList& valores) {
    std::vector<std::string> bytes;
    // Each value is turned into its one-byte form before binding, the way the suite's programs
    // store text.
    for (const QString& valor : valores) bytes.push_back(Convierte_a_string(valor));
    base.Ejecuta(sql, bytes);
  }
  void Domicilio(int entidad, const QString& calle, const QString& ciudad, const QString& cp, const QString& provincia,
                 const QString& pais) {
    Inserta("INSERT INTO Domicilios (entidad, calle, ciudad, codigopostal, provincia, pais) VALUES (?, ?, ?, ?, ?, ?);",
            {QString::number(entidad), calle, ciudad, cp, provincia, pais});
  }
  void Persona(int entidad, const QString& nombre, const QString& apellido) {
    Inserta("INSERT INTO Personas (entidad, nombre, apellido) VALUES (?, ?, ?);",
            {QString::number(entidad), nombre, apellido});
  }

  int Empresas_en_la_base() {
    base.Ejecuta("SELECT count(*) FROM entidades;");
    return std::stoi(base.Filas.at(0).at(0));
  }

  // In the order company, tax identification, street, locality, which every expectation below
  // follows.
  QStringList Resultados(const TFormEntidades& d) const {
    return {d.Empresa_elegida, d.Id_tributaria_elegida, d.Domicilio_elegido, d.Localidad_elegida};
  }

  Velsqlite base;
  int cambios_iniciales = 0;
};

TEST_F(Directorio, ListsEveryCompanyAlphabeticallyAndWritesNothing) {
  {
    TFormEntidades d(base, nullptr);
    EXPECT_EQ(d.Caption(), "Directorio de Empresas");
    EXPECT_EQ(Elementos(d.ListBox1), todas_en_orden);
    Respondedor::Al_mostrar([&](TForm&) {
      Elige(d.ListBox1, "Ñandú Seguridad");
      // An address row reads street, a space and a line break, then city, the postal code in
      // parentheses, " - province - country". An empty postal code leaves two spaces before the
      // dash.
      Elige(d.ListBox2, "Ruta 9 km 5 \nRío Cuarto  - Córdoba - Argentina");
      QTest::mouseClick(d.BBuscar, Qt::LeftButton);
      QTest::mouseClick(d.BAceptar, Qt::LeftButton);
    });
    EXPECT_EQ(d.ShowModal(), mrOk);
  }
  // The connection is the caller's: still open and usable, and untouched.
  EXPECT_EQ(sqlite3_total_changes(base.Conexion), cambios_iniciales);
  EXPECT_EQ(Empresas_en_la_base(), 8);
}

// With a company picked every list shows rows, each as high as the marks
// over capitals need.
TEST_F(Directorio, NoTextOfTheChooserIsCut) {
  // Capitals with accents and Ñ, whose marks need the most height.
  Inserta("INSERT INTO Entidades (id, nombre, rol, CUIT) VALUES (9, ?, 1, '');", {"ÁNGEL ÑÁÑEZ"});
  Domicilio(9, "COLÓN 1234", "CÓRDOBA", "X5000", "CÓRDOBA", "ARGENTINA");
  Persona(9, "ÁNGEL", "ÑÁÑEZ");
  TFormEntidades d(base, nullptr);
  d.show();
  Elige(d.ListBox1, "ÁNGEL ÑÁÑEZ");
  for (const TListBox* lista : {d.ListBox1, d.ListBox2, d.ListBox3}) {
    ASSERT_GT(lista->Count(), 0);
    const int alto = lista->visualItemRect(lista->item(0)).height();
    // Rows must be at least 13 pixels high and no shorter than the font's height or line spacing.
    EXPECT_GE(alto, 13);
    EXPECT_GE(alto, std::max(lista->fontMetrics().height(), lista->fontMetrics().lineSpacing()));
  }
  Espera_que_quepan({&d});
}

// The lists sort themselves, so an item's position is not the query's row:
// each pick must still show that company's own data.
TEST_F(Directorio, APickShowsThatCompanysOwnDataBeforeAndAfterASearch) {
  const struct {
    QString nombre;
    QString cuit;
    QStringList domicilios;
    QStringList personas;
  } casos[] = {
      {"Ñandú Seguridad",
       "30-33333333-3",
       {"Av. Güemes 1200 \nCórdoba (X5000)  - Córdoba - Argentina", "Calle 1 \nMontevideo (11000) Uruguay",
        "Rua Augusta 10 \nLisboa Portugal", "Ruta 9 km 5 \nRío Cuarto  - Córdoba - Argentina"},
       {"Ana Giménez ", "José Núñez "}},
      {"Ábaco Ingeniería",
       "30-44444444-4",
       {"Belgrano 50 \nMendoza (M5500)  - Mendoza - Argentina"},
       {"Íñigo Álvarez "}},
      {"acme Extintores", "30-22222222-2", {"Calle Falsa 123 \nRosario (2000)  - Santa Fe - Argentina"}, {}},
      {"Bomberos O'Brien", "20-55555555-5", {}, {"Patrick O'Brien "}},
  };
  TFormEntidades d(base, nullptr);
  // Searching "e" leaves out one company, so the rows after it move up.
  for (const char* busqueda : {"", "e"}) {
    if (*busqueda) {
      d.Edit2->SetText(busqueda);
      QTest::mouseClick(d.BBuscar, Qt::LeftButton);
    }
    for (const auto& caso : casos) {
      Elige(d.ListBox1, caso.nombre);
      EXPECT_EQ(d.Edit1->Text(), caso.nombre);
      EXPECT_EQ(d.Edit5->Text(), caso.cuit) << caso.nombre.toStdString();
      EXPECT_EQ(Elementos(d.ListBox2), caso.domicilios) << caso.nombre.toStdString();
      EXPECT_EQ(Elementos(d.ListBox3), caso.personas) << caso.nombre.toStdString();
    }
  }
  EXPECT_EQ(d.ListBox1->Count(), 7);
}

// The street is the text before " \n" without its trailing space; the locality is everything after
// the line break.
TEST_F(Directorio, TheAddressPickedSplitsIntoStreetAndLocality) {
  const struct {
    QString domicilio;
    QString calle;
    QString localidad;
  } casos[] = {
      {"Av. Güemes 1200 \nCórdoba (X5000)  - Córdoba - Argentina", "Av. Güemes 1200",
       "Córdoba (X5000)  - Córdoba - Argentina"},
      {"Ruta 9 km 5 \nRío Cuarto  - Córdoba - Argentina", "Ruta 9 km 5", "Río Cuarto  - Córdoba - Argentina"},
      {"Calle 1 \nMontevideo (11000) Uruguay", "Calle 1", "Montevideo (11000) Uruguay"},
      {"Rua Augusta 10 \nLisboa Portugal", "Rua Augusta 10", "Lisboa Portugal"},
  };
  for (const auto& caso : casos) {
    TFormEntidades d(base, nullptr);
    Respondedor::Al_mostrar([&](TForm&) {
      Elige(d.ListBox1, "Ñandú Seguridad");
      // A contact picked before the address must survive the address pick, as Edit4 shows below.
      Elige(d.ListBox3, "José Núñez ");
      Elige(d.ListBox2, caso.domicilio);
      EXPECT_EQ(d.Memo1->toPlainText(), caso.domicilio);
      EXPECT_EQ(d.Edit4->Text(), "José Núñez ");
      QTest::mouseClick(d.BAceptar, Qt::LeftButton);
    });
    ASSERT_EQ(d.ShowModal(), mrOk);
    EXPECT_EQ(Resultados(d), QStringList({"Ñandú Seguridad", "30-33333333-3", caso.calle, caso.localidad}));
  }
}

TEST_F(Directorio, ACompanyPickEmptiesThePickedAddressAndContact) {
  TFormEntidades d(base, nullptr);
  Respondedor::Al_mostrar([&](TForm&) {
    Elige(d.ListBox1, "Ábaco Ingeniería");
    Elige(d.ListBox2, "Belgrano 50 \nMendoza (M5500)  - Mendoza - Argentina");
    Elige(d.ListBox3, "Íñigo Álvarez ");
    Elige(d.ListBox1, "acme Extintores");
    // Picking another company clears Memo1 and Edit4, and the results below are empty for street
    // and locality.
    EXPECT_EQ(d.Memo1->toPlainText(), "");
    EXPECT_EQ(d.Edit4->Text(), "");
    QTest::mouseClick(d.BAceptar, Qt::LeftButton);
  });
  ASSERT_EQ(d.ShowModal(), mrOk);
  EXPECT_EQ(Resultados(d), QStringList({"acme Extintores", "30-22222222-2", "", ""}));
}

TEST_F(Directorio, PicksWorkWithTheKeysToo) {
  TFormEntidades d(base, nullptr);
  d.show();
  // Row 0 is "100% Protección", so the Down key moves to row 1, and the key alone must update the
  // fields.
  d.ListBox1->SetItemIndex(0);
  QTest::keyClick(d.ListBox1, Qt::Key_Down);
  EXPECT_EQ(d.Edit1->Text(), "Ábaco Ingeniería");
  EXPECT_EQ(d.Edit5->Text(), "30-44444444-4");
}

TEST_F(Directorio, AcceptRightAwayOrOnAnEmptyDirectoryGivesFourEmptyTexts) {
  {
    TFormEntidades d(base, nullptr);
    Respondedor::Al_mostrar([&](TForm& f) { QTest::keyClick(&f, Qt::Key_Return); });  // the focus is on "Aceptar"
    ASSERT_EQ(d.ShowModal(), mrOk);
    EXPECT_EQ(Resultados(d), QStringList({"", "", "", ""}));
  }
  // With no companies the list is empty, and accepting still gives four empty texts.
  base.Ejecuta("DELETE FROM entidades;");
  TFormEntidades d(base, nullptr);
  EXPECT_EQ(d.ListBox1->Count(), 0);
  Respondedor::Al_mostrar([&](TForm&) { QTest::mouseClick(d.BAceptar, Qt::LeftButton); });
  ASSERT_EQ(d.ShowModal(), mrOk);
  EXPECT_EQ(Resultados(d), QStringList({"", "", "", ""}));
}

TEST_F(Directorio, CancelAndEscapeLeaveTheResultsEmpty) {
  for (bool con_escape : {false, true}) {
    TFormEntidades d(base, nullptr);
    Respondedor::Al_mostrar([&](TForm& f) {
      Elige(d.ListBox1, "Ñandú Seguridad");
      Elige(d.ListBox2, "Rua Augusta 10 \nLisboa Portugal");
      if (con_escape)
        QTest::keyClick(&f, Qt::Key_Escape);
      else
        QTest::mouseClick(d.Button2, Qt::LeftButton);
    });
    EXPECT_EQ(d.ShowModal(), mrCancel);
    EXPECT_EQ(Resultados(d), QStringList({"", "", "", ""}));
  }
}

TEST_F(Directorio, TheLocalityIsCutAtAThousandCharacters) {
  // A city of 1,200 characters, which the locality result cuts to 1,000.
  Domicilio(8, "Larga 1", QString(1200, 'x'), "", "", "Argentina");
  TFormEntidades d(base, nullptr);
  Respondedor::Al_mostrar([&](TForm&) {
    Elige(d.ListBox1, "Sin_Datos SRL");
    // A row reads of each text as much as the locality hands on.
    Elige(d.ListBox2, "Larga 1 \n" + A_la_vista(QString(1200, 'x')) + " Argentina");
    QTest::mouseClick(d.BAceptar, Qt::LeftButton);
  });
  ASSERT_EQ(d.ShowModal(), mrOk);
  EXPECT_EQ(d.Domicilio_elegido, "Larga 1");
  EXPECT_EQ(d.Localidad_elegida, QString(1000, 'x'));
}

// Texts at the bound: a row reads and shows only the beginning of each,
// the pick hands on the whole name and tax identification, for the study
// to cut to its fields.
TEST_F(Directorio, ARowShowsTheBeginningOfATextAndAPickHandsOnTheWhole) {
  // The name is padded with spaces at both ends and is exactly largo_maximo_de_texto long; the
  // pick hands it on trimmed.
  const QString nombre = "  Gigante " + QString(largo_maximo_de_texto - 12, 'g') + "  ";
  const QString cuit(largo_maximo_de_texto, '3');
  const QString largo(largo_maximo_de_texto, 'l');
  Inserta("INSERT INTO Entidades (id, nombre, rol, CUIT) VALUES (9, ?, 1, ?);", {nombre, cuit});
  Domicilio(9, largo, "Salta", "", "", largo);
  Persona(9, largo, "Paz");
  int usado = 0, mayor = 0;
  // The last argument 1 resets SQLite's record of the largest allocation, so the second call reads
  // the peak reached while the dialog was being built.
  sqlite3_status(SQLITE_STATUS_MALLOC_SIZE, &usado, &mayor, 1);
  TFormEntidades d(base, nullptr);
  sqlite3_status(SQLITE_STATUS_MALLOC_SIZE, &usado, &mayor, 0);
  EXPECT_LT(mayor, 100000) << "no text is read whole to list it";
  Respondedor::Al_mostrar([&](TForm&) {
    Elige(d.ListBox1, A_la_vista(nombre));
    EXPECT_EQ(d.Edit1->Text(), A_la_vista(nombre));
    EXPECT_EQ(d.Edit5->Text(), A_la_vista(cuit));
    EXPECT_EQ(Elementos(d.ListBox2), QStringList({A_la_vista(largo) + " \nSalta " + A_la_vista(largo)}));
    EXPECT_EQ(Elementos(d.ListBox3), QStringList({A_la_vista(largo) + " Paz "}));
    Elige(d.ListBox2, A_la_vista(largo) + " \nSalta " + A_la_vista(largo));
    QTest::mouseClick(d.BAceptar, Qt::LeftButton);
  });
  ASSERT_EQ(d.ShowModal(), mrOk);
  // The locality is cut to 1,000 characters: "Salta " is 6 of them, leaving 994 of the country.
  EXPECT_EQ(Resultados(d), QStringList({nombre.trimmed(), cuit, A_la_vista(largo), "Salta " + QString(994, 'l')}));
}

// The search text is bound, not pasted into the SQL: quotes, wildcards and
// statements are only text to find. Letter case never counts, accents do.
TEST_F(Directorio, SearchFindsTheTextLiterallyAnywhereInTheName) {
  const struct {
    QString texto;
    QStringList encontradas;
  } casos[] = {
      {"", todas_en_orden},
      {"ACME", {"acme Extintores"}},
      {"del sur", {"Matafuegos del Sur S.A."}},
      {"QUÍMICA", {"QUÍMICA DEL ÉTER"}},
      {"química", {"QUÍMICA DEL ÉTER"}},
      {"quimica", {}},
      {"é", {"QUÍMICA DEL ÉTER"}},
      {"ñandú", {"Ñandú Seguridad"}},
      {"Ñandú", {"Ñandú Seguridad"}},
      {"ÁBACO", {"Ábaco Ingeniería"}},
      {"O'Brien", {"Bomberos O'Brien"}},
      {"%", {"100% Protección"}},
      {"_", {"Sin_Datos SRL"}},
      {"x' OR '1'='1", {}},
      {"'; DELETE FROM entidades; --", {}},
      {"ΩΩ", {}},
  };
  TFormEntidades d(base, nullptr);
  for (const auto& caso : casos) {
    d.Edit2->SetText(caso.texto);
    QTest::mouseClick(d.BBuscar, Qt::LeftButton);
    EXPECT_EQ(Elementos(d.ListBox1), caso.encontradas) << caso.texto.toStdString();
  }
  EXPECT_EQ(Empresas_en_la_base(), 8);
  EXPECT_EQ(sqlite3_total_changes(base.Conexion), cambios_iniciales);
  EXPECT_TRUE(Respondedor::Cajas().isEmpty());
}

// A row reads only the beginning of a name, the search the whole of it:
// words far past what a row shows still find the company, which is listed
// by its beginning and picked whole.
TEST_F(Directorio, ASearchFindsWordsAtTheEndOfANameFarLongerThanARowShows) {
  // The closing words lie five row-widths past the start, so only a search over the whole stored
  // name can find them.
  const QString nombre = "Gigante " + QString(5 * largo_a_la_vista, 'g') + " Extintores del Fin";
  Inserta("INSERT INTO Entidades (id, nombre, rol, CUIT) VALUES (9, ?, 1, '30-9');", {nombre});
  TFormEntidades d(base, nullptr);
  Respondedor::Al_mostrar([&](TForm&) {
    d.Edit2->SetText("DEL FIN");
    QTest::mouseClick(d.BBuscar, Qt::LeftButton);
    EXPECT_EQ(Elementos(d.ListBox1), QStringList{A_la_vista(nombre)});
    Elige(d.ListBox1, A_la_vista(nombre));
    QTest::mouseClick(d.BAceptar, Qt::LeftButton);
  });
  ASSERT_EQ(d.ShowModal(), mrOk);
  EXPECT_EQ(Resultados(d), QStringList({nombre, "30-9", "", ""}));
}

// The earlier Windows programs stored their texts in Windows-1252: the
// chooser shows them, finds them as typed and hands them back whole.
TEST_F(Directorio, TextsInTheWindowsCodePageAreShownFoundAndPicked) {
  const std::string nombre = "\x93"
                             "El Ceibo\x94 \x96 \x8Akoda \x80 10 \x85";
  const QString leido = QString::fromUtf8("“El Ceibo” – Škoda € 10 …");
  // Stored through base.Ejecuta, which binds these bytes as they are, with no conversion, as the
  // earlier programs left them.
  base.Ejecuta("INSERT INTO Entidades (id, nombre, rol, CUIT) VALUES (9, ?, 1, '30-9');", {nombre});
  base.Ejecuta("INSERT INTO Domicilios (entidad, calle, ciudad, codigopostal, provincia, pais)"
               " VALUES (9, ?, 'Tandil', '', '', 'Argentina');",
               {"Pasaje \x91"
                "B\x92"});
  base.Ejecuta("INSERT INTO Personas (entidad, nombre, apellido) VALUES (9, ?, ?);", {"Franti\x9A"
                                                                                      "ek",
                                                                                      "\x8Euvre"});
  TFormEntidades d(base, nullptr);
  EXPECT_TRUE(Elementos(d.ListBox1).contains(leido));
  // Searches typed in lower or upper case, with typographic quotes, the euro sign and the
  // ellipsis, must each find the single company.
  for (const char* busqueda : {"“el ceibo”", "ŠKODA", "škoda", "€ 10 …"}) {
    d.Edit2->SetText(QString::fromUtf8(busqueda));
    QTest::mouseClick(d.BBuscar, Qt::LeftButton);
    EXPECT_EQ(Elementos(d.ListBox1), QStringList{leido}) << busqueda;
  }
  Respondedor::Al_mostrar([&](TForm&) {
    Elige(d.ListBox1, leido);
    Elige(d.ListBox2, QString::fromUtf8("Pasaje ‘B’ \nTandil Argentina"));
    Elige(d.ListBox3, QString::fromUtf8("František Žuvre "));
    QTest::mouseClick(d.BAceptar, Qt::LeftButton);
  });
  ASSERT_EQ(d.ShowModal(), mrOk);
  EXPECT_EQ(Resultados(d), QStringList({leido, "30-9", QString::fromUtf8("Pasaje ‘B’"), "Tandil Argentina"}));
}

// Texts another program stored with what no field takes (a NUL, controls)
// are shown and handed to the study as the fields take them.
TEST_F(Directorio, WhatNoFieldTakesIsNeitherShownNorHandedOn) {
  // The lengths (9, 5, 9, 6) carry the embedded NULs into SQLite; a plain C string would end at
  // the first one.
  base.Ejecuta("INSERT INTO Entidades (id, nombre, rol, CUIT) VALUES (9, ?, 1, ?);",
               {std::string("Ana\0Beta\x01", 9), std::string("30-9\x0B", 5)});
  base.Ejecuta("INSERT INTO Domicilios (entidad, calle, ciudad, codigopostal, provincia, pais)"
               " VALUES (9, ?, ?, '', '', 'Argentina');",
               {std::string("Pasaje\0 B", 9), "Tandil\x7F"});
  base.Ejecuta("INSERT INTO Personas (entidad, nombre, apellido) VALUES (9, ?, 'Paz');",
               {std::string("Jo\0s\x1F\xE9", 6)});
  TFormEntidades d(base, nullptr);
  Respondedor::Al_mostrar([&](TForm&) {
    // Searched by prefix because the row text need not equal the stored bytes.
    const QList<QListWidgetItem*> ana = d.ListBox1->findItems("Ana", Qt::MatchStartsWith);
    ASSERT_EQ(ana.size(), 1);
    QTest::mouseClick(d.ListBox1->viewport(), Qt::LeftButton, {}, d.ListBox1->visualItemRect(ana[0]).center());
    // The NUL and the control characters are dropped, so "Ana\0Beta\x01" shows as "AnaBeta".
    EXPECT_EQ(d.Edit1->Text(), "AnaBeta");
    EXPECT_EQ(d.Edit5->Text(), "30-9");
    ASSERT_EQ(d.ListBox2->Count(), 1);
    QTest::mouseClick(d.ListBox2->viewport(), Qt::LeftButton, {},
                      d.ListBox2->visualItemRect(d.ListBox2->item(0)).center());
    ASSERT_EQ(d.ListBox3->Count(), 1);
    QTest::mouseClick(d.ListBox3->viewport(), Qt::LeftButton, {},
                      d.ListBox3->visualItemRect(d.ListBox3->item(0)).center());
    EXPECT_EQ(d.Edit4->Text(), QString::fromUtf8("José Paz "));
    QTest::mouseClick(d.BAceptar, Qt::LeftButton);
  });
  ASSERT_EQ(d.ShowModal(), mrOk);
  EXPECT_EQ(Resultados(d), QStringList({"AnaBeta", "30-9", "Pasaje B", "Tandil Argentina"}));
}

TEST_F(Directorio, ASearchLeavesThePickedCompanyOnShow) {
  TFormEntidades d(base, nullptr);
  Elige(d.ListBox1, "Ñandú Seguridad");
  Elige(d.ListBox2, "Rua Augusta 10 \nLisboa Portugal");
  // A search matching nothing empties only the company list; the company, its addresses, its
  // contacts and the picked address stay on show.
  d.Edit2->SetText("zzz");
  QTest::mouseClick(d.BBuscar, Qt::LeftButton);
  EXPECT_EQ(d.ListBox1->Count(), 0);
  EXPECT_EQ(d.Edit1->Text(), "Ñandú Seguridad");
  EXPECT_EQ(d.Edit5->Text(), "30-33333333-3");
  EXPECT_EQ(d.ListBox2->Count(), 4);
  EXPECT_EQ(d.ListBox3->Count(), 2);
  EXPECT_EQ(d.Memo1->toPlainText(), "Rua Augusta 10 \nLisboa Portugal");
}

// Deleted in Firmario while the chooser lists it: the pick takes nothing
// of it, a box names it, the list is read again by the search typed, and
// the company on show stays, picked, for "Aceptar" to hand on.
TEST_F(Directorio, ACompanyDeletedSinceTheListWasReadIsSaidAndWhatWasOnShowStays) {
  // A company with an empty name, for the "sin nombre" wording of the box.
  Inserta("INSERT INTO Entidades (id, nombre, rol, CUIT) VALUES (9, '', 1, '');", {});
  const QString despues = "fue eliminada del directorio después de que se leyó esta lista. "
                          "La lista se vuelve a leer: elija otra empresa.";
  const struct {
    QString id;
    QString nombre;
    QString busqueda;
    QString caja;
  } casos[] = {
      {"5", "Bomberos O'Brien", "o", "La empresa \"Bomberos O'Brien\" " + despues},
      {"9", "", "", "La empresa sin nombre " + despues},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.caja.toStdString());
    TFormEntidades d(base, nullptr);
    QStringList quedan;
    Respondedor::Al_mostrar([&](TForm&) {
      Elige(d.ListBox1, "Ábaco Ingeniería");
      Elige(d.ListBox2, "Belgrano 50 \nMendoza (M5500)  - Mendoza - Argentina");
      d.Edit2->SetText(caso.busqueda);
      QTest::mouseClick(d.BBuscar, Qt::LeftButton);
      quedan = Elementos(d.ListBox1);
      // The deleted company is expected to be gone from the list once it is read again.
      quedan.removeOne(caso.nombre);
      {
        // A second connection, closed at the end of this block, deletes the company as another
        // program would; the dialog's own list is not refreshed by it.
        Velsqlite otra(URI_base_de_datos());
        Elimina_empresa(otra, caso.id);
      }
      const qsizetype cajas = Respondedor::Cajas().size();
      Elige(d.ListBox1, caso.nombre);
      // Exactly one new box, a warning naming the company, and the list read again with the same
      // search text.
      ASSERT_EQ(Respondedor::Cajas().size(), cajas + 1);
      EXPECT_EQ(Respondedor::Cajas().last().Texto, caso.caja);
      EXPECT_EQ(Respondedor::Cajas().last().Tipo & MB_ICONWARNING, unsigned(MB_ICONWARNING));
      EXPECT_EQ(Elementos(d.ListBox1), quedan);
      EXPECT_EQ(d.Edit2->Text(), caso.busqueda);
      EXPECT_EQ(d.Edit1->Text(), "Ábaco Ingeniería");
      ASSERT_GE(d.ListBox1->ItemIndex(), 0);
      EXPECT_EQ(d.ListBox1->Item(d.ListBox1->ItemIndex()), "Ábaco Ingeniería");
      QTest::mouseClick(d.BAceptar, Qt::LeftButton);
    });
    ASSERT_EQ(d.ShowModal(), mrOk);
    // The earlier pick, Ábaco with its address, stays picked and is what Aceptar hands on.
    EXPECT_TRUE(d.Hay_empresa_elegida());
    EXPECT_EQ(Resultados(d), QStringList({"Ábaco Ingeniería", "30-44444444-4", "Belgrano 50",
                                          "Mendoza (M5500)  - Mendoza - Argentina"}));
  }
}

TEST_F(Directorio, AFailingQueryIsShownAndKeepsWhatWasOnShow) {
  TFormEntidades d(base, nullptr);
  const QString domicilio = "Belgrano 50 \nMendoza (M5500)  - Mendoza - Argentina";
  Elige(d.ListBox1, "Ábaco Ingeniería");
  Elige(d.ListBox2, domicilio);
  Elige(d.ListBox3, "Íñigo Álvarez ");
  // Renaming the table makes the next query fail without closing the connection.
  base.Ejecuta("ALTER TABLE Entidades RENAME TO Otras;");
  d.Edit2->SetText("Sur");
  QTest::mouseClick(d.BBuscar, Qt::LeftButton);
  EXPECT_EQ(Elementos(d.ListBox1), todas_en_orden);
  ASSERT_EQ(Respondedor::Cajas().size(), 1);
  // The box shows SQLite's own message, which names the table as the query writes it, in lower
  // case.
  EXPECT_EQ(Respondedor::Cajas()[0].Texto, "no such table: entidades");
  EXPECT_EQ(Respondedor::Cajas()[0].Tipo & MB_ICONERROR, unsigned(MB_ICONERROR));
  base.Ejecuta("ALTER TABLE Otras RENAME TO Entidades;");

  // A company pick whose address query fails has shown the company and
  // emptied the addresses; the contacts and the picks stay as they were.
  base.Ejecuta("ALTER TABLE Domicilios RENAME TO Otros;");
  Elige(d.ListBox1, "Ñandú Seguridad");
  EXPECT_EQ(d.Edit1->Text(), "Ñandú Seguridad");
  EXPECT_EQ(d.Edit5->Text(), "30-33333333-3");
  EXPECT_EQ(d.ListBox2->Count(), 0);
  // The contacts still listed belong to Ábaco, not Ñandú, and the picked address and contact are
  // unchanged.
  EXPECT_EQ(Elementos(d.ListBox3), QStringList({"Íñigo Álvarez "}));
  EXPECT_EQ(d.Memo1->toPlainText(), domicilio);
  EXPECT_EQ(d.Edit4->Text(), "Íñigo Álvarez ");
  EXPECT_EQ(Respondedor::Cajas().size(), 2);
  base.Ejecuta("ALTER TABLE Otros RENAME TO Domicilios;");
  // Renaming tables changes no rows, so sqlite3_total_changes still matches the count taken in
  // SetUp.
  EXPECT_EQ(sqlite3_total_changes(base.Conexion), cambios_iniciales);
}

TEST_F(Directorio, AnUnreadableDirectoryFailsTheConstruction) {
  base.Ejecuta("DROP TABLE Entidades;");
  // The constructor throws with SQLite's message and leaves the caller's connection open.
  EXPECT_EQ(Mensaje_de([&] { TFormEntidades d(base, nullptr); }), "no such table: entidades");
  base.Ejecuta("SELECT 1;");  // the connection is still the caller's to use
  EXPECT_EQ(base.Filas.size(), 1u);
}

// "Añadir" starts Firmario from the program folder; the list is not
// reloaded, and a failed start is shown while the dialog stays open.
TEST_F(Directorio, AddStartsFirmarioAndShowsAFailedStart) {
  const QString programas = carpeta.Ruta("programas");
  QDir().mkpath(programas);
  const QString marca = carpeta.Ruta("arrancado");
  const auto pon_firmario = [&](const QByteArray& contenido, QFile::Permissions permisos) {
    QFile programa(programas + "/Firmario");
    ASSERT_TRUE(programa.open(QIODevice::WriteOnly));
    programa.write(contenido);
    programa.close();
    programa.setPermissions(permisos);
  };

  TFormEntidades d(base, nullptr);
  d.Carpeta_de_programas = programas;
  Respondedor::Al_mostrar([&](TForm&) {
    // With no Firmario file in the folder, the click starts nothing and shows no box.
    QTest::mouseClick(d.NuevaEmpresa, Qt::LeftButton);  // no Firmario: nothing
    EXPECT_TRUE(Respondedor::Cajas().isEmpty());

    pon_firmario("#!/bin/sh\n", QFile::ReadOwner | QFile::WriteOwner);
    QTest::mouseClick(d.NuevaEmpresa, Qt::LeftButton);
    ASSERT_EQ(Respondedor::Cajas().size(), 1);
    EXPECT_EQ(Respondedor::Cajas()[0].Titulo, "Error");
    EXPECT_EQ(Respondedor::Cajas()[0].Tipo, unsigned(MB_OK | MB_ICONERROR));
    EXPECT_EQ(Respondedor::Cajas()[0].Texto,
              "[" + programas + "/Firmario]\nEl sistema operativo niega el permiso para acceder al programa.");
    // Events are processed so that any close the failure might have queued would be seen; the
    // dialog must stay open with mrNone.
    QCoreApplication::processEvents();
    EXPECT_EQ(d.ModalResult(), mrNone);

    pon_firmario(QString("#!/bin/sh\necho listo > '%1'\n").arg(marca).toUtf8(),
                 QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // A company added behind the dialog, which the list must not show: the count stays at 8.
    Inserta("INSERT INTO Entidades (nombre, rol) VALUES (?, 1);", {"Nueva S.A."});
    QTest::mouseClick(d.NuevaEmpresa, Qt::LeftButton);
    EXPECT_EQ(Respondedor::Cajas().size(), 1);
    EXPECT_EQ(d.ListBox1->Count(), 8);
    QTest::mouseClick(d.Button2, Qt::LeftButton);
  });
  EXPECT_EQ(d.ShowModal(), mrCancel);

  // Firmario runs detached, so its marker may appear only after the dialog has closed.
  Espera_que([&] { return QFile::exists(marca); }, "Firmario did not start");
}

}  // namespace
