/*
 * Test helpers that snapshot a folder's files, write and read single files, fill a sample data
 * folder to compare against, and run the archiver to list or pack.
 */
#include "Datos_de_prueba.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include "Archivador.h"
#include "base/Carpetas.h"

// Only the folder's own files, hidden ones included, are read; subfolders are skipped, and carpeta
// must end with a slash because names are appended to it.
Contenido Contenido_de(const QString& carpeta) {
  Contenido contenido;
  for (const QString& nombre : QDir(carpeta).entryList(QDir::Files | QDir::Hidden)) {
    QFile archivo(carpeta + nombre);
    QByteArray bytes;
    // A file that cannot be opened or read completely is recorded as "(ilegible)" rather than as
    // empty bytes.
    if (!archivo.open(QIODevice::ReadOnly) || (bytes = archivo.readAll(), archivo.error() != QFileDevice::NoError))
      bytes = "(ilegible)";
    contenido[nombre] = bytes;
  }
  return contenido;
}

void Escribe(const QString& ruta, const QByteArray& bytes) {
  // Creates the parent folder first; a failed ASSERT returns from this helper only, not from the
  // calling test.
  QDir().mkpath(ruta.left(ruta.lastIndexOf('/')));
  QFile archivo(ruta);
  ASSERT_TRUE(archivo.open(QIODevice::WriteOnly)) << ruta.toStdString();
  archivo.write(bytes);
}

QByteArray Lee(const QString& ruta) {
  QFile archivo(ruta);
  // Open failure is unchecked: a missing file reads as empty.
  archivo.open(QIODevice::ReadOnly);
  return archivo.readAll();
}

Contenido Llena_datos(const QString& carpeta, const QByteArray& marca) {
  QByteArray base = "SQLite format 3";
  base.append('\0');
  for (int i = 0; i < 3000; ++i) base += marca + QByteArray::number(i);
  Escribe(carpeta + "orvanta.sqlite", base);
  Escribe(carpeta + "Membrete", "membrete " + marca);
  Escribe(carpeta + ".preferencias", "oculto " + marca);
  Escribe(carpeta + "notas ñ.txt", "notas " + marca + "\r\n");
  // Kept in a subfolder, so the returned snapshot leaves it out.
  Escribe(carpeta + "logos/logo.png", "no es un archivo de datos");
  return Contenido_de(carpeta);
}

QString Archivador_real() { return QStandardPaths::findExecutable("7za"); }

QStringList Nombres_en(const QString& archivo) {
  const Resultado_del_archivador listado = Ejecuta_archivador({"l", "-slt", archivo});
  EXPECT_TRUE(listado.Exito()) << listado.Descripcion().toStdString();
  QStringList nombres;
  for (const auto& [nombre, tamanio] : Archivos_listados(listado.Salida)) nombres << nombre;
  return nombres;
}

void Empaqueta(const QString& archivo, const QString& carpeta, const QStringList& extra) {
  // carpeta + "*" packs the folder's contents at the archive's top level, not the folder itself.
  const Resultado_del_archivador empaque = Ejecuta_archivador(QStringList{"a", "-t7z"} + extra + QStringList{archivo, carpeta + "*"});
  ASSERT_TRUE(empaque.Exito()) << empaque.Descripcion().toStdString();
}

QStringList Carpetas_de_trabajo_restantes() {
  return QDir(Carpeta_temporal()).entryList({"Daduvorez_u_Zezorer*"}, QDir::AllEntries | QDir::Hidden);
}
