#pragma once
// A drag of files from another program over the X display of the tests
// (main_pruebas_en_x.cpp), as a person drags them from a file manager: the
// program (Fuente_de_arrastre.cpp) offers them for a copy or a move, the
// move proposed; the pointer is pressed on it, moved onto a control of a
// window of the test and released there through the X server's test
// extension (xdotool), so that the drag crosses between the programs as
// any other does.
#include <QString>
#include <QStringList>
#include <string>

class QWidget;

// Why no such drag can be made here (no X display, no xdotool); empty when
// it can.
QString Falta_para_arrastrar();

// What the dragging program does once the drop is made: stays, offering the
// files still, as a file manager does, or ends at once, as a script does.
enum class Al_soltar { Se_queda, Termina };

// Drags the files onto the centre of the control, its window moved beside
// the dragging program's and raised first, and lets the events run until
// the drag has ended on both sides and what the drop set off has run.
// Gives what the dragging program was told: "copia", "mueve", "enlaza" or
// "ninguna" (refused); empty, with the test failed saying what never came,
// when the drag did not end within the deadline.
std::string Arrastra_archivos(const QStringList& rutas, QWidget* control, Al_soltar fuente = Al_soltar::Se_queda);
