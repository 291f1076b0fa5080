#pragma once
// Starting another program of the suite: detached, with no arguments, and
// the reason the system gives when it cannot, turned into the code of the
// suite's start-error tables (the codes of the Windows shell, whose tables
// the programs word each in their own way).
#include <QString>

// A start code above 32 means the program or document started.
inline constexpr int Arrancado = 42;

// Starts the program as a process nobody waits for; it never lingers as a
// zombie of ours, however long it runs. 0 when it started, else the
// system's reason (errno).
int Arranca_desprendido(const QString& programa);

// The code of the start-error tables for a reason the system gives (errno)
// for not starting a program.
int Codigo_error_ejecucion(int error_del_sistema);
