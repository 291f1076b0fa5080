#pragma once
// Starting a helper program whose answer this one reads and waits for (the
// outside archiver, the metafile drawer).
#include <sys/types.h>

#include <QByteArray>
#include <QByteArrayList>
#include <QString>
#include <vector>

// Starts the program named by the first argument (looked for on PATH when
// the name has no "/") with its input from the null device, its output on
// `salida` and its error output on `errores` (this program's when -1). It
// starts with no signal blocked and every signal's default action,
// whatever this program blocks or ignores. `entorno` is its whole
// environment; this program's when empty. 0 with the process id, or the
// system's reason (errno). `heredadas` are descriptors (of folders, say)
// the program gets as its descriptors 3, 4...: it reaches them by
// Ruta_heredada, never by a path that someone could swap meanwhile.
int Lanza_proceso(const QByteArrayList& argumentos, int salida, int errores, pid_t& proceso,
                  const QByteArrayList& entorno = {}, const std::vector<int>& heredadas = {});

// The path by which the started program reaches the descriptor it got in
// position `orden` of `heredadas`: the kernel resolves it to that very
// folder or file, wherever it has been moved since.
QString Ruta_heredada(int orden);

// What a started program wrote (its error output, say), with every
// Ruta_heredada(i) in it replaced by the path that `heredadas[i]` has now:
// a place the user can find. The rest stays byte for byte.
QByteArray Con_rutas_a_la_vista(const QByteArray& texto, const std::vector<int>& heredadas);
