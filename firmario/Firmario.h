#pragma once
// Firmario's list window "Directorio de Empresas - Velmora": the companies
// of the shared directory with their role and contact persons, the search
// by name, tax identification or contact, and the commands to add, change
// and delete a company. It holds the program's connection to the shared
// database for its life.
#include <map>
#include <optional>

#include "directorio/Datos_de_empresa.h"
#include "datos/Bloqueo_de_datos.h"
#include "datos/Velsqlite.h"
#include "formularios/Barras.h"
#include "formularios/Formulario.h"
#include "formularios/Menus.h"
#include "formularios/Rejilla.h"

class TFMain : public TForm {
public:
  // Sets up the shared database and loads the list. A database that cannot
  // be opened or upgraded throws (Abre_base_de_datos), and so does a data
  // folder that an interrupted import left set aside, with EAbort once its
  // box is shown: the start ends. A data folder or template that cannot be
  // made is shown in a box, and the window opens with no connection. A
  // directory the user may not change is listed after a box that says so.
  explicit TFMain(QWidget* propietario);

  TMainMenu* MainMenu1;
  TAction* Nueva;
  TAction* Editar;
  TAction* Eliminar;
  TMenuItem* Salir1;
  TMenuItem* ContenidodelaAyuda1;
  TMenuItem* AcercadeFirmario1;
  TToolBar* ToolBar1;
  TEdit* Edit1;  // the search text
  TButton* Button1;
  TStringGrid* StringGrid1;
  TStatusBar* StatusBar1;

  // Held shared for the window's life, as long as its connection: no import
  // replaces the database while Firmario runs. Declared first, released
  // last.
  Bloqueo_de_datos Bloqueo;
  Velsqlite Base_de_datos;
  QString Carpeta_datos;
  std::map<int, QString> Nombres_de_rol;
  std::map<int, Empresa_en_la_lista> Empresas_por_fila;  // key 1: the first row below the header
  int Fila_pulsada = 0;  // the row of the last mouse-up on the grid; -1 outside the cells

  void NuevaExecute(TObject* Sender);
  void EditarExecute(TObject* Sender);
  void EliminarExecute(TObject* Sender);
  void Salir1Click(TObject* Sender);
  void StringGrid1MouseUp(TObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
  void Button1Click(TObject* Sender);
  void AcercadeFirmario1Click(TObject* Sender);
  void ContenidodelaAyuda1Click(TObject* Sender);

private:
  void Construye_menus();
  void Construye_controles(int arriba);
  // False, once its box is shown, when the data folder or the template
  // cannot be made.
  bool Conecta_base_de_datos();
  // Every company when `buscado` is absent, which also empties the search
  // field; else the companies where the search finds the text.
  void Carga_lista(const std::optional<QString>& buscado = std::nullopt);
  void Busca_empresas();
  void Limpia_grilla();
  void Muestra_empresas(const std::vector<Empresa_en_la_lista>& empresas);
  QString Nombre_de_rol(const QString& rol) const;
  // The company of the grid's selected row; none for a row without one.
  std::optional<Empresa_en_la_lista> Empresa_elegida() const;
};
