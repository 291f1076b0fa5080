#pragma once
// The archive the user chose to import, refused for what it is or holds:
// each box names it by its path and says what the user can do (choose
// another, ask for it again, keep it, ask whoever gives support, or free
// memory or use a computer with more), and that the data are as they were.
#include <QString>

#include "datos/Archivador.h"

struct Rechazo_de_directorio;

// An archiver that read the archive and did not end well: one that did not
// start and one killed say so; otherwise the archive is damaged or none of
// Sutelo's.
void Comprueba_el_archivador(const Resultado_del_archivador& resultado, const QString& archivo);

// An archive that holds `entrada`, which no data file is (a folder, a
// link, a name out of it).
[[noreturn]] void Rechaza_la_entrada(const QString& archivo, const QString& entrada);
// An archive without the database.
[[noreturn]] void Rechaza_el_archivo_sin_base(const QString& archivo);
// An archive whose unpacking did not give the files its listing names.
[[noreturn]] void Rechaza_lo_desempaquetado(const QString& archivo);

// An archive whose database the import would not take as a directory.
// What the user can do depends on the entry, and on whether the archive is
// a backup that Sutelo made here: never to mend an entry on another
// computer.
[[noreturn]] void Rechaza_el_directorio(const QString& archivo, const Rechazo_de_directorio& rechazo);
