#pragma once
// What the main windows of Pirandel and Evacor share. Each holds one study:
// the client data, the sector grid with every sector's block, the comment
// and the picture, the path of its project file and whether it is saved.
// Opening and saving, the question before anything unsaved is lost, files
// dropped on the window, the picture, the company directory and the grid's
// commands that add, rename and delete sectors work the same in both; each
// program gives its own study, file, grid columns and sector dialog.
#include <array>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <stop_token>
#include <vector>

#include "arranque/Directorioempresas.h"
#include "base/TStringList.h"
#include "datos/Bloqueo_de_datos.h"
#include "estudio/Cabecera_de_cliente.h"
#include "estudio/Datos_del_cliente.h"
#include "formularios/Dialogos.h"
#include "formularios/Formulario.h"
#include "formularios/Rejilla.h"
#include "imagen/Lectura_de_imagen.h"
#include "imagen/Loadimage.h"

class TVentana_de_estudio : public TForm {
public:
  // Held shared from the database set-up for the window's life, which
  // outlasts every connection of the window and of its company chooser: no
  // import replaces the database while the program runs. A member of the
  // base, it is released after every member of the program's window.
  Bloqueo_de_datos Bloqueo;

  // The study's file, state and blocks.
  QString Ruta_proyecto;  // empty for a study that has no file
  bool Proyecto_guardado = true;
  QString Ruta_imagen;  // empty when the study has no picture
  // Sector number (its grid row) -> its block.
  std::map<int, TStringList> Bloques_de_sector;
  TEncoding Codificacion_del_archivo = TEncoding::Ansi;
  // Whether the shared database is there: without it the directory
  // commands are hidden.
  bool Hay_base_de_datos = false;
  // How the program starts Firmario, in its own words for a failed start.
  void (*Arranca_directorio)(const QString& carpeta_de_programas) = Directorio_empresas;
  // How the window reads a picture, on a worker (see Lectura_de_imagen).
  Lectura_de_imagen::Lector Lee_imagen = [](const QString& ruta, std::stop_token parada) {
    return Carga_imagen(ruta, std::move(parada));
  };

  // The controls of every study, made by the program.
  TPanel* Panel1 = nullptr;  // the project's name
  std::array<TEdit*, 8> Edits_de_cliente{};  // in the order of Datos_del_cliente
  TStringGrid* StringGrid1 = nullptr;
  TMemo* Memo1 = nullptr;
  TImage* Image1 = nullptr;
  TEdit* ImgPath = nullptr;

  // The study as the window shows it.
  Datos_del_cliente Cliente() const;
  QString Comentario() const;  // line breaks as CR LF
  // Grid rows 1, 2, ... in order.
  template <std::size_t N>
  std::vector<std::array<QString, N>> Sectores() const;
  std::map<int, QStringList> Bloques() const;

  // Opens the project file in place of the open study, which then counts as
  // saved. Throws when it cannot be read; the open study is then as it was.
  // The study shows at once; its picture follows when it is drawn (a save
  // or a report waits for it). A picture that cannot be shown is reported,
  // and the study goes on without it.
  void Abrir_proyecto(const QString& ruta);
  // A file dropped on the window, or given to it: a project file of the
  // program (by its extension, in any letter case) is opened once any
  // unsaved change has been saved or let go; anything else is ignored.
  void Suelta_archivo(const QString& ruta);

  // Shows the failure being handled (call inside a catch block) under the
  // operation's name: a file that could not be written with what it left
  // of the file and what the user can do (Texto_de_escritura_fallida).
  static void Mostrar_error(QWidget* formulario, const QString& operacion);

  // The grid's sector commands on the current row. Renaming a cell that is
  // empty adds a sector instead. Deleting acts only while the grid has the
  // focus and the user confirms in a box with the icon given: the later
  // sectors move up a row with their blocks, renumbered.
  void Agrega_sector();
  void Renombra_sector();
  void Elimina_sector(unsigned icono);
  // A right click on a sector's row makes it the current row.
  void Elige_fila(Qt::MouseButton boton, int x, int y);

  // A client edit or the comment changed by the user: the study is unsaved
  // at once, not when the edit is left, so that closing the window or
  // dropping a file with the caret still there asks all the same. A text
  // the program sets is no change.
  void Edit1Change(TObject* Sender);
  void Memo1Change(TObject* Sender);

protected:
  // The extension of the program's project files, without the dot.
  TVentana_de_estudio(QWidget* propietario, const QString& extension);

  // A study read from its file, not shown yet: Muestra puts it into the
  // window; Imagen is the picture's path as the file gives it.
  struct Estudio_leido {
    std::function<void()> Muestra;
    QString Imagen;
  };
  // Reads the file into a study of its own, leaving the window untouched;
  // throws when it cannot.
  virtual Estudio_leido Lee_estudio(const QString& ruta) = 0;
  // Writes the study shown to the file; throws when it cannot.
  virtual void Escribe_estudio(const QString& ruta) = 0;
  // The program's save command: true when the study was written.
  virtual bool Guarda_estudio() = 0;
  // After a sector was added, renamed or deleted.
  virtual void Sectores_cambiados() {}
  // The picture's size, "width x height", or empty when there is none.
  virtual void Imagen_mostrada(const QString& /*tamano*/) {}
  // Whether a picture is being read: the window shows the wait cursor
  // meanwhile, and goes on answering.
  virtual void Espera_de_imagen(bool /*esperando*/) {}

  // The client page: a caption and an edit per field, the edits as wide as
  // the file gives back. The captions follow the order of the fields.
  void Construye_campos_de_cliente(QWidget* pagina, const Campos_de_cliente& campos,
                                   const std::array<const char*, 8>& rotulos, std::array<TLabel*, 8>& etiquetas);

  // The study into the window; what the program sets is no change of the
  // user's.
  void Muestra_cliente(const Datos_del_cliente& cliente);
  void Muestra_comentario(const QString& comentario);
  template <std::size_t N>
  void Muestra_sectores(const std::vector<std::array<QString, N>>& sectores);
  void Muestra_bloques(const std::map<int, QStringList>& bloques);
  void Muestra_nombre_del_proyecto();
  // A value the program puts into a field the user could have typed: cut
  // to the field's width, as the project file gives it back. True when the
  // field changed, which the caller counts as a change of the study.
  static bool Cambia_texto(TEdit* edit, QString texto);

  // The file commands. The open dialog's choice is opened after the
  // question about unsaved changes.
  void Abre_con_dialogo(TOpenDialog& dialogo);
  // Writes the study; a failure is shown under the operation's name and
  // gives false, the study still unsaved.
  bool Escribe_proyecto(const QString& ruta, const QString& operacion);
  // Asks for the file, proposing the project's name, writes the study there
  // and makes it the project's file. The caller sets the dialog's filter
  // and extension.
  bool Guarda_como(TSaveDialog& dialogo, const QString& operacion);
  // Asks whether to save unsaved changes; "Sí" saves. False when the study
  // must stay: the save was cancelled or failed.
  bool Guarda_cambios_si_se_quiere();

  // The picture chosen by the user, shown once it is read; one that cannot
  // be read is reported as a failed command would be, and leaves the
  // study's picture as it was.
  void Incluye_imagen(const QString& ruta);
  // Also stops the reading of a picture on its way.
  void Borra_imagen();
  // Waits for a picture on its way, the window repainting but taking no
  // input, so that a save or a report writes the study with it (or without
  // a picture that could not be read). The drawer's time limit bounds it.
  void Espera_la_imagen();

  // The company chooser fills company, tax identification, address and
  // locality, each cut to its edit's width, when a company was picked; its
  // failures are shown in an "Error" box and the fields keep their values.
  void Elige_empresa();
  // Starts Firmario; a start that fails is shown in an "Error" box.
  void Abre_directorio_de_empresas();

  // Where a dialog about the sector of that row opens: by its cells.
  QPoint Lugar_del_dialogo(int fila) const;

  // A file dragged from another program, a file manager most often, over
  // the window or any of its controls, none of which takes a file: only
  // the program's own study is taken (the first file dragged, by its
  // extension), and always as a copy, whatever the program proposes, for
  // one told that its file was moved deletes it. The study is chosen as
  // the drag enters, while the program surely still offers it, and opened
  // after the drop has been answered: the question about unsaved changes,
  // or a box, does not keep the other program waiting.
  void dragEnterEvent(QDragEnterEvent* evento) override;
  void dragMoveEvent(QDragMoveEvent* evento) override;
  void dragLeaveEvent(QDragLeaveEvent* evento) override;
  void dropEvent(QDropEvent* evento) override;

private:
  void Muestra_imagen(const QString& ruta);
  // Reads the picture on a worker in place of any other on its way; the
  // answer comes back through the event loop.
  void Lee_imagen_aparte(const QString& ruta, const Lectura_de_imagen::Respuesta& respuesta);
  void Deja_de_leer_imagen();
  int Ultima_fila_usada() const;

  // By the extension, in any letter case.
  bool Es_estudio(const QString& ruta) const;
  // Accepts the drag of a study as a copy; refuses any other.
  void Responde_al_arrastre(QDropEvent* evento) const;

  QString extension_;
  // The study being dragged over the window; empty for any other file.
  QString estudio_arrastrado_;
  // The picture on its way, if any.
  std::unique_ptr<Lectura_de_imagen> lectura_de_imagen_;
};

template <std::size_t N>
std::vector<std::array<QString, N>> TVentana_de_estudio::Sectores() const {
  std::vector<std::array<QString, N>> sectores;
  for (int fila = 1; fila < StringGrid1->RowCount(); ++fila) {
    std::array<QString, N> sector;
    for (std::size_t columna = 0; columna < N; ++columna) sector[columna] = StringGrid1->Cells(int(columna), fila);
    sectores.push_back(sector);
  }
  return sectores;
}

template <std::size_t N>
void TVentana_de_estudio::Muestra_sectores(const std::vector<std::array<QString, N>>& sectores) {
  const int filas = int(sectores.size());
  if (StringGrid1->RowCount() <= filas) StringGrid1->SetRowCount(filas + 1);
  for (int fila = 1; fila < StringGrid1->RowCount(); ++fila)
    for (std::size_t columna = 0; columna < N; ++columna)
      StringGrid1->SetCells(int(columna), fila, fila <= filas ? sectores[fila - 1][columna] : QString());
}
