#include "Diario_a_medias.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QFile>
#include <QtEndian>

void Copia_a_medio_escribir(const QString& origen, const QString& destino, const std::string& escrituras) {
  sqlite3* base = nullptr;
  ASSERT_EQ(sqlite3_open(QFile::encodeName(origen).constData(), &base), SQLITE_OK);
  // A cache of a few pages spills the transaction's pages into the file
  // long before the commit.
  const std::string sql = "PRAGMA cache_size = 5; BEGIN;" + escrituras;
  EXPECT_EQ(sqlite3_exec(base, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(base);
  for (const char* sufijo : {"", "-journal"})
    EXPECT_TRUE(QFile::copy(origen + sufijo, destino + sufijo)) << sufijo;
  sqlite3_exec(base, "ROLLBACK;", nullptr, nullptr, nullptr);
  sqlite3_close(base);
}

QByteArray Cola_de_superdiario(const QByteArray& nombre) {
  // The sum of the name's bytes as plain chars, as SQLite adds them.
  quint32 suma = 0;
  for (const char byte : nombre) suma += static_cast<quint32>(byte);
  QByteArray cola = nombre;
  cola += QByteArray(8, '\0');
  qToBigEndian<quint32>(static_cast<quint32>(nombre.size()), cola.data() + nombre.size());
  qToBigEndian<quint32>(suma, cola.data() + nombre.size() + 4);
  return cola + QByteArray("\xd9\xd5\x05\xf9\x20\xa1\x63\xd7", 8);
}

void Agrega_al_final(const QString& ruta, const QByteArray& bytes) {
  QFile archivo(ruta);
  ASSERT_TRUE(archivo.open(QIODevice::Append)) << ruta.toStdString();
  ASSERT_EQ(archivo.write(bytes), bytes.size());
}
