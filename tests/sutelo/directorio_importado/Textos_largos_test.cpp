// Long texts of the company directory, as the programs wrote them, through
// the export, the import on another machine and the undo that the success
// box offers (importing "data_BAK.7z"): every row comes back byte for byte.
#include <gtest/gtest.h>

#include <QFile>
#include <QTest>
#include <algorithm>
#include <functional>
#include <map>

#include "Datos_de_prueba.h"
#include "Entorno_de_prueba.h"
#include "Entrada_de_prueba.h"
#include "exportacion/Exportacion.h"
#include "importacion/Importacion.h"
#include "UContacto.h"
#include "UDomicilio.h"
#include "Uempresa.h"
#include "datos/Basededatos.h"
#include "datos/Velsqlite.h"
#include "directorio/Directorio.h"
#include "formularios/Respondedor.h"
#include "textos/Textos.h"

namespace {

// A text of that many characters as a user pastes one: words with accents
// and Windows' own quotes, line breaks as the notes box keeps them.
QString Texto_largo(int caracteres, const QString& marca) {
  const QString frase = marca + QString::fromUtf8(" Ñandú “Pérez” – 4ª planta, depósito\r\n");
  QString texto;
  while (texto.size() < caracteres) texto += frase;
  return texto.left(caracteres);
}

// A company of that many characters in every text Firmario writes, with
// two contacts and two addresses, saved as Firmario saves it.
void Guarda_empresa_larga(const QString& base_de_datos, int caracteres, const QString& marca) {
  Velsqlite base(QFile::encodeName(base_de_datos).toStdString());
  const auto largo = [&](const char* que) { return Texto_largo(caracteres, marca + " " + que); };
  Empresa_a_guardar empresa;
  empresa.nombre = largo("nombre");
  empresa.CUIT = largo("CUIT");
  empresa.rol = 2;
  empresa.contactos = std::vector<DatosContacto>{{largo("nombre"), largo("apellido"), largo("notas")},
                                                 {"Ana", QString::fromUtf8("Giménez"), largo("notas")}};
  empresa.domicilios = std::vector<DatosDomicilio>{
      {largo("calle"), largo("ciudad"), largo("código postal"), largo("provincia"), largo("país")},
      {"Av. Colón 1", QString::fromUtf8("Córdoba"), "5000", QString::fromUtf8("Córdoba"), "Argentina"}};
  Escribe_empresa(base, empresa);
}

// This machine's data folder and another's, each with a company `guarda`
// writes into its directory (given the database's path and a mark): the
// other's exported and imported here, then the undo here, bring every row
// byte for byte. `comprueba` looks at a directory that holds the company of
// that mark: the other's before the export, this machine's after the
// import and after the undo.
using Comprobacion = std::function<void(const QString& base, const QString& marca)>;
void Exporta_importa_y_deshace(const std::function<void(const QString& base, const QString& marca)>& guarda,
                               const Comprobacion& comprueba) {
  Carpeta_de_prueba carpeta;
  const QString datos = Ruta_de_datos();
  const QString otra = carpeta.Ruta("otra/Deveraz i Rarovirad/");
  Llena_datos(datos, "previo");
  Llena_datos(otra, "otros");
  guarda(datos + "orvanta.sqlite", "previo");
  guarda(otra + "orvanta.sqlite", "otros");
  const std::map<QString, QStringList> previas = Filas_del_directorio(datos + "orvanta.sqlite");
  const std::map<QString, QStringList> exportadas = Filas_del_directorio(otra + "orvanta.sqlite");
  comprueba(otra + "orvanta.sqlite", "otros");

  Avance avance;
  const QString archivo = carpeta.Ruta("Datos.dat");
  Exportacion(otra, avance).Guarda_en(archivo);
  const Importacion_hecha hecha = Importa_datos(datos, archivo, avance);
  EXPECT_EQ(hecha.Sin_deshacer, QString());
  EXPECT_EQ(Filas_del_directorio(datos + "orvanta.sqlite"), exportadas);
  comprueba(datos + "orvanta.sqlite", "otros");

  Importa_datos(datos, hecha.Resguardo, avance);
  EXPECT_EQ(Filas_del_directorio(datos + "orvanta.sqlite"), previas);
  comprueba(datos + "orvanta.sqlite", "previo");
}

// The directories of earlier builds, whose fields had no limit, hold texts
// of 40,000 characters: an export of one imports on another machine, and
// the undo there brings back that machine's own, also with such texts.
TEST(Textos_largos, AnEarlierBuildsLongTextsGoThroughExportImportAndUndo) {
  Exporta_importa_y_deshace(
      [](const QString& base, const QString& marca) { Guarda_empresa_larga(base, 40000, marca); },
      [](const QString& base, const QString&) {
        EXPECT_EQ(Consulta_en(base, "SELECT max(length(CAST(Notas AS BLOB))) FROM Personas;"),
                  QStringList{"40000"});
      });
}

// What each field showed when its dialog was accepted, by the statement
// that reads its stored bytes back (as hexadecimal digits).
using Textos_mostrados = std::map<std::string, QString>;

// A new company entered through Firmario's own dialogs, each text pasted
// or dropped past what a field takes: line breaks of every kind (CR LF,
// lone CR and LF, the line and paragraph separators of other programs),
// letters outside Windows-1252, a NUL with the invisible control
// characters that follow it, and a word processor's no-break space.
// Whatever Firmario keeps of them, it keeps within what the import takes.
Textos_mostrados Entra_empresa_por_firmario(const QString& base_de_datos, const QString& marca) {
  const QString trozo = marca + QString::fromUtf8(" línea\r\nsola\rotra\nsep\u2028par\u2029Łódź € antes") + QChar(0) +
                        QString::fromUtf8("después\vvt\fff\u00a0fin ");
  QString largo;
  while (largo.size() < largo_maximo_de_texto + 10) largo += trozo;
  largo.truncate(largo_maximo_de_texto + 10);
  const std::string de_la_empresa = " WHERE entidad = (SELECT max(id) FROM Entidades);";
  Textos_mostrados mostrados;
  Velsqlite base(QFile::encodeName(base_de_datos).toStdString());
  TFEmpresa empresa(nullptr, base, "0");
  Respondedor::Al_mostrar([&](TForm&) {
    Entra_texto(empresa.Edit1, largo, Via_de_entrada::Ctrl_V);
    mostrados["SELECT hex(nombre) FROM Entidades WHERE id = (SELECT max(id) FROM Entidades);"] =
        Lo_que_muestra(empresa.Edit1);
    QTest::mouseClick(empresa.BAgregarPersona, Qt::LeftButton);
    QTest::mouseClick(empresa.BAgregarDomicilio, Qt::LeftButton);
    QTest::mouseClick(empresa.BAceptar, Qt::LeftButton);
  });
  Respondedor::Al_mostrar([&](TForm& formulario) {
    auto& contacto = dynamic_cast<TFContacto&>(formulario);
    Entra_texto(contacto.Edit1, largo, Via_de_entrada::Menu_contextual);
    Entra_texto(contacto.Memo1, largo, Via_de_entrada::Soltado);
    mostrados["SELECT hex(nombre) FROM Personas" + de_la_empresa] = Lo_que_muestra(contacto.Edit1);
    mostrados["SELECT hex(Notas) FROM Personas" + de_la_empresa] = Lo_que_muestra(contacto.Memo1);
    QTest::mouseClick(contacto.Button1, Qt::LeftButton);
  });
  Respondedor::Al_mostrar([&](TForm& formulario) {
    auto& domicilio = dynamic_cast<TFDomicilio&>(formulario);
    Entra_texto(domicilio.Edit2, largo, Via_de_entrada::Metodo_de_entrada);
    mostrados["SELECT hex(ciudad) FROM Domicilios" + de_la_empresa] = Lo_que_muestra(domicilio.Edit2);
    QTest::mouseClick(domicilio.BAceptar, Qt::LeftButton);
  });
  EXPECT_EQ(empresa.ShowModal(), mrOk);
  return mostrados;
}

// Each text is stored as its field showed it: no NUL cut it short, no
// invisible character or separator became a "?", and only the characters
// the code page lacks did.
void Espera_lo_mostrado(const QString& base, const Textos_mostrados& mostrados) {
  for (const auto& [consulta, mostrado] : mostrados) {
    EXPECT_FALSE(std::any_of(mostrado.begin(), mostrado.end(), [](QChar c) {
      return (c.category() == QChar::Other_Control && c != u'\r' && c != u'\n' && c != u'\t') ||
             c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
    })) << consulta;
    const QStringList guardado = Consulta_en(base, consulta.c_str());
    ASSERT_EQ(guardado.size(), 1) << consulta;
    EXPECT_TRUE(guardado[0].toLatin1() == QByteArray::fromStdString(Convierte_a_string(mostrado)).toHex().toUpper())
        << consulta;
  }
}

// What Firmario's fields take goes through the export, the import on
// another machine and the undo there, byte for byte as the fields showed
// it, however it entered.
TEST(Textos_largos, WhatFirmariosFieldsTakeGoesThroughExportImportAndUndo) {
  Respondedor::Activa(true);
  std::map<QString, Textos_mostrados> por_marca;
  Exporta_importa_y_deshace(
      [&](const QString& base, const QString& marca) { por_marca[marca] = Entra_empresa_por_firmario(base, marca); },
      [&](const QString& base, const QString& marca) {
        EXPECT_EQ(Consulta_en(base, "SELECT max(length(CAST(Notas AS BLOB))) > 999000 FROM Personas;"),
                  QStringList{"1"})
            << "the notes at the bound were saved";
        Espera_lo_mostrado(base, por_marca.at(marca));
      });
}

}  // namespace
