#pragma once
// Pirandel's main window: it holds the open study (client data, sector
// grid, comment, situation condition, picture, sector blocks), the
// connection to the shared database and the saved flag, and carries every
// command of the program.
#include <map>
#include <memory>
#include <string>

#include "Bloqueo_de_datos.h"
#include "Proyecto.h"
#include "Velsqlite.h"
#include "base/TStringList.h"
#include "formularios/Dialogos.h"
#include "formularios/Formulario.h"
#include "formularios/Menus.h"
#include "formularios/Paginas.h"
#include "formularios/Rejilla.h"

class TFInterfaz : public TForm {
public:
  // Reads the study named by the only argument, when there is exactly one,
  // and sets up the shared database; both throw when they fail.
  TFInterfaz(QWidget* propietario, const QStringList& argumentos);
  ~TFInterfaz() override;

  // The window's members.
  std::string URI_de_conexion;
  // Held shared for the window's life, which outlasts every connection of
  // the window and of its company chooser: no import replaces the database
  // while Pirandel runs. Declared first, released last.
  Bloqueo_de_datos Bloqueo;
  std::unique_ptr<Velsqlite> Base_de_datos;
  bool Hay_base_de_datos = false;
  std::map<int, TStringList> Bloques_de_sector;
  bool Incluye_materias = true;
  QString Ruta_proyecto;
  bool Proyecto_guardado = true;
  QString Ruta_imagen;
  QString Ruta_imagen_temporal;
  TEncoding Codificacion_del_archivo = TEncoding::Ansi;

  // Layout.
  TMainMenu* MainMenu1;
  TPanel* Panel1;
  TPageControl* PageControl1;
  TTabSheet* HojaCliente;
  TTabSheet* TabSheet2;
  TTabSheet* TabImagen;
  TLabel* Label1;
  TEdit* Edit1;
  TLabel* Label10;
  TEdit* Edit9;
  TLabel* Label2;
  TEdit* Edit2;
  TLabel* Label3;
  TEdit* Edit3;
  TLabel* Label4;
  TEdit* Edit4;
  TLabel* Label5;
  TEdit* Edit5;
  TLabel* Label7;
  TEdit* Edit6;
  TLabel* Label8;
  TEdit* Edit7;
  TSpeedButton* BBDEmpresas;
  TStringGrid* StringGrid1;
  TPopupMenu* PopupMenu1;
  TButton* BotonAgregarSector;
  TButton* Button2;
  TLabel* Label6;
  TMemo* Memo1;
  TLabel* Label9;
  TEdit* Edit8;
  TSpeedButton* SpeedButton1;
  TImage* Image1;
  TButton* BotonIncluirImagen;
  TButton* BotonBorrarImagen;
  TEdit* ImgPath;
  TPanel* ImgInfo;
  TOpenDialog* OpenDialog1;
  TSaveDialog* SaveDialog1;
  TOpenDialog* OpenPictureDialog1;

  TAction* AbrirArchivo;
  TAction* Guardar;
  TAction* GuardarComo;
  TAction* GenerarInforme;
  TAction* Salir;
  TMenuItem* Directoriodeempresas1;
  TMenuItem* Aadirunnuevosector1;
  TMenuItem* Editarelsector1;
  TMenuItem* Eliminarunsector1;
  TMenuItem* Editarlalistadematerias1;
  TMenuItem* Contenidodelaayuda1;
  TMenuItem* AcercadePirandel1;
  TMenuItem* Aadirsector1;
  TMenuItem* Editar2;
  TMenuItem* Eliminar1;

  // The study as the window shows it, and the other way round.
  Proyecto Estudio() const;
  // Opens the project file in place of the open study. Throws when it cannot
  // be read; the open study is then left as it was.
  void Abrir_proyecto(const QString& ruta);

  // Shows the failure being handled (call inside a catch block).
  static void Mostrar_error(QWidget* formulario, const QString& operacion);

  // Sector grid.
  void PageControl1Change(TObject* Sender);
  void BotonAgregarSectorClick(TObject* Sender);
  void Aadirsector1Click(TObject* Sender);
  void Editar2Click(TObject* Sender);
  void Eliminar1Click(TObject* Sender);
  void StringGrid1MouseDown(TObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
  void StringGrid1DblClick(TObject* Sender);
  void Button2Click(TObject* Sender);
  void Calcula_sector();

  // Files.
  void AbrirArchivoExecute(TObject* Sender);
  // True when the study was written.
  bool GuardarExecute(TObject* Sender);
  bool GuardarComoExecute(TObject* Sender);
  void Suelta_archivo(const QString& ruta);

  // Study header, picture, directory, report.
  void BBDEmpresasClick(TObject* Sender);
  void Directoriodeempresas1Click(TObject* Sender);
  void SpeedButton1Click(TObject* Sender);
  void BotonIncluirImagenClick(TObject* Sender);
  void BotonBorrarImagenClick(TObject* Sender);
  void GenerarInformeExecute(TObject* Sender);
  void Editarlalistadematerias1Click(TObject* Sender);
  void AcercadePirandel1Click(TObject* Sender);

  // Window.
  void FormCloseQuery(TObject* Sender, bool& CanClose);
  void SalirExecute(TObject* Sender);
  void Contenidodelaayuda1Click(TObject* Sender);
  // A client-data edit or the situation condition changed by the user.
  void Edit1Change(TObject* Sender);
  void Memo1Change(TObject* Sender);

protected:
  void dragEnterEvent(QDragEnterEvent* evento) override;
  void dropEvent(QDropEvent* evento) override;

private:
  void Construye_pagina_cliente();
  void Construye_pagina_sectores();
  void Construye_pagina_imagen();
  void Construye_menus();
  void Prepara_base_de_datos();
  void Muestra_proyecto(const Proyecto& estudio);
  void Muestra_imagen(QString ruta);
  bool Escribe_proyecto(const QString& ruta, const QString& operacion);
  // Asks to save unsaved changes; false when the study must stay open.
  bool Guarda_cambios_si_se_quiere();
  void Muestra_nombre_del_proyecto();
  QPoint Lugar_del_dialogo(int fila) const;
  int Numero_de_sectores() const;
};
