#pragma once
// What a rollback journal tells SQLite to do to another file. A journal of
// a transaction that spanned several databases ends with the name of its
// super-journal; once SQLite has rolled such a journal back it reads that
// file and deletes it. A journal that came from elsewhere can name any file
// the user may delete: a database whose journal names one is not used.
#include <optional>
#include <string>

// The super-journal name SQLite would take from the rollback journal beside
// the database (its path + "-journal"), read exactly as SQLite reads it
// when it rolls the journal back: none unless the journal is a regular file
// that SQLite takes as hot (its first byte not zero) and ends with a name
// whose length and checksum SQLite accepts, followed by the journal's magic
// number; the name ends at its first NUL. No link is followed and no FIFO
// waited on. A database without a path (in memory) has no journal.
std::optional<std::string> Superdiario_nombrado(const std::string& ruta_de_la_base);
