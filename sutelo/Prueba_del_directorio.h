#pragma once
// A directory tried as the programs will use it, before an import takes it:
// a database can hold what SQLite loads without complaint and still refuse
// the programs' writes or reads (an index on a function or a collation the
// programs lack, a constraint their rows break).
class Velsqlite;

// On the open connection, inside a transaction rolled back whatever
// happens: the set-up's upgrade of an earlier version (Basededatos.h), then
// a company with a contact and an address saved, changed (name, tax
// identification, role, its contacts and addresses replaced), read back,
// and deleted, by Firmario's own functions; Firmario's and the company
// chooser's reads of the whole directory are compiled. Each write must
// change the rows of its own company and no others: every table's rows
// are counted before and after it. Throws std::runtime_error, single-byte
// as Velsqlite's, at the first thing refused, read back otherwise than it
// was saved, or changed beside the company.
void Prueba_el_directorio(Velsqlite& base);
