#pragma once
// Evacor's main window: it holds the open egress study (client data, sector
// grid with every sector's block and the summaries the report prints,
// comment, picture) and the saved flag, and carries every command of the
// program.
#include "Proyecto_me.h"
#include "ResumenSector.h"
#include "estudio/Ventana_de_estudio.h"
#include "formularios/Menus.h"
#include "formularios/Paginas.h"

class TFInterfaz : public TVentana_de_estudio {
public:
  // Reads the study named by the only argument, when there is exactly one,
  // then sets up the shared database; both throw when they fail.
  TFInterfaz(QWidget* propietario, const QStringList& argumentos);

  // The window's members (the study's file, state and blocks are
  // TVentana_de_estudio's).
  Mapa_de_resumenes Resumenes_de_sector;

  // Layout.
  TMainMenu* MainMenu1;
  TPageControl* PageControl1;
  TTabSheet* TabSheet1;
  TLabel* Label1;
  TEdit* Edit1;
  TLabel* Label8;
  TEdit* Edit8;
  TLabel* Label2;
  TEdit* Edit2;
  TLabel* Label3;
  TEdit* Edit3;
  TLabel* Label4;
  TEdit* Edit4;
  TLabel* Label5;
  TEdit* Edit5;
  TLabel* Label6;
  TEdit* Edit6;
  TLabel* Label7;
  TEdit* Edit7;
  TSpeedButton* BBDEmpresas;
  TTabSheet* TabSheet2;
  TPanel* Panel3;
  TPanel* Panel4;
  TPopupMenu* PopupMenu1;
  TButton* BotonAgregarSector;
  TButton* BotonParametros;
  TLabel* Label14;
  TTabSheet* TabSheet3;
  TButton* BotonIncluirImagen;
  TButton* BotonBorrarImagen;
  TOpenDialog* OpenDialog1;
  TSaveDialog* SaveDialog1;  // the report's
  TOpenDialog* OpenPictureDialog1;

  TMenuItem* Abrir1;
  TMenuItem* Guardar1;
  TMenuItem* Guardarcomo1;
  TMenuItem* Exportar1;
  TMenuItem* Salir1;
  TMenuItem* Directoriodeempresas1;
  TMenuItem* Aadirunsector1;
  TMenuItem* Editarelsector1;
  TMenuItem* Editarparmetros1;
  TMenuItem* Eliminarelsector1;
  TMenuItem* Contenidodelaayuda1;
  TMenuItem* AcercadeEvacor1;
  TMenuItem* Aadirunnuevosector1;
  TMenuItem* Editarelsector2;
  TMenuItem* Editarparmetros2;
  TMenuItem* Eliminarelsector2;

  // The study as the window shows it.
  Proyecto_me Estudio() const;
  // The summaries of the sectors as the grid and the blocks stand now.
  void Actualiza_resumenes();

  // Sector grid.
  void PageControl1Change(TObject* Sender);
  void BotonAgregarSectorClick(TObject* Sender);
  void Editarelsector1Click(TObject* Sender);
  void Eliminarelsector1Click(TObject* Sender);
  void BotonParametrosClick(TObject* Sender);
  void StringGrid1MouseDown(TObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
  void StringGrid1DblClick(TObject* Sender);

  // Files.
  void Abrir1Click(TObject* Sender);
  // True when the study was written.
  bool Guardar1Click(TObject* Sender);
  bool Guardarcomo1Click(TObject* Sender);
  void Exportar1Click(TObject* Sender);

  // Client data, picture, directory, help.
  void Edit1KeyDown(TObject* Sender, int& Key, Qt::KeyboardModifiers Shift);
  void Edit1KeyUp(TObject* Sender, int Key);
  void BBDEmpresasClick(TObject* Sender);
  void Directoriodeempresas1Click(TObject* Sender);
  void BotonIncluirImagenClick(TObject* Sender);
  void BotonBorrarImagenClick(TObject* Sender);
  void Contenidodelaayuda1Click(TObject* Sender);
  void AcercadeEvacor1Click(TObject* Sender);

  // Window.
  void FormShow(TObject* Sender);
  void FormCloseQuery(TObject* Sender, bool& CanClose);
  void Salir1Click(TObject* Sender);

protected:
  Estudio_leido Lee_estudio(const QString& ruta) override;
  void Escribe_estudio(const QString& ruta) override;
  bool Guarda_estudio() override;
  void Sectores_cambiados() override;
  // The heading says that the picture is being read, as long as it is.
  void Espera_de_imagen(bool esperando) override;

private:
  void Construye_menus();
  void Construye_pagina_cliente();
  void Construye_pagina_sectores();
  void Construye_pagina_imagen();
  void Construye_dialogos();
  void Muestra_proyecto(const Proyecto_me& estudio);
};
