#pragma once
// The egress parameters of one sector: its surfaces, occupancy, basement
// and building type, with the persons to evacuate, exit units, required
// means of egress and minimum width recomputed on every change, and the
// actual values found on site. The sector's block is read on show and
// rewritten on "Aceptar".
#include "base/TStringList.h"
#include "formularios/Formulario.h"
#include "formularios/Grupo.h"
#include "formularios/Listas.h"

struct Valores_de_bloque;

class TFormParametros : public TForm {
public:
  explicit TFormParametros(QWidget* propietario);

  QString Id_de_sector = "1";
  double Superficie_de_calculo = 0;  // S, the transitable surface in m²
  int Metros_por_persona = 0;        // X; 0 when there is none
  TStringList* Lista_del_sector = nullptr;  // the sector's block, owned by the caller

  TPanel* Panel1;
  TSpeedButton* SpeedButton1;
  TGroupBox* GroupBox1;
  TLabel* Label1;
  TEdit* Edit1;
  TLabel* Label10;
  TLabel* Label2;
  TEdit* Edit2;
  TLabel* Label11;
  TLabel* Label3;
  TComboBox* ComboBox1;
  TCheckBox* CheckBox1;
  TRadioGroup* RadioGroup1;
  TGroupBox* GroupBox2;
  TLabel* Label4;
  TEdit* Edit3;
  TLabel* Label5;
  TEdit* Edit4;
  TLabel* Label7;
  TEdit* Edit5;
  TLabel* Label6;
  TEdit* Edit6;
  TLabel* Label12;
  TGroupBox* GroupBox3;
  TLabel* Label8;
  TEdit* Edit7;
  TLabel* Label9;
  TEdit* Edit8;
  TLabel* Label13;
  TButton* Button1;
  TButton* Button2;

  void Calcula_medios_de_escape();
  void Guarda_bloque_de_sector();

  void FormShow(TObject* Sender);
  void Edit1KeyPress(TObject* Sender, QChar& Key);
  void Edit2Change(TObject* Sender);
  void ComboBox1Change(TObject* Sender);
  void CheckBox1Click(TObject* Sender);
  void RadioGroup1Click(TObject* Sender);
  void Button1Click(TObject* Sender);
  void SpeedButton1Click(TObject* Sender);

private:
  void Construye_controles();
  void Conecta_eventos();
  void Aplica(const Valores_de_bloque& valores);
  void Aplica_factor(const QString& codigo);
};
