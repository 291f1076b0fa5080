#pragma once
// The chooser of the regulation's specific construction and extinction
// conditions: the building's use (and, for four uses, its risk class) gives
// the codes to tick; Edit1 holds the ticked codes as one line, the result.
#include "Selector_de_uso.h"

class TFCondiciones : public TFSelector_de_uso {
public:
  explicit TFCondiciones(QWidget* propietario);

  TCheckListBox* CheckListBox1;
  TLabel* Label5;
  TCheckListBox* CheckListBox2;
  TEdit* Edit1;

  void Panel1Click(TObject* Sender) override;
  void CheckListBox1Click(TObject* Sender);
  void CheckListBox1ClickCheck(TObject* Sender);
  void ListBox1Click(TObject* Sender) override;
};
