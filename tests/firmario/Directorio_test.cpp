#include "directorio/Directorio.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "Directorio_de_prueba.h"
#include "apoyo/Entorno_de_prueba.h"
#include "datos/Basededatos.h"

namespace {

class DirectorioTest : public ::testing::Test {
protected:
  void SetUp() override { Abre_directorio_nuevo(base); }

  Filas Entidades() { return Consulta(base, "SELECT id, nombre, CUIT, rol, typeof(rol) FROM Entidades ORDER BY id;"); }
  Filas Personas() {
    return Consulta(base, "SELECT id, entidad, typeof(entidad), apellido, nombre, Notas FROM Personas ORDER BY id;");
  }
  Filas Domicilios() {
    return Consulta(base,
                    "SELECT id, pais, provincia, codigopostal, calle, entidad, typeof(entidad), ciudad"
                    " FROM Domicilios ORDER BY id;");
  }

  // A new company with two contacts and two addresses, as its dialog hands it over.
  Empresa_a_guardar Frigorifico() {
    Empresa_a_guardar e;
    e.nombre = "Frigorífico Ñandú S.A.";
    e.CUIT = "30-71234567-9";
    e.rol = 2;
    e.contactos = std::vector<DatosContacto>{{"José", "O'Connor", "Jefe de planta\nInterno 12"}, {"", "Núñez", ""}};
    e.domicilios = std::vector<DatosDomicilio>{{"Av. O'Higgins 1234", "Córdoba", "X5000", "Córdoba", "Argentina"},
                                               {"Ruta 9 km 5", "", "", "", ""}};
    return e;
  }

  Carpeta_de_prueba carpeta;
  Velsqlite base;
};

// Ids continue from the template's sequences; every text is stored as
// typed, quotes included, one byte per character; role and company id
// are stored as integers.
TEST_F(DirectorioTest, ANewCompanyIsStoredWithItsContactsAndAddresses) {
  const QString id = Escribe_empresa(base, Frigorifico());

  EXPECT_EQ(id, "7");
  EXPECT_EQ(base.Ultimo_id(), 7) << "the last INSERT of the save is no company";
  EXPECT_EQ(Entidades(), (Filas{{"7", Ansi("Frigorífico Ñandú S.A."), "30-71234567-9", "2", "integer"}}));
  EXPECT_EQ(Personas(), (Filas{{"11", "7", "integer", "O'Connor", Ansi("José"), "Jefe de planta\nInterno 12"},
                               {"12", "7", "integer", Ansi("Núñez"), "", ""}}));
  EXPECT_EQ(Domicilios(),
            (Filas{{"6", "Argentina", Ansi("Córdoba"), "X5000", "Av. O'Higgins 1234", "7", "integer", Ansi("Córdoba")},
                   {"7", "", "", "", "Ruta 9 km 5", "7", "integer", ""}}));
  EXPECT_FALSE(base.En_transaccion());
}

TEST_F(DirectorioTest, ANewCompanyWithoutContactsOrAddressesIsOneRow) {
  Empresa_a_guardar e;
  e.nombre = "   ";
  EXPECT_EQ(Escribe_empresa(base, e), "7");
  e.nombre = "Otra";
  e.contactos = std::vector<DatosContacto>{};
  EXPECT_EQ(Escribe_empresa(base, e), "8");

  EXPECT_EQ(Entidades(), (Filas{{"7", "   ", "", "0", "integer"}, {"8", "Otra", "", "0", "integer"}}));
  EXPECT_EQ(Personas(), Filas{});
  EXPECT_EQ(Domicilios(), Filas{});
}

// A stored company's rows are touched only where the dialog changed
// something, and a changed list replaces all its rows, an empty one too.
TEST_F(DirectorioTest, AStoredCompanyRewritesOnlyWhatChanged) {
  const QString id = Escribe_empresa(base, Frigorifico());
  const QString otra = Agrega_empresa(base, "Otra S.R.L.");
  Agrega_persona(base, otra, "Ana", "Paz");
  Agrega_domicilio(base, otra, "Mitre 1");
  const Filas entidades = Entidades(), personas = Personas(), domicilios = Domicilios();

  Empresa_a_guardar solo_contactos;
  solo_contactos.id = id;
  solo_contactos.nombre = "no se escribe";
  solo_contactos.contactos = std::vector<DatosContacto>{{"Luis", "", "nota"}};
  EXPECT_EQ(Escribe_empresa(base, solo_contactos), id);
  EXPECT_EQ(Entidades(), entidades);
  EXPECT_EQ(Personas(), (Filas{personas[2], {"14", "7", "integer", "", "Luis", "nota"}}));
  EXPECT_EQ(Domicilios(), domicilios);

  Empresa_a_guardar solo_datos;
  solo_datos.id = id;
  solo_datos.nombre = "Frigorífico Ñandú S.A.U.";
  solo_datos.CUIT = "";
  solo_datos.rol = 0;
  solo_datos.datos_cambiados = true;
  Escribe_empresa(base, solo_datos);
  EXPECT_EQ(Entidades(), (Filas{{"7", Ansi("Frigorífico Ñandú S.A.U."), "", "0", "integer"}, entidades[1]}));
  EXPECT_EQ(Domicilios(), domicilios);

  Empresa_a_guardar sin_domicilios;
  sin_domicilios.id = id;
  sin_domicilios.domicilios = std::vector<DatosDomicilio>{};
  Escribe_empresa(base, sin_domicilios);
  EXPECT_EQ(Domicilios(), Filas{domicilios[2]});
  EXPECT_EQ(Personas().size(), 2u);
}

TEST_F(DirectorioTest, DeletingACompanyTakesItsContactsAndAddressesOnly) {
  const QString id = Escribe_empresa(base, Frigorifico());
  const QString otra = Agrega_empresa(base, "Otra S.R.L.");
  Agrega_persona(base, otra, "Ana", "Paz");
  Agrega_domicilio(base, otra, "Mitre 1");

  Elimina_empresa(base, id);

  EXPECT_EQ(Consulta(base, "SELECT id FROM Entidades;"), (Filas{{"8"}}));
  EXPECT_EQ(Consulta(base, "SELECT entidad, nombre FROM Personas;"), (Filas{{"8", "Ana"}}));
  EXPECT_EQ(Consulta(base, "SELECT entidad, calle FROM Domicilios;"), (Filas{{"8", "Mitre 1"}}));
  EXPECT_FALSE(base.En_transaccion());
}

// A statement refused halfway (here by a trigger standing for any failure
// of the engine; the suite's connections fire none, this one is let to)
// undoes the whole save or delete: nothing is half-saved.
TEST_F(DirectorioTest, AFailureHalfwayLeavesTheDirectoryAsItWas) {
  const QString id = Escribe_empresa(base, Frigorifico());
  sqlite3_db_config(base.Conexion, SQLITE_DBCONFIG_ENABLE_TRIGGER, 1, nullptr);
  base.Ejecuta(
      "CREATE TRIGGER rechaza BEFORE INSERT ON Personas WHEN NEW.nombre = 'Rechazado'"
      " BEGIN SELECT RAISE(ABORT, 'contacto rechazado'); END;"
      "CREATE TRIGGER protege BEFORE DELETE ON Entidades WHEN OLD.nombre LIKE 'Frigor%'"
      " BEGIN SELECT RAISE(ABORT, 'empresa protegida'); END;");
  const Filas entidades = Entidades(), personas = Personas(), domicilios = Domicilios();

  Empresa_a_guardar nueva = Frigorifico();
  nueva.nombre = "Nueva";
  nueva.contactos->push_back({"Rechazado", "", ""});
  Empresa_a_guardar cambiada = Frigorifico();
  cambiada.id = id;
  cambiada.datos_cambiados = true;
  cambiada.nombre = "Cambiada";
  cambiada.domicilios = std::vector<DatosDomicilio>{};
  cambiada.contactos = std::vector<DatosContacto>{{"Rechazado", "", ""}};

  EXPECT_EQ(Mensaje_de([&] { Escribe_empresa(base, nueva); }), "contacto rechazado");
  EXPECT_EQ(Mensaje_de([&] { Escribe_empresa(base, cambiada); }), "contacto rechazado");
  EXPECT_EQ(Mensaje_de([&] { Elimina_empresa(base, id); }), "empresa protegida");

  EXPECT_EQ(Entidades(), entidades);
  EXPECT_EQ(Personas(), personas);
  EXPECT_EQ(Domicilios(), domicilios);
  EXPECT_FALSE(base.En_transaccion());
}

// SQLite opens a file it may not write read-only; "mode=ro" gives that
// state also to root, whom file modes do not stop.
TEST_F(DirectorioTest, AReadOnlyDatabaseRefusesEveryWriteSayingSoInSpanish) {
  const QString id = Escribe_empresa(base, Frigorifico());
  const Filas entidades = Entidades(), personas = Personas(), domicilios = Domicilios();
  Velsqlite solo_lectura(URI_base_de_datos() + "?mode=ro");

  Empresa_a_guardar cambiada = Frigorifico();
  cambiada.id = id;
  cambiada.datos_cambiados = true;
  EXPECT_EQ(Mensaje_de([&] { Escribe_empresa(solo_lectura, Frigorifico()); }), "La base de datos es de solo lectura");
  EXPECT_EQ(Mensaje_de([&] { Escribe_empresa(solo_lectura, cambiada); }), "La base de datos es de solo lectura");
  EXPECT_EQ(Mensaje_de([&] { Elimina_empresa(solo_lectura, id); }), "La base de datos es de solo lectura");
  EXPECT_FALSE(solo_lectura.En_transaccion());

  EXPECT_EQ(Entidades(), entidades);
  EXPECT_EQ(Personas(), personas);
  EXPECT_EQ(Domicilios(), domicilios);
}

TEST_F(DirectorioTest, AConnectionThatNeverOpenedFailsEveryCallWithAMessage) {
  Velsqlite sin_abrir;
  const std::string mensaje = "No hay ninguna base de datos abierta.";
  EXPECT_EQ(Mensaje_de([&] { Empresas_del_directorio(sin_abrir); }), mensaje);
  EXPECT_EQ(Mensaje_de([&] { Empresas_que_contienen(sin_abrir, "a"); }), mensaje);
  EXPECT_EQ(Mensaje_de([&] { Contactos_de(sin_abrir, "7"); }), mensaje);
  EXPECT_EQ(Mensaje_de([&] { Escribe_empresa(sin_abrir, Frigorifico()); }), mensaje);
  EXPECT_EQ(Mensaje_de([&] { Elimina_empresa(sin_abrir, "7"); }), mensaje);
  // An id that is no stored company needs no database.
  for (const char* id : {"0", "-3", "abc", ""}) {
    EXPECT_TRUE(Contactos_de(sin_abrir, id).empty()) << id;
    EXPECT_TRUE(Domicilios_de(sin_abrir, id).empty()) << id;
  }
}

// The company dialog starts from every stored contact, those with notes
// alone too, whatever the list showed of the company.
TEST_F(DirectorioTest, ACompanysContactsAndAddressesAreReadWhole) {
  const QString id = Escribe_empresa(base, Frigorifico());
  Agrega_persona(base, id, "", "", "solo notas");
  Agrega_domicilio(base, Agrega_empresa(base, "Otra"), "Mitre 1");

  EXPECT_EQ(Contactos_de(base, id), (std::vector<DatosContacto>{{"José", "O'Connor", "Jefe de planta\nInterno 12"},
                                                                 {"", "Núñez", ""},
                                                                 {"", "", "solo notas"}}));
  EXPECT_EQ(Domicilios_de(base, id), *Frigorifico().domicilios);
  EXPECT_TRUE(Contactos_de(base, "99").empty());
}

// Names, contacts and addresses are stored in Windows-1252 as typed and read
// back, listed and found as typed; those that the earlier Windows programs
// wrote in that code page read back unchanged; only a character the code
// page lacks becomes "?".
TEST_F(DirectorioTest, TextsGoBothWaysInTheWindowsCodePage) {
  const struct {
    const char* que;
    const char* tecleado;  // none: the bytes were written by an earlier program
    std::string bytes;
    const char* leido;
  } casos[] = {
      {"typed", "“Ñandú” – 10 € …", "\x93\xD1" "and\xFA\x94 \x96 10 \x80 \x85", "“Ñandú” – 10 € …"},
      {"typed", "Œuvre ‘Žilina’ Š.A.™", "\x8Cuvre \x91\x8Eilina\x92 \x8A.A.\x99", "Œuvre ‘Žilina’ Š.A.™"},
      {"outside the code page", "Łódź 😀", "?\xF3" "d? ?", "?ód? ?"},
      {"earlier program", nullptr, "Caf\xE9 \x84" "El Sol\x93 \x97 N\xBA 5", "Café „El Sol“ — Nº 5"},
      {"earlier program", nullptr, "\x9F\xFF \x9A\x8A \x9C\x8C \x9E\x8E \x86\x87\x89\x8B\x9B", "Ÿÿ šŠ œŒ žŽ †‡‰‹›"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.que);
    Empresa_a_guardar e;
    QString id;
    if (caso.tecleado) {
      const QString texto = QString::fromUtf8(caso.tecleado);
      e.nombre = texto;
      e.contactos = std::vector<DatosContacto>{{texto, texto, texto}};
      e.domicilios = std::vector<DatosDomicilio>{{texto, texto, "", "", ""}};
      id = Escribe_empresa(base, e);
    } else {
      base.Ejecuta("INSERT INTO Entidades (nombre, rol) VALUES (?, 1);", {caso.bytes});
      id = QString::number(base.Ultimo_id());
      base.Ejecuta("INSERT INTO Personas (entidad, nombre, apellido, Notas) VALUES (?, ?, ?, ?);",
                   {id.toStdString(), caso.bytes, caso.bytes, caso.bytes});
      base.Ejecuta("INSERT INTO Domicilios (entidad, calle, ciudad) VALUES (?, ?, ?);",
                   {id.toStdString(), caso.bytes, caso.bytes});
    }
    EXPECT_EQ(Consulta(base, "SELECT nombre FROM Entidades WHERE id = " + id.toStdString() + ";"),
              Filas{{caso.bytes}});
    EXPECT_EQ(Consulta(base, "SELECT nombre, apellido, Notas FROM Personas WHERE entidad = " + id.toStdString() + ";"),
              (Filas{{caso.bytes, caso.bytes, caso.bytes}}));

    const QString leido = QString::fromUtf8(caso.leido);
    const std::vector<Empresa_en_la_lista> encontradas = Empresas_que_contienen(base, leido.toLower());
    ASSERT_EQ(encontradas.size(), 1u);
    EXPECT_EQ(encontradas[0].nombre, leido);
    EXPECT_EQ(encontradas[0].contactos, leido + " " + leido + "; ");
    EXPECT_EQ(Contactos_de(base, id), (std::vector<DatosContacto>{{leido, leido, leido}}));
    EXPECT_EQ(Domicilios_de(base, id), (std::vector<DatosDomicilio>{{leido, leido, "", "", ""}}));
    Elimina_empresa(base, id);
  }
}

class ListaTest : public DirectorioTest {
protected:
  void SetUp() override {
    DirectorioTest::SetUp();
    // Stored in neither order; "alfa" has a contact with notes only.
    nandu = Agrega_empresa(base, "Frigorífico Ñandú S.A.", "30-71234567-9", "2");
    alfa = Agrega_empresa(base, "alfa", "", "7");
    beta = Agrega_empresa(base, "Beta", "20-11111111-1", "abc");
    Agrega_persona(base, nandu, "José", "Pérez");
    Agrega_persona(base, nandu, "Ana", "");
    Agrega_persona(base, nandu, "", "PÉREZ");
    Agrega_persona(base, alfa, "", "", "solo notas");
    Agrega_persona(base, beta, "Luis", "Párez");
    Agrega_domicilio(base, beta, "Av. O'Higgins 1234");
  }

  QStringList Nombres(const std::vector<Empresa_en_la_lista>& empresas) {
    QStringList nombres;
    for (const Empresa_en_la_lista& e : empresas) nombres << e.nombre + " [" + e.contactos + "]";
    return nombres;
  }

  QString nandu, alfa, beta;
};

TEST_F(ListaTest, TheListHoldsEveryCompanyByNameAsTextWithItsNamedContacts) {
  ASSERT_EQ(Agrega_empresa(base, "Beta", "", "1"), "10");
  Agrega_empresa(base, "Ñandú");

  const std::vector<Empresa_en_la_lista> empresas = Empresas_del_directorio(base);

  // Capitals before small letters, accented ones last; the ids as texts.
  EXPECT_EQ(Nombres(empresas), QStringList({"Beta []", "Beta [Luis Párez; ]",
                                            "Frigorífico Ñandú S.A. [José Pérez; Ana ;  PÉREZ; ]", "alfa []",
                                            "Ñandú []"}));
  const Empresa_en_la_lista& frigorifico = empresas[2];
  EXPECT_EQ(frigorifico.id, nandu);
  EXPECT_EQ(frigorifico.rol, "2");
  EXPECT_EQ(empresas[3].rol, "7");
  EXPECT_EQ(empresas[1].rol, "abc");
}

// The search text is bound, never pasted into the SQL: quotes, wildcards
// and statements are only text to find, and letter case never counts.
TEST_F(ListaTest, ASearchFindsNamesTaxIdsAndContactsByTheSuitesRule) {
  const struct {
    const char* texto;
    QStringList encontradas;
  } casos[] = {
      {"ñandú", {"Frigorífico Ñandú S.A. [José Pérez; Ana ;  PÉREZ; ]"}},
      {"FRIGORÍFICO", {"Frigorífico Ñandú S.A. [José Pérez; Ana ;  PÉREZ; ]"}},
      {"pérez", {"Frigorífico Ñandú S.A. [José Pérez;  PÉREZ; ]"}},
      {"ana", {"Frigorífico Ñandú S.A. [Ana ; ]"}},
      {"PÁREZ", {"Beta [Luis Párez; ]"}},
      {"30-7123", {"Frigorífico Ñandú S.A. [José Pérez; Ana ;  PÉREZ; ]"}},
      {"-1111", {"Beta [Luis Párez; ]"}},
      {"a", {"Beta [Luis Párez; ]", "Frigorífico Ñandú S.A. [José Pérez; Ana ;  PÉREZ; ]", "alfa []"}},
      {"", {"Beta [Luis Párez; ]", "Frigorífico Ñandú S.A. [José Pérez; Ana ;  PÉREZ; ]", "alfa []"}},
      {"solo notas", {}},
      {"%", {}},
      {"_", {}},
      {"P_rez", {}},
      {"'", {}},
      {"'); delete from entidades; --", {}},
      {"x' OR '1'='1", {}},
  };
  for (const auto& caso : casos)
    EXPECT_EQ(Nombres(Empresas_que_contienen(base, QString::fromUtf8(caso.texto))), caso.encontradas) << caso.texto;

  Agrega_empresa(base, "100% Protección_Total O'Brien");
  for (const char* texto : {"%", "_", "'", "o'brien", "100% p"})
    EXPECT_EQ(Nombres(Empresas_que_contienen(base, QString::fromUtf8(texto))),
              QStringList({"100% Protección_Total O'Brien []"}))
        << texto;
  EXPECT_EQ(Consulta(base, "SELECT count(*) FROM Entidades;"), (Filas{{"4"}}));
  EXPECT_EQ(Consulta(base, "SELECT count(*) FROM Personas;"), (Filas{{"5"}}));
}

// Texts at the bound, in every column the list could read: each
// `prefijo` followed by as many copies of `relleno` as make the bound.
class Textos_al_limite : public DirectorioTest {
protected:
  static std::string Al_limite(const std::string& prefijo, char relleno) {
    return "'" + prefijo + "' || printf('%.*c', " + std::to_string(largo_maximo_de_texto - int(prefijo.size())) +
           ", '" + relleno + "')";
  }
  QString Agrega_gigante(const std::string& prefijo, char relleno) {
    base.Ejecuta("INSERT INTO Entidades (nombre, CUIT, rol) VALUES (" + Al_limite(prefijo, relleno) + ", " +
                 Al_limite("", '9') + ", 1);");
    const std::string id = std::to_string(base.Ultimo_id());
    base.Ejecuta("INSERT INTO Personas (entidad, nombre, apellido, Notas) VALUES (" + id + ", " +
                 Al_limite("Ana ", 'n') + ", " + Al_limite("Paz ", 'p') + ", " + Al_limite("", 'z') + ");");
    base.Ejecuta("INSERT INTO Domicilios (entidad, calle) VALUES (" + id + ", " + Al_limite("Mitre ", 'm') + ");");
    return QString::fromStdString(id);
  }
  // The largest block of memory SQLite was asked for while reading: a
  // value handed over whole takes one of its size.
  template <class Lectura>
  int Mayor_bloque_de_sqlite(Lectura lectura) {
    int usado = 0, mayor = 0;
    sqlite3_status(SQLITE_STATUS_MALLOC_SIZE, &usado, &mayor, 1);
    lectura();
    sqlite3_status(SQLITE_STATUS_MALLOC_SIZE, &usado, &mayor, 0);
    return mayor;
  }
};

// The list reads of each text the beginning that a cell shows, and the
// search reads whole only what it searches, keeping the beginnings too.
TEST_F(Textos_al_limite, TheListReadsOfEachTextOnlyWhatItShows) {
  for (const char* prefijo : {"Gigante A ", "Gigante B ", "Gigante C "}) Agrega_gigante(prefijo, 'g');
  Agrega_empresa(base, "Chica S.A.");
  const QString nombre_visto = "Gigante A " + QString(largo_a_la_vista - 10, 'g') + QString::fromUtf8("…");
  const QString contactos_vistos = "Ana " + QString(largo_a_la_vista - 4, 'n') + QString::fromUtf8("…");

  std::vector<Empresa_en_la_lista> lista;
  EXPECT_LT(Mayor_bloque_de_sqlite([&] { lista = Empresas_del_directorio(base); }), 100000);
  ASSERT_EQ(lista.size(), 4u);
  EXPECT_EQ(lista[0], (Empresa_en_la_lista{lista[0].id, "Chica S.A.", "1", ""}));
  EXPECT_EQ(lista[1], (Empresa_en_la_lista{lista[1].id, nombre_visto, "1", contactos_vistos}));

  EXPECT_GT(Mayor_bloque_de_sqlite([&] { lista = Empresas_que_contienen(base, "ana nnnn"); }), largo_maximo_de_texto)
      << "the names are searched whole";
  ASSERT_EQ(lista.size(), 3u);
  EXPECT_EQ(lista[0], (Empresa_en_la_lista{lista[0].id, nombre_visto, "1", contactos_vistos}));
  // Found by what lies at the end of a name or a tax identification.
  for (const QString& al_final : {"Gigante B " + QString(largo_maximo_de_texto - 10, 'g'), QString(30, '9')})
    EXPECT_EQ(Empresas_que_contienen(base, al_final).size(), al_final.startsWith("G") ? 1u : 3u);
}

// Names that read alike for all a cell shows are still ordered by the
// whole of them: a shorter one first, then by what tells them apart,
// wherever it is.
TEST_F(Textos_al_limite, NamesAlikeForAllACellShowsAreOrderedByTheWholeOfThem) {
  const std::string comun = "Igual ";
  base.Ejecuta("INSERT INTO Entidades (id, nombre, rol) VALUES (20, " + Al_limite(comun, 'i') + " || 'b', 1);");
  base.Ejecuta("INSERT INTO Entidades (id, nombre, rol) VALUES (21, " + Al_limite(comun, 'i') + " || 'a', 1);");
  base.Ejecuta("INSERT INTO Entidades (id, nombre, rol) VALUES (22, substr(" + Al_limite(comun, 'i') + ", 1, " +
               std::to_string(largo_a_la_vista) + "), 1);");
  base.Ejecuta("INSERT INTO Entidades (id, nombre, rol) VALUES (23, " + Al_limite(comun, 'i') + " || 'a', 1);");
  QStringList ids;
  for (const Empresa_en_la_lista& empresa : Empresas_del_directorio(base)) ids << empresa.id;
  EXPECT_EQ(ids, QStringList({"22", "21", "23", "20"}));
}

}  // namespace
