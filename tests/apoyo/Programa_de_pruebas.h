#pragma once
// What every test program does from its start: it works in a temporary
// folder of its own (in $TMPDIR, and removed at the end), with the test
// drive answering every box and dialog, each test within a deadline, on
// the Qt platform that QT_QPA_PLATFORM names.
int Corre_las_pruebas(int argc, char** argv);
