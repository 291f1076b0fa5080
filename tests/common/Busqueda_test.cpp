#include "datos/Busqueda.h"

#include <gtest/gtest.h>

#include <QFile>

#include "apoyo/Entorno_de_prueba.h"
#include "datos/Velsqlite.h"
#include "textos/Textos.h"

namespace {

// Both texts as the database holds them: Windows-1252, one byte per character.
bool Contiene(const QString& texto, const QString& buscado) {
  return Contiene_texto(Convierte_a_string(texto), Convierte_a_string(buscado));
}

TEST(Busqueda, LetterCaseIsIgnoredForEveryLetterButAccentsCount) {
  const struct {
    const char* texto;
    const char* buscado;
    bool encontrado;
  } casos[] = {
      {"Pérez", "pérez", true},
      {"PÉREZ", "pérez", true},
      {"pérez", "PÉREZ", true},
      {"Párez", "pérez", false},
      {"Perez", "pérez", false},
      {"Frigorífico Ñandú S.A.", "ñandú", true},
      {"Frigorífico Ñandú S.A.", "FRIGORÍFICO", true},
      {"Frigorífico Ñandú S.A.", "nandu", false},
      {"ÁÉÍÓÚÜÑ ÀÈÌÒÙ ÂÊÎÔÛ ÇÃÕ", "áéíóúüñ àèìòù âêîôû çãõ", true},
      // The code page's own letters, whose two cases lie apart in it.
      {"ŠKODA ŒUVRE ŽILINA ŸVES", "škoda œuvre žilina ÿves", true},
      {"škoda œuvre žilina ÿves", "ŠKODA ŒUVRE ŽILINA ŸVES", true},
      {"Skoda Oeuvre Zilina Yves", "škoda", false},
      {"“El Ceibo” – 10 € …", "“el ceibo” – 10 € …", true},
      {"Matafuegos del Sur", "DEL SUR", true},
      {"Matafuegos del Sur", "sur ", false},
      {"Matafuegos", "", true},
      {"", "", true},
      {"", "a", false},
      // "×" and "÷" are no letters: neither is the other's capital.
      {"3×4", "3÷4", false},
      // Wildcards of LIKE and GLOB are only characters here.
      {"100% Protección", "%", true},
      {"100% Protección", "1%P", false},
      {"Sin_Datos SRL", "_", true},
      {"SinXDatos SRL", "n_d", false},
      {"Acme", "A*", false},
      {"Av. O'Higgins 1234", "o'higgins", true},
      // Bytes that UTF-8 would read as continuations still start a match.
      {"Nº 5 ¿dónde?", "º 5 ¿", true},
  };
  for (const auto& caso : casos)
    EXPECT_EQ(Contiene(QString::fromUtf8(caso.texto), QString::fromUtf8(caso.buscado)), caso.encontrado)
        << caso.texto << " / " << caso.buscado;
}

class Busqueda_en_sql : public ::testing::Test {
protected:
  void SetUp() override {
    QFile archivo(carpeta.Ruta("prueba.sqlite"));
    ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
    archivo.close();
    base.Abre(QFile::encodeName(archivo.fileName()).toStdString());
    base.Ejecuta("CREATE TABLE t (nombre TEXT);");
    for (const char* nombre : {"Pérez", "PÉREZ", "Párez", "100% Protección"})
      base.Ejecuta("INSERT INTO t VALUES (?);", {Convierte_a_string(QString::fromUtf8(nombre))});
    base.Ejecuta("INSERT INTO t VALUES (NULL);");
  }

  std::vector<std::vector<std::string>> Encontrados(const char* buscado) {
    base.Ejecuta("SELECT nombre FROM t WHERE contiene(nombre, ?) ORDER BY rowid;",
                 {Convierte_a_string(QString::fromUtf8(buscado))});
    return base.Filas;
  }

  Carpeta_de_prueba carpeta;
  Velsqlite base;
};

// Every connection the wrapper opens knows the rule; NULL is never found.
TEST_F(Busqueda_en_sql, EveryOpenedConnectionSearchesByTheRule) {
  using Filas = std::vector<std::vector<std::string>>;
  EXPECT_EQ(Encontrados("pérez"), (Filas{{"P\xE9rez"}, {"P\xC9REZ"}}));
  EXPECT_EQ(Encontrados("%"), (Filas{{"100% Protecci\xF3n"}}));
  EXPECT_EQ(Encontrados(""), (Filas{{"P\xE9rez"}, {"P\xC9REZ"}, {"P\xE1rez"}, {"100% Protecci\xF3n"}}));
  base.Ejecuta("SELECT contiene(NULL, ''), contiene('a', NULL), contiene(NULL, NULL);");
  EXPECT_EQ(base.Filas, (Filas{{"0", "0", "0"}}));
}

}  // namespace
