/*
 * Checks the embedded SQLite template Plantilla_orvanta, a byte array with its size, which the
 * fixture writes to a scratch file and opens with Velsqlite before each test. The header is read
 * straight from the bytes, everything else through SQL whose results come back as rows of text.
 * The tests pin the file format, the table order, the directory tables' columns, the seeded rows
 * and the AUTOINCREMENT sequences, so a regenerated template must keep them all.
 */
#include "datos/Plantilla.h"

#include <gtest/gtest.h>

#include <QFile>
#include <string>
#include <vector>

#include "apoyo/Entorno_de_prueba.h"
#include "datos/Velsqlite.h"

namespace {

using Filas = std::vector<std::vector<std::string>>;

// Reads `bytes` bytes from offset `desde` of the template as a big-endian integer, the SQLite
// header's byte order: bytes 0x04, 0x00 at offset 16 give 4 * 256 = 1024.
unsigned Entero_de_cabecera(std::size_t desde, std::size_t bytes) {
  unsigned valor = 0;
  for (std::size_t i = desde; i < desde + bytes; ++i) valor = valor << 8 | Plantilla_orvanta[i];
  return valor;
}

class PlantillaTest : public ::testing::Test {
protected:
  Carpeta_de_prueba carpeta;
  Velsqlite base;
  // The bytes are written and the file closed before Abre, so the connection sees the whole file;
  // encodeName gives the path in the local 8-bit form.
  void SetUp() override {
    QFile archivo(carpeta.Ruta("orvanta.sqlite"));
    ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
    archivo.write(reinterpret_cast<const char*>(Plantilla_orvanta), Plantilla_orvanta_tamano);
    archivo.close();
    base.Abre(QFile::encodeName(archivo.fileName()).toStdString());
  }
  Filas Consulta(const std::string& sql) {
    base.Ejecuta(sql);
    return base.Filas;
  }
};

TEST_F(PlantillaTest, IsARollbackJournalDatabaseOf1024BytePagesInUtf8AtVersion2) {
  ASSERT_GE(Plantilla_orvanta_tamano, 100u);
  // The count of 16 keeps the NUL that ends "SQLite format 3" in both strings.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(Plantilla_orvanta), 16), std::string("SQLite format 3", 16));
  EXPECT_EQ(Entero_de_cabecera(16, 2), 1024u);
  EXPECT_EQ(Entero_de_cabecera(18, 1), 1u) << "write version: rollback journal";
  EXPECT_EQ(Entero_de_cabecera(19, 1), 1u) << "read version: rollback journal";
  // Offset 28 holds the database size in pages; times the 1024-byte page it must equal the array's
  // length, so no page is missing or left over.
  EXPECT_EQ(Entero_de_cabecera(28, 4) * 1024u, Plantilla_orvanta_tamano);

  EXPECT_EQ(Consulta("PRAGMA encoding; PRAGMA user_version; PRAGMA auto_vacuum; PRAGMA freelist_count;"),
            (Filas{{"UTF-8"}, {"2"}, {"0"}, {"0"}}));
  EXPECT_EQ(Consulta("PRAGMA integrity_check;"), (Filas{{"ok"}}));
}

TEST_F(PlantillaTest, HoldsTheSchemaTablesInOrder) {
  EXPECT_EQ(Consulta("SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE 'sqlite%' ORDER BY rowid;"),
            (Filas{{"Presupuestos"}, {"Domicilios"}, {"Entidades"}, {"Personas"}, {"Roles"}, {"Bandas"},
                   {"Membretes"}, {"Logotipo"}, {"Informes"}, {"Moneda"}}));
}

// The programs read and write these three tables by column name and position.
TEST_F(PlantillaTest, DirectoryTablesHaveTheColumnsTheProgramsUse) {
  // notnull is quoted because it is an SQL keyword. dflt_value is the default's SQL text: "''" is
  // an empty-string default, "null" a NULL written as the default, and "" no default at all, since
  // Velsqlite turns a NULL result into empty text.
  const std::string consulta = "SELECT name, type, \"notnull\", dflt_value, pk FROM pragma_table_info(?);";
  const struct {
    const char* tabla;
    Filas columnas;
  } casos[] = {
      {"Entidades",
       {{"id", "INTEGER", "1", "1", "1"},
        {"nombre", "VARCHAR(128)", "1", "", "0"},
        {"rol", "INT", "1", "", "0"},
        {"CUIT", "VARCHAR", "0", "''", "0"}}},
      {"Personas",
       {{"id", "INTEGER", "1", "1", "1"},
        {"entidad", "INT", "0", "0", "0"},
        {"apellido", "VARCHAR(100)", "0", "''", "0"},
        {"nombre", "VARCHAR(100)", "0", "''", "0"},
        {"Notas", "VARCHAR", "0", "''", "0"}}},
      {"Domicilios",
       {{"id", "INTEGER", "1", "1", "1"},
        {"pais", "VARCHAR(60)", "0", "null", "0"},
        {"provincia", "VARCHAR(60)", "0", "null", "0"},
        {"codigopostal", "VARCHAR(16)", "0", "''", "0"},
        {"calle", "VARCHAR(80)", "0", "null", "0"},
        {"entidad", "INT", "0", "", "0"},
        {"ciudad", "VARCHAR(60)", "0", "", "0"}}},
  };
  for (const auto& caso : casos) {
    base.Ejecuta(consulta, {caso.tabla});
    EXPECT_EQ(base.Filas, caso.columnas) << caso.tabla;
  }
}

TEST_F(PlantillaTest, CarriesTheRolesCurrenciesAndSequencesButNoCompanies) {
  EXPECT_EQ(Consulta("SELECT id, nombre FROM Roles ORDER BY id;"),
            (Filas{{"1", "Cliente"}, {"2", "Proveedor"}, {"3", "Otro"}}));
  // The programs read single bytes: "dólar" must hold 0xF3, not UTF-8.
  EXPECT_EQ(Consulta("SELECT id, signo, nombre FROM Moneda ORDER BY id;"),
            (Filas{{"1", "$", "peso"}, {"2", "US$", "d\xF3lar"}}));
  EXPECT_EQ(Consulta("SELECT name, seq FROM sqlite_sequence ORDER BY name;"),
            (Filas{{"Bandas", "119"}, {"Domicilios", "5"}, {"Entidades", "6"}, {"Logotipo", "12"},
                   {"Membretes", "5"}, {"Personas", "10"}}));
  // Roles and Moneda, the two tables left out of the sum, hold the rows checked above.
  EXPECT_EQ(Consulta("SELECT (SELECT count(*) FROM Presupuestos) + (SELECT count(*) FROM Domicilios) +"
                     " (SELECT count(*) FROM Entidades) + (SELECT count(*) FROM Personas) +"
                     " (SELECT count(*) FROM Bandas) + (SELECT count(*) FROM Membretes) +"
                     " (SELECT count(*) FROM Logotipo) + (SELECT count(*) FROM Informes);"),
            (Filas{{"0"}}));
}

// Each AUTOINCREMENT id is one past its sqlite_sequence entry: Entidades at 6 gives 7, Membretes
// at 5 gives 6. The letterhead row comes from column defaults alone, which must fill company,
// address, phone and e-mail.
TEST_F(PlantillaTest, NewRowsContinueFromTheSequencesWithTheLetterheadDefaults) {
  base.Ejecuta("INSERT INTO Entidades (nombre, rol) VALUES ('Matafuegos del Sur S.A.', 1);");
  EXPECT_EQ(base.Ultimo_id(), 7);
  base.Ejecuta("INSERT INTO Membretes DEFAULT VALUES;");
  EXPECT_EQ(base.Ultimo_id(), 6);
  EXPECT_EQ(Consulta("SELECT empresa, direccion <> '', telefono <> '', email LIKE '%@%' FROM Membretes;"),
            (Filas{{"Orvanta S.R.L.", "1", "1", "1"}}));
}

}  // namespace
