#pragma once
// The chooser of the regulation's specific construction and extinction
// conditions: the building's use (and, for four uses, its risk class) gives
// the codes to tick; Edit1 holds the ticked codes as one line, the result.
#include "formularios/Formulario.h"
#include "formularios/Listas.h"

class TFCondiciones : public TForm {
public:
  explicit TFCondiciones(QWidget* propietario);

  TButton* Button1;
  TButton* Button2;
  TPanel* PanelBase;
  TPanel* Panel[25];  // Panel[1] to Panel[24]; Panel[0] unused
  TLabel* Label2;
  TLabel* Label3;
  TListBox* ListBox1;
  TLabel* Label4;
  TCheckListBox* CheckListBox1;
  TLabel* Label5;
  TCheckListBox* CheckListBox2;
  TLabel* Label6;
  TMemo* Memo1;
  TEdit* Edit1;

  void Panel1Click(TObject* Sender);
  void CheckListBox1Click(TObject* Sender);
  void CheckListBox1ClickCheck(TObject* Sender);
  void ListBox1Click(TObject* Sender);

private:
  int Numero_de_panel(const TObject* panel) const;
  TPanel* Panel_elegido = nullptr;
};
