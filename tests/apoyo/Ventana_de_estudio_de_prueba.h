#pragma once
// What the tests of both main windows share: naming a sector through its
// dialog, the page changes a person makes, the close question's answers, a
// picture file and the company chooser's only company.
#include <QApplication>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class TFormEntidades;
class TPageControl;
class TVentana_de_estudio;

// The program's main window made from the command line's arguments, shown
// and active, as at the program's start.
template <class Ventana>
std::unique_ptr<Ventana> Abre_ventana(const QStringList& argumentos) {
  auto ventana = std::make_unique<Ventana>(nullptr, argumentos);
  ventana->show();
  QApplication::setActiveWindow(ventana.get());
  return ventana;
}

// Lets the events run until the picture on its way to the window has come
// and the wait cursor is gone; a failure when it takes too long.
void Espera_la_imagen(TVentana_de_estudio& ventana);

// The cells of a row of the sector grid.
QStringList Fila_de(const TVentana_de_estudio& ventana, int fila);

// A sector added through its dialog, as a person names it.
void Agrega_sector(TVentana_de_estudio& ventana, const QString& nombre);

// A page change as a person makes it, and the page it leads to.
struct Cambio_de_pagina {
  const char* Como;
  std::function<void()> Cambia;
  int Pagina;
};
// From the first page, with Ctrl+Tab, the arrows on the tabs, Ctrl+Shift+Tab
// and clicks, to every page of the three and back.
std::vector<Cambio_de_pagina> Cambios_de_pagina(TPageControl* paginas);

// Each answer to the close question of a window with an unsaved change:
// "No", clicked or typed as "n", closes without saving; "Sí" with the save dialog cancelled keeps the
// window; "Sí" with a file saves there and closes. A window with nothing
// unsaved closes without a question. `abre_con_un_cambio` gives a new
// window with one unsaved change.
void Comprueba_la_pregunta_al_cerrar(const std::function<std::unique_ptr<TVentana_de_estudio>()>& abre_con_un_cambio,
                                     const QString& ruta);

// Paths with the program's extension that hold no study of it: random
// bytes, one long line, a folder and a FIFO, made in `carpeta`. The open
// command, a drop on the window and the command line refuse each with a
// box that says what it is, and the study at `estudio`, open before, stays
// with its file and name.
struct Programa_de_estudio {
  const char* Nombre;
  const char* Extension;
  // The window made from the command line's arguments; throws as the start
  // would.
  std::function<std::unique_ptr<TVentana_de_estudio>(const QStringList& argumentos)> Abre;
  // The open command.
  std::function<void(TVentana_de_estudio&)> Ordena_abrir;
  // "Generar Informe".
  std::function<void(TVentana_de_estudio&)> Ordena_informe;
  // The save command.
  std::function<void(TVentana_de_estudio&)> Ordena_guardar;
  // The client page's button of the company chooser.
  std::function<void(TVentana_de_estudio&)> Ordena_elegir_empresa;
};
void Comprueba_que_lo_que_no_es_estudio_no_se_abre(const Programa_de_estudio& programa, const QString& estudio,
                                                   const QString& carpeta);

// The question before unsaved changes are lost, asked on closing the window
// and on opening another study (`otro`) with the open command, takes no
// answer but "Sí" or "No": Esc and the question's close button leave it
// open, with the window behind it holding its study and the unsaved
// sector. "s" then saves the study, the sector with it, to a file in
// `carpeta`; "n" lets it go; then the window closes or opens `otro`.
void Comprueba_que_la_pregunta_solo_acepta_si_o_no(const Programa_de_estudio& programa, const QString& otro,
                                                   const QString& carpeta);

// A picture on its way never holds the window up nor lands on another
// study. With a drawer that hangs, the study `con_imagen` (whose picture is
// there) shows at once with the wait cursor, and the window answers: a
// sector is added; the picture shows once the drawer answers. Opening
// `sin_imagen` meanwhile stops that drawing, whose picture never comes; a
// report asked for meanwhile waits for the picture and prints it; closing
// the window stops the drawing at once. The report is written in `carpeta`.
void Comprueba_la_imagen_en_camino(const Programa_de_estudio& programa, const QString& con_imagen,
                                   const QString& sin_imagen, const QString& carpeta);

// A transparent picture file of that size, its kind by its extension.
QString Imagen_de_prueba(const QString& ruta, int ancho, int alto);

// Picks the only company of the chooser with its only address and accepts.
void Elige_la_unica_empresa(TFormEntidades& directorio);

// A company deleted from the directory by another connection (as Firmario
// deletes it) while the chooser lists it, after a search typed in the
// chooser: picked, a box names it and says the list is read again, which
// it is by the same search, still typed, without it; the chooser stays
// open, and accepted then, it changes nothing of the study at `estudio`,
// whose file, saved, keeps its four client lines byte for byte.
void Comprueba_que_una_empresa_eliminada_no_cambia_el_estudio(const Programa_de_estudio& programa,
                                                              const QString& estudio);

// A save that the disk refuses, as the close question's "Sí" runs it, into
// the study's own file (a copy of `estudio` in a folder of `carpeta`) and
// into a new one chosen in the save dialog; the disk full (a small one of
// its own), read-only, past the size a file may have, or failing (the
// platform's seam). The box names the file, says what happened, that the
// file was left as it was or not made, and what to do; the window stays
// with the study unsaved, and the file is byte for byte as it was. Where
// the machine gives no power to mount, what needs it is said and skipped.
void Comprueba_que_un_disco_que_falla_al_guardar_lo_dice(const Programa_de_estudio& programa, const QString& estudio,
                                                         const QString& carpeta);

// A study whose file holds in its client data and comment what no field
// takes from the user (a tab in a line, controls, the code page's bytes
// that name no character), opened from `estudio` changed so in a copy in
// `carpeta` and saved, is written back byte for byte: a text read from a
// study is kept whole.
void Comprueba_que_lo_que_los_campos_no_toman_vuelve_al_archivo(const Programa_de_estudio& programa,
                                                                const QString& estudio, const QString& carpeta);
