#pragma once
// Whether the database of an archive is one the suite can use, before it
// takes the place of the user's: a SQLite file that opens as the programs
// open it (a hot journal beside it rolled back, unless the journal names a
// super-journal), passes SQLite's quick check, holds the company
// directory's tables, plain tables with every column the template gives
// them, and nothing else in its schema but tables and indexes, judged as
// SQLite will load them; and that takes, rolled back, what the programs
// do with it (Prueba_del_directorio.h). A database of the earlier version
// may lack the columns that the set-up adds at the next start
// (Actualiza_base_de_datos).
#include <QString>

// The reason, in the user's words, why it is not such a database; empty
// when it is.
QString Defecto_de_la_base(const QString& ruta);

// The import's whole message for a database whose journal names a
// super-journal, which SQLite would delete on rolling the journal back (one
// of Defecto_de_la_base's reasons, told on its own); empty when it names
// none.
QString Rechazo_por_superdiario(const QString& ruta);
