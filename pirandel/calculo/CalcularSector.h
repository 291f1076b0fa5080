#pragma once
// The sector dialog: one fire sector's area, materials, risk grade and
// ventilation, with the fire load and what the regulation derives from it
// recomputed on every change, and the sector's block read on show and
// rewritten on "Aceptar".
#include "Fila_de_materia.h"
#include "Poder_calorifico.h"
#include "base/TStringList.h"
#include "formularios/Formulario.h"
#include "formularios/Listas.h"
#include "formularios/Paginas.h"
#include "formularios/Rejilla.h"

class TFCalcular : public TForm {
public:
  // Throws Exception when the materials list cannot be loaded.
  TFCalcular(QWidget* propietario, double superficie);

  Mapa_de_poder_calorifico Poder_calorifico;
  double Carga_de_fuego = 0;  // kg/m², of the last calculation
  QString Id_de_sector;
  double Superficie_de_sector;
  bool Incluir_materias = true;
  TStringList* Lista_del_sector = nullptr;  // the sector's block, owned by the caller

  TPanel* Panel1;
  TPanel* Panel3;
  TSpeedButton* SpeedButton2;
  TPageControl* PageControl1;
  TTabSheet* TabSheet1;
  TLabel* LArea;
  TEdit* EditArea;
  TLabel* Label6;
  TLabel* Label7;
  TComboBox* ComboBox2;
  TLabel* Label2;
  TEdit* Edit2;
  TImage* Image1;
  TLabel* Label3;
  TEdit* Edit3;
  TStringGrid* StringGrid2;
  TStringGrid* StringGrid1;
  TComboBox* ComboBox1;
  TCheckBox* CheckBox1;
  // Names the sector's materials that the materials list does not know:
  // they add nothing to the fire load. Empty when there are none.
  TLabel* Aviso_de_materias;
  TPanel* Shape1;
  TEdit* Edit1;
  TLabel* Label1;
  TEdit* Edit4;
  TLabel* Label4;
  TEdit* Edit5;
  TLabel* Label5;
  TEdit* Edit6;
  TLabel* Label8;
  TLabel* Label9;
  TEdit* Edit7;
  TEdit* Edit8;
  TSpeedButton* SpeedButton1;
  TButton* Button1;
  TButton* Button2;

  void Calcula_carga_de_fuego();
  void Guarda_bloque_de_sector();

  void FormShow(TObject* Sender);
  void Button1Click(TObject* Sender);
  void ComboBox1Change(TObject* Sender);
  void ComboBox1Exit(TObject* Sender);
  void StringGrid1MouseDown(TObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
  void StringGrid1SelectCell(TObject* Sender, int ACol, int ARow, bool& CanSelect);
  void StringGrid1KeyPress(TObject* Sender, QChar& Key);
  void StringGrid1SetEditText(TObject* Sender, int ACol, int ARow, const QString& Value);
  void StringGrid2SelectCell(TObject* Sender, int ACol, int ARow, bool& CanSelect);
  void Edit3Change(TObject* Sender);
  void EditAreaChange(TObject* Sender);
  void EditAreaKeyPress(TObject* Sender, QChar& Key);
  void CondicionesKeyPress(TObject* Sender, QChar& Key);
  void CheckBox1Click(TObject* Sender);
  void ComboBox2Change(TObject* Sender);
  void SpeedButton1Click(TObject* Sender);
  void SpeedButton2Click(TObject* Sender);

private:
  void Construye_controles();
  void Conecta_eventos();
  void Carga_materias();
  void Llena_tabla_de_riesgos();
  void Lee_bloque_de_sector();
  void Muestra_materias_desconocidas();
  // Rows 1 on of the materials grid.
  std::vector<Fila_de_materia> Materias_de_la_rejilla() const;

  // The name cell that the material picker stands over.
  int fila_del_selector_ = -1;
};
