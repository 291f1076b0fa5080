#pragma once
// Writes that stand or fall together.
#include <functional>

class Velsqlite;

// Runs the writes as one transaction: all of them or, when one throws, none,
// and the failure is thrown on. IMMEDIATE takes the write lock at once, so a
// program holding the file is waited for before anything is done.
void En_una_transaccion(Velsqlite& base, const std::function<void()>& escrituras);

// After a failure: runs the statement that undoes what is open, unless
// SQLite has rolled back by itself already. Its own failure is left
// unsaid: the first failure is the one to report.
void Deshaz_tras_un_fallo(Velsqlite& base, const char* deshacer);
