#pragma once
// Files dragged from another program, as from a file manager, over the X
// display onto a study window of Pirandel or Evacor (Arrastre_de_otro_programa.h).
#include <QString>

struct Programa_de_estudio;

// A copy of the study at `estudio`, its extension in capitals, dropped on
// the company field, the comment, the sector grid, the project's name and
// the picture's path, is opened, and the dragging program is told it was
// copied; a text file, a picture and a study's copy named "….qf.txt" are
// refused, the dragging program told nothing, and nothing of the window
// changes. No box shows. The study opens also when the dragging program
// ends at the drop. The files are made in `carpeta`.
void Comprueba_lo_que_se_suelta_desde_otro_programa(const Programa_de_estudio& programa, const QString& estudio,
                                                    const QString& carpeta);

// A study dropped over unsaved changes, copied too: the question about
// them is asked first; "No" lets them go and opens the study, "Sí" with
// the save dialog cancelled keeps them and the study open before.
void Comprueba_la_pregunta_al_soltar_desde_otro_programa(const Programa_de_estudio& programa, const QString& estudio);
