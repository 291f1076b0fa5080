#include "base/Errores_del_sistema.h"

#include <gtest/gtest.h>

#include <QFile>
#include <cerrno>

#include "Entorno_de_prueba.h"

namespace {

TEST(Errores_del_sistema, LosMotivosComunesSeDicenEnCastellano) {
  const struct {
    int error;
    const char* texto;
  } casos[] = {
      {ENOENT, "No existe el archivo o la carpeta"},
      {EACCES, "Permiso denegado"},
      {ENOSPC, "No queda espacio en el disco"},
      {EROFS, "El disco es de solo lectura"},
      {EXDEV, "El origen y el destino están en discos distintos"},
      {EWOULDBLOCK, "El recurso no está disponible por el momento"},
  };
  for (const auto& caso : casos) EXPECT_EQ(Texto_de_error(caso.error), QString::fromUtf8(caso.texto)) << caso.error;
  EXPECT_TRUE(Texto_de_error(0).isEmpty());
  // One the suite does not word keeps the system's text.
  EXPECT_EQ(Texto_de_error(EDOM), qt_error_string(EDOM));
  EXPECT_FALSE(Texto_de_error(EDOM).isEmpty());
}

// Qt words a failed system call with the system's text; its own texts
// (translated with Qt) and any other stay as they are.
TEST(Errores_del_sistema, LoQueQtDicePorElSistemaSeDiceEnCastellano) {
  Carpeta_de_prueba carpeta;
  QFile falta(carpeta.Ruta("falta.txt"));
  ASSERT_FALSE(falta.open(QIODevice::ReadOnly));
  EXPECT_EQ(Motivo_en_castellano(falta.errorString()), "No existe el archivo o la carpeta");
  QFile es_carpeta(carpeta.Ruta());
  ASSERT_FALSE(es_carpeta.open(QIODevice::WriteOnly));
  EXPECT_EQ(Motivo_en_castellano(es_carpeta.errorString()), "Es una carpeta");
  QFile sin_nombre;
  ASSERT_FALSE(sin_nombre.open(QIODevice::ReadOnly));
  EXPECT_EQ(Motivo_en_castellano(sin_nombre.errorString()), sin_nombre.errorString());
  EXPECT_EQ(Motivo_en_castellano("el archivo no existe"), "el archivo no existe");
}

}  // namespace

// A reason inside a sentence starts small, but a word in capitals (as
// SQLite's "CHECK") and a lone letter stay as they are.
TEST(Errores_del_sistema, AReasonInsideASentenceStartsSmallUnlessItsFirstWordIsInCapitals) {
  const struct {
    const char* motivo;
    const char* en_la_frase;
  } casos[] = {
      {"Permiso denegado", "permiso denegado"},
      {"CHECK constraint failed: rol", "CHECK constraint failed: rol"},
      {"A", "A"},
      {"", ""},
  };
  for (const auto& caso : casos)
    EXPECT_EQ(En_la_frase(QString::fromUtf8(caso.motivo)), QString::fromUtf8(caso.en_la_frase)) << caso.motivo;
  EXPECT_EQ(Texto_de_error_en_la_frase(EACCES), "permiso denegado");
  EXPECT_EQ(Texto_de_error_en_la_frase(0), "");
}
