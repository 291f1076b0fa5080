#pragma once
// Whether the database of an archive is one the suite can use, before it
// takes the place of the user's: a SQLite file that opens read-only, passes
// SQLite's quick check and holds the company directory's tables with every
// column the template gives them. A database of the earlier version may lack
// the columns that the set-up adds at the next start (Actualiza_base_de_datos).
#include <QString>

// The reason, in the user's words, why it is not such a database; empty
// when it is.
QString Defecto_de_la_base(const QString& ruta);
