#pragma once
// Whether the database of an archive is one the suite can use, before it
// takes the place of the user's: a SQLite file that opens as the programs
// open it (a hot journal beside it rolled back, unless the journal names a
// super-journal), passes SQLite's quick check, and holds in its schema
// nothing but tables and indexes, judged as SQLite will load them. The
// tables the programs write (Entidades, Personas, Domicilios) are there,
// piece for piece as SQLite reads their SQL, as the set-up makes them: the
// template's, or in a database of the earlier version also without the
// columns that the set-up adds at the next start (Actualiza_base_de_datos);
// so no conflict clause, constraint or column of their own can make a
// program's save drop or replace other rows. An index of their own on them
// may stay, unless it keeps values from repeating. Last, the database must
// take, rolled back, what the programs do with it (Prueba_del_directorio.h).
#include <QString>
#include <exception>

// The reason, in the user's words, why it is not such a database; empty
// when it is. Throws Disco_lleno_al_comprobar.
QString Defecto_de_la_base(const QString& ruta);

// The disk filled while the database was checked (trying the programs'
// writes needs room for SQLite's journal): the database was not judged, and
// is as it was.
class Disco_lleno_al_comprobar : public std::exception {
public:
  const char* what() const noexcept override;
};

// The import's whole message for a database whose journal names a
// super-journal, which SQLite would delete on rolling the journal back (one
// of Defecto_de_la_base's reasons, told on its own); empty when it names
// none.
QString Rechazo_por_superdiario(const QString& ruta);
