#pragma once
// Pirandel's main window: it holds the open study (client data, sector
// grid, comment, situation condition, picture, sector blocks), the
// connection to the shared database and the saved flag, and carries every
// command of the program.
#include <map>
#include <memory>
#include <string>

#include "Proyecto.h"
#include "datos/Velsqlite.h"
#include "estudio/Ventana_de_estudio.h"
#include "formularios/Menus.h"
#include "formularios/Paginas.h"

class TFInterfaz : public TVentana_de_estudio {
public:
  // Reads the study named by the only argument, when there is exactly one,
  // and sets up the shared database; both throw when they fail.
  TFInterfaz(QWidget* propietario, const QStringList& argumentos);
  ~TFInterfaz() override;

  // The window's members (the study's file, state and blocks are
  // TVentana_de_estudio's).
  std::string URI_de_conexion;
  std::unique_ptr<Velsqlite> Base_de_datos;
  bool Incluye_materias = true;

  // Layout.
  TMainMenu* MainMenu1;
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
  TPopupMenu* PopupMenu1;
  TButton* BotonAgregarSector;
  TButton* Button2;
  TLabel* Label6;
  TLabel* Label9;
  TEdit* Edit8;
  TSpeedButton* SpeedButton1;
  TButton* BotonIncluirImagen;
  TButton* BotonBorrarImagen;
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

  // The study as the window shows it.
  Proyecto Estudio() const;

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

protected:
  Estudio_leido Lee_estudio(const QString& ruta) override;
  void Escribe_estudio(const QString& ruta) override;
  bool Guarda_estudio() override;
  void Imagen_mostrada(const QString& tamano) override;

private:
  void Construye_pagina_cliente();
  void Construye_pagina_sectores();
  void Construye_pagina_imagen();
  void Construye_menus();
  void Prepara_base_de_datos();
  void Muestra_proyecto(const Proyecto& estudio);
};
