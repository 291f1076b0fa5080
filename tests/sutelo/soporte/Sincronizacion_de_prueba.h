#pragma once
// What the export and import tests of the data folder start from: the
// user's data folder filled ("previo") with a previous backup beside it,
// and another machine's data folder to export and import here.
#include <gtest/gtest.h>

#include <QDir>
#include <QString>
#include <QStringList>

#include "Datos_de_prueba.h"
#include "Entorno_de_prueba.h"
#include "base/Nombres_de_archivo.h"
#include "datos/Basededatos.h"
#include "exportacion/Exportacion.h"
#include "importacion/Importacion.h"

// A name as a file copied from an old Windows disk may have it: "café.txt"
// in Windows-1252, which is not UTF-8.
inline const QString de_windows = Nombre_desde_bytes("caf\xE9.txt");

// The companies that Crea_base writes, in order.
inline QStringList Empresas_marcadas(const QString& marca) {
  QStringList empresas;
  for (int i = 0; i < 200; ++i) empresas << QString("Empresa %1 %2").arg(marca).arg(i);
  return empresas;
}

// The import's refusal of the archive the user chose, as its box words it.
inline QString Archivo_rechazado(const QString& archivo, const QString& clausula, const QString& consejo) {
  return QString::fromUtf8("El archivo elegido, \"%1\", no se puede importar: %2.\n%3\nLos datos no se han modificado.")
      .arg(archivo, clausula, consejo);
}

class Sincronizacion_ : public ::testing::Test {
protected:
  // What the data folder held before: the import must leave it so, byte
  // for byte, whenever it fails.
  void SetUp() override {
    previo = Llena_datos(datos, "previo");
    Escribe(resguardo, "resguardo anterior");
  }

  // An archive exported from another machine's data folder.
  QString Exporta_otros_datos() {
    otros = Llena_datos(carpeta.Ruta("otra/Deveraz i Rarovirad/"), "otros");
    Escribe(carpeta.Ruta("otra/Deveraz i Rarovirad/solo en la otra"), "nuevo");
    otros = Contenido_de(carpeta.Ruta("otra/Deveraz i Rarovirad/"));
    const QString archivo = carpeta.Ruta("Datos.dat");
    Exportacion(carpeta.Ruta("otra/Deveraz i Rarovirad/"), avance).Guarda_en(archivo);
    return archivo;
  }

  // The room the import of the other data needs beside the data folder:
  // each file takes whole blocks of 4 KiB, the archive's files, the
  // directory written anew, the copies of the data files and the backup
  // packed from them.
  qint64 Necesario_para_importar_otros() const {
    const auto en_bloques = [](qint64 bytes) { return (bytes + 4095) / 4096 * 4096; };
    // The directory is written anew beside the archive's.
    qint64 necesario = en_bloques(otros.at("orvanta.sqlite").size()), resguardo = 0;
    for (const auto& [nombre, bytes] : otros) necesario += en_bloques(bytes.size());
    for (const auto& [nombre, bytes] : previo) {
      necesario += en_bloques(bytes.size());
      resguardo += bytes.size();
    }
    return necesario + en_bloques(resguardo);
  }

  // Nothing changed: the data, the sub-folder, the previous backup, and no
  // working folder or provisional backup left behind.
  void Sin_cambios() {
    EXPECT_EQ(Contenido_de(datos), previo);
    EXPECT_EQ(Lee(datos + "logos/logo.png"), "no es un archivo de datos");
    EXPECT_EQ(Lee(resguardo), "resguardo anterior");
    Sin_restos();
  }

  // The import of the archive refused: the text of its one box, which is
  // captioned "Importar".
  QString Rechazo_de(const QString& archivo) {
    const auto cajas = Cajas_de([&] { Importa_datos(datos, archivo, avance); });
    if (cajas.size() != 1) {
      ADD_FAILURE() << cajas.size() << " boxes instead of one";
      return {};
    }
    EXPECT_EQ(cajas[0].Titulo, "Importar");
    return cajas[0].Texto;
  }

  // No working or staging folder left.
  void Sin_restos_de_trabajo() {
    EXPECT_EQ(Carpetas_de_trabajo_restantes(), QStringList());
    EXPECT_EQ(QDir(carpeta.Ruta("PROGRAMDATA/Velmora")).entryList({"*.provisional-*"}, QDir::AllEntries | QDir::Hidden),
              QStringList());
  }

  void Sin_restos() {
    EXPECT_EQ(Carpetas_de_trabajo_restantes(), QStringList());
    QStringList junto_a_los_datos =
        QDir(carpeta.Ruta("PROGRAMDATA/Velmora")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    junto_a_los_datos.sort();
    EXPECT_EQ(junto_a_los_datos, QStringList({"Deveraz i Rarovirad", "Deveraz i Rarovirad.lock", "data_BAK.7z"}))
        << "no staging folder, provisional backup or journal left";
  }

  Carpeta_de_prueba carpeta;
  Avance avance;
  QString datos = Ruta_de_datos();
  QString resguardo = carpeta.Ruta("PROGRAMDATA/Velmora/data_BAK.7z");
  Contenido previo, otros;
};