#pragma once
// Databases as a crash in the middle of a transaction leaves them: the file
// already holds pages the transaction wrote, the rollback journal beside it
// what they replaced, and SQLite rolls it back at the next open.
#include <QByteArray>
#include <QString>
#include <string>

// Copies the database `origen` to `destino`, with its "-journal" beside it,
// as they stand in the middle of the writes, once SQLite has put pages of
// them into the file; rolled back, the copy is `origen` as it was. The
// writes must change more pages than a cache of five holds.
void Copia_a_medio_escribir(const QString& origen, const QString& destino, const std::string& escrituras);

// What SQLite appends to the journal of a transaction over several
// databases: the super-journal's name, its length and checksum, and the
// journal's magic number.
QByteArray Cola_de_superdiario(const QByteArray& nombre);
// Appends the bytes to the file.
void Agrega_al_final(const QString& ruta, const QByteArray& bytes);
